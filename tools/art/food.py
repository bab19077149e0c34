"""Menus (43, 200 x 200) and materials (18, in two sets) and the discount badge.

Materials are drawn once each, at the size of the "diff" set (200 high, width by shape);
the "same" set puts the same drawing on a round plate, 200 x 200.
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P
from friends import mix

INK = P.INK


# ---- materials ----------------------------------------------------------------------------

def m_bean(sw):
    out = [ellipse(100, 186, 80, 10, P.SHADOW, op=0.15)]
    for x, y, r in ((62, 126, 0), (132, 130, 30), (96, 78, -20), (150, 70, 50), (48, 64, -40)):
        out.append(ellipse(x, y, 30, 40, P.COCOA, INK, sw, rot=r))
        rr = math.radians(r)
        dx, dy = -math.sin(rr) * 30, math.cos(rr) * 30
        out.append(path("M%s Q%s %s" % (S.pt(x - dx, y - dy), S.pt(x + 10 * math.cos(rr), y + 10 * math.sin(rr)),
                                         S.pt(x + dx, y + dy)), "none", P.COFFEE, sw * 1.2))
    return 200, out


def m_water(sw):
    return 130, [ellipse(65, 188, 50, 8, P.SHADOW, op=0.15),
                 rect(22, 50, 86, 134, 26, "#CDEBF7", INK, sw),
                 rect(22, 100, 86, 40, 4, P.SKY, INK, sw * 0.8),
                 rect(44, 28, 42, 26, 6, "#6FB3DA", INK, sw),
                 rect(40, 14, 50, 18, 6, P.DENIM, INK, sw),
                 path("M65,104 Q54,118 65,128 Q76,118 65,104 Z", P.SNOW, INK, sw * 0.6),
                 line(36, 64, 36, 90, P.SNOW, sw * 1.6)]


def _cube(x, y, s, sw, rot=0):
    return g([rect(-s / 2, -s / 2, s, s, s * 0.22, "#DDF2FA", INK, sw),
              path("M%s L%s L%s" % (S.pt(-s * 0.3, s * 0.1), S.pt(-s * 0.3, -s * 0.3), S.pt(s * 0.1, -s * 0.3)),
                   "none", P.SNOW, sw * 1.4)], tx=x, ty=y, rot=rot)


def m_ice(sw):
    return 190, [ellipse(95, 186, 78, 9, P.SHADOW, op=0.15),
                 _cube(58, 138, 72, sw, -8), _cube(134, 140, 68, sw, 10), _cube(96, 74, 70, sw, 4)]


def m_milk(sw):
    return 140, [ellipse(70, 188, 56, 8, P.SHADOW, op=0.15),
                 polygon([(18, 70), (70, 40), (122, 70), (122, 182), (18, 182)], P.SNOW, INK, sw),
                 polygon([(18, 70), (70, 40), (122, 70)], P.SILVER, INK, sw),
                 rect(52, 14, 36, 30, 4, P.SKY, INK, sw),
                 rect(18, 110, 104, 44, 0, P.SKY, INK, sw * 0.8),
                 path("M46,132 Q58,118 70,132 Q82,146 94,132", "none", P.SNOW, sw * 1.4)]


def m_choco(sw):
    out = [ellipse(90, 186, 76, 9, P.SHADOW, op=0.15),
           g([rect(20, 20, 140, 150, 12, "#6B3E26", INK, sw)], rot=-8, tx=0, ty=8)]
    cells = []
    for i in range(3):
        for j in range(3):
            cells.append(rect(32 + i * 42, 30 + j * 44, 34, 36, 6, "#85512F", "#4E2C1A", sw * 0.6))
    out.append(g(cells, rot=-8, tx=0, ty=14))
    out.append(g([path("M14,108 L166,108 L166,172 Q90,178 14,172 Z", P.BERRY, INK, sw),
                  path("M14,108 L40,96 L66,110 L92,96 L118,110 L144,96 L166,108", "none", INK, sw * 0.8)],
                 rot=-8, tx=0, ty=14))
    return 190, out


def m_icecream(sw):
    return 170, [ellipse(85, 188, 64, 8, P.SHADOW, op=0.15),
                 path(rounded_poly([(22, 96), (148, 96), (134, 184), (36, 184)], 10), P.SKY, INK, sw),
                 rect(34, 128, 102, 22, 4, P.SNOW, INK, sw * 0.7),
                 path(S.scallop_ellipse(62, 80, 40, 34, 9, 13), P.CREAM, INK, sw),
                 path(S.scallop_ellipse(108, 70, 38, 34, 9, 13), P.PINK, INK, sw),
                 circle(86, 36, 9, P.BERRY, INK, sw)]


def m_vanilla(sw):
    return 150, [ellipse(75, 188, 56, 8, P.SHADOW, op=0.15),
                 rect(32, 70, 86, 114, 22, "#FFF1C9", INK, sw),
                 rect(32, 110, 86, 40, 0, P.BUTTER, INK, sw * 0.8),
                 rect(56, 40, 38, 34, 6, "#F3E2B3", INK, sw),
                 rect(52, 24, 46, 20, 6, P.COCOA, INK, sw),
                 path("M10,60 Q70,120 140,170", "none", INK, sw + 10),
                 path("M10,60 Q70,120 140,170", "none", "#4A2C1C", 10),
                 _flower(118, 52, 14, P.SNOW, sw)]


def _flower(x, y, r, col, sw, centre=P.BUTTER):
    out = []
    for i in range(5):
        a = math.radians(-90 + i * 72)
        out.append(ellipse(x + r * math.cos(a), y + r * math.sin(a), r * 0.8, r * 0.55, col, INK, sw * 0.6,
                           rot=-90 + i * 72))
    out.append(circle(x, y, r * 0.45, centre, INK, sw * 0.5))
    return "".join(out)


def m_sweetpotato(sw):
    return 210, [ellipse(105, 186, 86, 9, P.SHADOW, op=0.15),
                 path("M20,120 Q30,60 100,58 Q170,54 190,104 Q200,150 130,166 Q40,182 20,120 Z", "#9C4E8A", INK, sw),
                 ellipse(170, 106, 20, 36, "#FFD36E", INK, sw, rot=-20),
                 path("M60,88 Q70,96 66,110 M110,80 Q120,92 112,104", "none", "#7A3A6B", sw),
                 path("M20,120 Q8,126 6,138", "none", INK, sw)]


def m_cream(sw):
    return 170, [ellipse(85, 188, 66, 8, P.SHADOW, op=0.15),
                 path("M10,110 L160,110 Q156,180 85,182 Q14,180 10,110 Z", P.SKY, INK, sw),
                 path(rounded_poly([(24, 112), (146, 112), (126, 84), (104, 64), (86, 28), (66, 64), (44, 84)], 16),
                      P.MILK, INK, sw),
                 path("M46,96 Q86,108 124,94 M62,74 Q86,82 110,72", "none", P.INK_SOFT, sw * 0.6),
                 rect(16, 104, 138, 14, 7, "#7FB8DA", INK, sw)]


def m_bread(sw):
    return 220, [ellipse(110, 186, 92, 9, P.SHADOW, op=0.15),
                 path("M14,178 L14,110 Q14,52 110,50 Q206,52 206,110 L206,178 Z", "#E0A35E", INK, sw),
                 path("M14,110 Q14,60 110,58 Q206,60 206,110 Q206,128 110,128 Q14,128 14,110 Z", "#C4803F", INK, sw),
                 path("M62,80 L80,104 M104,74 L122,100 M146,78 L162,102", "none", "#F3CF95", sw * 1.4),
                 rect(30, 140, 160, 8, 4, "#F3CF95")]


def m_cheese(sw):
    return 210, [ellipse(105, 186, 88, 9, P.SHADOW, op=0.15),
                 polygon([(14, 178), (14, 104), (196, 58), (196, 178)], "#F9C948", INK, sw),
                 polygon([(14, 104), (120, 40), (196, 58)], "#FFE08A", INK, sw),
                 circle(60, 140, 14, "#E8AE2E", INK, sw * 0.6), circle(130, 120, 18, "#E8AE2E", INK, sw * 0.6),
                 circle(168, 158, 10, "#E8AE2E", INK, sw * 0.6), circle(100, 164, 8, "#E8AE2E", INK, sw * 0.6),
                 ellipse(120, 62, 12, 5, "#E8AE2E")]


def m_strawberry(sw):
    out = [ellipse(85, 188, 60, 8, P.SHADOW, op=0.15),
           path("M85,184 Q16,140 20,82 Q26,46 85,52 Q144,46 150,82 Q154,140 85,184 Z", P.STRAWBERRY, INK, sw)]
    for x, y in ((56, 86), (86, 80), (116, 86), (70, 114), (102, 114), (86, 144), (48, 116), (124, 116)):
        out.append(ellipse(x, y, 3.5, 5, P.BUTTER))
    out.append(path(rounded_poly([(85, 56), (48, 40), (70, 60), (50, 72), (85, 64), (120, 72), (100, 60), (122, 40)], 6),
                    P.MATCHA, INK, sw))
    out.append(path("M85,50 Q84,30 96,18", "none", P.LEAF, sw * 1.6))
    return 170, out


def m_greentea(sw):
    return 170, [ellipse(85, 188, 64, 8, P.SHADOW, op=0.15),
                 rect(28, 54, 114, 130, 16, P.MATCHA, INK, sw),
                 rect(22, 38, 126, 28, 10, P.LEAF, INK, sw),
                 circle(85, 118, 32, "#DDF0C9", INK, sw * 0.7),
                 path("M85,98 Q62,120 85,140 Q108,120 85,98 Z", P.LEAF, INK, sw * 0.7),
                 line(85, 102, 85, 138, "#DDF0C9", sw * 0.6),
                 path("M150,40 Q170,10 168,40 Q160,60 150,40 Z", P.MATCHA, INK, sw * 0.8)]


def m_orange(sw):
    return 180, [ellipse(90, 188, 66, 8, P.SHADOW, op=0.15),
                 circle(90, 110, 70, P.ORANGE, INK, sw),
                 circle(64, 86, 10, "#FBC078"),
                 path("M90,44 Q120,14 146,34 Q122,60 90,44 Z", P.MATCHA, INK, sw),
                 line(90, 44, 88, 28, P.LEAF, sw * 1.4)]


def m_muffine(sw):
    return 180, [ellipse(90, 188, 66, 8, P.SHADOW, op=0.15),
                 path(rounded_poly([(26, 104), (154, 104), (138, 184), (42, 184)], 10), P.PINK, INK, sw),
                 path("M54,112 L60,178 M78,112 L80,180 M102,112 L100,180 M126,112 L120,178", "none", P.BERRY, sw * 0.8),
                 path(S.scallop_ellipse(90, 88, 70, 44, 10, 22), "#E0A35E", INK, sw)]


def m_grape(sw):
    out = [ellipse(80, 188, 50, 8, P.SHADOW, op=0.15),
           path("M80,40 Q110,10 140,30 Q116,56 80,40 Z", P.MATCHA, INK, sw),
           line(80, 44, 76, 24, P.LEAF, sw * 1.4)]
    for x, y in ((50, 66), (80, 62), (110, 66), (36, 96), (66, 96), (96, 96), (126, 96),
                 (50, 126), (80, 126), (110, 126), (66, 154), (96, 154), (80, 178)):
        out.append(circle(x, y, 17, P.GRAPE, INK, sw * 0.8))
        out.append(circle(x - 6, y - 6, 4, P.LAVENDER))
    return 160, out


def m_ade(sw):
    out = [ellipse(65, 188, 50, 8, P.SHADOW, op=0.15),
           path("M30,184 L30,86 Q30,62 52,50 L52,24 L78,24 L78,50 Q100,62 100,86 L100,184 Z", "#D6F1E8", INK, sw),
           rect(48, 10, 34, 18, 5, P.MINT, INK, sw),
           rect(30, 110, 70, 40, 0, P.MINT, INK, sw * 0.8)]
    for x, y, r in ((48, 96, 6), (70, 80, 4), (82, 100, 5), (52, 166, 5), (80, 170, 7), (64, 126, 0)):
        if r:
            out.append(circle(x, y, r, P.SNOW, INK, sw * 0.5))
    out.append(S.star(65, 130, 13, P.SNOW, INK, sw * 0.5))
    return 130, out


def m_lemon(sw):
    return 190, [ellipse(95, 188, 74, 8, P.SHADOW, op=0.15),
                 ellipse(12, 116, 10, 8, P.LEMON, INK, sw), ellipse(178, 116, 10, 8, P.LEMON, INK, sw),
                 path("M12,116 Q20,58 95,54 Q170,58 178,116 Q170,172 95,176 Q20,172 12,116 Z", P.LEMON, INK, sw),
                 ellipse(60, 94, 16, 9, "#FFF4B8", rot=-20),
                 path("M95,54 Q126,22 152,40 Q126,66 95,54 Z", P.MATCHA, INK, sw)]


MATERIALS = [("Bean", m_bean), ("Water", m_water), ("Ice", m_ice), ("Milk", m_milk), ("Choco", m_choco),
             ("IceCream", m_icecream), ("Vanilla", m_vanilla), ("SweetPotato", m_sweetpotato),
             ("Cream", m_cream), ("Bread", m_bread), ("Cheese", m_cheese), ("Strawberry", m_strawberry),
             ("GreenTea", m_greentea), ("Orange", m_orange), ("Muffine", m_muffine), ("Grape", m_grape),
             ("Ade", m_ade), ("Lemon", m_lemon)]

PLATE = {"Bean": P.PEACH, "Water": P.SKY, "Ice": P.SKY, "Milk": P.SKY, "Choco": P.PEACH,
         "IceCream": P.PINK, "Vanilla": P.BUTTER, "SweetPotato": P.LAVENDER, "Cream": P.SKY,
         "Bread": P.BUTTER, "Cheese": P.BUTTER, "Strawberry": P.PINK, "GreenTea": P.MINT,
         "Orange": P.PEACH, "Muffine": P.PINK, "Grape": P.LAVENDER, "Ade": P.MINT, "Lemon": P.BUTTER}


def material_diff(fn):
    w, items = fn(4)
    sv = S.Svg(w, 200)
    sv.add(items)
    return sv


def material_same(name, fn):
    k = 0.72
    w, items = fn(4 / k)
    sv = S.Svg(200, 200)
    sv.add(circle(100, 100, 94, mix(PLATE[name], P.SNOW, 0.55), INK, 4))
    sv.add(circle(100, 100, 80, "none", mix(PLATE[name], P.SNOW, 0.2), 4))
    sv.add(g(items, tx=100 - w * k / 2, ty=100 - 200 * k / 2 + 2, s=k))
    return sv


def discount_badge():
    """90 x 114 tag that hangs on the top-right of a material cell: a price tag with a % sign."""
    sv = S.Svg(90, 114)
    sv.add(path(rounded_poly([(10, 28), (45, 4), (80, 28), (80, 106), (10, 106)], 10), P.BERRY, INK, 4))
    sv.add(circle(45, 24, 7, P.CREAM, INK, 3))
    sv.add(circle(30, 56, 9, "none", P.CREAM, 6))
    sv.add(circle(60, 86, 9, "none", P.CREAM, 6))
    sv.add(line(62, 48, 28, 94, P.CREAM, 7))
    return sv


# ---- menus ---------------------------------------------------------------------------------

def _steam(x, y, sw):
    return path("M%s q-10,-12 0,-24 q10,-12 0,-24 M%s q-10,-12 0,-24 q10,-12 0,-24" % (
        S.pt(x - 14, y), S.pt(x + 14, y - 6)), "none", P.INK_SOFT, sw, op=0.6)


def _latte_heart(x, y, s):
    return S.heart(x, y, s, P.MILK, "none", 0)


def hot(cafe, liquid, top=None, sw=4):
    c = P.CAFES[cafe]
    out = [ellipse(100, 176, 76, 14, mix(c["cup"], INK, 0.12), INK, sw),
           path("M148,96 Q186,96 184,122 Q182,148 144,146", "none", INK, sw + 14),
           path("M148,96 Q186,96 184,122 Q182,148 144,146", "none", c["cup"], 14),
           path("M40,84 L160,84 Q160,170 100,170 Q40,170 40,84 Z", c["cup"], INK, sw),
           path("M44,118 Q100,126 156,118 L152,134 Q100,142 48,134 Z", c["band"]),
           ellipse(100, 84, 60, 14, liquid, INK, sw)]
    if top == "heart":
        out.append(_latte_heart(100, 84, 12))
    elif top == "cream":
        out.append(path(S.scallop_ellipse(100, 70, 50, 20, 9, 14), P.MILK, INK, sw))
        out.append(path(S.scallop_ellipse(100, 50, 30, 16, 7, 10), P.MILK, INK, sw))
        out.append(path("M76,64 Q100,74 124,60", "none", P.COCOA, sw * 1.2))
    elif top == "sprinkle":
        out.append(_latte_heart(100, 84, 11))
        for x, y in ((76, 82), (122, 86), (110, 76), (88, 90)):
            out.append(circle(x, y, 3.5, "#9C4E8A"))
    elif top == "orange":
        out.append(_latte_heart(100, 84, 10))
        out.append(_slice(152, 60, 22, P.ORANGE, sw))
    if top != "cream":
        out.append(_steam(100, 58, sw))
    return out


def teacup(cafe, liquid, garnish=None, sw=4):
    c = P.CAFES[cafe]
    out = [ellipse(100, 168, 84, 16, mix(c["cup"], INK, 0.12), INK, sw),
           path("M156,104 Q186,100 182,122 Q178,140 150,138", "none", INK, sw + 12),
           path("M156,104 Q186,100 182,122 Q178,140 150,138", "none", c["cup"], 12),
           path("M30,96 L170,96 Q166,160 100,162 Q34,160 30,96 Z", c["cup"], INK, sw),
           path("M36,124 Q100,132 164,124", "none", c["band"], sw * 2),
           ellipse(100, 96, 70, 15, liquid, INK, sw),
           ellipse(80, 94, 16, 4, P.SNOW, op=0.5),
           _steam(100, 70, sw)]
    if garnish:
        out.append(_slice(120, 94, 18, garnish, sw, flat=True))
    return out


def espresso(cafe, sw=4):
    c = P.CAFES[cafe]
    return [ellipse(100, 160, 64, 13, mix(c["cup"], INK, 0.12), INK, sw),
            path("M124,114 Q150,112 148,130 Q146,144 122,142", "none", INK, sw + 10),
            path("M124,114 Q150,112 148,130 Q146,144 122,142", "none", c["cup"], 10),
            path("M60,106 L140,106 Q140,156 100,156 Q60,156 60,106 Z", c["cup"], INK, sw),
            path("M64,130 Q100,136 136,130", "none", c["band"], sw * 1.6),
            ellipse(100, 106, 40, 10, "#8A5530", INK, sw),
            ellipse(94, 105, 14, 3, "#C98B5B"),
            _steam(100, 84, sw)]


def _slice(x, y, r, col, sw, flat=False):
    inner = mix(col, P.SNOW, 0.45)
    if flat:
        return "".join([ellipse(x, y, r, r * 0.35, col, INK, sw * 0.8), ellipse(x, y, r * 0.75, r * 0.22, inner)])
    out = [circle(x, y, r, col, INK, sw * 0.8), circle(x, y, r * 0.72, inner)]
    for i in range(6):
        a = math.radians(i * 60)
        out.append(line(x, y, x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a), col, sw * 0.5))
    return "".join(out)


def _clear_cup(x0, x1, y0, y1, taper):
    return [(x0, y0), (x1, y0), (x1 - taper, y1), (x0 + taper, y1)]


def iced(cafe, layers, straw=True, cream=False, ice=True, drizzle=None, bits=None, sw=4, lid=False, cup=None):
    """A tall clear cup. layers: list of (colour, share of the height) from the bottom."""
    c = P.CAFES[cafe]
    x0, x1, y0, y1, t = 48, 152, 62, 180, 14
    out = [ellipse(100, 184, 56, 7, P.SHADOW, op=0.15)]
    if straw:
        out.append(g([rect(-7, -70, 14, 120, 6, c["band"], INK, sw)], tx=122, ty=82, rot=14))
    top = 74
    h = y1 - top - 4
    yb = y1 - 4
    for col, share in layers:
        hh = h * share
        ytop = yb - hh
        ft = lambda y: t * (y - y0) / (y1 - y0)
        pts = [(x0 + 5 + ft(ytop), ytop), (x1 - 5 - ft(ytop), ytop), (x1 - 5 - ft(yb), yb), (x0 + 5 + ft(yb), yb)]
        out.append(polygon(pts, col))
        yb = ytop
    if bits:
        for x, y in ((72, 150), (96, 130), (124, 156), (110, 108), (80, 118)):
            out.append(circle(x, y, 5, bits))
    if ice:
        out.append(_cube(80, 92, 30, sw * 0.7, -10))
        out.append(_cube(118, 100, 28, sw * 0.7, 14))
    out.append(polygon(_clear_cup(x0, x1, y0, y1, t), P.GLASS, INK, sw).replace("/>", ' fill-opacity="0.35"/>'))
    out.append(line(60, 76, 68, 166, P.SNOW, sw * 1.2, op=0.8))
    out.append(rect(x0 + 6, 118, x1 - x0 - 12 - 6, 18, 4, c["band"], INK, sw * 0.6, fop=0.9))
    if cream:
        out.append(path(S.scallop_ellipse(100, 58, 54, 20, 9, 14), P.MILK, INK, sw))
        out.append(path(S.scallop_ellipse(100, 38, 32, 16, 7, 10), P.MILK, INK, sw))
        if drizzle:
            out.append(path("M70,54 Q84,44 98,56 Q112,66 128,50", "none", drizzle, sw * 1.4))
        if lid:
            out.append(path(S.ellipse_cut(100, 62, 58, 40, 62), P.GLASS, INK, sw).replace("/>", ' fill-opacity="0.3"/>'))
    out.append(rect(x0 - 6, y0 - 6, x1 - x0 + 12, 12, 6, P.GLASS, INK, sw))
    return out


def scoop_glass(cafe, liquid, sw=4, tall=False):
    c = P.CAFES[cafe]
    out = [ellipse(100, 184, 50, 7, P.SHADOW, op=0.15)]
    if tall:
        out.append(g([rect(-6, -60, 12, 110, 5, c["band"], INK, sw)], tx=132, ty=70, rot=16))
        pts = [(50, 80), (150, 80), (138, 180), (62, 180)]
    else:
        pts = [(36, 90), (164, 90), (140, 160), (60, 160)]
        out.append(rect(92, 158, 16, 18, 2, P.GLASS, INK, sw))
        out.append(ellipse(100, 178, 40, 8, P.GLASS, INK, sw))
    out.append(polygon([(pts[0][0] + 6, pts[0][1] + 20), (pts[1][0] - 6, pts[1][1] + 20), (pts[2][0] - 4, pts[2][1] - 4),
                        (pts[3][0] + 4, pts[3][1] - 4)], liquid))
    out.append(path(S.scallop(100, 82, 36, 9, 12), P.CREAM, INK, sw))
    out.append(path("M74,72 Q86,92 100,76 Q112,96 126,74", "none", liquid, sw * 1.6))
    out.append(polygon(pts, P.GLASS, INK, sw).replace("/>", ' fill-opacity="0.35"/>'))
    out.append(circle(104, 46, 9, P.BERRY, INK, sw * 0.8))
    return out


def shake(cafe, liquid, sw=4):
    c = P.CAFES[cafe]
    return [ellipse(100, 184, 48, 7, P.SHADOW, op=0.15),
            g([rect(-6, -64, 12, 110, 5, c["band"], INK, sw)], tx=120, ty=60, rot=12),
            path("M44,70 L156,70 Q150,126 112,140 L108,166 L92,166 L88,140 Q50,126 44,70 Z", liquid, INK, sw),
            ellipse(100, 174, 34, 8, P.GLASS, INK, sw),
            path("M58,84 Q62,114 84,128", "none", P.SNOW, sw * 1.4, op=0.7),
            path(S.scallop_ellipse(100, 62, 56, 20, 9, 14), P.MILK, INK, sw),
            path(S.scallop_ellipse(100, 42, 30, 16, 7, 10), P.MILK, INK, sw),
            circle(100, 24, 9, P.BERRY, INK, sw * 0.8)]


def juice(cafe, liquid, fruit, sw=4, bubbles=False, layers=None):
    c = P.CAFES[cafe]
    out = [ellipse(100, 184, 52, 7, P.SHADOW, op=0.15),
           g([rect(-6, -70, 12, 120, 5, c["band"], INK, sw)], tx=116, ty=72, rot=12)]
    pts = [(52, 56), (148, 56), (140, 180), (60, 180)]
    if layers:
        out.append(polygon([(57, 110), (143, 110), (140, 176), (62, 176)], layers[0]))
        out.append(polygon([(55, 74), (145, 74), (143, 110), (57, 110)], layers[1]))
    else:
        out.append(polygon([(55, 74), (145, 74), (140, 176), (62, 176)], liquid))
    if bubbles:
        for x, y, r in ((76, 150, 5), (100, 130, 4), (120, 156, 6), (90, 100, 4), (124, 110, 3)):
            out.append(circle(x, y, r, P.SNOW, None, None, op=0.8))
    out.append(polygon(pts, P.GLASS, INK, sw).replace("/>", ' fill-opacity="0.35"/>'))
    out.append(line(64, 70, 70, 168, P.SNOW, sw * 1.2, op=0.8))
    out.append(_slice(58, 58, 24, fruit, sw))
    return out


def cake(cafe, sponge, cream, top, sw=4, layers=2, side=None):
    """A slice of cake seen from the front-left, on the cafe's plate."""
    c = P.CAFES[cafe]
    out = [ellipse(100, 170, 90, 18, c["cup"], INK, sw), ellipse(100, 168, 70, 12, mix(c["cup"], c["band"], 0.15))]
    side = side or sponge
    # front face (layers) and the long side
    out.append(polygon([(30, 96), (112, 120), (112, 164), (30, 140)], side, INK, sw))
    out.append(polygon([(112, 120), (176, 84), (176, 128), (112, 164)], mix(side, INK, 0.12), INK, sw))
    for i in range(layers):
        y = 108 + i * 18 if layers > 1 else 118
        out.append(path("M30,%s L112,%s L176,%s" % (S.n(y), S.n(y + 24), S.n(y - 12)), "none", cream, sw * 1.8))
    out.append(polygon([(30, 96), (112, 120), (176, 84), (96, 64)], cream, INK, sw))
    out.append(path("M30,96 L112,120 L176,84", "none", INK, sw))
    if top == "strawberry":
        out.append(path(S.scallop(100, 74, 16, 7, 7), P.MILK, INK, sw * 0.8))
        out.append(path("M100,74 Q80,58 84,42 Q100,34 116,42 Q120,58 100,74 Z", P.STRAWBERRY, INK, sw * 0.8))
        out.append(path("M92,40 L100,30 L108,40", "none", P.LEAF, sw))
    elif top == "choco":
        out.append(path("M40,96 Q60,110 80,102 Q100,118 120,106 Q140,100 160,88", "none", P.COCOA, sw * 1.8))
        out.append(rect(92, 60, 26, 16, 4, "#4E2C1A", INK, sw * 0.7))
    elif top == "cheese":
        out.append(ellipse(110, 84, 30, 9, "#FFE7A3", op=0.9))
    elif top == "cream":
        for x, y in ((60, 92), (100, 82), (140, 80)):
            out.append(path(S.scallop(x, y, 10, 6, 5), P.MILK, INK, sw * 0.7))
        out.append(circle(100, 72, 6, P.BERRY, INK, sw * 0.6))
    elif top == "orange":
        out.append(_slice(104, 70, 20, P.ORANGE, sw))
    elif top == "grape":
        for x, y in ((90, 74), (110, 74), (100, 60)):
            out.append(circle(x, y, 10, P.GRAPE, INK, sw * 0.7))
    elif top == "orangecheese":
        out.append(polygon([(40, 94), (110, 114), (166, 86), (98, 70)], P.ORANGE))
        out.append(_slice(104, 70, 16, P.ORANGE, sw))
    return out


def muffin(cafe, cupc, topc, deco, sw=4):
    c = P.CAFES[cafe]
    out = [ellipse(100, 176, 74, 12, c["cup"], INK, sw),
           path(rounded_poly([(46, 106), (154, 106), (140, 172), (60, 172)], 8), cupc, INK, sw),
           path("M72,110 L76,168 M100,110 L100,170 M128,110 L124,168", "none", mix(cupc, INK, 0.25), sw * 0.8),
           path(S.scallop_ellipse(100, 94, 64, 38, 10, 20), topc, INK, sw)]
    if deco == "chips":
        for x, y in ((74, 88), (100, 76), (124, 90), (90, 104), (116, 104)):
            out.append(ellipse(x, y, 6, 5, "#4E2C1A"))
    elif deco == "cheese":
        out.append(path(S.scallop_ellipse(100, 80, 38, 18, 8, 11), P.MILK, INK, sw * 0.8))
        out.append(polygon([(92, 70), (112, 58), (118, 72)], "#F9C948", INK, sw * 0.7))
    elif deco == "orange":
        out.append(path(S.scallop_ellipse(100, 80, 38, 18, 8, 11), P.MILK, INK, sw * 0.8))
        out.append(_slice(104, 62, 14, P.ORANGE, sw))
    return out


def tiramisu(cafe, sw=4):
    c = P.CAFES[cafe]
    return [ellipse(100, 168, 88, 18, c["cup"], INK, sw),
            polygon([(40, 100), (130, 112), (130, 160), (40, 148)], "#F5E6CC", INK, sw),
            polygon([(130, 112), (170, 92), (170, 140), (130, 160)], "#E6D2B0", INK, sw),
            path("M40,118 L130,130 L170,110 M40,134 L130,146 L170,126", "none", "#7B5038", sw * 1.6),
            polygon([(40, 100), (130, 112), (170, 92), (84, 82)], "#7B5038", INK, sw),
            circle(80, 94, 3, "#4E2C1A"), circle(110, 98, 3, "#4E2C1A"), circle(130, 92, 3, "#4E2C1A"),
            path("M100,90 Q94,74 106,66", "none", P.LEAF, sw),
            ellipse(112, 70, 9, 5, P.MATCHA, INK, sw * 0.6, rot=-30)]


COFFEE, LATTE_C, MOCHA = P.COFFEE, "#C8976A", "#7A4A32"
GREEN, ORANGE_J, GRAPE_T, LEMON_T = "#9CCB6E", "#F8A93E", "#9A6BC0", "#F5D55B"

MENUS = [
    ("IcedAmericano0", lambda: iced(0, [(COFFEE, 0.95)])),
    ("Americano0", lambda: hot(0, COFFEE)),
    ("Espresso0", lambda: espresso(0)),
    ("Affogato0", lambda: scoop_glass(0, COFFEE)),
    ("IcedCafeMocha0", lambda: iced(0, [(MOCHA, 0.9)], cream=True, ice=False, drizzle=P.COCOA)),
    ("CafeMocha0", lambda: hot(0, MOCHA, "cream")),
    ("IcedVanilla0", lambda: iced(0, [(P.MILK, 0.35), ("#D9B384", 0.6)])),
    ("Vanilla0", lambda: hot(0, "#D8B48A", "heart")),
    ("CafeLatte0", lambda: hot(0, LATTE_C, "heart")),
    ("IcedCafeLatte0", lambda: iced(0, [(P.MILK, 0.5), (COFFEE, 0.45)])),
    ("SweetPotatoLatte0", lambda: hot(0, "#E8B86A", "sprinkle")),
    ("ChocoCake0", lambda: cake(0, "#7A4A32", "#A8704A", "choco")),
    ("StrawberryCake0", lambda: cake(0, "#F6D79E", P.MILK, "strawberry")),
    ("CheeseCake0", lambda: cake(0, "#FBE3A0", "#F7D27A", "cheese", layers=1, side="#FBE3A0")),
    ("NormalCake0", lambda: cake(0, "#F6D79E", P.MILK, "cream")),
    ("Americano1", lambda: hot(1, COFFEE)),
    ("CafeLatte1", lambda: hot(1, LATTE_C, "heart")),
    ("ChocoCake1", lambda: cake(1, "#7A4A32", "#A8704A", "choco")),
    ("ChocoFrappe1", lambda: iced(1, [(MOCHA, 0.9)], cream=True, ice=False, drizzle="#4E2C1A", lid=True)),
    ("CoffeeFloat1", lambda: scoop_glass(1, COFFEE, tall=True)),
    ("GreenTea1", lambda: teacup(1, GREEN)),
    ("GreenTeaFrappe1", lambda: iced(1, [(GREEN, 0.9)], cream=True, ice=False, drizzle=P.LEAF, lid=True)),
    ("MochaFrappe1", lambda: iced(1, [("#A8704A", 0.9)], cream=True, ice=False, drizzle=P.COCOA, lid=True)),
    ("OrangeCake1", lambda: cake(1, "#F6D79E", "#FBC078", "orange")),
    ("OrangeJuice1", lambda: juice(1, ORANGE_J, P.ORANGE)),
    ("OrangeTea1", lambda: teacup(1, "#E9A050", P.ORANGE)),
    ("StrawberryCake1", lambda: cake(1, "#F6D79E", "#FBC9D2", "strawberry")),
    ("StrawberryLatte1", lambda: iced(1, [("#F7B7C4", 0.9)], bits=P.STRAWBERRY)),
    ("Tiramisu1", lambda: tiramisu(1)),
    ("Americano2", lambda: hot(2, COFFEE)),
    ("CafeLatte2", lambda: hot(2, LATTE_C, "heart")),
    ("CheeseMuffine2", lambda: muffin(2, P.BUTTER, "#F3CF7A", "cheese")),
    ("ChocoMuffin2", lambda: muffin(2, P.PEACH, "#7A4A32", "chips")),
    ("ChocoShake2", lambda: shake(2, MOCHA)),
    ("CoffeeShake2", lambda: shake(2, "#B98A5E")),
    ("GrapeChocoCake2", lambda: cake(2, "#7A4A32", "#B79AD6", "grape")),
    ("GrapeTea2", lambda: teacup(2, GRAPE_T)),
    ("LemonAde2", lambda: juice(2, "#F8EC9A", P.LEMON, bubbles=True)),
    ("LemonTea2", lambda: teacup(2, LEMON_T, P.LEMON)),
    ("OrangeGrapeAde2", lambda: juice(2, None, P.ORANGE, bubbles=True, layers=[GRAPE_T, ORANGE_J])),
    ("OrangeLatte2", lambda: hot(2, "#E2A066", "orange")),
    ("OrangeCheeseCake2", lambda: cake(2, "#FBE3A0", "#F7D27A", "orangecheese", layers=1, side="#FBE3A0")),
    ("OrangeMuffin2", lambda: muffin(2, P.MINT, "#E9A050", "orange")),
]


def menu_svg(fn):
    sv = S.Svg(200, 200)
    sv.add(fn())
    return sv


def build():
    for name, fn in MENUS:
        yield "img/menu/" + name, menu_svg(fn)
    for name, fn in MATERIALS:
        yield "img/material/diff/" + name, material_diff(fn)
        yield "img/material/same/" + name, material_same(name, fn)
    yield "img/material/diff/discount", discount_badge()
