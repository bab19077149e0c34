"""Art of the delivery job's game: the three trucks (parked, flashing when loaded, driving off), the
parcel of each truck, the truck buttons, the wrong-tap cover and the depot behind.

Each truck has its colour and its mark (1 a heart on berry red, 2 a leaf on mint, 3 a star on
lavender); its parcels and its button carry the same mark, which is what the player matches.
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly
import palette as P
from friends import mix
from screens import Scene

INK = P.INK
W, H = 1080, 1920

TRUCKS = {1: (P.BERRY, "heart"), 2: (P.MATCHA, "leaf"), 3: (P.LAVENDER, "star")}


def mark(kind, cx, cy, s, lw=4):
    """A truck's mark, about 2s wide."""
    if kind == "heart":
        return [S.heart(cx, cy, s * 0.8, P.BERRY, INK, lw)]
    if kind == "leaf":
        return [path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            S.n(cx - s), S.n(cy + s * 0.8), S.n(cx - s), S.n(cy - s), S.n(cx + s), S.n(cy - s),
            S.n(cx + s), S.n(cy + s * 0.6), S.n(cx - s), S.n(cy + s * 0.8)), P.MATCHA, INK, lw),
                path("M%s,%s Q%s,%s %s,%s" % (S.n(cx - s * 0.7), S.n(cy + s * 0.6), S.n(cx), S.n(cy),
                                              S.n(cx + s * 0.6), S.n(cy - s * 0.6)), "none", P.LEAF, lw * 0.8)]
    return [S.star(cx, cy, s, P.GOLD, INK, lw)]


def truck(n, look=""):
    """Truck n (440 x 260) facing left: "" parked, "s" flashing, "d" driving off."""
    col, kind = TRUCKS[n]
    sv = S.Svg(440, 260)
    body = mix(col, P.SNOW, 0.55) if look == "s" else col
    sv.add(ellipse(220, 240, 200, 14, P.SHADOW, op=0.16))
    if look == "s":
        sv.add(rect(4, 4, 432, 232, 60, P.LEMON, op=0.5))
    # the cargo box and the cab (the cab in front, on the left)
    sv.add(rect(150, 30, 270, 170, 30, P.CREAM if look != "s" else P.SNOW, INK, 6))
    sv.add(rect(150, 150, 270, 50, 0, body), line(150, 150, 420, 150, INK, 5))
    sv.add(rect(170, 44, 230, 16, 8, P.SNOW, op=0.5))
    sv.add(mark(kind, 285, 98, 36, 5))
    sv.add(path(rounded_poly([(24, 200), (24, 120), (60, 70), (150, 70), (150, 200)], 18), body, INK, 6))
    sv.add(path(rounded_poly([(48, 124), (72, 90), (130, 90), (130, 124)], 8), P.SKY, INK, 5))
    sv.add(rect(16, 176, 30, 18, 8, P.LEMON, INK, 4))
    sv.add(rect(20, 196, 404, 16, 8, mix(col, INK, 0.35), INK, 5))
    for x in (90, 340):
        sv.add(circle(x, 210, 30, P.NIGHT, INK, 5), circle(x, 210, 12, P.SILVER, INK, 3))
    if look == "d":
        # dust behind and the wind over the roof: it is on its way
        sv.add(circle(414, 214, 14, P.STONE, INK, 3, op=0.8), circle(430, 194, 9, P.STONE, INK, 3, op=0.6))
        for y, x0 in ((12, 250), (22, 330)):
            sv.add(line(x0, y, 430, y, P.INK_SOFT, 5))
    return sv



def parcel(n):
    """A parcel for truck n (170 x 160): a taped box with the truck's mark."""
    col, kind = TRUCKS[n]
    sv = S.Svg(170, 160)
    sv.add(ellipse(85, 150, 70, 8, P.SHADOW, op=0.15))
    sv.add(rect(10, 14, 150, 130, 28, mix(P.WOOD_LIGHT, P.SNOW, 0.2), INK, 5))
    sv.add(rect(72, 14, 26, 130, 0, mix(P.WOOD_LIGHT, P.WOOD, 0.5)), line(72, 14, 72, 144, P.INK_SOFT, 3),
           line(98, 14, 98, 144, P.INK_SOFT, 3))
    sv.add(circle(85, 82, 40, mix(col, P.SNOW, 0.35), INK, 4))
    sv.add(mark(kind, 85, 82, 26, 4))
    return sv


def truck_button(n):
    """The button of truck n (220 x 220): the truck's colour with its mark."""
    col, kind = TRUCKS[n]
    sv = S.Svg(220, 220)
    sv.add(circle(110, 118, 96, mix(col, INK, 0.35), INK, 5))
    sv.add(circle(110, 106, 96, col, INK, 5))
    sv.add(ellipse(110, 50, 60, 20, P.SNOW, op=0.3))
    sv.add(circle(110, 106, 58, P.CREAM, INK, 5))
    sv.add(mark(kind, 110, 106, 38, 5))
    return sv


def block():
    """The cover over the truck buttons after a wrong tap (240 x 240): a stop hand."""
    sv = S.Svg(240, 240)
    corners = [(120 + 100 * math.cos(a), 120 + 100 * math.sin(a)) for a in (math.pi / 8 + i * math.pi / 4 for i in range(8))]
    sv.add(path(rounded_poly(corners, 16), P.BERRY, INK, 6))
    sv.add(rect(60, 106, 120, 28, 14, P.SNOW, INK, 4))
    return sv


def depot():
    """The depot: a wall with shutters, three parking bays on the left, the belt on the right."""
    sv = Scene(W, H)
    sv.add(rect(0, 0, W, H, 0, mix(P.SKY, P.SNOW, 0.7)))
    sv.add(rect(0, 0, W, 190, 0, P.DENIM), line(0, 190, W, 190, INK, 6))
    for x in range(40, 700, 220):
        sv.add(rect(x, 230, 180, 150, 24, P.SILVER, INK, 5))
        for y in range(260, 380, 30):
            sv.add(line(x + 12, y, x + 168, y, P.STONE, 4))
    # three bays, each under its truck, with a bay line in the truck's colour
    for y, n in ((670, 1), (1070, 2), (1470, 3)):
        col = TRUCKS[n][0]
        sv.add(rect(20, y - 150, 720, 300, 40, mix(P.STONE, P.SNOW, 0.6), mix(P.STONE, INK, 0.2), 4))
        sv.add(rect(40, y + 112, 460, 16, 8, col, op=0.7))
    # the belt: the column slides down it to the end stop at the bottom
    sv.add(rect(760, 170, 240, H - 150, 40, P.NIGHT_CARD, INK, 6))
    sv.add(rect(790, 170, 180, H - 150, 20, mix(P.NIGHT_CARD, P.SNOW, 0.4), INK, 4))
    for y in range(250, H, 160):
        sv.add(line(790, y, 970, y, mix(P.NIGHT_CARD, INK, 0.2), 4))
    sv.add(rect(750, H - 60, 260, 60, 20, P.BERRY, INK, 6))
    for x in range(770, 1000, 60):
        sv.add(path("M%d,%d L%d,%d L%d,%d Z" % (x, H - 58, x + 30, H - 58, x, H - 8), P.LEMON))
    return sv


def build():
    for n in (1, 2, 3):
        yield "img/parttime/delivery/truck%d" % n, truck(n)
        yield "img/parttime/delivery/truck%ds" % n, truck(n, "s")
        yield "img/parttime/delivery/truck%dd" % n, truck(n, "d")
        yield "img/parttime/delivery/box%d" % n, parcel(n)
        yield "img/parttime/delivery/btn%d" % n, truck_button(n)
    yield "img/parttime/delivery/block", block()
    yield "img/parttime/delivery/depot", depot()
