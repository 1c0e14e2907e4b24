"""The 25 Wedding items as 130 x 130 cards: gowns of five bodices and five skirts, each with
its own colour, an all-over print clipped to the gown and a border or one appliqué."""
from kit import BLUSH, CREAM, GOLD, INK, LAVENDER, MINT, PLUM, ROSE, WHITE, doc, f, heart, line, shade, star, tint, vgrad

GOWN = ["#FFFFFF", "#FFF6EC", "#FBE3EE", "#F6E7C8", "#ECE6FA", "#FFF0F5", "#EAF6F2"]
TRIM = [GOLD, ROSE, LAVENDER, MINT, PLUM]

BODICES = [
    "M-14 -34 Q-8 -28 0 -32 Q8 -28 14 -34 L12 -8 H-12 Z",          # sweetheart
    "M-14 -36 L0 -20 L14 -36 L12 -8 H-12 Z",                         # V neck
    "M-6 -44 L6 -44 L14 -30 L12 -8 H-12 L-14 -30 Z",                 # halter
    "M-20 -32 Q0 -26 20 -32 L12 -8 H-12 Z",                          # off the shoulder
    "M-13 -30 H13 L12 -8 H-12 Z",                                    # strapless
]
SKIRTS = [
    "M-12 -8 Q-44 20 -46 48 H46 Q44 20 12 -8 Z",                     # ball gown
    "M-12 -8 Q-16 22 -8 32 Q-30 40 -34 48 H34 Q30 40 8 32 Q16 22 12 -8 Z",  # mermaid
    "M-12 -8 L-32 48 H32 L12 -8 Z",                                   # A-line
    "M-12 -14 Q-22 20 -26 48 H26 Q22 20 12 -14 Z",                   # empire
    "M-12 -8 L-22 14 H22 L12 -8 Z M-22 14 L-32 32 H32 L22 14 Z M-32 32 L-40 48 H40 L32 32 Z",  # tiered
]


def motif(kind, c):
    if kind == 0:
        return f'<pattern id="pr" width="12" height="12" patternUnits="userSpaceOnUse"><circle cx="6" cy="6" r="1.8" fill="{c}"/></pattern>'
    if kind == 1:
        return f'<pattern id="pr" width="16" height="16" patternUnits="userSpaceOnUse">{heart(8, 8, 3.2, c)}</pattern>'
    if kind == 2:
        return f'<pattern id="pr" width="16" height="16" patternUnits="userSpaceOnUse">{star(8, 8, 4, c)}</pattern>'
    if kind == 3:
        return (f'<pattern id="pr" width="14" height="14" patternUnits="userSpaceOnUse"><path d="M0 7 Q3.5 2 7 7 T14 7" fill="none" '
                f'stroke="{c}" stroke-width="1.2"/></pattern>')
    return (f'<pattern id="pr" width="18" height="18" patternUnits="userSpaceOnUse"><circle cx="9" cy="9" r="3" fill="none" stroke="{c}" '
            f'stroke-width="1.2"/><circle cx="9" cy="9" r="1" fill="{c}"/></pattern>')


def gown(i):
    bod = BODICES[i % 5]
    sk = SKIRTS[(i // 5 + 2 * i) % 5]
    g = GOWN[i % len(GOWN)]
    t = TRIM[(i * 2 + i // 5) % len(TRIM)]
    m = (i * 3 + 1) % 5
    o = shade(g, 0.72)
    shape = f'<path d="{bod}"/><path d="{sk}"/>'
    appl = (heart(0, -20, 5, t, line(t)) if i % 3 == 0 else star(0, -20, 5, t, line(t)) if i % 3 == 1
            else f'<circle cx="0" cy="-8" r="3.5" fill="{t}" stroke="{line(t)}" stroke-width="1.2"/>')
    body = (f'<rect x="4" y="4" width="122" height="122" rx="16" fill="url(#tc)" stroke="{line(BLUSH)}" stroke-width="2.5"/>'
            f'<g transform="translate(65 66) scale(1.05)">'
            f'<ellipse cx="0" cy="50" rx="40" ry="4" fill="{INK}" opacity="0.15"/>'
            f'<clipPath id="gc">{shape}</clipPath>'
            f'<path d="{sk}" fill="url(#gg)" stroke="{o}" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{bod}" fill="url(#gg)" stroke="{o}" stroke-width="2" stroke-linejoin="round"/>'
            f'<g clip-path="url(#gc)"><rect x="-48" y="-46" width="96" height="96" fill="url(#pr)" opacity="0.8"/>'
            + (f'<path d="M-50 44 H50" stroke="{t}" stroke-width="5" opacity="0.9"/>' if i % 2 == 0
               else f'<path d="M-14 -9 H14" stroke="{t}" stroke-width="4"/>')
            + f'</g>{appl}</g>')
    defs = (f'<linearGradient id="tc" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFDF8"/>'
            f'<stop offset="1" stop-color="#FBE9DC"/></linearGradient>' + vgrad("gg", g, 0.4, 0.9) + motif(m, tint(t, 0.1)))
    return doc(0, 0, 130, 130, body, defs)
