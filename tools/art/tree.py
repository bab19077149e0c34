"""Art of the berry tree: the scene under the big tree, its table, the serving game's track, smiles,
gauge and tap button, the dropped berry, the talk's bubbles and answer buttons, the friend choice's
marks and the table setting's popup. No picture carries words.
"""
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P
from friends import mix
import screens
import ui

INK = P.INK
W, H = 1080, 1920
SKY_TOP = mix(P.SKY, P.SNOW, 0.35)
GRASS = mix(P.MATCHA, P.SNOW, 0.55)
GRASS_DARK = mix(P.MATCHA, P.SNOW, 0.3)


def background():
    """The clearing under the berry tree: the crown fills the upper half (where berries drop, y 126
    to 780), the trunk stands behind the friends and a lawn carries the table."""
    sv = S.Svg(W, H)
    sv.add(rect(0, 0, W, H, 0, SKY_TOP, stroke="none"))
    sv.add(screens.cloud(170, 120, 220), screens.cloud(900, 90, 180))
    sv.add(path("M0,1000 Q270,900 540,960 Q810,1020 1080,930 L1080,1920 L0,1920 Z", GRASS_DARK, INK, 6))
    sv.add(path("M0,1080 Q300,1020 560,1060 Q820,1100 1080,1040 L1080,1920 L0,1920 Z", GRASS, INK, 6))
    # the trunk and two roots
    sv.add(path("M440,1110 Q470,900 455,640 L625,640 Q610,900 640,1110 Q540,1135 440,1110 Z", P.WOOD_DARK, INK, 6))
    sv.add(path("M470,1000 Q480,880 470,760", "none", mix(P.WOOD_DARK, INK, 0.3), 4))
    sv.add(path("M585,1040 Q600,930 590,820", "none", mix(P.WOOD_DARK, INK, 0.3), 4))
    # the crown
    sv.add(path(S.scallop_ellipse(540, 470, 520, 330, 16, 120, 0.2), P.LEAF, INK, 6))
    sv.add(path(S.scallop_ellipse(530, 440, 450, 270, 14, 100, 0.5), P.MATCHA, INK, 4))
    sv.add(ellipse(330, 270, 130, 50, P.SNOW, op=0.22, rot=-15))
    fruit = ((200, 420), (320, 560), (430, 330), (560, 250), (700, 330), (840, 420), (760, 560), (600, 600),
             (460, 500), (280, 300), (880, 290), (150, 560), (940, 560), (660, 460), (380, 700), (720, 690))
    sv.add(path(" ".join(screens._disc(x, y, 24) for x, y in fruit), P.BERRY, INK, 4))
    sv.add(path(" ".join(screens._disc(x - 8, y - 8, 7) for x, y in fruit), P.SNOW, op=0.6))
    # a rug of grass tufts and flowers at the front
    sv.add(screens.flowers([(90, 1500, P.PINK), (980, 1480, P.SNOW), (150, 1800, P.SNOW), (940, 1820, P.PINK), (520, 1840, P.LAVENDER)], r=16))
    sv.add(screens.tufts([(260, 1560, 12), (820, 1600, 12), (60, 1680, 12), (1020, 1700, 12), (380, 1880, 12), (700, 1880, 12)]))
    return sv


def table():
    sv = S.Svg(960, 300)
    sv.add(ellipse(480, 284, 440, 14, P.SHADOW, op=0.15))
    sv.add(rect(120, 150, 40, 132, 14, P.WOOD_DARK, INK, 5), rect(800, 150, 40, 132, 14, P.WOOD_DARK, INK, 5))
    sv.add(rect(10, 40, 940, 130, 40, P.WOOD, INK, 6))
    sv.add(rect(10, 40, 940, 70, 36, P.WOOD_LIGHT, INK, 6))
    sv.add(rect(40, 50, 880, 16, 8, P.SNOW, op=0.28))
    # a cloth runner between the dessert and the drink places
    sv.add(rect(455, 40, 50, 130, 14, P.BERRY, INK, 4))
    return sv


def smile(face=P.BUTTER):
    sv = S.Svg(110, 110)
    sv.add(circle(55, 57, 46, face, INK, 4))
    sv.add(circle(40, 48, 6, INK), circle(70, 48, 6, INK), circle(38, 46, 2, P.SNOW), circle(68, 46, 2, P.SNOW))
    sv.add(ellipse(30, 64, 8, 5, P.BLUSH, op=0.75), ellipse(80, 64, 8, 5, P.BLUSH, op=0.75))
    sv.add(path("M40,66 Q55,82 70,66", "none", INK, 4))
    return sv


def gauge(n):
    """Five hearts, the first n filled."""
    sv = S.Svg(360, 90)
    sv.add(rect(6, 10, 348, 74, 37, mix(P.CREAM, INK, 0.08), INK, 5))
    for i in range(5):
        cx = 52 + i * 64
        sv.add(S.heart(cx, 46, 20, P.BERRY if i < n else P.GREY_OFF, INK, 4))
    return sv


def empty_plate():
    sv = S.Svg(150, 150)
    sv.add(ellipse(75, 96, 66, 30, P.SNOW, INK, 4), ellipse(75, 92, 44, 18, mix(P.SNOW, P.SILVER, 0.5), INK_SOFT(), 2))
    return sv


def INK_SOFT():
    return P.INK_SOFT


def berry():
    sv = S.Svg(120, 120)
    sv.add(ellipse(60, 112, 36, 6, P.SHADOW, op=0.15))
    sv.add(screens.berry(60, 68, 38, 4))
    return sv


def bubble(tail):
    """A speech bubble (620 x 290); its text box is 560 x 200 from (30, 22)."""
    sv = S.Svg(620, 290)
    tx = {"left": 170, "right": 450, "reply": 310}[tail]
    body = rounded_poly([(8, 8), (612, 8), (612, 240), (tx + 34, 240), (tx, 282), (tx - 34, 240), (8, 240)], 40)
    sv.add(path(body, P.PAPER, INK, 5))
    sv.add(rect(40, 16, 340, 12, 6, P.SNOW, op=0.5))
    if tail == "reply":
        sv.add(S.heart(590, 34, 11, P.PINK, INK, 3))
    return sv


def answer():
    """An answer button (960 x 180); its text box is 880 x 150 from (40, 10)."""
    sv = S.Svg(960, 180)
    sv.add(rect(6, 14, 948, 160, 56, mix(P.MINT, INK, 0.3), INK, 5))
    sv.add(rect(6, 6, 948, 160, 56, P.MINT, INK, 5))
    sv.add(rect(40, 14, 880, 26, 13, P.SNOW, op=0.3))
    return sv


def track():
    sv = S.Svg(1080, 140)
    sv.add(rect(-20, 14, 1120, 112, 40, mix(P.WOOD_LIGHT, P.SNOW, 0.3), INK, 5))
    for x in range(60, 1080, 120):
        sv.add(circle(x, 70, 6, P.INK_SOFT, op=0.5))
    return sv


def middle():
    sv = S.Svg(140, 160)
    sv.add(rect(10, 8, 120, 144, 36, P.SNOW, INK, 5, fop=0.0))
    sv.add(rect(10, 8, 120, 144, 36, P.BERRY, op=0.18))
    sv.add(polygon([(50, 0), (90, 0), (70, 22)], P.BERRY, INK, 3), polygon([(50, 160), (90, 160), (70, 138)], P.BERRY, INK, 3))
    return sv


def btn_smile():
    def icon(cx, cy, s):
        return "".join(screens.berry(cx, cy + s * 0.15, s * 0.85, 4))
    return ui.button(280, 180, P.BERRY, icon)


def btn_pause():
    def icon(cx, cy, s):
        return rect(cx - s * 0.6, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.15, P.SNOW, INK, 3) + \
            rect(cx + s * 0.2, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.15, P.SNOW, INK, 3)
    return ui.button(120, 130, P.HONEY, icon)


def card(w, h, col=P.CREAM):
    sv = S.Svg(w, h)
    sv.add(rect(8, 16, w - 16, h - 20, 44, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 20, 44, col, INK, 6))
    return sv


def choose():
    sv = card(900, 420)
    sv.add(S.heart(60, 70, 16, P.BERRY, INK, 3), S.heart(840, 70, 16, P.BERRY, INK, 3))
    return sv


def menu_popup():
    sv = card(640, 330, P.PAPER)
    return sv


def place():
    return ui.button(170, 170, P.BUTTER)


def check(kind):
    sv = S.Svg(70, 70)
    sv.add(circle(35, 35, 30, P.MATCHA, INK, 4))
    if kind == "drink":
        sv.add(ui.i_cup(35, 38, 14))
    else:
        sv.add(path("M18,46 L52,46 L52,34 L18,28 Z", P.SNOW, INK, 3), circle(40, 24, 5, P.BERRY, INK, 2))
    return sv


def happy():
    """The pill under the reward's words (400 x 90), with a heart at each end."""
    sv = S.Svg(400, 90)
    sv.add(rect(6, 6, 388, 78, 39, P.SNOW, INK, 5))
    sv.add(S.heart(46, 46, 14, P.PINK, INK, 3), S.heart(354, 46, 14, P.PINK, INK, 3))
    return sv


def need_three():
    sv = S.Svg(640, 130)
    sv.add(rect(6, 6, 628, 118, 50, P.PAPER, INK, 5))
    return sv


def select_mark():
    """The pick marker on a face: a ribbon rosette (150 x 160)."""
    sv = S.Svg(150, 160)
    sv.add(polygon([(50, 90), (30, 156), (60, 140), (72, 158), (80, 96)], P.BERRY_DARK, INK, 4))
    sv.add(polygon([(100, 90), (120, 156), (90, 140), (78, 158), (70, 96)], P.BERRY_DARK, INK, 4))
    sv.add(path(S.scallop(75, 70, 54, 12, 16), P.BERRY, INK, 4))
    sv.add(circle(75, 70, 34, P.PINK, INK, 3))
    sv.add(S.heart(75, 72, 16, P.SNOW, INK, 3))
    return sv


def shade_mark(kind):
    """A face that cannot be invited (300 x 360): a dim veil with a sign, the same in both languages."""
    sv = S.Svg(300, 360)
    sv.add(rect(0, 0, 300, 360, 36, P.NIGHT, op=0.55))
    sv.add(circle(150, 170, 70, P.CREAM, INK, 5))
    if kind == "already":   # away at a job: a briefcase
        sv.add(rect(104, 150, 92, 66, 14, P.WOOD, INK, 5),
               path("M130,150 L130,136 Q130,126 140,126 L160,126 Q170,126 170,136 L170,150", "none", INK, 5),
               line(104, 178, 196, 178, INK, 4))
    else:                   # no story read yet: a closed book with a lock
        sv.add(rect(104, 128, 92, 80, 12, P.LAVENDER, INK, 5), line(150, 128, 150, 208, INK, 3),
               rect(130, 178, 40, 32, 8, P.GOLD, INK, 4),
               path("M138,178 L138,168 Q150,154 162,168 L162,178", "none", INK, 4))
    return sv


def build():
    yield "img/tree/background", background()
    yield "img/tree/table", table()
    yield "img/tree/smile", smile()
    for n in range(6):
        yield "img/tree/gauge/%d" % n, gauge(n)
    yield "img/tree/gauge/null", empty_plate()
    yield "img/tree/berry", berry()
    for t in ("left", "right", "reply"):
        yield "img/tree/bubble_%s" % t, bubble(t)
    yield "img/tree/answer", answer()
    yield "img/tree/track", track()
    yield "img/tree/middle", middle()
    yield "img/tree/btn_smile", btn_smile()
    yield "img/tree/btn_pause", btn_pause()
    yield "img/tree/btn_name", ui.button(400, 150, P.PEACH)
    yield "img/tree/choose", choose()
    yield "img/tree/menu_popup", menu_popup()
    yield "img/tree/place", place()
    yield "img/tree/check_drink", check("drink")
    yield "img/tree/check_dessert", check("dessert")
    yield "img/tree/need_three", need_three()
    yield "img/tree/happy", happy()
    yield "img/tree/mark/select", select_mark()
    for kind in ("already", "story"):
        yield "img/tree/mark/%s" % kind, shade_mark(kind)
        yield "img/tree/mark/%seng" % kind, shade_mark(kind)
