"""The lake where friends are found (the find screen), its rope game, the meeting talks' bubble,
and the cards of the first-play tutorial. No words: every line is a text laid over the pictures.
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g
import palette as P
from friends import mix
from screens import cloud, tuft, GRASS, GRASS_DARK, SAND, WATER, WATER_LIGHT
import ui

INK = P.INK


def _wobble(cx, cy, rx, ry, k=14, phase=0.4):
    pts = []
    for i in range(k):
        a = 2 * math.pi * i / k
        w = 1 + 0.05 * math.sin(3 * a + phase) + 0.03 * math.cos(5 * a)
        pts.append((cx + rx * w * math.cos(a), cy + ry * w * math.sin(a)))
    return S.rounded_poly(pts, 70)


def lake_background():
    """The find screen: sky, far hills, a lake with a pier; the rope hangs into the water in the middle."""
    w, h = 1080, 1920
    sv = S.Svg(w, h)
    sv.add(rect(0, 0, w, h, 0, mix(P.SKY, P.SNOW, 0.6)))
    sv.add(circle(880, 240, 90, P.BUTTER, INK, 6), circle(850, 210, 22, P.SNOW, op=0.5))
    sv.add(cloud(230, 220, 260), cloud(640, 340, 200))
    sv.add(path("M0,760 Q180,560 380,700 Q560,560 760,690 Q930,590 1080,700 L1080,900 L0,900 Z",
                mix(P.MATCHA, P.SNOW, 0.2), INK, 6))
    sv.add(rect(0, 820, w, h - 820, 0, GRASS))
    sv.add(line(0, 820, w, 820, INK, 6))
    sv.add(path(_wobble(540, 1260, 560, 330), SAND, INK, 6))
    sv.add(path(_wobble(540, 1240, 500, 290, phase=1.1), WATER, INK, 6))
    sv.add(path(" ".join("M%s q%s,-14 %s,0 q%s,14 %s,0" % (S.pt(x - ww / 2, y), S.n(ww / 4), S.n(ww / 2), S.n(ww / 4), S.n(ww / 2))
                         for x, y, ww in ((260, 1120, 110), (780, 1150, 130), (340, 1360, 90), (720, 1380, 100),
                                          (540, 1470, 80))), "none", WATER_LIGHT, 6))
    # ripples where the rope meets the water
    sv.add(ellipse(540, 1230, 120, 30, "none", WATER_LIGHT, 6), ellipse(540, 1230, 200, 50, "none", WATER_LIGHT, 4))
    # lily pads
    for x, y, r in ((200, 1260, 40), (880, 1300, 34), (300, 1450, 28)):
        sv.add(path("M%s A%s %s 0 1 1 %s L%s Z" % (S.pt(x + r, y), S.n(r), S.n(r), S.pt(x + r * 0.7, y - r * 0.7), S.pt(x, y)),
                    P.MATCHA, INK, 4))
    sv.add(circle(210, 1250, 10, P.PINK, INK, 3))
    # the pier the player stands on
    sv.add(rect(380, 1500, 320, 420, 24, P.WOOD_LIGHT, INK, 6))
    for y in range(1560, 1920, 70):
        sv.add(line(392, y, 688, y, mix(P.WOOD_LIGHT, INK, 0.3), 4))
    sv.add(rect(360, 1490, 40, 120, 14, P.WOOD, INK, 5), rect(680, 1490, 40, 120, 14, P.WOOD, INK, 5))
    # reeds and tufts on the banks
    reeds = ((70, 1180), (96, 1196), (990, 1150), (1012, 1170), (140, 1560), (940, 1580))
    sv.add(path(" ".join("M%s l3,-80" % S.pt(x, y) for x, y in reeds), "none", P.LEAF, 6))
    sv.add(path(" ".join(_oval(x + 3, y - 82, 9, 20) for x, y in reeds), P.COCOA, INK, 4))
    for x, y in ((120, 900), (420, 930), (860, 910), (200, 1700), (880, 1760), (120, 1860)):
        sv.add(tuft(x, y, 1.4, GRASS_DARK))
    sv.add(ellipse(540, 1900, 320, 30, P.SHADOW, op=0.12))
    return sv


def _oval(cx, cy, rx, ry):
    return "M%s a%s,%s 0 1 0 %s,0 a%s,%s 0 1 0 %s,0 Z" % (S.pt(cx - rx, cy), S.n(rx), S.n(ry), S.n(2 * rx),
                                                        S.n(rx), S.n(ry), S.n(-2 * rx))


def rope():
    """The rope a friend holds on to: a braided line from the top down to a loop (100 x 1400)."""
    w, h = 100, 1400
    sv = S.Svg(w, h)
    sv.add(rect(34, 0, 32, h - 90, 14, P.CARAMEL, INK, 5))
    for y in range(20, h - 100, 46):
        sv.add(path("M36,%d Q50,%d 64,%d" % (y, y + 20, y + 34), "none", mix(P.CARAMEL, INK, 0.35), 4))
    sv.add(ellipse(50, h - 56, 36, 46, "none", INK, 22), ellipse(50, h - 56, 36, 46, "none", P.CARAMEL, 12))
    sv.add(rect(28, h - 120, 44, 30, 12, P.BERRY, INK, 5))
    return sv


def bubble():
    """The meeting talk's speech bubble (960 x 400), its tail pointing up at the friend."""
    w, h = 960, 400
    sv = S.Svg(w, h)
    sv.add(rect(12, 66, w - 24, h - 74, 60, P.SHADOW, op=0.15))
    sv.add(path("M440,64 L480,6 L520,64 Z", P.PAPER, INK, 6))
    sv.add(rect(12, 56, w - 24, h - 76, 60, P.PAPER, INK, 6))
    sv.add(path("M446,60 L514,60", "none", P.PAPER, 10))
    sv.add(rect(40, 80, w - 80, 22, 11, P.SNOW, op=0.6))
    sv.add(circle(w - 70, h - 64, 12, mix(P.BERRY, P.SNOW, 0.4)), circle(w - 110, h - 64, 8, mix(P.BERRY, P.SNOW, 0.6)))
    return sv


def tutorial_card():
    """The card a tutorial line is written on (960 x 440): the guide friend sits in its left third."""
    w, h = 960, 440
    sv = S.Svg(w, h)
    sv.add(rect(8, 20, w - 16, h - 26, 60, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 26, 60, P.PAPER, INK, 6))
    sv.add(circle(230, h / 2 + 8, 150, mix(P.PINK, P.SNOW, 0.5), mix(P.BERRY, P.SNOW, 0.4), 5))
    sv.add(rect(30, 30, w - 60, h - 70, 44, "none", mix(P.BERRY, P.SNOW, 0.55), 4))
    sv.add(rect(120, 36, w - 240, 18, 9, P.SNOW, op=0.6))
    for x in (60, w - 60):
        sv.add(S.heart(x, h - 60, 16, P.STRAWBERRY, INK, 3))
    return sv


def tutorial_ring():
    """The ring round the place a tutorial asks the player to touch (stretched to that place)."""
    sv = S.Svg(300, 300)
    sv.add(rect(10, 10, 280, 280, 70, "none", INK, 20))
    sv.add(rect(10, 10, 280, 280, 70, "none", P.GOLD, 12))
    for x, y in ((10, 10), (290, 10), (10, 290), (290, 290)):
        sv.add(S.star(x if x > 150 else x + 14, y if y > 150 else y + 14, 16, P.GOLD, INK, 3))
    return sv


def build():
    yield "img/find/lake", lake_background()
    yield "img/find/rope", rope()
    yield "img/find/bubble", bubble()
    yield "img/find/btn_pull", ui.button(460, 200, P.BERRY)
    yield "img/find/btn_giveup", ui.button(260, 120, P.GREY_OFF)
    yield "img/tutorial/card", tutorial_card()
    yield "img/tutorial/ring", tutorial_ring()
