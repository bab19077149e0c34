"""The friends' villa: its room, the profile card, the value bars and their icons, the quest icons,
the item board and popup, the story reader's paper and buttons, and the level-up notice.
No picture carries words: names, numbers and chapter titles are texts laid over them.
"""
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P
from friends import mix
import ui

INK = P.INK
WALL = mix(P.PEACH, P.SNOW, 0.55)
WALL2 = mix(P.PEACH, P.SNOW, 0.35)

# The six values of a profile, each with its bar colour.
VALUES = [("Friendship", P.BERRY), ("Happiness", P.HONEY), ("Curiosity", P.SKY),
          ("Courage", P.ORANGE), ("Consider", P.MATCHA), ("Confidence", P.GRAPE)]


def background():
    """The villa's living room, 1080 x 1920: striped wall, two windows, a rug, shelves and plants."""
    sv = S.Svg(1080, 1920)
    sv.add(rect(0, 0, 1080, 1920, 0, WALL))
    stripes = " ".join("M%d,0 h60 v1420 h-60 Z" % x for x in range(30, 1080, 140))
    sv.add(path(stripes, WALL2))
    sv.add(rect(0, 1400, 1080, 520, 0, P.WOOD_LIGHT), line(0, 1400, 1080, 1400, INK, 6))
    planks = " ".join("M0,%d H1080" % y for y in range(1480, 1920, 90))
    sv.add(path(planks, "none", mix(P.WOOD_LIGHT, INK, 0.25), 3))
    sv.add(rect(0, 1370, 1080, 36, 0, P.WOOD, INK, 5))
    sv.add(ellipse(540, 1700, 430, 150, mix(P.STRAWBERRY, P.SNOW, 0.35), INK, 6))
    sv.add(ellipse(540, 1700, 340, 108, "none", mix(P.STRAWBERRY, P.SNOW, 0.1), 5))
    # a shelf with books under the list
    sv.add(rect(300, 1240, 480, 26, 10, P.WOOD, INK, 5))
    for i, col in enumerate((P.SKY, P.BERRY, P.HONEY, P.LAVENDER, P.MINT, P.PEACH)):
        sv.add(rect(330 + i * 58, 1150 - (i % 2) * 14, 44, 90 + (i % 2) * 14, 10, col, INK, 4))
    sv.add(circle(720, 1200, 36, P.GOLD, INK, 5), S.heart(720, 1202, 16, P.BERRY, INK, 3))
    return sv


def title_plate():
    """The friend list's name plate, 620 x 120: a ribbon in berry with a heart at each end."""
    sv = S.Svg(620, 120)
    sv.add(path(rounded_poly([(4, 36), (70, 36), (70, 108), (40, 90), (4, 108)], 8), P.BERRY_DARK, INK, 5))
    sv.add(path(rounded_poly([(616, 36), (550, 36), (550, 108), (580, 90), (616, 108)], 8), P.BERRY_DARK, INK, 5))
    sv.add(rect(40, 12, 540, 92, 40, P.BERRY, INK, 6))
    sv.add(rect(70, 22, 480, 22, 11, P.SNOW, op=0.28))
    return sv


def profile_card():
    """The profile, 1040 x 1300: a panel with a header band for the name and a soft well for the friend."""
    w, h = 1040, 1300
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 24, 56, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 24, 56, P.CREAM, INK, 6))
    sv.add(rect(8, 8, w - 16, 120, 56, P.STRAWBERRY, INK, 6))
    sv.add(rect(14, 80, w - 28, 46, 0, P.STRAWBERRY))
    sv.add(line(8, 126, w - 8, 126, INK, 6))
    sv.add(rect(40, 24, w - 80, 26, 13, P.SNOW, op=0.28))
    # the friend's well on the left, the values' and quests' area on the right
    sv.add(rect(30, 150, 420, 1000, 40, mix(P.PEACH, P.SNOW, 0.7), mix(P.PEACH, INK, 0.2), 4))
    sv.add(rect(470, 150, 540, 620, 36, P.SNOW, mix(P.CREAM, INK, 0.15), 4))
    sv.add(rect(470, 790, 540, 470, 36, mix(P.BUTTER, P.SNOW, 0.6), mix(P.BUTTER, INK, 0.25), 4))
    for x in (90, 390):
        sv.add(S.heart(x, 1200, 16, P.PINK, INK, 3))
    return sv


def track():
    """A value bar's empty track, 300 x 40."""
    sv = S.Svg(300, 40)
    sv.add(rect(3, 3, 294, 34, 17, mix(P.GREY_OFF, P.SNOW, 0.4), INK, 4))
    return sv


def fill(col):
    """A value bar's fill, 300 x 40, stretched to the value's share."""
    sv = S.Svg(300, 40)
    sv.add(rect(3, 3, 294, 34, 17, col, INK, 4))
    sv.add(rect(14, 8, 272, 9, 4, P.SNOW, op=0.35))
    return sv


def value_icon(name, col):
    """A value's round badge, 80 x 80."""
    sv = S.Svg(80, 80)
    sv.add(circle(40, 40, 34, mix(col, P.SNOW, 0.55), INK, 4))
    if name == "Friendship":
        sv.add(S.heart(32, 42, 13, P.BERRY, INK, 3), S.heart(50, 38, 10, P.PINK, INK, 3))
    elif name == "Happiness":
        sv.add(circle(40, 40, 20, P.BUTTER, INK, 3), circle(33, 36, 3, INK), circle(47, 36, 3, INK),
               path("M31,45 Q40,54 49,45", "none", INK, 3))
    elif name == "Curiosity":
        sv.add(circle(36, 36, 15, P.SNOW, INK, 4), line(47, 47, 58, 58, INK, 7), circle(31, 31, 4, P.SNOW, op=0.7))
    elif name == "Courage":
        sv.add(path(rounded_poly([(44, 14), (26, 44), (40, 44), (34, 66), (56, 34), (42, 34)], 3), P.GOLD, INK, 3))
    elif name == "Consider":
        sv.add(path("M22,48 Q22,30 40,34 Q58,30 58,48 Q58,60 40,62 Q22,60 22,48 Z", P.MINT, INK, 3),
               path("M40,34 Q36,20 46,16", "none", P.LEAF, 4))
    else:
        sv.add(S.star(40, 42, 22, P.GOLD, INK, 3))
    return sv


def quest_icon(kind):
    """A quest's picture, 160 x 160: what the friend has to go and do."""
    sv = S.Svg(160, 160)
    sv.add(circle(80, 80, 72, mix(P.LAVENDER, P.SNOW, 0.6), INK, 5))
    if kind == "Salon":  # scissors and a comb
        sv.add(rect(34, 96, 92, 22, 8, P.PINK, INK, 4))
        sv.add(path(" ".join("M%d,96 v-14" % x for x in range(44, 126, 12)), "none", INK, 4))
        sv.add(line(60, 30, 100, 84, INK, 6), line(100, 30, 60, 84, INK, 6))
        sv.add(circle(56, 30, 12, P.SKY, INK, 4), circle(104, 30, 12, P.SKY, INK, 4))
    elif kind == "Babysitter":  # a milk bottle
        sv.add(rect(56, 60, 48, 68, 18, P.MILK, INK, 4), rect(60, 46, 40, 18, 6, P.SKY, INK, 4))
        sv.add(path("M70,46 Q80,20 90,46 Z", P.PEACH, INK, 4))
        sv.add(path("M62,96 H98", "none", P.SKY, 4), path("M62,110 H98", "none", P.SKY, 4))
    elif kind == "Delivery":  # a parcel
        sv.add(rect(36, 50, 88, 72, 12, P.WOOD_LIGHT, INK, 4), line(80, 50, 80, 122, P.WOOD_DARK, 6))
        sv.add(path("M36,66 L124,66", "none", P.WOOD_DARK, 4))
        sv.add(path("M66,50 Q60,30 80,40 Q100,30 94,50", "none", P.BERRY, 5))
    elif kind == "Sandwich":
        sv.add(path(rounded_poly([(30, 104), (130, 104), (80, 44)], 12), P.BUTTER, INK, 4))
        sv.add(path("M40,96 Q80,84 120,96", "none", P.MATCHA, 8), path("M44,104 Q80,96 116,104", "none", P.STRAWBERRY, 6))
        sv.add(rect(28, 104, 104, 16, 8, P.CARAMEL, INK, 4))
    elif kind == "Tree":  # the berry tree
        sv.add(rect(72, 90, 16, 40, 6, P.WOOD, INK, 4))
        sv.add(circle(80, 66, 40, P.MATCHA, INK, 4))
        for x, y in ((64, 56), (94, 60), (78, 82), (100, 84)):
            sv.add(circle(x, y, 8, P.BERRY, INK, 3))
    else:  # Meet: two hearts, two friends met
        sv.add(S.heart(62, 82, 24, P.BERRY, INK, 4), S.heart(100, 74, 20, P.PINK, INK, 4))
    return sv


def quest_card():
    """The card under the quest pages, 520 x 280."""
    sv = S.Svg(520, 280)
    sv.add(rect(6, 10, 508, 264, 40, P.SHADOW, op=0.15))
    sv.add(rect(6, 6, 508, 264, 40, P.PAPER, INK, 5))
    sv.add(rect(30, 18, 460, 14, 7, P.SNOW, op=0.5))
    return sv


def font_icon(bigger):
    """A letter A with a plus or a minus beside it."""
    def f(cx, cy, s):
        k = 1.0 if bigger else 0.72
        ax, top, foot, half = cx - s * 0.25, cy - s * 0.85 * k, cy + s * 0.75, s * 0.62 * k
        legs = "M%s L%s L%s M%s L%s" % (S.pt(ax - half, foot), S.pt(ax, top), S.pt(ax + half, foot),
                                        S.pt(ax - half * 0.55, cy + s * 0.2), S.pt(ax + half * 0.55, cy + s * 0.2))
        x, y = cx + s * 0.75, cy - s * 0.45
        sign = "M%s L%s" % (S.pt(x - s * 0.3, y), S.pt(x + s * 0.3, y))
        if bigger:
            sign += " M%s L%s" % (S.pt(x, y - s * 0.3), S.pt(x, y + s * 0.3))
        return "".join([path(legs, "none", INK, s * 0.42), path(legs, "none", P.SNOW, s * 0.24),
                        path(sign, "none", INK, s * 0.34), path(sign, "none", P.SNOW, s * 0.18)])
    return f


def story_paper():
    """The story reader's sheet, 1000 x 1000: paper with a ribbon bookmark."""
    w, h = 1000, 1000
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 24, 52, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 24, 52, P.PAPER, INK, 6))
    sv.add(rect(30, 30, w - 60, h - 68, 38, "none", mix(P.PAPER, INK, 0.12), 3))
    sv.add(path("M%d,0 h56 v64 l-28,-18 l-28,18 Z" % (w - 150), P.BERRY, INK, 5))
    return sv


def item_board():
    """The item board under a profile, 1040 x 420."""
    w, h = 1040, 420
    sv = S.Svg(w, h)
    sv.add(rect(8, 16, w - 16, h - 20, 48, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 20, 48, P.CREAM, INK, 6))
    sv.add(rect(8, 8, w - 16, 90, 48, P.MATCHA, INK, 6))
    sv.add(rect(14, 60, w - 28, 36, 0, P.MATCHA))
    sv.add(line(8, 96, w - 8, 96, INK, 6))
    sv.add(rect(30, 116, w - 60, 260, 30, mix(P.CREAM, P.SNOW, 0.5), mix(P.CREAM, INK, 0.15), 4))
    return sv


def item_popup():
    """The chosen item's popup, 800 x 1000: the item on top, what it does below, two buttons at the foot."""
    w, h = 800, 1000
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 24, 52, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 24, 52, P.CREAM, INK, 6))
    sv.add(rect(8, 8, w - 16, 110, 52, P.MATCHA, INK, 6))
    sv.add(rect(14, 70, w - 28, 46, 0, P.MATCHA))
    sv.add(line(8, 116, w - 8, 116, INK, 6))
    sv.add(circle(w / 2, 290, 140, P.SNOW, mix(P.MATCHA, INK, 0.2), 5))
    sv.add(rect(60, 460, w - 120, 330, 34, P.SNOW, mix(P.CREAM, INK, 0.15), 4))
    return sv


def star_up():
    """The level-up notice, 800 x 600: a gold star bursting over a card."""
    w, h = 800, 600
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 24, 52, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 24, 52, P.CREAM, INK, 6))
    for k in range(12):
        a = k * 30
        sv.add(g(rect(-8, -250, 16, 70, 8, P.GOLD, op=0.5), tx=400, ty=230, rot=a))
    sv.add(S.star(400, 230, 120, P.GOLD, INK, 6))
    sv.add(circle(370, 200, 18, P.SNOW, op=0.6))
    return sv


def build():
    yield "img/villa/background", background()
    yield "img/villa/title", title_plate()
    yield "img/villa/profile", profile_card()
    yield "img/villa/track", track()
    for name, col in VALUES:
        yield "img/villa/fill/" + name, fill(col)
        yield "img/villa/value/" + name, value_icon(name, col)
    for kind in ("Salon", "Babysitter", "Delivery", "Sandwich", "Tree", "Meet"):
        yield "img/villa/quest/" + kind, quest_icon(kind)
    yield "img/villa/quest_card", quest_card()
    yield "img/villa/btn_story", ui.button(320, 130, P.HONEY)
    yield "img/villa/btn_chapter", ui.button(100, 110, P.LAVENDER)
    yield "img/villa/btn_font_up", ui.button(120, 130, P.SKY, font_icon(True))
    yield "img/villa/btn_font_down", ui.button(120, 130, P.SKY, font_icon(False))
    yield "img/villa/story", story_paper()
    yield "img/villa/itemboard", item_board()
    yield "img/villa/item_popup", item_popup()
    yield "img/villa/starup", star_up()
