"""Pictures of the part-time screens: the job office, its job cards and the friend choice's marks,
the end panel's note and the result board's plates, and the babysitter game's nursery, babies,
bubbles and the six things the babies ask for."""
import palette as P
import svg as S
import ui as U
from svg import circle, ellipse, heart, line, path, rect, rounded_poly

INK = P.INK


def mix(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, P.SHADOW, op=0.15)


# ---- the end panel and the result board ----------------------------------------------------

def memo(w, h):
    """The friend's note at the end of a mini-game: a paper slip pinned with a berry."""
    sv = S.Svg(w, h)
    sv.add(rect(10, 22, w - 20, h - 28, 44, P.SHADOW, op=0.16))
    sv.add(rect(10, 12, w - 20, h - 28, 44, P.PAPER, INK, 6))
    sv.add(rect(28, 30, w - 56, h - 64, 32, "none", mix(P.BERRY, P.SNOW, 0.6), 4))
    sv.add(path("M%s Q%s %s" % (S.pt(w / 2, 14), S.pt(w / 2 + 8, 6), S.pt(w / 2 + 22, 8)), "none", P.LEAF, 5),
           circle(w / 2, 32, 20, P.BERRY, INK, 5), circle(w / 2 - 7, 25, 6, P.SNOW, op=0.6))
    return sv


def plate(size):
    """The round plate an item won sits on."""
    sv = S.Svg(size, size)
    c = size / 2
    sv.add(circle(c, c + 6, c - 10, P.SHADOW, op=0.16))
    sv.add(circle(c, c, c - 10, mix(P.BUTTER, P.SNOW, 0.55), INK, 5))
    sv.add(circle(c, c, c - 30, "none", mix(P.HONEY, P.SNOW, 0.3), 4))
    return sv


# ---- job icons (200 x 200 units, drawn around their centre) --------------------------------

def i_babysitter(cx, cy, s, lw=4):
    """A baby bottle beside a rattle."""
    k = s / 100.0
    out = [S.g([
        rect(-58, -30, 52, 96, 18, P.SNOW, INK, lw),
        rect(-54, 10, 44, 52, 14, mix(P.MILK, P.BUTTER, 0.2)),
        rect(-64, -46, 64, 22, 9, P.SKY, INK, lw),
        path("M-46,-46 Q-46,-78 -32,-78 Q-18,-78 -18,-46 Z", P.PEACH, INK, lw),
        line(-48, 0, -36, 0, P.INK_SOFT, lw * 0.6), line(-48, 20, -36, 20, P.INK_SOFT, lw * 0.6),
        line(34, 6, 34, 62, INK, lw * 2.6), line(34, 6, 34, 62, P.HONEY, lw * 1.2),
        circle(34, -22, 32, P.PINK, INK, lw), circle(24, -32, 9, P.SNOW, op=0.6),
        circle(34, -22, 12, P.BERRY, INK, lw * 0.8),
        circle(34, 70, 12, P.PINK, INK, lw)], cx, cy, k)]
    return out


def i_sandwich(cx, cy, s, lw=4):
    k = s / 100.0
    return [S.g([
        path(rounded_poly([(-70, 30), (0, -62), (70, 30)], 16), mix(P.WOOD_LIGHT, P.SNOW, 0.3), INK, lw),
        path("M-72,28 Q-50,14 -28,28 Q-6,14 16,28 Q38,14 72,28 L72,40 L-72,40 Z", P.MATCHA, INK, lw),
        rect(-72, 36, 144, 14, 6, P.STRAWBERRY, INK, lw),
        rect(-72, 48, 144, 14, 6, P.LEMON, INK, lw),
        path(rounded_poly([(-72, 60), (72, 60), (72, 74), (-72, 74)], 6), mix(P.WOOD_LIGHT, P.SNOW, 0.3), INK, lw),
        circle(-10, -8, 5, P.INK_SOFT), circle(14, 4, 5, P.INK_SOFT)], cx, cy, k)]


def i_delivery(cx, cy, s, lw=4):
    """A parcel with a berry sticker."""
    k = s / 100.0
    return [S.g([
        path(rounded_poly([(-66, -20), (0, -52), (66, -20), (66, 54), (0, 82), (-66, 54)], 12), P.CARAMEL, INK, lw),
        path("M-66,-20 L0,10 L66,-20 M0,10 L0,82", "none", INK, lw),
        path("M-34,-36 L32,-6 L32,18", "none", mix(P.CARAMEL, P.SNOW, 0.55), lw * 2.2),
        circle(-30, 36, 14, P.BERRY, INK, lw * 0.8), circle(-34, 32, 4, P.SNOW, op=0.6)], cx, cy, k)]


def i_salon(cx, cy, s, lw=4):
    """Scissors over a comb."""
    k = s / 100.0
    teeth = " ".join("M%d,34 L%d,62" % (x, x) for x in range(-56, 64, 14))
    return [S.g([
        rect(-70, 20, 140, 22, 10, P.LAVENDER, INK, lw),
        path(teeth, "none", INK, lw),
        path("M-18,-8 L42,-70", "none", INK, lw * 3), path("M-18,-8 L42,-70", "none", P.SILVER, lw * 1.4),
        path("M18,-8 L-42,-70", "none", INK, lw * 3), path("M18,-8 L-42,-70", "none", P.SILVER, lw * 1.4),
        circle(-28, 4, 18, "none", INK, lw * 2.4), circle(-28, 4, 18, "none", P.BERRY, lw * 1.1),
        circle(28, 4, 18, "none", INK, lw * 2.4), circle(28, 4, 18, "none", P.BERRY, lw * 1.1),
        circle(0, -24, 6, P.GOLD, INK, lw * 0.7)], cx, cy, k)]


JOBS = [("babysitter", i_babysitter, P.PINK), ("sandwich", i_sandwich, P.MATCHA),
        ("delivery", i_delivery, P.CARAMEL), ("salon", i_salon, P.LAVENDER)]


def job_icon(fn):
    sv = S.Svg(200, 200)
    sv.add(shadow(100, 178, 62, 10))
    sv.add(fn(100, 96, 92))
    return sv


def job_card(col, fn):
    """A job button: a card in the job's colour with its icon; the job's name is a text below the icon."""
    w, h = 460, 500
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 24, 56, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 24, 56, mix(col, P.SNOW, 0.55), INK, 6))
    sv.add(rect(30, 30, w - 60, 280, 44, mix(col, P.SNOW, 0.2), mix(col, INK, 0.25), 4))
    sv.add(rect(70, 40, w - 140, 18, 9, P.SNOW, op=0.3))
    sv.add(fn(w / 2, 170, 140, 4))
    sv.add(rect(40, 340, w - 80, 120, 36, P.PAPER, mix(col, INK, 0.25), 4))
    return sv


# ---- the friend choice's marks (300 x 360, over a face cell) --------------------------------

def _veil():
    return [rect(6, 6, 288, 348, 40, P.NIGHT, op=0.55), rect(6, 296, 288, 58, 0, P.NIGHT, op=0.25)]


def mark(kind):
    sv = S.Svg(300, 360)
    sv.add(_veil())
    cx, cy = 150, 150
    sv.add(circle(cx, cy, 70, P.PAPER, INK, 5))
    if kind == "notready":       # a padlock: the friend's value for the job is too low
        sv.add(path("M124,146 L124,124 Q124,96 150,96 Q176,96 176,124 L176,146", "none", INK, 9),
               rect(112, 140, 76, 62, 14, P.GOLD, INK, 5), circle(150, 166, 8, INK), line(150, 170, 150, 186, INK, 5))
    elif kind == "already":      # a clock: the friend is at work
        sv.add(circle(cx, cy, 48, mix(P.SKY, P.SNOW, 0.5), INK, 5),
               path("M150,118 L150,150 L172,162", "none", INK, 6), circle(cx, cy, 5, INK))
    else:                        # a rain cloud: the friend is not happy enough
        sv.add(path("M108,160 Q100,132 126,126 Q132,100 158,106 Q182,100 190,126 Q206,136 196,160 Z",
                    mix(P.STONE, P.SNOW, 0.4), INK, 5),
               path("M124,176 Q118,190 124,196 Q130,190 124,176 Z", P.SKY, INK, 3),
               path("M152,182 Q146,196 152,202 Q158,196 152,182 Z", P.SKY, INK, 3),
               path("M178,176 Q172,190 178,196 Q184,190 178,176 Z", P.SKY, INK, 3))
    return sv


def selected_mark():
    sv = S.Svg(300, 360)
    sv.add(rect(8, 8, 284, 344, 40, "none", INK, 16), rect(8, 8, 284, 344, 40, "none", P.GOLD, 9))
    sv.add(circle(248, 56, 34, P.MATCHA, INK, 5),
           path("M232,56 L244,68 L266,44", "none", P.SNOW, 8))
    for x, y in ((40, 330), (262, 330)):
        sv.add(S.star(x, y, 16, P.GOLD, INK, 3))
    return sv


def ticket(w=96, h=96):
    sv = S.Svg(w, h)
    sv.add(S.g([path("M10,30 Q10,22 18,22 L78,22 Q86,22 86,30 Q78,40 86,50 Q86,58 86,66 Q86,74 78,74 L18,74 Q10,74 10,66 "
                     "Q18,58 10,48 Q18,40 10,30 Z", P.HONEY, INK, 4),
                line(62, 28, 62, 68, mix(P.HONEY, INK, 0.35), 3),
                S.star(36, 48, 13, P.SNOW, INK, 3)], 0, 0, 1, rot=-8))
    return sv


def ticket_counter():
    """The ticket count of the part-time screen: a ticket on the left of a pill; the number is a text."""
    sv = S.Svg(300, 100)
    sv.add(rect(40, 18, 252, 74, 37, P.SHADOW, op=0.16))
    sv.add(rect(40, 12, 252, 74, 37, P.PAPER, INK, 5))
    sv.add(S.g(ticket().parts, -2, 2, 1))
    return sv


def office_bg():
    """The part-time office: a cream wall with a cork board of job notes above a wooden floor."""
    W, H = 1080, 1920
    sv = S.Svg(W, H)
    sv.add(rect(0, 0, W, H, 0, mix(P.BUTTER, P.SNOW, 0.7)))
    for x in range(0, W, 120):
        sv.add(rect(x + 50, 0, 20, 1560, 0, mix(P.BUTTER, P.SNOW, 0.45)))
    sv.add(rect(0, 1380, W, 180, 0, P.WOOD_LIGHT, INK, 5))
    sv.add(line(0, 1420, W, 1420, P.WOOD, 4))
    sv.add(rect(0, 1556, W, 364, 0, P.WOOD, INK, 5))
    for y in (1640, 1740, 1840):
        sv.add(line(0, y, W, y, P.WOOD_DARK, 4))
    for x, y in ((180, 1560), (520, 1640), (860, 1740), (300, 1740), (700, 1560)):
        sv.add(line(x, y, x, y + 80 if y < 1740 else y + 100, P.WOOD_DARK, 4))
    # the cork board the four job cards hang on
    sv.add(rect(40, 260, 1000, 1080, 52, P.SHADOW, op=0.16))
    sv.add(rect(40, 250, 1000, 1080, 52, P.WOOD, INK, 6))
    sv.add(rect(70, 280, 940, 1020, 36, mix(P.CARAMEL, P.SNOW, 0.35), INK, 4))
    for x, y in ((120, 330), (960, 330), (120, 1250), (960, 1250), (540, 790)):
        sv.add(circle(x, y, 12, P.BERRY, INK, 4))
    # a plant on the left of the floor, a stool on the right
    sv.add(rect(80, 1440, 110, 110, 24, P.BERRY, INK, 5), circle(110, 1410, 46, P.MATCHA, INK, 5),
           circle(170, 1400, 40, P.MATCHA, INK, 5), circle(140, 1370, 36, P.LEAF, INK, 5))
    sv.add(rect(880, 1480, 120, 26, 12, P.BERRY, INK, 5), line(900, 1506, 896, 1556, INK, 8), line(980, 1506, 984, 1556, INK, 8))
    return sv


# ---- the babysitter game --------------------------------------------------------------------

BABIES = [  # bonnet colour, skin, ears
    (P.PINK, "#F3D7B6", "bear"),
    (P.MINT, "#F6E3C8", "bunny"),
    (P.LAVENDER, "#EFD2B4", "kitten"),
]


def baby(b, mood):
    """Baby b with `mood` upsets: 0 smiling, 1 pouting, 2 teary, 3 crying."""
    bonnet, skin, ears = BABIES[b]
    sv = S.Svg(300, 340)
    sv.add(shadow(150, 322, 100, 14))
    # body in a onesie, arms up when crying
    sv.add(path("M80,318 Q70,236 150,226 Q230,236 220,318 Z", bonnet, INK, 5),
           rect(126, 262, 48, 40, 14, mix(bonnet, P.SNOW, 0.6), INK, 4))
    arm_y = 220 if mood == 3 else 262
    sv.add(ellipse(78, arm_y, 22, 30, skin, INK, 5, rot=-30 if mood == 3 else 20),
           ellipse(222, arm_y, 22, 30, skin, INK, 5, rot=30 if mood == 3 else -20))
    # ears
    if ears == "bear":
        sv.add(circle(86, 72, 32, skin, INK, 5), circle(214, 72, 32, skin, INK, 5),
               circle(86, 72, 16, P.PINK), circle(214, 72, 16, P.PINK))
    elif ears == "bunny":
        sv.add(ellipse(106, 60, 24, 52, skin, INK, 5, rot=-12), ellipse(194, 60, 24, 52, skin, INK, 5, rot=12),
               ellipse(106, 64, 10, 34, P.PINK, rot=-12), ellipse(194, 64, 10, 34, P.PINK, rot=12))
    else:
        sv.add(path(rounded_poly([(70, 110), (84, 28), (140, 74)], 12), skin, INK, 5),
               path(rounded_poly([(230, 110), (216, 28), (160, 74)], 12), skin, INK, 5),
               path(rounded_poly([(86, 92), (92, 52), (122, 78)], 6), P.PINK))
    # head with a bonnet rim
    sv.add(ellipse(150, 140, 100, 90, skin, INK, 5))
    sv.add(path("M58,118 Q70,50 150,46 Q230,50 242,118 Q200,84 150,84 Q100,84 58,118 Z", bonnet, INK, 5))
    sv.add(circle(150, 46, 14, mix(bonnet, P.SNOW, 0.5), INK, 4))
    sv.add(ellipse(98, 166, 16, 10, P.BLUSH, op=0.75), ellipse(202, 166, 16, 10, P.BLUSH, op=0.75))
    # eyes and mouth by mood
    if mood == 0:
        sv.add(path("M108,140 Q118,128 128,140", "none", INK, 5), path("M172,140 Q182,128 192,140", "none", INK, 5),
               path("M132,170 Q150,190 168,170 Z", P.BERRY, INK, 4))
    elif mood == 1:
        sv.add(circle(118, 140, 8, INK), circle(182, 140, 8, INK), circle(121, 137, 3, P.SNOW), circle(185, 137, 3, P.SNOW),
               path("M104,120 L128,126 M196,120 L172,126", "none", INK, 4),
               path("M136,184 Q150,172 164,184", "none", INK, 5))
    elif mood == 2:
        sv.add(circle(118, 142, 9, INK), circle(182, 142, 9, INK), circle(121, 138, 3, P.SNOW), circle(185, 138, 3, P.SNOW),
               path("M110,154 Q104,170 110,178 Q116,170 110,154 Z", P.SKY, INK, 3),
               path("M190,154 Q184,170 190,178 Q196,170 190,154 Z", P.SKY, INK, 3),
               path("M134,186 Q150,174 166,186", "none", INK, 5))
    else:
        sv.add(path("M106,136 L130,146 L106,150", "none", INK, 5), path("M194,136 L170,146 L194,150", "none", INK, 5),
               path("M110,152 Q96,186 104,214", "none", P.SKY, 9), path("M190,152 Q204,186 196,214", "none", P.SKY, 9),
               ellipse(150, 184, 22, 18, P.BERRY_DARK, INK, 4), ellipse(150, 192, 12, 7, P.STRAWBERRY))
    return sv


def thing(s, size=180):
    """Thing s a baby may want: 0 milk bottle, 1 rattle, 2 teddy, 3 blocks, 4 ice cream, 5 pacifier."""
    sv = S.Svg(size, size)
    k = size / 180.0
    c = size / 2
    parts = [shadow(90, 166, 50, 8)]
    if s == 0:
        parts += [rect(62, 58, 56, 98, 20, P.SNOW, INK, 4), rect(66, 98, 48, 54, 16, P.MILK),
                  rect(56, 42, 68, 22, 9, P.SKY, INK, 4), path("M74,42 Q74,12 90,12 Q106,12 106,42 Z", P.PEACH, INK, 4),
                  line(68, 90, 80, 90, P.INK_SOFT, 3), line(68, 110, 80, 110, P.INK_SOFT, 3),
                  rect(72, 66, 10, 26, 5, P.SNOW, op=0.6)]
    elif s == 1:
        parts += [line(90, 90, 90, 156, INK, 12), line(90, 90, 90, 156, P.HONEY, 6),
                  circle(90, 62, 40, P.PINK, INK, 4), circle(78, 50, 10, P.SNOW, op=0.6),
                  circle(90, 62, 14, P.BERRY, INK, 3), circle(90, 160, 12, P.PINK, INK, 4)]
    elif s == 2:
        parts += [circle(56, 44, 20, P.CARAMEL, INK, 4), circle(124, 44, 20, P.CARAMEL, INK, 4),
                  circle(56, 44, 9, P.PEACH), circle(124, 44, 9, P.PEACH),
                  ellipse(90, 126, 46, 38, P.CARAMEL, INK, 4), ellipse(90, 130, 24, 20, P.PEACH),
                  circle(90, 74, 42, P.CARAMEL, INK, 4), ellipse(90, 88, 18, 13, P.PEACH, INK, 3),
                  circle(74, 70, 5, INK), circle(106, 70, 5, INK), circle(90, 84, 5, INK),
                  path("M70,108 Q90,122 110,108", "none", P.BERRY, 7)]
    elif s == 3:
        parts += [rect(30, 92, 60, 60, 12, P.SKY, INK, 4), rect(92, 92, 60, 60, 12, P.LEMON, INK, 4),
                  rect(60, 30, 60, 60, 12, P.STRAWBERRY, INK, 4),
                  circle(60, 122, 10, P.SNOW, op=0.8), S.star(122, 122, 14, P.SNOW, INK, 2), heart(90, 60, 14, P.SNOW, INK, 2)]
    elif s == 4:
        parts += [path("M56,86 L90,160 L124,86 Z", P.CARAMEL, INK, 4),
                  path("M66,100 L114,100 M72,116 L108,116 M78,132 L102,132", "none", mix(P.CARAMEL, INK, 0.3), 3),
                  circle(70, 78, 26, P.STRAWBERRY, INK, 4), circle(110, 78, 26, P.MINT, INK, 4),
                  circle(90, 54, 28, P.MILK, INK, 4), circle(90, 26, 9, P.BERRY, INK, 3), circle(80, 46, 6, P.SNOW, op=0.7)]
    else:
        parts += [ellipse(90, 112, 58, 36, P.SKY, INK, 4), ellipse(90, 112, 24, 16, P.SNOW, INK, 3),
                  path("M70,82 Q70,40 90,40 Q110,40 110,82 Z", P.PEACH, INK, 4),
                  circle(90, 150, 16, "none", INK, 9), circle(90, 150, 16, "none", P.HONEY, 4)]
    sv.add(S.g(parts, 0, 0, k) if k != 1 else parts)
    del c
    return sv


def bubble():
    """A thought bubble; the wanted thing is drawn in its round part."""
    sv = S.Svg(240, 240)
    sv.add(circle(120, 104, 96, P.SNOW, INK, 5), circle(92, 70, 22, P.SNOW, op=0.0))
    sv.add(rect(60, 30, 100, 14, 7, mix(P.SKY, P.SNOW, 0.5), op=0.7))
    sv.add(circle(56, 206, 18, P.SNOW, INK, 4), circle(30, 230, 9, P.SNOW, INK, 3))
    return sv


def nursery_bg():
    """The nursery: a sky-blue wall with clouds and stars, a rug, and a shelf for the things."""
    W, H = 1080, 1920
    sv = S.Svg(W, H)
    sv.add(rect(0, 0, W, H, 0, mix(P.SKY, P.SNOW, 0.55)))
    for cx, cy, s in ((180, 200, 1.0), (820, 320, 1.2), (480, 140, 0.8), (900, 760, 0.9), (140, 680, 0.8)):
        sv.add(S.g([path("M-70,20 Q-80,-10 -50,-16 Q-40,-50 0,-42 Q30,-60 54,-30 Q84,-28 76,6 Q80,22 60,24 Z",
                         P.SNOW, mix(P.SKY, INK, 0.2), 4)], cx, cy, s))
    for x, y in ((320, 300), (660, 220), (980, 520), (60, 460), (600, 600), (360, 820)):
        sv.add(S.star(x, y, 16, P.BUTTER, mix(P.HONEY, INK, 0.3), 3))
    sv.add(rect(0, 1040, W, 880, 0, mix(P.PINK, P.SNOW, 0.55), INK, 5))
    sv.add(ellipse(540, 1250, 500, 150, mix(P.MINT, P.SNOW, 0.4), INK, 5))
    sv.add(ellipse(540, 1250, 440, 120, "none", mix(P.MINT, INK, 0.2), 4))
    # the shelf the six things stand on
    sv.add(rect(40, 1560, 1000, 330, 44, P.SHADOW, op=0.16))
    sv.add(rect(40, 1550, 1000, 330, 44, P.WOOD_LIGHT, INK, 6))
    sv.add(rect(64, 1572, 952, 130, 28, mix(P.WOOD_LIGHT, P.SNOW, 0.35), mix(P.WOOD, INK, 0.1), 4))
    sv.add(rect(64, 1726, 952, 130, 28, mix(P.WOOD_LIGHT, P.SNOW, 0.35), mix(P.WOOD, INK, 0.1), 4))
    return sv


def banner(w=900, h=220, col=P.BERRY):
    """The level banner that slides across: a ribbon with folded ends."""
    sv = S.Svg(w, h)
    sv.add(path(rounded_poly([(10, 70), (110, 70), (110, 190), (10, 190), (50, 130)], 10), P.BERRY_DARK, INK, 5))
    sv.add(path(rounded_poly([(w - 10, 70), (w - 110, 70), (w - 110, 190), (w - 10, 190), (w - 50, 130)], 10), P.BERRY_DARK, INK, 5))
    sv.add(rect(70, 30, w - 140, 150, 40, col, INK, 6))
    sv.add(rect(110, 44, w - 220, 20, 10, P.SNOW, op=0.3))
    return sv


def i_pause(cx, cy, s):
    k = s * 0.42
    return [rect(cx - k - 6, cy - s * 0.7, 16, s * 1.4, 8, P.SNOW), rect(cx + k - 10, cy - s * 0.7, 16, s * 1.4, 8, P.SNOW)]


def build():
    yield "img/parttime/memo", memo(1000, 260)
    yield "img/parttime/plate", plate(220)
    yield "img/parttime/bg", office_bg()
    yield "img/parttime/ticket", ticket()
    yield "img/parttime/ticket_counter", ticket_counter()
    for name, fn, col in JOBS:
        yield "img/parttime/job_" + name, job_card(col, fn)
        yield "img/parttime/sign/" + name, job_icon(fn)
    for kind in ("notready", "already", "nothappy"):
        # the marks carry no words, so both languages share one picture
        yield "img/parttime/sign/" + kind, mark(kind)
        yield "img/parttime/sign/" + kind + "eng", mark(kind)
    yield "img/parttime/sign/selected", selected_mark()
    yield "img/parttime/sign/selectedeng", selected_mark()
    yield "img/parttime/baby/bg", nursery_bg()
    yield "img/parttime/baby/bubble", bubble()
    yield "img/parttime/baby/banner", banner()
    yield "img/parttime/baby/btn_pause", U.button(120, 130, P.SKY, i_pause)
    for b in range(3):
        for mood in range(4):
            yield "img/parttime/baby/%d-%d" % (b, mood), baby(b, mood)
    for s in range(6):
        yield "img/parttime/baby/bstuff%d" % s, thing(s, 150)
        yield "img/parttime/baby/stuff%d" % s, thing(s)
