"""The lake where friends are found (the find screen), its rope game, the meeting talks' bubble,
and the cards of the first-play tutorial. No words: every line is a text laid over the pictures.
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g
import palette as P
from friends import mix
from screens import tuft, GRASS, GRASS_DARK, SAND, WATER, WATER_LIGHT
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
    """The find screen, looking out over the lake from its near bank: the far shore at the top, open
    water in the middle, the pier the player pulls from at the bottom."""
    w, h = 1080, 1920
    sv = S.Svg(w, h)
    sv.add(rect(0, 0, w, h, 0, mix(P.SKY, P.SNOW, 0.6)))
    sv.add(path("M0,150 Q200,40 420,120 Q640,20 860,110 Q980,60 1080,100 L1080,260 L0,260 Z", mix(P.MATCHA, P.SNOW, 0.2), INK, 6))
    sv.add(rect(0, 200, w, 90, 0, GRASS), line(0, 200, w, 200, INK, 6))
    for x, y, r in ((110, 170, 60), (300, 150, 46), (780, 160, 56), (990, 175, 48)):
        sv.add(circle(x, y, r, P.MATCHA, INK, 5), rect(x - 9, y + r - 14, 18, 40, 8, P.WOOD, INK, 4))
    # the water, from the far shore down to the near bank
    sv.add(path("M0,280 Q270,250 540,275 Q810,300 1080,270 L1080,1560 Q810,1600 540,1575 Q270,1550 0,1585 Z", SAND, INK, 6))
    sv.add(path("M0,310 Q270,285 540,305 Q810,330 1080,300 L1080,1500 Q810,1545 540,1520 Q270,1495 0,1530 Z", WATER, INK, 6))
    sv.add(path(" ".join("M%s q%s,-14 %s,0 q%s,14 %s,0" % (S.pt(x - ww / 2, y), S.n(ww / 4), S.n(ww / 2), S.n(ww / 4), S.n(ww / 2))
                         for x, y, ww in ((200, 420, 120), (820, 470, 140), (330, 700, 100), (760, 820, 110), (180, 1000, 90),
                                          (900, 1120, 100), (420, 1300, 120))), "none", WATER_LIGHT, 6))
    for x, y, r in ((150, 620, 44), (930, 720, 38), (250, 1240, 34), (860, 1380, 30)):
        sv.add(path("M%s A%s %s 0 1 1 %s L%s Z" % (S.pt(x + r, y), S.n(r), S.n(r), S.pt(x + r * 0.7, y - r * 0.7), S.pt(x, y)),
                    P.MATCHA, INK, 4))
    sv.add(circle(160, 610, 11, P.PINK, INK, 3))
    # ripples where the rope meets the water
    sv.add(ellipse(540, 1420, 130, 30, "none", WATER_LIGHT, 6), ellipse(540, 1420, 210, 52, "none", WATER_LIGHT, 4))
    # the near bank and the pier
    sv.add(rect(0, 1590, w, h - 1590, 0, GRASS))
    sv.add(path("M0,1585 Q270,1550 540,1575 Q810,1600 1080,1560", "none", INK, 6))
    sv.add(rect(380, 1440, 320, 480, 24, P.WOOD_LIGHT, INK, 6))
    for y in range(1500, 1920, 70):
        sv.add(line(392, y, 688, y, mix(P.WOOD_LIGHT, INK, 0.3), 4))
    sv.add(rect(360, 1430, 40, 120, 14, P.WOOD, INK, 5), rect(680, 1430, 40, 120, 14, P.WOOD, INK, 5))
    reeds = ((70, 1520), (96, 1536), (990, 1500), (1012, 1516), (40, 330), (1040, 320))
    sv.add(path(" ".join("M%s l3,-80" % S.pt(x, y) for x, y in reeds), "none", P.LEAF, 6))
    sv.add(path(" ".join(_oval(x + 3, y - 82, 9, 20) for x, y in reeds), P.COCOA, INK, 4))
    for x, y in ((200, 1700), (880, 1760), (120, 1860), (940, 1650)):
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
