"""The Wedding level's pattern pieces: for each of the five cuts a top piece (the bodice) and a
bottom piece (the skirt), as the points the player traces, in piece coordinates. The outline
of a piece runs through its points in order; a piece's point 0 is where both traces start."""

# Pattern 1's points are the layout's contract; the other cuts follow the counts of the level.
TOP = [
    [(-60, -120), (60, -120), (100, -50), (80, 50), (100, 130), (-100, 130), (-80, 50), (-100, -50)],
    # 2 halter: five points
    [(0, -130), (90, -40), (80, 130), (-80, 130), (-90, -40)],
    # 3 sweetheart
    [(-40, -110), (0, -80), (40, -110), (100, -70), (90, 130), (-90, 130), (-100, -70), (-70, -120)],
    # 4 off the shoulder
    [(-110, -100), (-40, -80), (40, -80), (110, -100), (120, -30), (80, 60), (90, 130), (-90, 130), (-80, 60)],
    # 5 V neck with straps
    [(-70, -130), (-40, -130), (0, -40), (40, -130), (70, -130), (100, -20), (80, 130), (-80, 130), (-100, -20)],
]
BOTTOM = [
    [(-50, -120), (50, -120), (130, 50), (160, 150), (-160, 150), (-130, 50)],
    # 2 mermaid
    [(-60, -130), (60, -130), (50, 40), (150, 150), (-150, 150), (-50, 40)],
    # 3 A-line
    [(-50, -130), (50, -130), (90, -30), (130, 70), (150, 150), (-150, 150), (-110, 30)],
    # 4 empire, softly gathered
    [(-40, -140), (40, -140), (80, -70), (110, 10), (140, 90), (160, 150), (-160, 150), (-120, 40), (-80, -60)],
    # 5 tiered
    [(-50, -130), (50, -130), (90, -40), (140, 50), (170, 150), (-170, 150), (-110, 0)],
]


def points(top, pattern):
    return (TOP if top else BOTTOM)[pattern - 1]


def path(pts):
    return "M" + "L".join(f"{x} {y}" for x, y in pts) + "Z"


def box(top, pattern, pad=0):
    pts = points(top, pattern)
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)
