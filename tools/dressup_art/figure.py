"""The model's bare body in each customer's skin (DressSkin), the underwear worn over it
(DressUnder) and the five customer heads (DressCap)."""
from svgkit import f, sym, doc

CREAM, CREAM_LINE = "#FFF6EC", "#DCC7AE"

# Right half of the body from the neck down to the crotch, feet turned out a little.
_BODY = [(0, -168), (6, -168), (6, -152), (8, -147, 24, -146), (42, -145, 46, -136),
         (48, -127, 41, -116), (31, -80, 30, -40), (44, -12, 43, 22), (42, 70, 31, 110),
         (34, 150, 28, 178), (24, 205, 23, 224), (27, 233, 39, 236), (48, 239, 46, 245),
         (45, 249, 37, 248.5), (16, 248.5), (10, 248, 11, 238), (11, 230, 12, 224),
         (7, 190, 9, 160), (6, 130, 9, 110), (5, 70, 2, 44), (0, 44)]

ARM = [(44, -138), (58, -62), (72, -2)]


def _arms(skin, line):
    d = "".join(f"M{s * ARM[0][0]} {ARM[0][1]}L{s * ARM[1][0]} {ARM[1][1]}L{s * ARM[2][0]} {ARM[2][1]}"
                for s in (1, -1))
    hands = "".join(
        f'<ellipse cx="{s * 78}" cy="9" rx="7.5" ry="10.5" transform="rotate({-14 * s} {s * 78} 9)" '
        f'fill="{skin}" stroke="{line}" stroke-width="2.5"/>' for s in (1, -1))
    return (f'<path d="{d}" fill="none" stroke="{line}" stroke-width="17" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{d}" fill="none" stroke="{skin}" stroke-width="12" '
            f'stroke-linecap="round" stroke-linejoin="round"/>' + hands)


def skin_svg(i):
    """Customer i's bare body, so the head on top of it meets a neck of its own tone."""
    skin, line = LOOKS[i]["skin"], LOOKS[i]["sl"]
    parts = ['<ellipse cx="0" cy="247" rx="58" ry="3" fill="#3A2E39" opacity="0.16"/>', _arms(skin, line),
             f'<path d="{sym(_BODY)}" fill="{skin}" stroke="{line}" stroke-width="2.5" '
             f'stroke-linejoin="round"/>',
             # knees and toes: a few soft lines so the legs read at a glance
             f'<path d="M-24 108q4 3 8 0M16 108q4 3 8 0M-38 244l0 -3M38 244l0 -3M-33 245l0 -3M33 245l0 -3" '
             f'fill="none" stroke="{line}" stroke-width="1.5" stroke-linecap="round"/>']
    return doc((-120, -250, 240, 500), "".join(parts))


def underwear_svg():
    """The cream camisole and briefs, cut to sit on the body of skin_svg in the same box."""
    cami = sym([(0, -126), (9, -123, 15, -131), (28, -129, 40, -117), (31, -80, 30, -40),
                (35, -22), (18, -19, 0, -20)])
    briefs = sym([(0, -6), (39, -6), (41, 6, 42, 17), (20, 24, 3, 45), (0, 45)])
    parts = [f'<path d="M15 -131L21 -146M-15 -131L-21 -146" stroke="{CREAM_LINE}" stroke-width="4.5" '
             f'stroke-linecap="round"/><path d="M15 -131L21 -146M-15 -131L-21 -146" stroke="{CREAM}" '
             f'stroke-width="2.5" stroke-linecap="round"/>',
             f'<path d="{cami}" fill="{CREAM}" stroke="{CREAM_LINE}" stroke-width="2"/>',
             f'<path d="{briefs}" fill="{CREAM}" stroke="{CREAM_LINE}" stroke-width="2"/>',
             f'<path d="M-6 -123q6 4 12 0" fill="none" stroke="#F7C6D9" stroke-width="2.5" '
             f'stroke-linecap="round"/>']
    return doc((-120, -250, 240, 500), "".join(parts))


# The five customers as they look in the lobby, drawn in the lobby's own head coordinates.
LOOKS = [
    dict(skin="#F9D9C4", sl="#DDB093", hair="#F1CE7A", hl="#C9A24E", hair_hides_body_neck=True,
         back='<path d="M-27 -150Q-29 -177 0 -177Q29 -177 27 -150L29 -104Q0 -96 -29 -104Z" {h}/>',
         extra='<path d="M11 -148l3 -2M-11 -148l-3 -2" stroke="#3A2E39" stroke-width="1.6" stroke-linecap="round"/>',
         mouth=None,
         front='<path d="M-25 -142Q-25 -174 0 -174Q25 -174 25 -142Q18 -160 -2 -159Q-16 -157 -25 -142Z" {h}/>'),
    dict(skin="#E0A97E", sl="#BF8760", hair="#7A4A2B", hl="#553119",
         back='<circle cx="0" cy="-177" r="13" {h}/><path d="M-8 -172q8 5 16 0" fill="none" '
              'stroke="#E85D9A" stroke-width="3"/>',
         extra='<circle cx="-8" cy="-146" r="6.5" fill="#FFF" fill-opacity="0.25" stroke="#6B2D5C" '
               'stroke-width="2"/><circle cx="8" cy="-146" r="6.5" fill="#FFF" fill-opacity="0.25" '
               'stroke="#6B2D5C" stroke-width="2"/><path d="M-1.5 -146h3" stroke="#6B2D5C" stroke-width="2"/>',
         mouth=None,
         front='<path d="M-24 -146Q-26 -174 0 -173Q26 -174 24 -146Q20 -161 0 -162Q-20 -161 -24 -146Z" {h}/>'),
    dict(skin="#8D5B3E", sl="#6B412A", hair="#2E2228", hl="#140E12", neck=14,
         back="afro",
         extra='<circle cx="-22" cy="-136" r="3" fill="#E8B64C" stroke="#B88A2A" stroke-width="1"/>'
               '<circle cx="22" cy="-136" r="3" fill="#E8B64C" stroke="#B88A2A" stroke-width="1"/>',
         mouth='<path d="M-7 -137Q0 -129 7 -137Z" fill="#FFF" stroke="#3A2E39" stroke-width="1.8" '
               'stroke-linejoin="round"/>',
         front="curls"),
    dict(skin="#C98E68", sl="#A66F4C", hair="#B5532E", hl="#8A3A1D",
         back='<path d="M-28 -132Q-31 -177 0 -176Q31 -177 28 -132Q0 -126 -28 -132Z" {h}/>',
         extra="".join(f'<circle cx="{x}" cy="{y}" r="0.9" fill="#A66F4C"/>'
                       for x, y in ((-12, -141), (-9, -139), (-14, -138), (12, -141), (9, -139), (14, -138))),
         mouth=None,
         front='<path d="M-26 -140Q-26 -174 2 -174Q27 -173 26 -140L20 -155L-20 -155Z" {h}/>'),
    dict(skin="#FBE6D8", sl="#E2C3AE", hair="#B9A7E8", hl="#8F7CC4",
         back='<path d="M14 -168Q44 -166 38 -132Q34 -110 22 -106Q30 -128 22 -150Z" {h}/>',
         extra='<circle cx="9" cy="-135" r="1.2" fill="#3A2E39"/>',
         mouth=None,
         front='<path d="M-24 -144Q-26 -174 0 -173Q26 -174 24 -144Q14 -163 -4 -162Q-18 -158 -24 -144Z" {h}/>'
               '<path d="M14 -170l10 -8l2 12zM14 -170l-2 -12l12 4z" fill="#E85D9A" stroke="#B8407A" '
               'stroke-width="2" stroke-linejoin="round"/><circle cx="15" cy="-170" r="3.5" fill="#E85D9A" '
               'stroke="#B8407A" stroke-width="1.5"/>'),
]

_AFRO = [(30, -154), (27, -141.9), (18.7, -132.1), (6.7, -126.7), (-6.7, -126.7), (-18.7, -132.1),
         (-27, -141.9), (-30, -154), (-27, -166.1), (-18.7, -175.9), (-6.7, -181.3), (6.7, -181.3),
         (18.7, -175.9), (27, -166.1)]


def head_svg(i):
    lk = LOOKS[i]
    h = f'fill="{lk["hair"]}" stroke="{lk["hl"]}" stroke-width="2.5" stroke-linejoin="round"'
    sk = f'fill="{lk["skin"]}" stroke="{lk["sl"]}"'
    out = []
    if lk["back"] == "afro":
        out += [f'<circle cx="{f(x)}" cy="{f(y)}" r="11" {h}/>' for x, y in _AFRO]
        out.append(f'<circle cx="0" cy="-154" r="31" fill="{lk["hair"]}"/>')
    else:
        out.append(lk["back"].format(h=h))
    if lk.get("hair_hides_body_neck"):
        # long hair hangs over the shoulders here, so the neck ends on the hair and needs its edge
        out.append(f'<rect x="-5" y="-128" width="10" height="14" {sk} stroke-width="2"/>')
    else:
        # open at the bottom and as wide as the body's neck, ending where the shoulders begin, so
        # the head runs into the body of the same tone without a seam; a full afro reaches lower
        # than that, so that neck goes on until it has covered the curls
        n = f(lk.get("neck", 11.3))
        out += [f'<rect x="-4.3" y="-128" width="8.6" height="{n}" fill="{lk["skin"]}"/>',
                f'<path d="M-4.3 -128v{n}M4.3 -128v{n}" fill="none" stroke="{lk["sl"]}" stroke-width="1.8"/>']
    out += [f'<ellipse cx="-22" cy="-144" rx="4" ry="6" {sk} stroke-width="2"/>',
            f'<ellipse cx="22" cy="-144" rx="4" ry="6" {sk} stroke-width="2"/>',
            f'<circle cx="0" cy="-146" r="22" {sk} stroke-width="2.5"/>']
    for s in (-1, 1):
        out += [f'<ellipse cx="{8 * s}" cy="-146" rx="3" ry="3.8" fill="#3A2E39"/>',
                f'<circle cx="{8 * s + 1}" cy="-147.3" r="1.2" fill="#FFF"/>',
                f'<ellipse cx="{13 * s}" cy="-138" rx="4.5" ry="3" fill="#E85D9A" opacity="0.35"/>',
                f'<path d="M{-12 if s < 0 else 4} -153q4 -3 8 0" fill="none" stroke="{lk["hl"]}" '
                f'stroke-width="1.8" stroke-linecap="round"/>']
    out.append(lk["extra"])
    out.append(lk["mouth"] or '<path d="M-5 -136Q0 -131 5 -136" fill="none" stroke="#3A2E39" stroke-width="2" '
               'stroke-linecap="round"/><path d="M-3 -134.5Q0 -132.5 3 -134.5" fill="none" '
               'stroke="#E85D9A" stroke-width="1.5" stroke-linecap="round"/>')
    if lk["front"] == "curls":
        out += [f'<circle cx="{x}" cy="{y}" r="7" fill="{lk["hair"]}"/>'
                for x, y in ((-16, -165), (-8, -167), (0, -167), (8, -167), (16, -165))]
        out.append('<path d="M-10 -176q6 -4 14 -3" fill="none" stroke="#FFF" stroke-width="2.5" '
                   'stroke-linecap="round" opacity="0.3"/>')
    else:
        out.append(lk["front"].format(h=h))
        out.append('<path d="M-12 -170q8 -4 16 -2" fill="none" stroke="#FFF" stroke-width="2.5" '
                   'stroke-linecap="round" opacity="0.45"/>')
    # lobby head centre (0, -146) lands on model (0, -193), 1.4 times larger
    body = f'<g transform="translate(0 -193) scale(1.4) translate(0 146)">{"".join(out)}</g>'
    return doc((-65, -260, 130, 130), body)
