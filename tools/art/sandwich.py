"""Art of the sandwich job's game: the ten ingredients that fall (digits 0 to 9), the order cards of
every recipe (the "order" atlas, named by level then order), the paper they are caught on and its
tray, the shop behind, and the pieces both job games share (banner, clock, pause button).

Ingredients are side views of one layer of a sandwich, all drawn by `layer` at any width, so an
order card shows its recipe stacked from the same drawings as the layers that fall.
"""
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly
import palette as P
from friends import mix
from screens import Scene

INK = P.INK
W, H = 1080, 1920

# The recipes, as the game has them: ingredient digits from the bottom of the sandwich up.
MENU = [
    ["02167", "02168", "02169", "01567", "01568", "01569", "01467", "01468", "01469"],
    ["012567", "012568", "012569", "012467", "012468", "012469", "012367", "012368", "012369"],
    ["0123567", "0123568", "0123569", "0123467", "0123468", "0123469", "0124567", "0124568", "0124569"],
    ["01234567", "01234568", "01234569", "01235367", "01235368", "01235369", "01234367", "01234368", "01234369"],
]

# Layer thickness at a width of 260: 0 bottom bread, 1 lettuce, 2 cheese, 3 tomato, 4 ham, 5 egg,
# 6 cucumber, 7 white top, 8 wheat top, 9 sesame bun.
THICK = {0: 64, 1: 46, 2: 34, 3: 42, 4: 36, 5: 42, 6: 38, 7: 84, 8: 84, 9: 96}
ING_W = 260      # the layer's width in its picture
PIC_W = 280      # the picture's width
CRUST = "#D9914E"
CRUMB = "#FBE2B0"
WHEAT = "#B97A45"
WHEAT_CRUMB = "#E8C08A"
TOMATO = "#E8584A"
LETTUCE = "#8DCB5A"
HAM = "#F4A3A8"
CUCUMBER = "#7DB65A"


def layer(d, cx, top, w, lw=4):
    """Digit d's layer, `w` wide, its top edge at `top`; returns (shapes, thickness)."""
    k = w / ING_W
    h = THICK[d] * k
    x0, x1 = cx - w / 2, cx + w / 2
    b = top + h
    out = []
    if d == 0:
        out += [rect(x0, top, w, h, 18 * k, CRUST, INK, lw),
                rect(x0 + 10 * k, top + 8 * k, w - 20 * k, h * 0.38, 10 * k, CRUMB)]
    elif d in (7, 8, 9):
        crust = {7: CRUST, 8: WHEAT, 9: mix(CRUST, P.HONEY, 0.3)}[d]
        crumb = {7: CRUMB, 8: WHEAT_CRUMB, 9: CRUMB}[d]
        dome = "M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
            S.n(x0), S.n(b), S.n(x0), S.n(top + h * 0.45), S.n(x0), S.n(top), S.n(cx), S.n(top),
            S.n(x1), S.n(top), S.n(x1), S.n(top + h * 0.45)) + " L%s,%s" % (S.n(x1), S.n(b))
        out.append(path(dome + " Z", crust, INK, lw))
        out.append(rect(x0 + 8 * k, b - 18 * k, w - 16 * k, 12 * k, 6 * k, crumb))
        out.append(path("M%s,%s Q%s,%s %s,%s" % (S.n(x0 + 40 * k), S.n(top + 24 * k), S.n(cx), S.n(top + 4 * k),
                                                 S.n(x1 - 60 * k), S.n(top + 20 * k)), "none", P.SNOW, 7 * k, op=0.35))
        if d == 8:
            for i in range(5):
                x = x0 + (50 + 40 * i) * k
                out.append(line(x, top + 40 * k, x + 14 * k, top + 30 * k, mix(WHEAT, INK, 0.4), 3 * k))
        if d == 9:
            for i, (sx, sy) in enumerate([(60, 36), (100, 22), (140, 30), (180, 22), (210, 40), (120, 52), (80, 56), (170, 54)]):
                out.append(ellipse(x0 + sx * k, top + sy * k, 6 * k, 3.5 * k, P.CREAM, INK, 2, rot=(i * 37) % 60 - 30))
    elif d == 1:
        pts = []
        n = 9
        for i in range(n + 1):
            x = x0 - 6 * k + (w + 12 * k) * i / n
            pts.append((x, top + (0 if i % 2 else 12 * k)))
        for i in range(n, -1, -1):
            x = x0 - 6 * k + (w + 12 * k) * i / n
            pts.append((x, b - (0 if i % 2 else 10 * k)))
        out.append(path(rounded_poly(pts, 10 * k), LETTUCE, INK, lw))
        for i in range(4):
            x = x0 + (40 + 60 * i) * k
            out.append(path("M%s,%s Q%s,%s %s,%s" % (S.n(x), S.n(top + h * 0.7), S.n(x + 14 * k), S.n(top + h * 0.3),
                                                     S.n(x + 34 * k), S.n(top + h * 0.45)), "none", P.LEAF, 3 * k))
    elif d == 2:
        out.append(path(rounded_poly([(x0 - 4 * k, top), (x1 + 4 * k, top), (x1 + 4 * k, b - 6 * k),
                                      (x1 - 50 * k, b - 6 * k), (x1 - 66 * k, b + 10 * k), (x1 - 82 * k, b - 6 * k),
                                      (x0 - 4 * k, b - 6 * k)], 6 * k), P.LEMON, INK, lw))
        for sx, sy, r in ((50, 12, 6), (120, 18, 5), (190, 10, 4)):
            out.append(circle(x0 + sx * k, top + sy * k, r * k, mix(P.LEMON, P.HONEY, 0.6)))
    elif d == 3:
        for sx in (0.27, 0.73):
            cx2 = x0 + w * sx
            out.append(rect(cx2 - w * 0.25, top, w * 0.5, h, h * 0.45, TOMATO, INK, lw))
            out.append(rect(cx2 - w * 0.19, top + h * 0.25, w * 0.38, h * 0.5, h * 0.25, mix(TOMATO, P.PEACH, 0.5)))
            for dx in (-0.09, 0, 0.09):
                out.append(ellipse(cx2 + w * dx, top + h * 0.5, 4 * k, 6 * k, P.LEMON))
    elif d == 4:
        pts = [(x0 - 8 * k, top + 6 * k)]
        for i in range(1, 8):
            pts.append((x0 + w * i / 8, top + (0 if i % 2 else 8 * k)))
        pts += [(x1 + 8 * k, top + 6 * k), (x1 + 4 * k, b), (x0 - 4 * k, b)]
        out.append(path(rounded_poly(pts, 8 * k), HAM, INK, lw))
        out.append(path("M%s,%s L%s,%s" % (S.n(x0 + 20 * k), S.n(b - 10 * k), S.n(x1 - 20 * k), S.n(b - 10 * k)),
                        "none", mix(HAM, P.SNOW, 0.5), 5 * k))
    elif d == 5:
        out.append(rect(x0, top, w, h, h * 0.45, P.MILK, INK, lw))
        out.append(ellipse(cx - 40 * k, top + h * 0.5, 38 * k, h * 0.3, P.HONEY, INK, 3))
        out.append(ellipse(cx + 60 * k, top + h * 0.5, 30 * k, h * 0.28, P.HONEY, INK, 3))
    elif d == 6:
        for i in range(4):
            cx2 = x0 + w * (0.125 + 0.25 * i)
            out.append(ellipse(cx2, top + h / 2, w * 0.14, h / 2, CUCUMBER, INK, lw))
            out.append(ellipse(cx2, top + h / 2, w * 0.1, h * 0.34, mix(CUCUMBER, P.SNOW, 0.6)))
            out.append(circle(cx2, top + h / 2, 3 * k, mix(CUCUMBER, INK, 0.3)))
    return out, h


def ingredient(d):
    """The falling layer: the picture is 280 wide and 20 taller than the layer."""
    h = THICK[d]
    sv = S.Svg(PIC_W, h + 20)
    shapes, _ = layer(d, PIC_W / 2, 10, ING_W)
    sv.add(shapes)
    return sv


def stack(recipe, cx, bottom, w, lw=3):
    """The sandwich of a recipe, bottom layer at `bottom`; returns the shapes."""
    k = w / ING_W
    parts = []
    y = bottom
    drawn = []
    for ch in recipe:
        d = int(ch)
        y -= THICK[d] * k * 0.82   # layers overlap a little, as a real sandwich sits
        drawn.append((d, y))
    for d, top in drawn:
        shapes, _ = layer(d, cx, top, w, lw)
        parts += shapes
    return parts


def order_card(recipe):
    """An order card (340 x 410): the sandwich to make on a plate, on a note pinned to the board."""
    sv = S.Svg(340, 410)
    sv.add(rect(10, 18, 320, 384, 40, P.SHADOW, op=0.16))
    sv.add(rect(10, 10, 320, 384, 40, P.PAPER, INK, 5))
    sv.add(rect(30, 30, 280, 14, 7, mix(P.MINT, P.SNOW, 0.4)))
    sv.add(circle(170, 26, 12, P.BERRY, INK, 4))
    sv.add(ellipse(170, 346, 140, 26, P.SNOW, INK, 4), ellipse(170, 342, 104, 14, mix(P.SKY, P.SNOW, 0.7)))
    sv.add(stack(recipe, 170, 340, 210))
    return sv


def paper():
    """The wrapping paper the ingredients are caught on (300 x 44)."""
    sv = S.Svg(300, 44)
    pts = [(6, 10), (294, 10), (288, 38), (12, 38)]
    sv.add(path(rounded_poly(pts, 8), P.SNOW, INK, 4))
    for i in range(7):
        x = 24 + 40 * i
        sv.add(rect(x, 16, 20, 16, 4, mix(P.BERRY, P.SNOW, 0.55)))
    return sv


def tray():
    """The wooden board under the paper, which the player slides (380 x 90)."""
    sv = S.Svg(380, 90)
    sv.add(ellipse(190, 78, 170, 10, P.SHADOW, op=0.16))
    sv.add(rect(8, 30, 364, 44, 18, P.WOOD, INK, 5))
    sv.add(rect(22, 36, 336, 10, 5, P.WOOD_LIGHT, op=0.7))
    sv.add(circle(352, 52, 8, P.WOOD_DARK, INK, 3))
    sv.add(path("M40,62 L160,62 M200,62 L330,62", "none", P.WOOD_DARK, 3, op=0.6))
    return sv


def shop():
    """The sandwich shop behind the game: tiled wall, a window, a shelf and the counter."""
    sv = Scene(W, H)
    tile = mix(P.MINT, P.SNOW, 0.55)
    sv.add(rect(0, 0, W, H, 0, mix(P.MINT, P.SNOW, 0.72)))
    for y in range(160, 1500, 120):
        sv.add(line(0, y, W, y, tile, 4))
    for i, y in enumerate(range(160, 1500, 120)):
        for x in range(60 if i % 2 else 0, W, 120):
            sv.add(line(x, y, x, y + 120, tile, 4))
    sv.add(rect(0, 0, W, 150, 0, P.BERRY))
    for x in range(0, W, 120):
        sv.add(path("M%d,150 Q%d,210 %d,150 Z" % (x, x + 60, x + 120), P.SNOW if (x // 120) % 2 else P.BERRY, INK, 5))
    sv.add(line(0, 150, W, 150, INK, 6))
    # a window with a sky
    sv.add(rect(600, 300, 400, 300, 40, P.SKY, INK, 6), line(800, 300, 800, 600, INK, 6),
           line(600, 450, 1000, 450, INK, 6), rect(585, 590, 430, 30, 12, P.WOOD_LIGHT, INK, 5))
    sv.add(ellipse(700, 380, 50, 18, P.SNOW, op=0.8), ellipse(900, 520, 40, 14, P.SNOW, op=0.8))
    # the shelf of loaves and jars
    sv.add(rect(60, 1050, 420, 24, 10, P.WOOD, INK, 5))
    for x, c in ((110, CRUST), (210, WHEAT), (330, CRUST)):
        sv.add(path("M%d,1050 Q%d,990 %d,990 Q%d,990 %d,1050 Z" % (x - 40, x - 40, x, x + 40, x + 40), c, INK, 5))
    sv.add(rect(400, 990, 50, 60, 14, P.LEMON, INK, 5), rect(396, 978, 58, 16, 6, P.BERRY, INK, 4))
    # the counter the paper slides along
    sv.add(rect(0, 1560, W, 360, 0, P.WOOD))
    sv.add(rect(0, 1540, W, 44, 0, P.WOOD_LIGHT), line(0, 1540, W, 1540, INK, 6), line(0, 1584, W, 1584, INK, 6))
    for x in range(90, W, 180):
        sv.add(rect(x, 1640, 120, 220, 30, mix(P.WOOD, P.SNOW, 0.15), P.WOOD_DARK, 4))
    return sv


def banner():
    """The ribbon the level and the success are written on (900 x 220)."""
    sv = S.Svg(900, 220)
    sv.add(path(rounded_poly([(10, 60), (120, 60), (120, 190), (60, 160), (10, 190)], 12), P.BERRY_DARK, INK, 5))
    sv.add(path(rounded_poly([(890, 60), (780, 60), (780, 190), (840, 160), (890, 190)], 12), P.BERRY_DARK, INK, 5))
    sv.add(rect(70, 20, 760, 150, 40, P.BERRY, INK, 6))
    sv.add(rect(100, 34, 700, 22, 11, P.SNOW, op=0.3))
    for x in (120, 780):
        sv.add(S.star(x, 95, 22, P.GOLD, INK, 4))
    return sv


def clock():
    """The game clock's pill (320 x 120); the time is a text over its right part."""
    sv = S.Svg(320, 120)
    sv.add(rect(6, 14, 308, 98, 46, P.SHADOW, op=0.16))
    sv.add(rect(6, 6, 308, 98, 46, P.CREAM, INK, 5))
    sv.add(circle(60, 55, 34, P.SNOW, INK, 5), line(60, 55, 60, 34, INK, 5), line(60, 55, 76, 62, INK, 5))
    sv.add(rect(52, 8, 16, 10, 4, P.BERRY, INK, 3))
    return sv


def note():
    """The slip under the success banner that says the sandwich is served (820 x 200)."""
    sv = S.Svg(820, 200)
    sv.add(rect(10, 20, 800, 172, 40, P.SHADOW, op=0.16))
    sv.add(rect(10, 10, 800, 172, 40, P.PAPER, INK, 5))
    sv.add(rect(26, 26, 768, 140, 28, "none", mix(P.MINT, P.SNOW, 0.3), 4))
    return sv


def pause_button():
    sv = S.Svg(120, 130)
    sv.add(rect(6, 14, 108, 110, 50, mix(P.HONEY, INK, 0.35), INK, 5))
    sv.add(rect(6, 6, 108, 110, 50, P.HONEY, INK, 5))
    sv.add(rect(20, 14, 80, 30, 15, P.SNOW, op=0.3))
    sv.add(rect(38, 36, 14, 50, 6, P.SNOW, INK, 4), rect(68, 36, 14, 50, 6, P.SNOW, INK, 4))
    return sv


def build():
    for d in range(10):
        yield "img/parttime/sandwich/ing%d" % d, ingredient(d)
    for lv, row in enumerate(MENU):
        for o, recipe in enumerate(row):
            yield "img/parttime/sandwich/order/%d%d" % (lv, o), order_card(recipe)
    yield "img/parttime/sandwich/paper", paper()
    yield "img/parttime/sandwich/tray", tray()
    yield "img/parttime/sandwich/note", note()
    yield "img/parttime/sandwich/shop", shop()
    yield "img/parttime/banner", banner()
    yield "img/parttime/clock", clock()
    yield "img/parttime/btn_pause", pause_button()
