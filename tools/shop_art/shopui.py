"""The shop panel: its frame, tabs, back button, slider, cards and video controls."""
from kit import BLUSH, CREAM, GOLD, INK, LAVENDER, MINT, PLUM, ROSE, WHITE, doc, f, heart, line, shade, star, tint, vgrad

PANEL = (-512, -252, 1024, 370)
CARD_W, CARD_H = 112, 130
LEVEL_TAG = (22, 6, 68, 21)  # x, y, w, h of the level card's name tag
COIN_AT = (20, 109)  # the coin's centre on a card, in the price strip's left end


def panel():
    x, y, w, h = PANEL
    body = (f'<path d="M{x + 6} {y + 40} Q{x + 6} {y + 10} {x + 36} {y + 10} H{x + w - 36} Q{x + w - 6} {y + 10} {x + w - 6} {y + 40} '
            f'V{y + h} H{x + 6} Z" fill="{INK}" opacity="0.18"/>'
            f'<path d="M{x + 4} {y + 36} Q{x + 4} {y + 4} {x + 36} {y + 4} H{x + w - 36} Q{x + w - 4} {y + 4} {x + w - 4} {y + 36} '
            f'V{y + h} H{x + 4} Z" fill="url(#pn)" stroke="{line(ROSE)}" stroke-width="3"/>'
            f'<path d="M{x + 4} {y + 36} Q{x + 4} {y + 4} {x + 36} {y + 4} H{x + w - 36} Q{x + w - 4} {y + 4} {x + w - 4} {y + 36} '
            f'V{y + 68} H{x + 4} Z" fill="{BLUSH}" stroke="{line(ROSE)}" stroke-width="3"/>'
            f'<rect x="-486" y="-184" width="972" height="282" rx="16" fill="{WHITE}" fill-opacity="0.55" stroke="{line(CREAM)}" stroke-width="2"/>'
            + "".join(heart(xx, y + 36, 6, WHITE, line(BLUSH)) for xx in (60, 110, 160))
            + f'<path d="M{x + 30} {y + 20} H{x + 200}" stroke="{WHITE}" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')
    return doc(*PANEL, body, vgrad("pn", CREAM, 0.5, 0.96))


def tab(selected):
    c = ROSE if selected else WHITE
    body = (f'<rect x="-68" y="-21" width="136" height="46" rx="16" fill="{INK}" opacity="0.15"/>'
            f'<rect x="-68" y="-24" width="136" height="46" rx="16" fill="url(#tb)" stroke="{line(ROSE)}" stroke-width="2.5"/>'
            + (f'<path d="M-52 -14 H30" stroke="{WHITE}" stroke-width="3" stroke-linecap="round" opacity="0.5"/>' if selected else ""))
    return doc(-70, -26, 140, 52, body, vgrad("tb", c, 0.3, 0.9))


def back_button():
    body = (f'<circle cx="0" cy="2" r="24" fill="{INK}" opacity="0.18"/><circle cx="0" cy="0" r="24" fill="url(#bk)" stroke="{line(LAVENDER)}" stroke-width="2.5"/>'
            f'<path d="M8 -12 L-8 0 L8 12" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return doc(-26, -26, 52, 54, body, vgrad("bk", LAVENDER))


def slider():
    body = (f'<rect x="-480" y="-5" width="960" height="10" rx="5" fill="{BLUSH}" stroke="{line(BLUSH)}" stroke-width="1.5"/>'
            f'<rect x="-480" y="-7" width="160" height="14" rx="7" fill="{ROSE}" stroke="{line(ROSE)}" stroke-width="1.5"/>')
    return doc(-482, -9, 964, 18, body)


def card(kind="price"):
    """A good's card: a picture window and, below it, the strip that holds its price or name."""
    strip = {"price": CREAM, "name": BLUSH, "level": CREAM}[kind]
    body = (f'<rect x="3" y="5" width="{CARD_W - 6}" height="{CARD_H - 4}" rx="14" fill="{INK}" opacity="0.15"/>'
            f'<rect x="2" y="2" width="{CARD_W - 4}" height="{CARD_H - 6}" rx="14" fill="url(#cd)" stroke="{line(ROSE)}" stroke-width="2.5"/>'
            f'<rect x="8" y="96" width="{CARD_W - 16}" height="26" rx="10" fill="{strip}" stroke="{line(strip)}" stroke-width="1.5"/>')
    if kind == "level":
        # The level's name sits on its own tag, clear of the card's top edge and of the picture.
        body += f'<rect x="{LEVEL_TAG[0]}" y="{LEVEL_TAG[1]}" width="{LEVEL_TAG[2]}" height="{LEVEL_TAG[3]}" rx="10" fill="{BLUSH}" stroke="{line(BLUSH)}" stroke-width="1.5"/>'
    return doc(0, 0, CARD_W, CARD_H, body, vgrad("cd", WHITE, 0.2, 0.95))


def coin():
    """The coin beside a price: a picture of its own, so a card without a price shows none and a
    price the player cannot pay fades with it."""
    body = (f'<circle cx="0" cy="0" r="8" fill="{GOLD}" stroke="{line(GOLD)}" stroke-width="1.5"/>'
            f'<circle cx="0" cy="0" r="4" fill="none" stroke="{line(GOLD)}" stroke-width="1.2"/>')
    return doc(-10, -10, 20, 20, body)


def watch(state):
    c = ROSE if state == 1 else "#C9C0C8"
    body = (f'<rect x="-46" y="-13" width="92" height="26" rx="10" fill="url(#wt)" stroke="{line(c)}" stroke-width="2"/>')
    return doc(-48, -15, 96, 30, body, vgrad("wt", c, 0.3, 0.9))


def watch_icon():
    body = (f'<rect x="-12" y="-8" width="24" height="16" rx="4" fill="{WHITE}" stroke="{line(ROSE)}" stroke-width="1.5"/>'
            f'<path d="M-4 -4 L5 0 L-4 4 Z" fill="{ROSE}"/>')
    return doc(-13, -9, 26, 18, body)


PLATE_W, PLATE_H = 380, 80


def plate():
    """The "Place it here?" plate: the question on the left, accept and reject side by side on the
    right, both inside the rounded end."""
    x, y = -PLATE_W // 2, -PLATE_H // 2
    body = (f'<rect x="{x + 5}" y="{y + 8}" width="{PLATE_W}" height="{PLATE_H}" rx="40" fill="{INK}" opacity="0.25"/>'
            f'<rect x="{x}" y="{y}" width="{PLATE_W}" height="{PLATE_H}" rx="40" fill="url(#pl)" stroke="#B8407A" stroke-width="3"/>')
    grad = (f'<linearGradient id="pl" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{WHITE}"/>'
            f'<stop offset="1" stop-color="{CREAM}"/></linearGradient>')
    return doc(x - 4, y - 4, PLATE_W + 12, PLATE_H + 14, body, grad)


def category_badge(kind):
    """The pictures of the decoration category cards that have no hall art of their own."""
    return ""
