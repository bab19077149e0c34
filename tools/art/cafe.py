"""The cafe scene's own art: floors, stairs, tables, facilities (in the room and in the shop),
the baristas and their poses, the queue, the kitchen, the order cards and the shop signs.

Floors are 1080 x 1920, the full portrait canvas. ANCHORS gives the places the pictures are drawn
for (canvas pixels from the top-left; the scene frame has its origin at the centre, y up).
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P
import friends as FR
from friends import mix

INK = P.INK
W, H = 1080, 1920

ANCHORS = {
    "door": (540, 113),            # customers enter and leave here (scene 0, 847)
    "queue_head": (540, 1490),     # the head of the order queue (scene 0, -530); places go up by 150
    "tables": [(250, 700), (830, 820), (250, 1000), (830, 1120), (250, 1300)],
    "counter": (540, 1640),
    "stairs0": (120, 330),
    "stairs1": (120, 330),         # on the left too: the floor buttons stand on the right
}


# ---- floors ------------------------------------------------------------------------------

def _planks(c, y0):
    out = [rect(0, y0, W, H - y0, 0, c["floor"])]
    for i, y in enumerate(range(y0, H, 90)):
        if i % 2:
            out.append(rect(0, y, W, 90, 0, c["floor2"]))
        out.append(line(0, y, W, y, mix(c["floor2"], INK, 0.2), 3))
        off = 180 if i % 2 else 0
        for x in range(off + 120, W, 360):
            out.append(line(x, y, x, y + 90, mix(c["floor2"], INK, 0.2), 3))
    return out


def _window(x, y, w, h, c):
    return [rect(x - 10, y - 10, w + 20, h + 20, 30, c["wood"], INK, 6),
            rect(x, y, w, h, 22, P.SKY, INK, 5),
            path("M%s L%s L%s Z" % (S.pt(x + 20, y + h - 30), S.pt(x + w * 0.45, y + 30), S.pt(x + w * 0.6, y + 30)),
                 P.SNOW, op=0.45),
            line(x + w / 2, y, x + w / 2, y + h, INK, 5), line(x, y + h / 2, x + w, y + h / 2, INK, 5),
            rect(x - 24, y + h + 6, w + 48, 22, 10, c["wood"], INK, 5)]


def floor(cafe, fl):
    c = P.CAFES[cafe]
    sv = S.Svg(W, H)
    wall_h = 560 if fl == 0 else 480
    wall = c["wall"] if fl == 0 else mix(c["wall"], P.FLOOR_TINT[fl], 0.4)
    sv.add(rect(0, 0, W, wall_h, 0, wall))
    for x in range(0, W, 90):
        sv.add(rect(x, 0, 45, wall_h, 0, mix(wall, c["wall2"], 0.6)))
    # the panelling starts at the same height on every floor, where a bought wallpaper ends
    sv.add(rect(0, PAPER_BOTTOM, W, wall_h - PAPER_BOTTOM, 0, mix(c["wood"], P.SNOW, 0.35)))
    sv.add(line(0, PAPER_BOTTOM, W, PAPER_BOTTOM, INK, 5))
    sv.add(_planks(c, wall_h))
    sv.add(rect(0, wall_h - 24, W, 28, 0, c["wood"], INK, 5))
    sv.add(_window(130, 120, 200, 200, c), _window(750, 120, 200, 200, c))
    if fl == 0:
        # the door at the top of the aisle
        sv.add(rect(400, 10, 280, wall_h - 20, 20, mix(c["wood"], INK, 0.15), INK, 6))
        sv.add(path("M420,%d L420,70 Q420,30 460,30 L620,30 Q660,30 660,70 L660,%d Z" % (wall_h - 24, wall_h - 24),
                    c["trim"], INK, 6))
        sv.add(rect(460, 70, 160, 150, 60, P.SKY, INK, 5))
        sv.add(circle(630, 330, 12, P.GOLD, INK, 4))
        sv.add(ellipse(540, wall_h + 40, 190, 30, P.SHADOW, op=0.1))
        # the counter at the bottom, where the barista stands and the queue ends
        sv.add(rect(0, 1560, W, 360, 0, mix(c["floor2"], INK, 0.08)))
        sv.add(rect(40, 1540, 1000, 60, 24, mix(c["wood"], P.SNOW, 0.3), INK, 6))
        sv.add(rect(60, 1596, 960, 200, 10, c["wood"], INK, 6))
        for x in range(90, 1000, 155):
            sv.add(rect(x, 1626, 120, 140, 14, mix(c["wood"], INK, 0.12), INK, 4))
        sv.add(rect(780, 1480, 170, 90, 16, P.SILVER, INK, 5), rect(800, 1500, 60, 40, 8, P.NIGHT, INK, 4))
        # the aisle where the queue stands
        sv.add(rect(470, wall_h + 10, 140, 1530 - wall_h, 60, mix(c["floor"], P.SNOW, 0.25), op=0.6))
    else:
        # upper floors: the landing where the stairs arrive, a rail along the wall
        sv.add(rect(0, wall_h - 4, W, 40, 0, mix(c["wood"], INK, 0.1), INK, 5))
        for x in range(20, W, 70):
            sv.add(rect(x, wall_h - 90, 14, 90, 6, mix(c["wood"], P.SNOW, 0.2), INK, 3))
        sv.add(rect(0, wall_h - 100, W, 20, 8, c["wood"], INK, 5))
        sv.add(path(S.scallop_ellipse(540, 250, 150, 100, 14, 30), mix(c["accent"], P.SNOW, 0.5), INK, 6))
        sv.add(S.heart(540, 250, 50, c["accent"], INK, 6) if fl == 1 else S.star(540, 250, 64, c["accent"], INK, 6))
    return sv


def stairs(cafe, i):
    """A staircase up to floor i + 1, at the back on the left of its floor; the emblem tells them apart."""
    c = P.CAFES[cafe]
    sv = S.Svg(300, 520)
    items = [path("M20,510 L20,80 L280,80 L280,510 Z", mix(c["wall2"], INK, 0.1), INK, 5)]
    for k in range(7):
        y = 470 - k * 60
        x = 30 + k * 30
        items.append(rect(x, y, 250 - k * 30, 44, 8, mix(c["wood"], P.SNOW, 0.2 if k % 2 else 0.05), INK, 5))
    items.append(path("M40,480 L240,90", "none", INK, 14))
    items.append(path("M40,480 L240,90", "none", c["trim"], 8))
    for k in range(5):
        x = 60 + k * 40
        items.append(line(x, 440 - k * 78, x, 480 - k * 78 + 30, INK, 5))
    items.append(circle(150, 60, 26, c["accent"], INK, 5))
    items.append(S.heart(150, 62, 12, P.SNOW, INK, 3) if i == 0 else S.star(150, 60, 15, P.SNOW, INK, 3))
    sv.add(items)
    return sv


def table(cafe, colour=None):
    c = P.CAFES[cafe]
    top = colour or mix(c["wood"], P.SNOW, 0.2)
    sv = S.Svg(280, 220)
    sv.add(ellipse(140, 206, 90, 12, P.SHADOW, op=0.15))
    sv.add(rect(124, 90, 32, 110, 8, mix(top, INK, 0.25), INK, 5))
    sv.add(ellipse(140, 200, 60, 12, mix(top, INK, 0.25), INK, 5))
    sv.add(ellipse(140, 82, 130, 42, mix(top, INK, 0.12), INK, 6))
    sv.add(ellipse(140, 74, 130, 42, top, INK, 6))
    sv.add(ellipse(110, 64, 50, 12, P.SNOW, op=0.25))
    return sv


def queue():
    """Five floor marks 150 apart, from the counter (bottom) up the aisle."""
    sv = S.Svg(200, 760)
    for k in range(5):
        y = 680 - k * 150
        sv.add(ellipse(100, y, 74, 30, P.SHADOW, op=0.12))
        sv.add(ellipse(100, y - 4, 70, 28, P.CREAM, INK, 4))
        sv.add(ellipse(100, y - 6, 20, 14, P.BERRY))
        for dx in (-28, -10, 10, 28):
            sv.add(circle(100 + dx, y - 26 + abs(dx) * 0.3, 7, P.BERRY))
    return sv


# ---- facilities ---------------------------------------------------------------------------

def f_doormat(c, i):
    col = [c["accent"], c["accent2"], c["trim"]][i % 3]
    out = [rect(10, 10, 320, 90, 40, col, INK, 5)]
    if i == 0:
        for x in range(50, 300, 50):
            out.append(line(x, 22, x, 88, mix(col, P.SNOW, 0.5), 10))
    elif i == 1:
        out.append(rect(30, 26, 280, 58, 28, "none", P.SNOW, 5))
        out.append(S.heart(170, 55, 18, P.SNOW, INK, 3))
    else:
        out = [path(S.scallop_ellipse(170, 55, 150, 40, 16, 18), col, INK, 5),
               ellipse(170, 55, 110, 26, mix(col, P.SNOW, 0.4), INK, 3)]
    return 340, 110, out


def _pot(x, y, w, h, col):
    return path(rounded_poly([(x - w / 2, y), (x + w / 2, y), (x + w * 0.38, y + h), (x - w * 0.38, y + h)], 10), col, INK, 5)


def f_doordeco(c, i):
    if i == 0:
        out = [ellipse(85, 290, 60, 8, P.SHADOW, op=0.15)]
        for x, y, r in ((85, 80, 50), (50, 130, 42), (120, 130, 42), (85, 160, 44)):
            out.append(circle(x, y, r, P.MATCHA if r != 44 else P.LEAF, INK, 5))
        out.append(_pot(85, 190, 110, 96, c["accent"]))
    elif i == 1:
        out = [line(30, 290, 70, 40, INK, 12), line(140, 290, 100, 40, INK, 12),
               rect(20, 30, 130, 170, 14, c["wood"], INK, 6), rect(34, 44, 102, 142, 8, "#4E5B52", INK, 4),
               path("M62,110 L108,110 Q106,150 85,150 Q64,150 62,110 Z", P.SNOW), circle(85, 80, 10, P.BERRY)]
    else:
        out = [ellipse(85, 292, 50, 8, P.SHADOW, op=0.15), rect(78, 90, 14, 200, 6, INK),
               rect(40, 40, 90, 90, 30, P.BUTTER, INK, 6), rect(58, 58, 54, 54, 18, P.LEMON),
               rect(50, 20, 70, 24, 10, c["trim"], INK, 5), ellipse(85, 290, 36, 10, INK)]
    return 170, 300, out


def f_doorupper(c, i):
    out = []
    if i == 0:
        out.append(rect(10, 10, 460, 40, 12, c["trim"], INK, 5))
        for k in range(8):
            col = c["accent"] if k % 2 else P.SNOW
            out.append(path("M%d,46 L%d,46 L%d,110 Q%d,134 %d,110 Z" % (14 + k * 57, 71 + k * 57, 71 + k * 57,
                                                                         42 + k * 57, 14 + k * 57), col, INK, 4))
    elif i == 1:
        out.append(path("M10,30 Q240,110 470,30", "none", INK, 6))
        for k in range(9):
            t = (k + 0.5) / 9
            x = 10 + 460 * t
            y = 30 + 80 * 4 * t * (1 - t)
            col = [c["accent"], c["accent2"], P.SNOW][k % 3]
            out.append(polygon([(x - 22, y), (x + 22, y), (x, y + 48)], col, INK, 4))
    else:
        out.append(path("M20,140 Q20,20 240,20 Q460,20 460,140", "none", P.LEAF, 22))
        for k in range(11):
            a = math.radians(180 + k * 18)
            x, y = 240 + 220 * math.cos(a), 140 + 120 * math.sin(a)
            col = [P.PINK, P.BUTTER, c["accent"]][k % 3]
            out.append(circle(x, y, 18, col, INK, 4))
            out.append(circle(x, y, 6, P.SNOW))
    return 480, 150, out


def f_chair(c, i):
    col = [c["wood"], c["accent"], c["accent2"]][i % 3]
    out = [ellipse(85, 192, 70, 8, P.SHADOW, op=0.15)]
    if i == 2:
        out += [rect(50, 110, 12, 80, 5, INK), rect(108, 110, 12, 80, 5, INK),
                ellipse(85, 104, 62, 22, mix(col, INK, 0.1), INK, 5), ellipse(85, 96, 62, 22, col, INK, 5)]
    else:
        out += [rect(30, 20, 110, 90, 30, col, INK, 5), rect(44, 34, 82, 62, 20, mix(col, P.SNOW, 0.35)),
                rect(36, 120, 12, 70, 5, mix(col, INK, 0.3), INK, 3), rect(122, 120, 12, 70, 5, mix(col, INK, 0.3), INK, 3),
                rect(20, 104, 130, 28, 12, col, INK, 5)]
        if i == 1:
            out.append(S.heart(85, 64, 18, c["accent2"], INK, 3))
    return 170, 200, out


def f_tabledeco(c, i):
    out = [ellipse(55, 124, 40, 6, P.SHADOW, op=0.15)]
    k = i % 4
    if k == 0:
        out += [line(55, 80, 40, 30, P.LEAF, 5), line(55, 80, 70, 26, P.LEAF, 5),
                circle(40, 28, 14, P.PINK, INK, 4), circle(70, 24, 14, P.BUTTER, INK, 4), circle(55, 40, 12, c["accent"], INK, 4),
                path(rounded_poly([(36, 70), (74, 70), (80, 122), (30, 122)], 12), P.GLASS, INK, 4)]
    elif k == 1:
        out += [rect(38, 50, 34, 70, 8, P.CREAM, INK, 4), path("M55,20 Q68,38 55,48 Q42,38 55,20 Z", P.HONEY, INK, 3),
                ellipse(55, 120, 30, 8, c["accent"], INK, 4)]
    elif k == 2:
        out += [rect(40, 34, 30, 56, 14, P.MATCHA, INK, 4), rect(20, 52, 18, 28, 9, P.MATCHA, INK, 4),
                circle(55, 30, 7, P.PINK, INK, 3), _pot(55, 86, 56, 36, c["accent2"])]
    else:
        out += [rect(28, 54, 54, 68, 14, P.GLASS, INK, 4), rect(34, 80, 42, 38, 10, P.SNOW),
                rect(24, 40, 62, 18, 8, c["accent"], INK, 4), circle(55, 34, 7, c["accent"], INK, 3)]
    return 110, 130, out


def f_tablemat(c, i):
    col = [c["accent"], c["accent2"]][i % 2]
    if i % 2 == 0:
        out = [rect(10, 10, 240, 50, 14, P.SNOW, INK, 4)]
        for x in range(10, 250, 30):
            out.append(rect(x, 10, 15, 50, 0, col, op=0.6))
        out.append(rect(10, 10, 240, 50, 14, "none", INK, 4))
    else:
        out = [path(S.scallop_ellipse(130, 35, 118, 28, 18, 14), P.SNOW, INK, 4),
               ellipse(130, 35, 84, 16, mix(col, P.SNOW, 0.5), INK, 3)]
    return 260, 70, out


def f_tablecolor(c, i):
    t = table(1, mix(P.MINT, P.SNOW, 0.1))
    return 280, 220, t.parts


def f_abovetable(c, i):
    return 180, 300, [line(90, 0, 90, 150, INK, 5),
                      path("M20,230 Q20,150 90,150 Q160,150 160,230 Z", c["accent"], INK, 6),
                      ellipse(90, 230, 70, 14, P.BUTTER, INK, 5), ellipse(90, 250, 26, 20, P.LEMON, op=0.7)]


def f_abovecounter(c, i):
    out = []
    if i == 0:
        out.append(path("M10,30 Q320,140 630,30", "none", INK, 6))
        for k in range(11):
            t = (k + 0.5) / 11
            x, y = 10 + 620 * t, 30 + 110 * 4 * t * (1 - t) * 0.9
            out.append(polygon([(x - 24, y), (x + 24, y), (x, y + 50)], [c["accent"], c["accent2"], P.SNOW][k % 3], INK, 4))
    elif i == 1:
        out += [rect(20, 20, 600, 30, 10, c["wood"], INK, 5)]
        for x in (90, 250, 410, 560):
            out += [_pot(x, 50, 70, 50, c["accent"] if x % 3 else c["accent2"]),
                    path("M%d,100 Q%d,150 %d,190" % (x - 20, x - 30, x - 10), "none", P.LEAF, 8),
                    path("M%d,100 Q%d,140 %d,170" % (x + 16, x + 30, x + 20), "none", P.MATCHA, 8)]
    else:
        out += [line(120, 0, 120, 30, INK, 5), line(520, 0, 520, 30, INK, 5),
                rect(40, 24, 560, 160, 20, c["wood"], INK, 6), rect(60, 44, 520, 120, 12, "#4E5B52", INK, 4)]
        for k, x in enumerate((140, 320, 500)):
            out.append(path("M%d,80 L%d,80 Q%d,130 %d,130 Q%d,130 %d,80 Z" % (x - 34, x + 34, x + 32, x, x - 32, x - 34),
                            P.SNOW))
            out.append(rect(x - 30, 140, 60, 8, 4, [P.BERRY, P.BUTTER, P.MINT][k]))
    return 640, 200, out


def f_countermat(c, i):
    cols = [c["accent"], c["accent2"], mix(c["wood"], P.SNOW, 0.3), c["trim"]]
    col = cols[i % 4]
    out = [rect(10, 10, 840, 160, 16, col, INK, 6)]
    if i % 4 == 0:
        for x in range(60, 840, 80):
            out.append(line(x, 20, x, 160, mix(col, P.SNOW, 0.4), 12))
    elif i % 4 == 1:
        for x in range(10, 850, 60):
            for y in range(10, 170, 40):
                if (x // 60 + y // 40) % 2:
                    out.append(rect(x, y, 60, 40, 0, mix(col, P.SNOW, 0.5)))
        out.append(rect(10, 10, 840, 160, 16, "none", INK, 6))
    elif i % 4 == 2:
        for y in range(10, 170, 40):
            off = 0 if (y // 40) % 2 else 50
            for x in range(10 - off, 850, 100):
                out.append(rect(max(10, x), y, min(96, 850 - max(10, x)), 36, 6, mix(P.PEACH, col, 0.3), INK, 2))
    else:
        out.append(path(S.scallop_ellipse(430, 20, 420, 22, 30, 16), P.SNOW, INK, 4))
        for x in range(80, 840, 140):
            out.append(S.heart(x, 100, 18, P.SNOW, INK, 3))
    return 860, 180, out


def f_windowdeco(c, i):
    out = []
    k = i % 6
    if k == 0:
        out += [rect(10, 10, 260, 24, 10, c["wood"], INK, 5),
                path("M20,30 Q60,140 30,300 L100,300 Q110,140 90,30 Z", c["accent"], INK, 5),
                path("M260,30 Q220,140 250,300 L180,300 Q170,140 190,30 Z", c["accent"], INK, 5)]
    elif k == 1:
        out += [rect(20, 220, 240, 70, 14, c["wood"], INK, 5)]
        for x in (60, 110, 160, 210):
            out += [circle(x, 210, 20, [P.PINK, P.BUTTER, c["accent"], P.SNOW][(x // 50) % 4], INK, 4), circle(x, 210, 7, P.HONEY)]
    elif k == 2:
        out.append(path("M10,40 Q140,120 270,40", "none", INK, 4))
        for j in range(6):
            t = (j + 0.5) / 6
            out.append(S.star(10 + 260 * t, 40 + 80 * 4 * t * (1 - t) * 0.5 + 26, 20, P.GOLD, INK, 4))
    elif k == 3:
        out.append(rect(20, 10, 240, 150, 8, mix(c["accent"], P.SNOW, 0.4), INK, 5))
        for y in range(30, 160, 22):
            out.append(line(24, y, 256, y, INK_SOFT(), 3))
    elif k == 4:
        out += [rect(10, 270, 260, 20, 8, c["wood"], INK, 5)]
        for x, col in ((60, P.MATCHA), (140, P.LEAF), (220, P.MATCHA)):
            out += [path("M%d,260 Q%d,180 %d,150 Q%d,200 %d,260 Z" % (x - 24, x - 40, x, x + 40, x + 24), col, INK, 4),
                    _pot(x, 230, 60, 44, c["accent2"])]
    else:
        for x, y, s in ((70, 80, 24), (200, 120, 30), (110, 220, 22)):
            out.append(S.heart(x, y, s, c["accent"], INK, 4))
        out.append(S.star(210, 240, 22, P.GOLD, INK, 4))
    return 280, 310, out


def INK_SOFT():
    return P.INK_SOFT


# Where a wallpaper leaves the floor's own picture showing: the two windows (with their sills)
# and the middle of the wall (the door downstairs, the emblem upstairs). Friends walk in through
# that door and blinds hang in those windows, so a wallpaper must never paint over them.
PAPER_BOTTOM = 330
PAPER_HOLES = [(100, 100, 360, PAPER_BOTTOM), (720, 100, 980, PAPER_BOTTOM), (386, 0, 694, PAPER_BOTTOM)]


def _papered(x0, y0, x1, y1, fill, op=None):
    """The rectangle minus the wallpaper's holes, as a few plain rectangles."""
    xs = sorted({x0, x1} | {v for h in PAPER_HOLES for v in (h[0], h[2]) if x0 < v < x1})
    out = []
    for a, b in zip(xs, xs[1:]):
        cuts = sorted((max(h[1], y0), min(h[3], y1)) for h in PAPER_HOLES
                      if h[0] < b and h[2] > a and h[1] < y1 and h[3] > y0)
        y = y0
        for top, bottom in cuts + [(y1, y1)]:
            if top > y:
                out.append(rect(a, y, b - a, top - y, 0, fill, op=op) if op else rect(a, y, b - a, top - y, 0, fill))
            y = max(y, bottom)
    return out


def _in_hole(x, y, r):
    return any(h[0] - r < x < h[2] + r and h[1] - r < y < h[3] + r for h in PAPER_HOLES)


def f_bg(c, i):
    wall = c["wall"]
    out = _papered(0, 0, 1080, PAPER_BOTTOM, wall)
    if i == 0:
        for x in range(0, 1080, 90):
            out += _papered(x, 0, x + 45, PAPER_BOTTOM, mix(wall, c["wall2"], 0.6))
    else:
        for y in range(30, PAPER_BOTTOM - 20, 70):
            for x in range(30 + (35 if (y // 70) % 2 else 0), 1080, 70):
                if not _in_hole(x, y, 9):
                    out.append(circle(x, y, 9, c["accent"], op=0.35))
        out += _papered(0, PAPER_BOTTOM - 30, 1080, PAPER_BOTTOM, mix(c["accent"], P.SNOW, 0.6))
    return 1080, 560, out


SLOTS = {"DoorMat": f_doormat, "DoorDeco": f_doordeco, "DoorUpper": f_doorupper, "Chair": f_chair,
         "TableDeco": f_tabledeco, "TableMat": f_tablemat, "TableColor": f_tablecolor,
         "AboveTable": f_abovetable, "AboveCounter": f_abovecounter, "CounterMat": f_countermat,
         "WindowDeco": f_windowdeco, "Bg": f_bg}

FACILITIES = (["AboveCounter00", "AboveTable00", "Chair00", "Chair01", "Chair02", "CounterMat00", "CounterMat01",
               "CounterMat02", "DoorDeco00", "DoorDeco01", "DoorMat00", "DoorMat01", "DoorMat02", "TableDeco00",
               "TableDeco01", "TableMat00", "TableMat01"] + ["WindowDeco0%d" % k for k in range(6)] +
              ["AboveCounter10", "AboveCounter11", "Chair10", "Chair11", "Chair12", "CounterMat10", "CounterMat11",
               "CounterMat12", "DoorDeco10", "DoorDeco11", "DoorMat10", "DoorMat11", "DoorMat12", "TableColor10",
               "TableDeco10", "TableDeco11", "TableDeco12", "WindowDeco10", "WindowDeco11", "WindowDeco12",
               "WindowDeco13", "Chair20", "Chair21", "CounterMat20", "CounterMat21", "CounterMat22", "CounterMat23",
               "DoorDeco20", "DoorMat20", "DoorUpper20", "DoorUpper21", "DoorUpper22", "TableDeco20", "TableDeco21",
               "TableDeco22", "TableDeco23", "WindowDeco20", "WindowDeco21", "WindowDeco22", "Bg00", "Bg01"])


def facility_parts(name):
    slot = name.rstrip("0123456789")
    cafe, idx = int(name[-2]), int(name[-1])
    # later cafes shift the look of a slot so the same slot never repeats a drawing
    return SLOTS[slot](P.CAFES[cafe], idx + cafe), cafe


def facility_room(name):
    (w, h, items), cafe = facility_parts(name)
    sv = S.Svg(w, h)
    sv.add(items)
    return sv


def facility_shop(name):
    """240 x 240 card: the facility scaled into the middle, on the cafe's colour."""
    (w, h, items), cafe = facility_parts(name)
    c = P.CAFES[cafe]
    sv = S.Svg(240, 240)
    sv.add(rect(6, 6, 228, 228, 36, mix(c["accent"], P.SNOW, 0.7), INK, 5))
    sv.add(ellipse(120, 196, 84, 14, P.SHADOW, op=0.1))
    k = min(190.0 / w, 170.0 / h)
    sv.add(g(items, tx=120 - w * k / 2, ty=118 - h * k / 2, s=k))
    return sv


# ---- baristas -------------------------------------------------------------------------------

POSES = {None: (16, 16), 1: (16, 150), 2: (150, 16), 3: (140, 140), 4: (60, 60)}


def barista_body(b, pose, k, cx, cy, sw_px=5):
    r = FR.Rig(b, sw_px / k)
    items = r.stand_body(POSES[pose]) + r.head_all() + r.neck()
    if pose in (1, 3):
        items.append(_cup_held(110, -40))
    if pose in (2, 3):
        items.append(g([rect(-10, -40, 20, 50, 8, P.SILVER, INK, 5), circle(0, -46, 16, P.SNOW, INK, 4)], tx=-112, ty=-30))
    if pose == 4:
        items.append(g([path("M-40,0 L40,0 L30,60 L-30,60 Z", P.SILVER, INK, 5),
                        path("M40,10 Q70,20 40,44", "none", INK, 6)], tx=0, ty=150))
    return g(items, tx=cx, ty=cy, s=k)


def _cup_held(x, y):
    return g([path("M-24,-20 L24,-20 Q24,24 0,24 Q-24,24 -24,-20 Z", P.CREAM, INK, 5),
              ellipse(0, -20, 24, 7, P.COFFEE, INK, 4),
              path("M-8,-34 q-6,-8 0,-16 M8,-38 q-6,-8 0,-16", "none", P.INK_SOFT, 4)], tx=x, ty=y)


def barista(b, pose=None):
    sv = S.Svg(360, 520)
    sv.add(ellipse(180, 504, 100, 12, P.SHADOW, op=0.15))
    sv.add(barista_body(b, pose, 1.0, 180, 182))
    return sv


def _level_stars(n, cx, y, r=22):
    out = []
    for k in range(4):
        x = cx + (k - 1.5) * (r * 2.4)
        out.append(S.star(x, y, r, P.GOLD if k < n else P.GREY_OFF, INK, 4))
    return out


def barista_cell(b, lvl):
    sv = S.Svg(480, 580)
    sv.add(rect(8, 8, 464, 564, 44, mix(b["apron"], P.SNOW, 0.75), INK, 6))
    sv.add(barista_body(b, None, 0.95, 240, 210))
    sv.add(rect(60, 486, 360, 70, 34, P.SNOW, INK, 4))
    sv.add(_level_stars(lvl, 240, 521, 20))
    return sv


def employ_open(b, lvl):
    sv = S.Svg(600, 800)
    sv.add(rect(10, 10, 580, 780, 50, mix(b["apron"], P.SNOW, 0.78), INK, 6))
    sv.add(path(S.scallop(300, 330, 210, 18, 40), mix(b["apron"], P.SNOW, 0.55)))
    sv.add(barista_body(b, 3, 1.2, 300, 260, 6))
    sv.add(rect(110, 690, 380, 76, 38, P.SNOW, INK, 5))
    sv.add(_level_stars(lvl, 300, 728, 22))
    return sv


def employ_closed(b, lvl):
    c = b["apron"]
    sv = S.Svg(600, 800)
    sv.add(rect(10, 10, 580, 780, 50, mix(c, P.SNOW, 0.8), INK, 6))
    sv.add(path("M120,700 L120,200 Q120,90 300,90 Q480,90 480,200 L480,700 Z", mix(c, INK, 0.15), INK, 6))
    sv.add(path("M150,700 L150,210 Q150,120 300,120 Q450,120 450,210 L450,700 Z", c, INK, 5))
    sv.add(circle(300, 290, 100, P.SKY, INK, 6))
    r = FR.Rig(b, 8, dark=True)
    sv.add(g(r.back() + r.head(), tx=300, ty=320, s=0.62))
    sv.add(circle(300, 290, 100, "none", INK, 6))
    sv.add(rect(210, 470, 180, 60, 20, mix(c, P.SNOW, 0.5), INK, 5))
    sv.add(circle(420, 520, 16, P.GOLD, INK, 5))
    sv.add(rect(110, 690, 380, 76, 38, P.SNOW, INK, 5))
    sv.add(_level_stars(lvl, 300, 728, 22))
    return sv


def selected_frame():
    sv = S.Svg(500, 900)
    sv.add(rect(10, 10, 480, 880, 56, "none", P.GOLD, 16))
    sv.add(rect(10, 10, 480, 880, 56, "none", INK, 4))
    sv.add(rect(26, 26, 448, 848, 44, "none", INK, 3))
    for x, y in ((40, 40), (460, 40), (40, 860), (460, 860)):
        sv.add(S.star(x, y, 30, P.GOLD, INK, 4))
    return sv


def kitchen_backdrop():
    """img/background/barista: the wall behind the barista in the kitchen."""
    c = P.CAFES[0]
    sv = S.Svg(1080, 640)
    sv.add(rect(0, 0, 1080, 640, 0, "#F7E6D4"))
    for x in range(0, 1080, 60):
        for y in range(0, 420, 60):
            sv.add(rect(x + 3, y + 3, 54, 54, 8, P.SNOW if (x // 60 + y // 60) % 2 else "#FBF1E6"))
    for y in (140, 300):
        sv.add(rect(40, y, 360, 22, 8, P.WOOD, INK, 5))
        for k, col in enumerate((P.BERRY, P.SKY, P.BUTTER, P.MINT)):
            sv.add(rect(60 + k * 85, y - 70, 60, 70, 14, col, INK, 4))
    sv.add(rect(680, 90, 300, 330, 30, P.SILVER, INK, 6))
    sv.add(rect(710, 120, 240, 90, 16, P.STONE, INK, 4))
    sv.add(circle(770, 165, 20, P.BERRY, INK, 4), circle(890, 165, 20, P.MINT, INK, 4))
    sv.add(rect(800, 230, 60, 90, 10, P.STONE, INK, 4))
    sv.add(path("M790,340 L870,340 Q866,400 830,400 Q794,400 790,340 Z", P.CREAM, INK, 5))
    sv.add(rect(0, 420, 1080, 220, 0, P.WOOD, INK, 6))
    sv.add(rect(0, 420, 1080, 40, 0, P.WOOD_LIGHT, INK, 6))
    for x in range(60, 1080, 200):
        sv.add(rect(x, 490, 140, 120, 16, P.WOOD_DARK, INK, 4))
    return sv


# ---- kitchen, order cards, shop signs ---------------------------------------------------------

def order_card():
    sv = S.Svg(208, 340)
    sv.add(rect(6, 20, 196, 314, 26, P.PAPER, INK, 5))
    sv.add(rect(6, 20, 196, 60, 26, P.BERRY, INK, 5))
    sv.add(rect(6, 56, 196, 24, 0, P.BERRY))
    sv.add(line(6, 80, 202, 80, INK, 5))
    sv.add(circle(104, 22, 14, P.GOLD, INK, 4))
    sv.add(path("M20,300 L188,300", "none", P.GREY_OFF, 4))
    for x in range(30, 190, 24):
        sv.add(circle(x, 334, 6, P.PAPER))
    return sv


def grade(n):
    """The mark on the order card: 2 a perfect bowl (a circle), 1 one fault (a triangle), 0 wrong (a cross),
    as players of both languages read them."""
    sv = S.Svg(200, 200)
    if n == 2:
        sv.add(circle(100, 100, 80, "none", P.BERRY, 26), circle(100, 100, 93, "none", INK, 4), circle(100, 100, 67, "none", INK, 4))
    elif n == 1:
        pts = [(100, 20), (184, 170), (16, 170)]
        sv.add(path(rounded_poly(pts, 16), "none", INK, 34), path(rounded_poly(pts, 16), "none", P.HONEY, 24))
    else:
        d = "M36,36 L164,164 M164,36 L36,164"
        sv.add(path(d, "none", INK, 40), path(d, "none", P.DENIM, 30))
    return sv


def check_tick(w=80, h=80):
    sv = S.Svg(w, h)
    sv.add(circle(w / 2, h / 2, w / 2 - 4, P.MATCHA, INK, 4))
    d = "M%s L%s L%s" % (S.pt(w * 0.28, h * 0.52), S.pt(w * 0.44, h * 0.68), S.pt(w * 0.74, h * 0.34))
    sv.add(path(d, "none", P.SNOW, 9))
    return sv


def matshop_check():
    """64 x 74 pin that marks the material being bought."""
    sv = S.Svg(64, 74)
    sv.add(path("M32,70 Q4,40 6,26 Q8,4 32,4 Q56,4 58,26 Q60,40 32,70 Z", P.BERRY, INK, 4))
    sv.add(path("M20,30 L29,40 L45,20", "none", P.SNOW, 7))
    return sv


def bowl():
    sv = S.Svg(340, 220)
    sv.add(ellipse(170, 206, 130, 12, P.SHADOW, op=0.15))
    sv.add(path("M20,70 L320,70 Q310,200 170,200 Q30,200 20,70 Z", P.SNOW, INK, 6))
    sv.add(path("M34,120 Q170,140 306,120", "none", P.BERRY, 12))
    sv.add(ellipse(170, 70, 150, 36, mix(P.SKY, P.SNOW, 0.4), INK, 6))
    sv.add(ellipse(170, 76, 124, 24, mix(P.SKY, INK, 0.05)))
    return sv


def kitchen_panel():
    """The kitchen's material board: a cream counter top with a rail for the order cards."""
    sv = S.Svg(1080, 1300)
    sv.add(rect(0, 0, 1080, 1300, 0, P.WOOD_LIGHT))
    sv.add(rect(0, 0, 1080, 380, 0, mix(P.BERRY, P.SNOW, 0.8)))
    sv.add(rect(0, 360, 1080, 30, 0, P.WOOD, INK, 5))
    sv.add(rect(40, 430, 1000, 820, 44, P.CREAM, INK, 6))
    for y in range(470, 1230, 190):
        sv.add(line(70, y + 170, 1010, y + 170, P.WOOD_LIGHT, 6))
    sv.add(rect(0, 1270, 1080, 30, 0, P.WOOD, INK, 5))
    return sv


def bubble(kind):
    if kind == "bonus":
        sv = S.Svg(170, 190)
        sv.add(path("M85,184 L66,150 Q10,150 10,84 Q10,10 85,10 Q160,10 160,84 Q160,150 104,150 Z", P.SNOW, INK, 5))
        sv.add(S.heart(62, 72, 24, P.STRAWBERRY, INK, 4))
        sv.add(circle(110, 100, 26, P.BERRY, INK, 4), circle(102, 92, 7, P.SNOW, op=0.7),
               path("M110,74 Q116,60 128,58", "none", P.LEAF, 5))
        return sv
    w = 250 if kind == "order1" else 430
    sv = S.Svg(w, 250)
    sv.add(path("M%d,244 L%d,214 Q10,214 10,112 Q10,10 %d,10 Q%d,10 %d,112 Q%d,214 %d,214 Z" % (
        w / 2, w / 2 - 24, w / 2, w - 10, w - 10, w - 10, w / 2 + 24), P.SNOW, INK, 5))
    return sv


def sign(kind):
    col = {"open": P.MATCHA, "closed": P.GREY_OFF, "needbuy": P.BERRY}[kind]
    sv = S.Svg(260, 140)
    sv.add(line(60, 0, 60, 30, INK, 5), line(200, 0, 200, 30, INK, 5))
    sv.add(rect(10, 24, 240, 108, 30, col, INK, 6))
    sv.add(rect(24, 38, 212, 80, 22, "none", P.SNOW, 4))
    if kind == "open":
        sv.add(path("M100,78 L122,98 L162,58", "none", P.SNOW, 12))
    elif kind == "closed":
        sv.add(path("M138,50 Q104,56 108,84 Q114,110 146,104 Q120,96 122,76 Q124,58 138,50 Z", P.SNOW, INK, 4))
    else:
        sv.add(rect(106, 72, 48, 38, 8, P.GOLD, INK, 4),
               path("M114,72 L114,62 Q114,46 130,46 Q146,46 146,62 L146,72", "none", INK, 6))
    return sv


def storefront(cafe):
    c = P.CAFES[cafe]
    sv = S.Svg(600, 520)
    sv.add(ellipse(300, 500, 260, 16, P.SHADOW, op=0.15))
    roof = [c["trim"], c["accent"], c["accent2"]][0]
    sv.add(rect(60, 160, 480, 340, 20, c["wall"], INK, 6))
    sv.add(path("M30,180 L300,40 L570,180 Z", roof, INK, 6))
    sv.add(rect(40, 170, 520, 40, 14, mix(roof, INK, 0.15), INK, 6))
    for k in range(8):
        col = roof if k % 2 else P.SNOW
        x = 70 + k * 57.5
        sv.add(path("M%s L%s L%s Q%s %s Z" % (S.pt(x, 210), S.pt(x + 57.5, 210), S.pt(x + 57.5, 250),
                                              S.pt(x + 28.7, 280), S.pt(x, 250)), col, INK, 4))
    sv.add(rect(250, 320, 100, 180, 16, c["wood"], INK, 6))
    sv.add(rect(268, 340, 64, 60, 20, P.SKY, INK, 4))
    sv.add(rect(100, 300, 120, 110, 18, P.SKY, INK, 5), rect(380, 300, 120, 110, 18, P.SKY, INK, 5))
    sv.add(line(160, 300, 160, 410, INK, 4), line(440, 300, 440, 410, INK, 4))
    emblem = [S.heart(300, 120, 26, P.SNOW, INK, 4), _leaf(300, 120), S.star(300, 118, 32, P.SNOW, INK, 4)][cafe]
    sv.add(circle(300, 118, 42, c["accent2"], INK, 5), emblem)
    return sv


def _leaf(x, y):
    return path("M%s Q%s %s Q%s %s Z" % (S.pt(x - 26, y + 22), S.pt(x - 30, y - 30), S.pt(x + 26, y - 26),
                                          S.pt(x + 28, y + 26), S.pt(x - 26, y + 22)), P.SNOW, INK, 4)


def build():
    for cafe in (0, 1, 2):
        for fl in (0, 1, 2):
            yield "img/cafe/cafe%d/floor%d" % (cafe, fl), floor(cafe, fl)
        yield "img/cafe/cafe%d/stairs0" % cafe, stairs(cafe, 0)
        yield "img/cafe/cafe%d/stairs1" % cafe, stairs(cafe, 1)
        yield "img/cafe/cafe%d/table" % cafe, table(cafe)
    for name in FACILITIES:
        cafe = int(name[-2])
        yield "img/cafe/cafe%d/shop/%s" % (cafe, name.lower()), facility_shop(name)
        yield "img/cafe/cafe%d/room/%s" % (cafe, name), facility_room(name)
    yield "img/cafe/queue", queue()
    for lvl, b in enumerate(FR.BARISTAS, 1):
        t = b["type"]
        yield "img/cafe/barista/" + t, barista(b)
        for p in (1, 2, 3, 4):
            yield "img/cafe/barista/%s%d" % (t, p), barista(b, p)
        yield "img/cafe/barista/%sb" % t, barista_cell(b, lvl)
        yield "img/cafe/employ/open/" + t, employ_open(b, lvl)
        yield "img/cafe/employ/closed/" + t, employ_closed(b, lvl)
    yield "img/cafe/barista/selected", selected_frame()
    yield "img/background/barista", kitchen_backdrop()
    yield "img/cafe/kitchen/panel", kitchen_panel()
    yield "img/cafe/kitchen/bowl", bowl()
    yield "img/cafe/order/order", order_card()
    for n in (0, 1, 2):
        yield "img/cafe/order/%d" % n, grade(n)
    yield "img/cafe/order/check", check_tick()
    yield "img/cafe/matshop/check", matshop_check()
    for k in ("order1", "order2", "bonus"):
        yield "img/cafe/bubble/" + k, bubble(k)
    for k in ("open", "closed", "needbuy"):
        yield "img/cafe/shop/" + k, sign(k)
    for cafe in (0, 1, 2):
        yield "img/cafe/shop/cafe%d" % cafe, storefront(cafe)
