"""Station construction: the countdown bar, the builder and the speed-up pop-up."""
import math

from kit import CREAM, GOLD, INK, MINT, PLUM, ROSE, WHITE, BLUSH, doc, f, line, shade, star, tint, vgrad

TRACK_W = 180


def bar():
    body = (f'<rect x="-140" y="-20" width="270" height="40" rx="20" fill="{INK}" opacity="0.18" transform="translate(0 3)"/>'
            f'<rect x="-140" y="-20" width="270" height="40" rx="20" fill="url(#bb)" stroke="{line(PLUM)}" stroke-width="2.5"/>'
            f'<rect x="-127" y="-10" width="{TRACK_W + 4}" height="20" rx="10" fill="{shade(PLUM, 0.7)}" stroke="{WHITE}" stroke-width="1.5" stroke-opacity="0.5"/>'
            f'<path d="M63 -12 h52 q6 0 6 6 v12 q0 6 -6 6 h-52 q-6 0 -6 -6 v-12 q0 -6 6 -6 z" fill="{CREAM}" stroke="{line(CREAM)}" stroke-width="1.5"/>'
            f'<circle cx="89" cy="-1" r="1.8" fill="{PLUM}"/><circle cx="89" cy="5" r="1.8" fill="{PLUM}"/>')
    return doc(-142, -22, 274, 48, body, vgrad("bb", PLUM, 0.3, 0.8))


def fill():
    body = (f'<rect x="0" y="-8" width="{TRACK_W}" height="16" rx="8" fill="url(#bf)"/>'
            f'<rect x="6" y="-6" width="{TRACK_W - 12}" height="4" rx="2" fill="{WHITE}" opacity="0.45"/>'
            + "".join(f'<path d="M{x} 8 L{x + 10} -8" stroke="{WHITE}" stroke-width="3" opacity="0.25"/>' for x in range(4, TRACK_W - 10, 18)))
    return doc(0, -8, TRACK_W, 16, body, vgrad("bf", MINT, 0.3, 0.85))


def speed_button():
    body = (f'<circle cx="0" cy="2" r="20" fill="{INK}" opacity="0.2"/>'
            f'<circle cx="0" cy="0" r="20" fill="url(#sb)" stroke="{line(GOLD)}" stroke-width="2.5"/>'
            f'<path d="M-10 -8 L0 0 L-10 8 Z M0 -8 L10 0 L0 8 Z" fill="{WHITE}" stroke="{line(GOLD)}" stroke-width="1.5" stroke-linejoin="round"/>')
    return doc(-22, -22, 44, 46, body, vgrad("sb", GOLD))


def builder(frame):
    """A little builder swinging a hammer; four poses of one loop."""
    angle = [-50, -15, 20, -15][frame]
    bob = [0, 1.5, 3, 1.5][frame]
    arm = (f'<g transform="rotate({angle} 10 -6)"><path d="M10 -6 L30 -10" stroke="#E9B892" stroke-width="6" stroke-linecap="round"/>'
           f'<path d="M28 -10 L30 -34" stroke="#8B5A3C" stroke-width="4" stroke-linecap="round"/>'
           f'<rect x="20" y="-42" width="22" height="10" rx="2" fill="#9AA3AD" stroke="#5E6670" stroke-width="2"/></g>')
    body = (f'<ellipse cx="0" cy="38" rx="26" ry="5" fill="{INK}" opacity="0.18"/>'
            f'<g transform="translate(0 {f(bob)})">'
            f'<path d="M-10 16 L-12 36 H-4 L0 22 L4 36 H12 L10 16 Z" fill="#5B7FB0" stroke="#3E5A85" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="M-14 -10 Q-16 18 -10 18 H10 Q16 18 14 -10 Z" fill="url(#ov)" stroke="{line(MINT)}" stroke-width="2.5"/>'
            f'<rect x="-8" y="-6" width="16" height="12" rx="2" fill="{tint(MINT, 0.3)}" stroke="{line(MINT)}" stroke-width="1.5"/>'
            f'<path d="M-14 -6 L-24 10" stroke="#E9B892" stroke-width="6" stroke-linecap="round"/>'
            f'<circle cx="0" cy="-22" r="11" fill="#E9B892" stroke="#C99570" stroke-width="2"/>'
            f'<circle cx="-4" cy="-22" r="1.6" fill="{INK}"/><circle cx="4" cy="-22" r="1.6" fill="{INK}"/>'
            f'<path d="M-3 -17 Q0 -15 3 -17" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'
            f'<path d="M-13 -25 Q-13 -38 0 -38 Q13 -38 13 -25 Z" fill="url(#hh)" stroke="{line(GOLD)}" stroke-width="2"/>'
            f'<rect x="-15" y="-27" width="30" height="4" rx="2" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="1.5"/>'
            + arm + "</g>"
            + (star(-24, -30, 5, GOLD) if frame == 2 else ""))
    return doc(-40, -48, 90, 92, body, vgrad("ov", MINT) + vgrad("hh", GOLD))


def pop_speed():
    body = (f'<rect x="-206" y="-114" width="420" height="240" rx="26" fill="{INK}" opacity="0.2"/>'
            f'<rect x="-210" y="-120" width="420" height="240" rx="26" fill="url(#pp)" stroke="{line(ROSE)}" stroke-width="3"/>'
            f'<rect x="-190" y="-100" width="380" height="56" rx="18" fill="{BLUSH}" stroke="{line(BLUSH)}" stroke-width="2"/>'
            f'<circle cx="-150" cy="30" r="30" fill="{CREAM}" stroke="{line(GOLD)}" stroke-width="3"/>'
            f'<path d="M-150 30 V10 M-150 30 L-136 38" stroke="{PLUM}" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M-170 -4 l-8 -6 M-130 -4 l8 -6" stroke="{line(GOLD)}" stroke-width="3" stroke-linecap="round"/>')
    return doc(-212, -122, 428, 250, body, vgrad("pp", CREAM, 0.4, 0.95))


def watch_button(live=True):
    c = ROSE if live else "#B7AEB6"
    body = (f'<rect x="-72" y="-22" width="144" height="48" rx="24" fill="{INK}" opacity="0.2"/>'
            f'<rect x="-72" y="-26" width="144" height="48" rx="24" fill="url(#wb)" stroke="{line(c)}" stroke-width="2.5"/>'
            f'<rect x="-58" y="-15" width="32" height="24" rx="6" fill="{WHITE}" stroke="{line(c)}" stroke-width="2"/>'
            f'<path d="M-46 -9 L-36 -3 L-46 3 Z" fill="{c}"/>')
    return doc(-74, -28, 148, 56, body, vgrad("wb", c))
