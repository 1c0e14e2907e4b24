"""Panels, buttons and dialogs of the three station screens, drawn in the Dressup screen's
style (cream panels with a rose outline, raised pill buttons)."""
from kit import doc, f, shade, tint, BLUSH, ROSE, PLUM, CREAM, GOLD, MINT, LAVENDER, INK, WHITE, ROSE_DARK, \
    PLUM_DARK, GOLD_DARK, MINT_DARK, BLUSH_DARK

ROSE_LIGHT, PLUM_LIGHT, MINT_LIGHT = "#F28DB8", "#8E4A80", "#BDEBDF"


def vgrad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def pill(w, h, top, bottom, stroke, icon=""):
    r = h / 2
    body = (f'<rect x="{f(-w / 2 + 4)}" y="{f(-h / 2 + 6)}" width="{w}" height="{h}" rx="{f(r)}" fill="{INK}" opacity="0.22"/>'
            f'<rect x="{f(-w / 2)}" y="{f(-h / 2)}" width="{w}" height="{h}" rx="{f(r)}" fill="url(#pg)" stroke="{stroke}" '
            'stroke-width="3"/>'
            f'<rect x="{f(-w / 2 + 18)}" y="{f(-h / 2 + 4)}" width="{w - 36}" height="{f(h * 0.2)}" rx="{f(h * 0.1)}" '
            f'fill="{WHITE}" opacity="0.3"/>' + icon)
    return doc((-w / 2 - 3, -h / 2 - 3, w + 10, h + 12), f"<defs>{vgrad('pg', top, bottom)}</defs>{body}")


def arrow_icon(cx):
    return (f'<path d="M{cx + 8} -10L{cx - 4} 0L{cx + 8} 10" fill="none" stroke="{WHITE}" stroke-width="5" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def pencil_icon(cx):
    return (f'<g transform="translate({cx} 0) rotate(-40)"><rect x="-4" y="-14" width="8" height="22" rx="2" fill="{GOLD}" '
            f'stroke="{WHITE}" stroke-width="2"/><path d="M-4 8L0 15L4 8Z" fill="{WHITE}"/></g>')


def check_icon(cx):
    return (f'<path d="M{cx - 9} 0l6 7l12 -14" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
            'stroke-linejoin="round"/>')


def panel(w, h, title_h=56):
    """A cream selection panel centred on 0 with a blush title band."""
    x, y, r = -w / 2, -h / 2, 28
    hy = y + title_h
    body = (f'<rect x="{f(x + 8)}" y="{f(y + 12)}" width="{w}" height="{h}" rx="{r}" fill="{INK}" opacity="0.28"/>'
            f'<rect x="{f(x)}" y="{f(y)}" width="{w}" height="{h}" rx="{r}" fill="url(#pn)" stroke="{ROSE}" stroke-width="3"/>'
            f'<path d="M{f(x + 1.5)} {f(hy)}V{f(y + r)}Q{f(x + 1.5)} {f(y + 1.5)} {f(x + r)} {f(y + 1.5)}H{f(x + w - r)}'
            f'Q{f(x + w - 1.5)} {f(y + 1.5)} {f(x + w - 1.5)} {f(y + r)}V{f(hy)}Z" fill="{BLUSH}"/>'
            f'<path d="M{f(x + 1.5)} {f(hy)}H{f(x + w - 1.5)}" stroke="{ROSE}" stroke-width="2"/>')
    return doc((x - 2, y - 2, w + 14, h + 18), f"<defs>{vgrad('pn', WHITE, CREAM)}</defs>{body}")


def choice_card(w, h, art, defs=""):
    """A raised card button holding a picture (the picture is drawn in the card's space)."""
    body = (f'<rect x="{f(-w / 2 + 4)}" y="{f(-h / 2 + 6)}" width="{w}" height="{h}" rx="20" fill="{INK}" opacity="0.18"/>'
            f'<rect x="{f(-w / 2)}" y="{f(-h / 2)}" width="{w}" height="{h}" rx="20" fill="url(#cc)" stroke="{BLUSH_DARK}" '
            'stroke-width="3"/>' + art)
    return doc((-w / 2 - 2, -h / 2 - 2, w + 10, h + 12),
               f"<defs>{vgrad('cc', '#FFFDF8', '#FBE3EC')}{defs}</defs>{body}")


def round_button(art, defs="", chosen=False):
    """A round part button, r 44, holding a small picture."""
    fill = vgrad("rb", ROSE_LIGHT, ROSE) if chosen else vgrad("rb", CREAM, BLUSH)
    edge = ROSE_DARK if chosen else BLUSH_DARK
    body = (f'<circle cx="3" cy="6" r="44" fill="{INK}" opacity="0.2"/>'
            f'<circle r="44" fill="url(#rb)" stroke="{edge}" stroke-width="3"/>'
            f'<circle r="37" fill="{WHITE}" opacity="0.55"/>' + art)
    return doc((-47, -47, 98, 100), f"<defs>{fill}{defs}</defs>{body}")


def lock_svg():
    return doc((-16, -20, 32, 38),
               f'<path d="M-8 -4V-10Q-8 -18 0 -18Q8 -18 8 -10V-4" fill="none" stroke="{PLUM}" stroke-width="4"/>'
               f'<rect x="-13" y="-5" width="26" height="21" rx="5" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2.5"/>'
               f'<circle cx="0" cy="5" r="3" fill="{PLUM}"/>')


def set_mark_svg(done):
    if done:
        return doc((-15, -15, 30, 30),
                   f'<circle r="13" fill="{MINT}" stroke="{MINT_DARK}" stroke-width="2.5"/>'
                   f'<path d="M-6 0l4 5l9 -10" fill="none" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" '
                   'stroke-linejoin="round"/>')
    return doc((-15, -15, 30, 30), f'<circle r="11" fill="{WHITE}" stroke="{BLUSH_DARK}" stroke-width="2.5" '
                                   'stroke-dasharray="4 3"/>')
