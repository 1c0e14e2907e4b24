/*
 * Builds the SVG text for one moment of an animated street scene, from nothing but the time, the
 * run length and the pixel size. sceneAt turns the time into progress values with phase and lerp,
 * then appends layers from back to front, since later SVG elements cover earlier ones. house, lamp
 * and shop work in world coordinates and go inside one camera group, while stars, clouds, ribbon
 * and closing wash are placed on the 800 × 480 view. No state is kept between calls, so frames can
 * be made in any order.
 */
#include "Scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace introvideo {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Progress through [from, to], eased in and out.
double phase(double t, double from, double to) {
    // from and to must differ. With phase(0.95, 0, 3.8), p is 0.25 and the eased result 0.0625 ×
    // 2.5 = 0.156, a slow start.
    const double p = clamp01((t - from) / (to - from));
    return p * p * (3 - 2 * p);
}
double lerp(double a, double b, double p) { return a + (b - a) * p; }
// A spring that overshoots once and settles: things popping into the window.
double popIn(double t, double from, double len) {
    // The peak is about 1.20 near p = 0.29. At p = 1 the formula is within 0.01 of 1, so the
    // switch to a fixed 1 does not show.
    const double p = (t - from) / len;
    if (p <= 0) return 0;
    if (p >= 1) return 1;
    return 1 - std::exp(-5 * p) * std::cos(p * 9);
}

// Two decimals are enough for this scale. SVG needs a dot as decimal sign, so the C numeric locale
// must use one.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A hex colour between two, for the sky warming up and windows lighting.
std::string mix(unsigned a, unsigned b, double p) {
    // Each channel is blended by itself. Halfway from 0x5B5470 to 0xFFE6A8, red goes from 91 to
    // 255 and gives 173, and the whole colour is #AD9D8C. Callers also pass one colour twice with
    // p = 0, just to format it.
    auto ch = [&](int shift) {
        const double x = lerp((a >> shift) & 0xFF, (b >> shift) & 0xFF, clamp01(p));
        return static_cast<unsigned>(std::lround(x));
    };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", ch(16), ch(8), ch(0));
    return buf;
}

// x is the left edge and h the wall height up from the ground; colours are 0xRRGGBB.
struct House {
    double x, w, h;
    unsigned wall, roof;
};

// The street the camera travels along before the shop; x in world points.
constexpr House kHouses[] = {
    {-40, 170, 230, 0xB9A7E8, 0x6B2D5C}, {150, 140, 280, 0x8FD3C1, 0x3A2E39},
    {310, 180, 210, 0xF7C6D9, 0xB8407A}, {510, 150, 260, 0xFFF6EC, 0x6B2D5C},
    {680, 170, 225, 0xE8B64C, 0x8E4A80}, {870, 140, 290, 0xB9A7E8, 0x3A2E39},
    {1030, 160, 240, 0x8FD3C1, 0xB8407A}, {1820, 170, 250, 0xF7C6D9, 0x6B2D5C},
    {2010, 150, 270, 0xE8B64C, 0x3A2E39},
};
// The shop fills 1210 to 1800, in the gap between the house ending at 1190 and the one starting at
// 1820. Moving it means moving houses in the table too.
constexpr double kShopX = 1210;  // the shop's left edge in the world; it is 590 wide
// SVG y grows downwards, so heights are subtracted from this line.
constexpr double kGround = 400;

std::string house(const House& h, double lit) {
    std::string s;
    const double top = kGround - h.h;
    // The attribute text already has its own #, so substr drops the one that mix adds.
    s += "<rect x='" + num(h.x) + "' y='" + num(top) + "' width='" + num(h.w) + "' height='" +
         num(h.h) + "' fill='#" + mix(h.wall, h.wall, 0).substr(1) + "' stroke='#3A2E39' stroke-opacity='0.35' stroke-width='3'/>";
    s += "<path d='M" + num(h.x - 12) + ' ' + num(top + 2) + " L" + num(h.x + h.w / 2) + ' ' +
         num(top - 56) + " L" + num(h.x + h.w + 12) + ' ' + num(top + 2) + " Z' fill='" +
         mix(h.roof, h.roof, 0) + "' stroke='#3A2E39' stroke-width='3' stroke-linejoin='round'/>";
    const std::string glass = mix(0x5B5470, 0xFFE6A8, lit);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // Both columns keep a margin of 22. In a house 170 wide they start at 22 and 108, and
            // the second ends at 148.
            const double wx = h.x + 22 + col * (h.w - 44 - 40);
            // The lower row ends 166 below the wall's top. A house narrower than 164 has its door
            // partly under the windows, so it needs a height of at least 236 to keep the two
            // apart.
            const double wy = top + 36 + row * 80;
            s += "<rect x='" + num(wx) + "' y='" + num(wy) + "' width='40' height='50' rx='6' fill='" +
                 glass + "' stroke='#3A2E39' stroke-width='3'/>";
            s += "<line x1='" + num(wx + 20) + "' y1='" + num(wy) + "' x2='" + num(wx + 20) +
                 "' y2='" + num(wy + 50) + "' stroke='#3A2E39' stroke-width='2'/>";
        }
    const double dx = h.x + h.w / 2 - 20;
    s += "<rect x='" + num(dx) + "' y='" + num(kGround - 70) + "' width='40' height='70' rx='6' fill='" +
         mix(h.roof, h.roof, 0) + "' stroke='#3A2E39' stroke-width='3'/>";
    return s;
}

std::string lamp(double x, double lit) {
    std::string s;
    // The halo is drawn first, so that post and bulb lie over it, and it is fully transparent
    // while lit is 0.
    s += "<circle cx='" + num(x) + "' cy='" + num(kGround - 150) + "' r='46' fill='#FFE6A8' opacity='" +
         num(0.35 * lit) + "'/>";
    s += "<rect x='" + num(x - 4) + "' y='" + num(kGround - 150) + "' width='8' height='150' fill='#3A2E39'/>";
    s += "<circle cx='" + num(x) + "' cy='" + num(kGround - 152) + "' r='13' fill='" +
         mix(0x8E8AA0, 0xFFF2C4, lit) + "' stroke='#3A2E39' stroke-width='3'/>";
    return s;
}

// A dress on a stand, `k` picks its colours; drawn around (cx, base) at `scale`.
std::string dress(double cx, double base, double scale, int k) {
    // k must not be negative, as it indexes both tables; larger values wrap around after four.
    static constexpr unsigned fills[] = {0xE85D9A, 0xB9A7E8, 0x8FD3C1, 0xE8B64C};
    static constexpr unsigned lines[] = {0xB8407A, 0x8E7BC4, 0x5FA896, 0xB88A2A};
    const std::string f = mix(fills[k % 4], fills[k % 4], 0), l = mix(lines[k % 4], lines[k % 4], 0);
    // The origin is the foot of the stand, so a changing scale makes the dress grow up from its
    // base.
    std::string s = "<g transform='translate(" + num(cx) + ' ' + num(base) + ") scale(" + num(scale) + ")'>";
    s += "<line x1='0' y1='-120' x2='0' y2='0' stroke='#6B2D5C' stroke-width='3'/>";
    s += "<ellipse cx='0' cy='2' rx='20' ry='5' fill='#6B2D5C'/>";
    s += "<circle cx='0' cy='-122' r='8' fill='#FFF6EC' stroke='#6B2D5C' stroke-width='2'/>";
    // Even k gives a skirt with straight flared sides, odd k one with rounded sides.
    if (k % 2 == 0)
        s += "<path d='M-13 -110 Q0 -117 13 -110 L9 -82 L32 -16 Q0 -6 -32 -16 L-9 -82 Z' fill='" + f +
             "' stroke='" + l + "' stroke-width='3' stroke-linejoin='round'/>";
    else
        s += "<path d='M-14 -110 Q0 -117 14 -110 L11 -80 Q26 -40 22 -14 Q0 -8 -22 -14 Q-26 -40 -11 -80 Z' fill='" +
             f + "' stroke='" + l + "' stroke-width='3' stroke-linejoin='round'/>";
    s += "<path d='M-9 -82 Q0 -76 9 -82' fill='none' stroke='" + l + "' stroke-width='3'/>";
    s += "<circle cx='0' cy='-60' r='3' fill='#FFF6EC'/><circle cx='-6' cy='-44' r='3' fill='#FFF6EC'/>"
         "<circle cx='6' cy='-44' r='3' fill='#FFF6EC'/>";
    s += "</g>";
    return s;
}

std::string sparkle(double x, double y, double size, double alpha) {
    // Faint or negative alphas add no element at all, which also makes sparkles outside their time
    // cost nothing.
    if (alpha <= 0.01) return {};
    // Four tips lie at distance r, and the curves between them are pulled in to q, a quarter of
    // that. A minus sign is pasted before both numbers, so size must not be negative.
    const std::string r = num(size), q = num(size * 0.25);
    return "<path transform='translate(" + num(x) + ' ' + num(y) + ")' d='M0 -" + r + " Q" + q + " -" + q +
           ' ' + r + " 0 Q" + q + ' ' + q + " 0 " + r + " Q-" + q + ' ' + q + " -" + r + " 0 Q-" + q + " -" +
           q + " 0 -" + r + " Z' fill='#FFFFFF' opacity='" + num(alpha) + "'/>";
}

// The Boutique Hall front, 590 wide, standing on the ground at world x = kShopX.
std::string shop(double t) {
    const double lights = phase(t, 3.6, 4.8);
    const double x0 = kShopX;
    const double top = kGround - 300;
    std::string s;
    s += "<rect x='" + num(x0 + 6) + "' y='" + num(top + 8) + "' width='590' height='300' rx='10' fill='#3A2E39' opacity='0.18'/>";
    // The wall, sign and door gradients are defined by sceneAt, so this fragment only works inside
    // its document.
    s += "<rect x='" + num(x0) + "' y='" + num(top) + "' width='590' height='300' rx='10' fill='url(#wall)' stroke='#C9B3A4' stroke-width='3'/>";
    s += "<path d='M" + num(x0 - 14) + ' ' + num(top + 4) + " L" + num(x0 + 295) + ' ' + num(top - 34) + " L" +
         num(x0 + 604) + ' ' + num(top + 4) + " L" + num(x0 + 604) + ' ' + num(top + 18) + " L" + num(x0 - 14) +
         ' ' + num(top + 18) + " Z' fill='#6B2D5C' stroke='#4F1F44' stroke-width='3' stroke-linejoin='round'/>";
    // The sign: its bulbs come on one after another, then the letters glow.
    const double sx = x0 + 135, sy = top + 12;
    s += "<rect x='" + num(sx - 8) + "' y='" + num(sy - 8) + "' width='336' height='66' rx='33' fill='#FFE6A8' opacity='" +
         num(0.45 * phase(t, 4.3, 4.9)) + "'/>";
    s += "<rect x='" + num(sx) + "' y='" + num(sy) + "' width='320' height='50' rx='25' fill='url(#sign)' stroke='#4F1F44' stroke-width='3'/>";
    s += "<text x='" + num(sx + 160) + "' y='" + num(sy + 36) +
         "' text-anchor='middle' font-family='Quicksand' font-weight='bold' font-size='32' fill='" +
         mix(0xB99AB0, 0xFFF6EC, phase(t, 4.3, 4.9)) + "'>Boutique Hall</text>";
    for (int i = 0; i < 10; ++i) {
        // Each bulb takes 0.15 s and starts 0.07 s after the one before: the first runs from 3.6
        // to 3.75, the tenth from 4.23 to 4.38.
        const double on = phase(t, 3.6 + i * 0.07, 3.75 + i * 0.07);
        const double bx = sx + 18 + i * 31.5;
        // One row sits 14 above the sign and one 14 below its height of 50.
        for (const double by : {sy - 14.0, sy + 64.0})
            s += "<circle cx='" + num(bx) + "' cy='" + num(by) + "' r='5' fill='" + mix(0x8E8AA0, 0xFFD95A, on) +
                 "' stroke='#B88A2A' stroke-width='1.5'/>";
    }
    // Awning.
    s += "<rect x='" + num(x0 + 10) + "' y='" + num(top + 84) + "' width='570' height='6' rx='3' fill='#B8407A'/>";
    for (int i = 0; i < 15; ++i) {
        // Fifteen stripes of 37.6 make 564, which leaves 13 at either end of the 590 front. The
        // odd count gives both ends the same colour.
        const double ax = x0 + 13 + i * 37.6;
        const char* fill = i % 2 == 0 ? "#E85D9A" : "#FFF6EC";
        s += "<rect x='" + num(ax) + "' y='" + num(top + 86) + "' width='37.6' height='36' fill='" + fill + "'/>";
        s += "<path d='M" + num(ax) + ' ' + num(top + 122) + " q18.8 20 37.6 0 z' fill='" + fill +
             "' stroke='#B8407A' stroke-width='2'/>";
    }
    // Windows, lit from inside, with the dresses arriving one by one.
    const std::string glass = mix(0x6E6684, 0xFFF1DC, lights);
    for (int w = 0; w < 2; ++w) {
        // Offsets 30 and 400 with a width of 160 leave 30 at both outer edges.
        const double wx = x0 + (w == 0 ? 30 : 400), wy = top + 150;
        s += "<rect x='" + num(wx) + "' y='" + num(wy) + "' width='160' height='130' rx='12' fill='" + glass +
             "' stroke='#6B2D5C' stroke-width='3'/>";
        s += "<ellipse cx='" + num(wx + 80) + "' cy='" + num(wy + 40) + "' rx='70' ry='40' fill='#FFE6A8' opacity='" +
             num(0.5 * lights) + "'/>";
        for (int d = 0; d < 2; ++d) {
            const int k = w * 2 + d;
            // k counts through both windows, so the dresses start at 5.0, 5.45, 5.9 and 6.35, and
            // the last settles at 7.25.
            const double p = popIn(t, 5.0 + k * 0.45, 0.9);
            if (p > 0.02) s += dress(wx + 42 + d * 76, wy + 124, 0.92 * p, k);
        }
        // Drawn after the dresses so that the reflection lies over them, and the sill after it
        // covers the lower edge of the stands.
        s += "<path d='M" + num(wx + 12) + ' ' + num(wy + 6) + " l30 0 l-36 90 l0 -76 z' fill='#FFFFFF' opacity='0.25'/>";
        s += "<rect x='" + num(wx - 6) + "' y='" + num(wy + 126) + "' width='172' height='10' rx='5' fill='#E8B64C' stroke='#B88A2A' stroke-width='2'/>";
    }
    // Door.
    const double dx = x0 + 240;
    // The door is 110 wide with 240 on both sides, so it stands in the middle of the front.
    s += "<rect x='" + num(dx) + "' y='" + num(top + 150) + "' width='110' height='150' rx='10' fill='url(#door)' stroke='#4F1F44' stroke-width='3'/>";
    s += "<rect x='" + num(dx + 12) + "' y='" + num(top + 162) + "' width='38' height='100' rx='6' fill='" + glass + "' opacity='0.9'/>";
    s += "<rect x='" + num(dx + 60) + "' y='" + num(top + 162) + "' width='38' height='100' rx='6' fill='" + glass + "' opacity='0.9'/>";
    s += "<circle cx='" + num(dx + 48) + "' cy='" + num(top + 272) + "' r='5' fill='#E8B64C'/><circle cx='" + num(dx + 62) +
         "' cy='" + num(top + 272) + "' r='5' fill='#E8B64C'/>";
    // Potted shrubs either side of the door.
    for (const double px : {dx - 30, dx + 140}) {
        s += "<path d='M" + num(px - 20) + ' ' + num(kGround - 36) + " L" + num(px + 20) + ' ' + num(kGround - 36) +
             " L" + num(px + 15) + ' ' + num(kGround) + " L" + num(px - 15) + ' ' + num(kGround) +
             " Z' fill='#E85D9A' stroke='#B8407A' stroke-width='3' stroke-linejoin='round'/>";
        s += "<circle cx='" + num(px) + "' cy='" + num(kGround - 58) + "' r='24' fill='#8FD3C1' stroke='#5FA896' stroke-width='3'/>";
    }
    return s;
}

}  // namespace

std::string sceneAt(double t, double lengthS, int pixelW, int pixelH) {
    // The camera travels the street (world x of the view's left edge), then settles on the
    // shop and moves in a little.
    const double travel = phase(t, 0.0, 3.8);
    // The view stops at 1105, which leaves 105 on each side of the 590 wide shop.
    const double camX = lerp(0, kShopX - 105, travel);
    // Around x = 400 a zoom of 1.18 spreads the shop from about 52 to 748, still inside the view.
    const double zoom = lerp(1.0, 1.18, phase(t, 6.2, 8.2));
    const double dusk = phase(t, 0.5, 4.5);
    const double title = phase(t, 7.0, 7.9);
    // This is the only value tied to the run length; the other times are fixed seconds from the
    // start.
    const double outro = phase(t, lengthS - 0.7, lengthS);

    std::string s;
    s += "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(pixelW) + "' height='" +
         std::to_string(pixelH) + "' viewBox='0 0 800 480' preserveAspectRatio='none'>";
    s += "<defs>"
         "<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='" +
         mix(0x9C8FD0, 0x6B4A8E, dusk) + "'/><stop offset='1' stop-color='" + mix(0xFBE3EE, 0xF7C6D9, dusk) +
         "'/></linearGradient>"
         "<linearGradient id='wall' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#FFFDF9'/>"
         "<stop offset='1' stop-color='#F5E6D8'/></linearGradient>"
         "<linearGradient id='door' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#8E4A80'/>"
         "<stop offset='1' stop-color='#6B2D5C'/></linearGradient>"
         "<linearGradient id='sign' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#8E4A80'/>"
         "<stop offset='1' stop-color='#6B2D5C'/></linearGradient>"
         "</defs>";
    s += "<rect width='800' height='480' fill='url(#sky)'/>";
    // Far things move slower than the street: stars and clouds first.
    for (int i = 0; i < 14; ++i) {
        // fmod keeps the sign of its operand, so 800 is added to stay positive: the first star
        // ends at 40 - 55.25 + 800 = 784.75 and wraps in from the right.
        const double x = std::fmod(i * 131.0 + 40 - camX * 0.05 + 800, 800.0);
        const double y = 20 + (i * 53) % 120;
        // The sine swings each star between 0.2 and 1 of its strength, and adding i keeps them out
        // of step.
        s += sparkle(x, y, 4 + (i % 3) * 2, 0.8 * dusk * (0.6 + 0.4 * std::sin(t * 3 + i)));
    }
    s += "<g fill='#FFFFFF' opacity='0.7'>";
    for (int i = 0; i < 4; ++i) {
        // Clouds wrap from 920 to -120. A cloud reaches from 60 left of x to 70 right of it, so
        // both places are out of view and the jump is not seen.
        const double x = std::fmod(i * 260.0 + 80 - camX * 0.2 + t * 6 + 1600, 1040.0) - 120;
        s += "<ellipse cx='" + num(x) + "' cy='" + num(70 + i * 25) + "' rx='60' ry='16'/>";
        s += "<ellipse cx='" + num(x + 34) + "' cy='" + num(58 + i * 25) + "' rx='36' ry='18'/>";
    }
    s += "</g>";

    // Transforms apply from right to left: the world shifts by the camera first, then scales
    // around the point (400, 420), which stays in place. Everything up to the closing tag uses
    // world x.
    s += "<g transform='translate(400 420) scale(" + num(zoom) + ") translate(-400 -420) translate(" + num(-camX) + " 0)'>";
    // The strip runs from -200 to 2400, while the camera sees at most up to 1905, and its lower
    // edge at 520 is below the view.
    s += "<rect x='-200' y='" + num(kGround) + "' width='2600' height='120' fill='#E9D6C8'/>";
    s += "<rect x='-200' y='" + num(kGround) + "' width='2600' height='8' fill='#D7BFAE'/>";
    for (int i = 0; i < 26; ++i) {
        const double x = -200 + i * 100;
        s += "<line x1='" + num(x) + "' y1='" + num(kGround + 8) + "' x2='" + num(x - 30) +
             "' y2='480' stroke='#D7BFAE' stroke-width='3'/>";
    }
    const double windowsLit = phase(t, 1.0, 3.0);
    for (const House& h : kHouses) s += house(h, windowsLit);
    s += shop(t);
    // Lamps line the street, but none stands in front of the shop.
    for (int i = 0; i < 12; ++i) {
        const double lx = 60 + i * 200.0;
        // This drops the lamps at 1260, 1460 and 1660. The others keep their index, so the lights
        // still come on from left to right with the same timing.
        if (lx > kShopX - 20 && lx < kShopX + 610) continue;
        s += lamp(lx, phase(t, 0.4 + i * 0.25, 0.9 + i * 0.25));
    }
    s += "</g>";

    // Sparkles around the windows once the dresses are in.
    for (int i = 0; i < 8; ++i) {
        // Each sparkle lasts 0.8 s; the last starts at 8.1 and is gone at 8.9.
        const double at = 6.0 + i * 0.3;
        const double life = clamp01((t - at) / 0.8);
        // Half a sine wave fades the sparkle in and out again, with full strength at the middle of
        // its life.
        const double a = life > 0 && life < 1 ? std::sin(life * M_PI) : 0;
        s += sparkle(120 + (i * 97) % 560, 200 + (i * 61) % 140, 9 + i % 3 * 3, a);
    }

    // The title ribbon drops in over the scene.
    if (title > 0) {
        // y falls from 560 to 432, so the ribbon comes up from below. At 560 its upper edge is at
        // 522, outside the 480 high view; at rest it covers 394 to 474.
        const double y = lerp(560, 432, title);
        s += "<g transform='translate(400 " + num(y) + ")'>";
        s += "<rect x='-242' y='-32' width='484' height='80' rx='24' fill='#3A2E39' opacity='0.2'/>";
        s += "<path d='M-282 -16 L-232 -16 L-232 36 L-282 36 L-262 10 Z' fill='#B8407A'/>";
        s += "<path d='M282 -16 L232 -16 L232 36 L282 36 L262 10 Z' fill='#B8407A'/>";
        s += "<rect x='-236' y='-38' width='472' height='80' rx='24' fill='#E85D9A' stroke='#B8407A' stroke-width='3'/>";
        s += "<text x='0' y='4' text-anchor='middle' font-family='Quicksand' font-weight='bold' font-size='40' "
             "fill='#FFF6EC' stroke='#B8407A' stroke-width='1'>Boutique Hall</text>";
        s += "<text x='0' y='30' text-anchor='middle' font-family='Quicksand' font-weight='bold' font-size='20' "
             "fill='#FFF6EC'>your own boutique in town</text>";
        s += "</g>";
        // Both sparkles are placed from y and so move with the ribbon; different speeds keep them
        // from twinkling together.
        s += sparkle(400 - 214, y - 40, 14, title * (0.5 + 0.5 * std::sin(t * 6)));
        s += sparkle(400 + 220, y + 34, 12, title * (0.5 + 0.5 * std::cos(t * 5)));
    }
    // The wash comes last to lie over everything, and it stops at 0.55, so the scene still shows
    // through at the end.
    if (outro > 0) s += "<rect width='800' height='480' fill='#FFF6EC' opacity='" + num(0.55 * outro) + "'/>";
    s += "</svg>";
    return s;
}

}  // namespace introvideo
