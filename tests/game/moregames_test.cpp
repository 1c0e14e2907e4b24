/*
 * Drives moregamesVornAs and its list parser through a fake network, hand-driven frames and
 * simulated taps, and checks what the tiles show and which link the platform is asked to open. In
 * the module tests the answer to the list request decides the outcome: a fit list within the wait
 * gives the remote entries, while a failure, an unfit body or silence gives the shipped ones.
 * Answers are only queued by the fake web, so frames must run after each one before its effect can
 * be checked. The last two tests call parseMoreGames directly and also read the shipped files from
 * the asset folder.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "FakeWeb.hpp"
#include "engine/audio/HeadlessSoundService.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/Stage.hpp"
#include "engine/net/LinkPolicy.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/SdlCanvas.hpp"
#include "game/moregamesVornAs.hpp"

namespace {

namespace fs = std::filesystem;
using game::moregamesVornAs;
using Source = moregamesVornAs::Source;

// Five names for six entries: the sixth tile, mcBanner, is checked by its icon and link, and
// names() leaves it out.
const std::vector<std::string> kShippedNames = {"Cupcake Corner", "Petal Parlour",
                                                "Teacup Terrace", "Polish Pop", "Puppy Pamper"};
// The fake web matches addresses as whole strings, so this must equal what the module asks for;
// otherwise answerText reports a missing load.
const std::string kListUrl = "https://promo.boutiquehall.example/moreGamesAndroid/vorn/moreGames.xml";
// The order is that of the list's entries: entry 0 fills mc_0 and entry 5 fills mcBanner.
const char* const kTiles[] = {"mc_0", "mc_1", "mc_2", "mc_3", "mc_4", "mcBanner"};

// Answers even cancelled loads, so the module's own guard against late answers is tested.
struct FakeWeb : game::testing::FakeWeb {
    FakeWeb() : game::testing::FakeWeb(true) {}
    using game::testing::FakeWeb::answerPicture;
    // Declaring this overload hides the base's three-argument one, which the using line above
    // brings back; the call in the body needs it.
    void answerPicture(const std::string& url, int side) { answerPicture(url, side, side); }
};

// One entry as raw text. Nothing is checked or escaped here, so tests can put in values that the
// module has to refuse.
struct Game {
    std::string name, link, icon;
};

// Numbers the entry tags E1, E2 and so on, since the parser goes by position and not by tag name.
// Values go in unescaped: a '&' or '<' in one would break the XML and turn the case into a parse
// failure.
std::string listXml(const std::vector<Game>& games) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data><GAME>\n";
    int n = 0;
    for (const auto& g : games) {
        const std::string tag = "E" + std::to_string(++n);
        xml += "<" + tag + "><name>" + g.name + "</name><link>" + g.link + "</link><icon>" +
               g.icon + "</icon></" + tag + ">\n";
    }
    return xml + "</GAME></data>\n";
}

// Six entries that the module accepts in full, one for each tile. Tests spoil single fields of
// this list, so a refusal can be put down to the field that was changed.
std::vector<Game> remoteGames() {
    std::vector<Game> games;
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        games.push_back({"Remote " + n, "https://play.google.com/store/apps/details?id=remote" + n,
                         "https://promo.boutiquehall.example/icon" + n + ".png"});
    }
    return games;
}

// One engine on the real art, a fake network and the hand-driven clock.
struct Harness : game::testing::WebEngine<FakeWeb> {
    // The stage owns the module and the pointer only refers to it. start() is left to each test,
    // so that a listener can be set up before it.
    Harness() : WebEngine("moregames_test") {
        module = &engine->stage().add(std::make_unique<moregamesVornAs>(*engine));
    }
    eng::DisplayObject& tile(std::size_t i) const {
        auto* t = module->childByName("mcMoreGames")->childByName(kTiles[i]);
        EXPECT_NE(t, nullptr) << kTiles[i];
        return *t;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < 5; ++i) out.push_back(tile(i).child<eng::TextField>("txtNume")->text());
        return out;
    }
    // Null while the holder "mc" has no picture in it, which is how tests tell a refused or failed
    // icon from one that arrived.
    const eng::Bitmap* icon(std::size_t i) const {
        return tile(i).childByName("mc")->child<eng::Bitmap>("icon");
    }
    // Presses and releases at the centre of the element's bounds, with 50 ms of frames between. No
    // frame runs after the release, so callers expect the link to have been opened by then.
    void tap(const eng::DisplayObject& o) {
        const eng::Point c = o.bounds(nullptr).centre();
        engine->pointer().press(0, c);
        run(50);
        engine->pointer().release(0, c);
    }
    // Empty until the module has passed a link to the platform; after several taps the tests
    // expect the latest link.
    std::optional<std::string> opened() const { return engine->platform().opened(); }

    moregamesVornAs* module = nullptr;
};

TEST(MoreGames, AnswerWithinTheWaitShowsTheRemoteList) {
    Harness h;
    h.module->start();
    ASSERT_EQ(h.web->loads.size(), 1u);
    EXPECT_EQ(h.web->loads[0].url, kListUrl);
    EXPECT_EQ(h.web->loads[0].kind, eng::WebKind::Text);

    h.run(2000);
    EXPECT_EQ(h.module->source(), Source::Waiting);
    const auto games = remoteGames();
    // This only queues the answer. The module receives it during the frames run next, which is why
    // source() is checked after them.
    h.web->answerText(kListUrl, listXml(games));
    h.run(20);
    EXPECT_EQ(h.module->source(), Source::Remote);
    EXPECT_EQ(h.names(), (std::vector<std::string>{"Remote 0", "Remote 1", "Remote 2", "Remote 3", "Remote 4"}));

    // Each entry's icon is asked for; one arriving fills its holder at the holder's size.
    for (const auto& g : games) EXPECT_EQ(h.web->countOf(g.icon), 1u) << g.icon;
    h.web->answerPicture(games[0].icon, 64);
    // Entry 5 belongs to the banner, so this covers the one holder that names() never looks at.
    h.web->answerPicture(games[5].icon, 64);
    h.web->failLoad(games[1].icon);
    h.run(20);
    ASSERT_NE(h.icon(0), nullptr);
    // The picture is 64 pixels wide and the box 128, so the size comes from the holder and not
    // from the picture.
    EXPECT_DOUBLE_EQ(h.icon(0)->boxWidth(), 128);
    EXPECT_DOUBLE_EQ(h.icon(0)->boxHeight(), 128);
    EXPECT_NE(h.icon(5), nullptr);
    EXPECT_EQ(h.icon(1), nullptr);

    // The wait was stopped: nothing changes when 5 s have gone by.
    h.run(4000);
    // By now about 2000 + 20 + 20 + 4000 = 6040 ms have passed since start(), well beyond the 5000
    // ms wait.
    EXPECT_EQ(h.module->source(), Source::Remote);
    EXPECT_EQ(h.names()[0], "Remote 0");

    h.tap(h.tile(1));  // its icon failed, its link still opens
    EXPECT_EQ(h.opened(), games[1].link);
    h.tap(h.tile(5));
    EXPECT_EQ(h.opened(), games[5].link);
}

// Each of the first four entries breaks the rules in another way: a subdomain of the store host,
// an explicit port, an encoded line break in the link with a plain http icon, and a punycode host
// with a numeric icon address. The list itself is still accepted; only the links and icons are
// refused.
TEST(MoreGames, HostileEntriesOpenNothingAndLoadNothing) {
    Harness h;
    h.module->start();
    std::vector<Game> games = remoteGames();
    games[0] = {"Evil\x01\x1b[31m One", "https://evil.play.google.com/x",
                "https://evil.example/icon.png"};
    games[1] = {"Two", "https://play.google.com:8443/x", "https://promo.boutiquehall.example:8443/i.png"};
    games[2] = {"Three", "https://play.google.com/%0d%0a", "http://promo.boutiquehall.example/i.png"};
    games[3] = {"Four", "https://xn--plygoogle-9ma.com/", "https://127.0.0.1/i.png"};
    h.web->answerText(kListUrl, listXml(games));
    h.run(20);
    ASSERT_EQ(h.module->source(), Source::Remote);
    // The bytes 0x01 and 0x1b are dropped, while the printable rest of the escape sequence,
    // "[31m", stays in the name.
    EXPECT_EQ(h.names()[0], "Evil[31m One");  // no control characters reach the tile
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.web->countOf(games[i].icon), 0u) << games[i].icon;
        h.tap(h.tile(i));
        EXPECT_EQ(h.opened(), std::nullopt) << games[i].link;
    }
    // The untouched fifth entry does load its icon, so the zeros above come from the refusals and
    // not from icons never being asked for.
    EXPECT_EQ(h.web->countOf(games[4].icon), 1u);
}

TEST(MoreGames, SilenceFallsBackToTheShippedListAtFiveSecondsAndIgnoresALateAnswer) {
    Harness h;
    h.module->start();
    // 4950 ms is just short of the wait and the next 100 ms bring it to 5050, so the change of
    // source is pinned to the 5 s mark within a frame or so.
    h.run(4950);
    EXPECT_EQ(h.module->source(), Source::Waiting);
    // While waiting the tiles show empty names, not the shipped ones.
    EXPECT_EQ(h.names(), std::vector<std::string>(5, ""));
    h.run(100);
    EXPECT_EQ(h.module->source(), Source::Local);
    EXPECT_TRUE(h.web->loads[0].cancelled);
    EXPECT_EQ(h.names(), kShippedNames);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NE(h.icon(i), nullptr) << kTiles[i];

    // The load was cancelled above, but this fake still delivers its answer. The module has to
    // ignore it by itself.
    h.web->answerText(kListUrl, listXml(remoteGames()));
    h.run(100);
    EXPECT_EQ(h.module->source(), Source::Local);
    EXPECT_EQ(h.names(), kShippedNames);
    // The count of one also shows that the shipped icons were not fetched through the web loader.
    EXPECT_EQ(h.web->loads.size(), 1u);  // no remote icons asked for

    h.tap(h.tile(5));
    EXPECT_EQ(h.opened(), "https://play.google.com/store/apps/details?id=com.boutiquehall.tiaratower");
}

// The answer comes at about 1000 ms and the source is checked 20 ms later, so the fallback cannot
// be the work of the 5 s wait.
TEST(MoreGames, AFailedOrUnfitRemoteListFallsBackAtOnce) {
    // Ten elements deep, from data down to f, and otherwise well formed, so only the depth can be
    // the reason to refuse it.
    std::string deep = "<data><GAME><P><name>x</name><link><a><b><c><d><e><f>y</f></e></d></c></b></a></link></P></GAME></data>";
    std::string huge = listXml(remoteGames());
    // Adds a comment of 70 * 1024 = 71680 spaces before the root. The XML stays valid and its
    // entries stay good, which leaves the size as the only fault.
    huge.insert(huge.find("<data>"), "<!--" + std::string(70 * 1024, ' ') + "-->");
    struct Case {
        const char* what;
        std::optional<std::string> body;  // nothing: the load fails
    };
    const std::vector<Case> cases = {
        {"load failed", std::nullopt},
        {"cut short", "<data><GAME><P1><name>Half</name>"},
        {"not xml", "{\"games\": []}"},
        {"too deep", deep},
        {"over the size cap", huge},
        {"another root", "<list><GAME><P><name>A</name></P></GAME></list>"},
        {"no entries", "<data><GAME></GAME></data>"},
        {"past the entry cap", [] {
             // 600 entries of 21 bytes make about 12.6 KB, far less than the oversized body above,
             // so the number of entries is what counts. A few entries over six are merely cut off,
             // as the parser test below shows.
             std::string xml = "<data><GAME>";
             for (int i = 0; i < 600; ++i) xml += "<P><name>x</name></P>";
             return xml + "</GAME></data>";
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, because a module that has fallen back ignores later answers.
        Harness h;
        h.module->start();
        h.run(1000);
        if (c.body)
            h.web->answerText(kListUrl, *c.body);
        else
            h.web->failLoad(kListUrl);
        h.run(20);
        EXPECT_EQ(h.module->source(), Source::Local);
        EXPECT_EQ(h.names(), kShippedNames);
    }
}

// The icon reaches the screen through the renderer, stretched over its holder.
TEST(MoreGames, ShippedIconsAreDrawnOverTheirHolders) {
    Harness h;
    h.module->start();
    // Long enough to pass the 5 s wait with no answer, which puts the shipped icons in place.
    h.run(5100);
    ASSERT_EQ(h.module->source(), Source::Local);
    auto canvas = eng::SdlCanvas::offscreen(1024, 600);
    ASSERT_NE(canvas, nullptr);
    canvas->beginFrame({0, 0, 0, 255});
    h.engine->stage().draw(*canvas, canvas->stageToScreen(1024, 600), 1.0);
    const eng::Image screen = canvas->readPixels();
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(kTiles[i]);
        const eng::Bitmap* icon = h.icon(i);
        ASSERT_NE(icon, nullptr);
        const eng::Image& img = icon->image();
        // A point a third of the way into the icon, on the screen and in the picture.
        const eng::Rect box = icon->bounds(nullptr);
        // Cutting to whole numbers picks one screen pixel; the next line uses its centre, hence
        // the 0.5.
        const int sx = static_cast<int>(box.x + box.w / 3), sy = static_cast<int>(box.y + box.h / 3);
        // Maps that centre into the picture. With a box at x 100, 128 wide, and a picture 64 wide:
        // sx is 142 and fx is 42.5 / 128 * 64 = 21.25.
        const double fx = (sx + 0.5 - box.x) / box.w * img.width, fy = (sy + 0.5 - box.y) / box.h * img.height;
        int expect[3] = {0, 0, 0};
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                // Sums the four picture pixels whose centres surround the point; for fx 21.25
                // these are columns 20 and 21.
                const eng::Colour c = img.pixelAt(static_cast<int>(fx - 0.5) + dx, static_cast<int>(fy - 0.5) + dy);
                expect[0] += c.r;
                expect[1] += c.g;
                expect[2] += c.b;
            }
        const eng::Colour got = screen.pixelAt(sx, sy);
        // The plain average of four ignores how near the point is to each pixel, so the comparison
        // allows a difference of 24 levels per channel.
        EXPECT_NEAR(got.r, expect[0] / 4, 24);
        EXPECT_NEAR(got.g, expect[1] / 4, 24);
        EXPECT_NEAR(got.b, expect[2] / 4, 24);
    }
}

// The five refused links are plain http, a foreign host, a host that merely starts with the
// store's name, one with a user part before the host, and a script address. The sixth stays good
// and must still open.
TEST(MoreGames, OnlyHttpsLinksOnAllowedStoreHostsAreOpened) {
    Harness h;
    h.module->start();
    auto games = remoteGames();
    games[0].link = "http://play.google.com/store/apps/details?id=plain";
    games[1].link = "https://evil.example/store/apps/details?id=x";
    games[2].link = "https://play.google.com.evil.example/store";
    games[3].link = "https://someone@play.google.com/store";
    games[4].link = "javascript:alert(1)";
    h.web->answerText(kListUrl, listXml(games));
    h.run(20);
    ASSERT_EQ(h.module->source(), Source::Remote);
    for (std::size_t i = 0; i < 5; ++i) {
        h.tap(h.tile(i));
        EXPECT_EQ(h.opened(), std::nullopt) << games[i].link;
    }
    h.tap(h.tile(5));
    EXPECT_EQ(h.opened(), games[5].link);
}

TEST(MoreGames, RemoteIconsMustBeHttpsAndSmall) {
    Harness h;
    h.module->start();
    auto games = remoteGames();
    games[0].icon = "http://cdn.promo.example/icon0.png";
    games[1].icon = "";
    h.web->answerText(kListUrl, listXml(games));
    h.run(20);
    EXPECT_EQ(h.web->countOf(games[0].icon), 0u);
    // The list itself plus four icons: of six entries, the http one and the empty one are not
    // asked for.
    EXPECT_EQ(h.web->loads.size(), 1u + 4u);
    // The limit is inclusive: one pixel over is refused after loading, exactly kMaxIconSide is
    // shown.
    h.web->answerPicture(games[2].icon, moregamesVornAs::kMaxIconSide + 1);
    h.web->answerPicture(games[3].icon, moregamesVornAs::kMaxIconSide);
    h.run(20);
    EXPECT_EQ(h.icon(2), nullptr);
    EXPECT_NE(h.icon(3), nullptr);
}

TEST(MoreGames, TilesWithoutAnEntryAreHidden) {
    Harness h;
    h.module->start();
    auto games = remoteGames();
    games.resize(3);
    h.web->answerText(kListUrl, listXml(games));
    h.run(20);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(h.tile(i).visible(), i < 3) << kTiles[i];
    // links() keeps a slot for a tile that has no entry, holding an empty string.
    EXPECT_EQ(h.module->links()[5], "");
}

TEST(MoreGames, CloseSendsDaAndShowingAgainKeepsTheList) {
    Harness h;
    int closes = 0;
    eng::Stage& stage = h.engine->stage();
    // Listening on the stage while the target is the module shows that the event travels up from
    // the module to its parent.
    stage.listen("DA", [&](eng::Event& e) {
        ++closes;
        EXPECT_EQ(e.target, h.module);
    }, &closes);
    h.module->start();
    h.web->answerText(kListUrl, listXml(remoteGames()));
    h.run(20);

    auto* close = h.module->childByName("mcMoreGames")->childByName("bt_close");
    ASSERT_NE(close, nullptr);
    h.engine->pointer().press(0, close->bounds(nullptr).centre());  // acts on the press
    EXPECT_EQ(closes, 1);
    h.engine->pointer().release(0, close->bounds(nullptr).centre());

    // Removing the module hands over its ownership. held keeps it alive while it is off the stage,
    // so h.module stays valid and can be used again once it is back.
    auto held = h.module->removeFromParent();
    h.run(6000);
    stage.addChild(std::move(held));
    h.module->start();
    h.run(20);
    // The second start() must not ask for the list again, even though more than 5 s went by in
    // between.
    EXPECT_EQ(h.web->countOf(kListUrl), 1u);
    EXPECT_EQ(h.module->source(), Source::Remote);
    EXPECT_EQ(h.names()[4], "Remote 4");
}

// Tag names and the order of fields inside an entry do not matter; comments and loose text between
// entries are skipped. The list has eight entries, of which six are kept, and an empty element
// such as <a/> still takes up a place.
TEST(MoreGamesList, EntriesAreReadByPositionTrimmedAndAtMostSix) {
    const auto entries = game::parseMoreGames(R"(<data><GAME>
        <!-- a note -->
        <zeta><name>  First Game
        </name><link> https://play.google.com/a </link></zeta>
        loose text
        <alpha><icon>https://x.example/i.png</icon><name>Second</name></alpha>
        <a/><b/><c/><d/><e/><f/>
      </GAME></data>)");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 6u);
    EXPECT_EQ((*entries)[0].name, "First Game");
    EXPECT_EQ((*entries)[0].link, "https://play.google.com/a");
    EXPECT_EQ((*entries)[1].name, "Second");
    EXPECT_EQ((*entries)[1].icon, "https://x.example/i.png");
    EXPECT_EQ((*entries)[2].name, "");

    const std::string longName(200, 'a');
    const auto clipped = game::parseMoreGames("<data><GAME><P><name>" + longName + "</name></P></GAME></data>");
    ASSERT_TRUE(clipped);
    // The 200-byte name is cut to the limit; it does not make the entry or the list invalid.
    EXPECT_EQ((*clipped)[0].name.size(), moregamesVornAs::kMaxNameBytes);
}

// What ships with the game: six games, each with a store link we may open and its own icon.
TEST(MoreGamesList, TheShippedListIsCompleteAndOpenable) {
    const fs::path dir = fs::path(BOUTIQUE_ASSET_DIR) / "moreGames";
    std::ifstream in(dir / "moreGames.xml", std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto entries = game::parseMoreGames(xml);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 6u);
    // The default configuration, so the shipped links are held to the same store hosts as the
    // module's defaults.
    const game::MoreGamesConfig config;
    std::vector<std::vector<std::uint8_t>> icons;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& e = (*entries)[i];
        EXPECT_FALSE(e.name.empty());
        EXPECT_TRUE(e.link.starts_with("https://play.google.com/store/apps/details?id=com.boutiquehall."));
        EXPECT_TRUE(eng::isAllowedLink(e.link, config.storeHosts)) << e.link;
        EXPECT_TRUE(eng::httpsHost(e.icon)) << e.icon;
        // The files are numbered from 1, so entry 0 has icon1.png.
        const auto icon = eng::readPng(dir / ("icon" + std::to_string(i + 1) + ".png"));
        ASSERT_TRUE(icon) << i + 1;
        EXPECT_LE(icon->width, moregamesVornAs::kMaxIconSide);
        // Compares the pixels with those of every earlier icon, so a picture copied under a second
        // name is caught.
        for (const auto& other : icons) EXPECT_NE(other, icon->rgba) << "icon " << i + 1;
        icons.push_back(icon->rgba);
    }
}

}  // namespace
