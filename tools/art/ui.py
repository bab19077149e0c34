"""Shared interface art: panels, notices, buttons, icons, the star levels, the find game's cell
states and the quest item. No picture carries words: labels and numbers are texts laid over them.
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P
from friends import mix

INK = P.INK


def panel(w, h, col=P.CREAM, head=P.BERRY, band=110, gap=30, foot=56):
    """A panel with a header band `band` high for its title over an inner well, `gap` below the
    band and `foot` above the panel's bottom."""
    sv = S.Svg(w, h)
    r = min(48, band * 0.44)
    sv.add(rect(8, 16, w - 16, h - 20, 48, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 20, 48, col, INK, 6))
    sv.add(rect(8, 8, w - 16, band, r, head, INK, 6))
    sv.add(rect(14, band - 30, w - 28, 36, 0, head))
    sv.add(line(8, band + 6, w - 8, band + 6, INK, 6))
    sv.add(rect(36, band + gap, w - 72, h - band - gap - foot, 32, mix(col, P.SNOW, 0.5), mix(col, INK, 0.15), 4))
    return sv


def offer_card(w, h):
    """A facility offer in the shop's list: a card with a well for the shop picture above its button."""
    sv = S.Svg(w, h)
    sv.add(rect(8, 16, w - 16, h - 22, 40, P.SHADOW, op=0.16))
    sv.add(rect(8, 8, w - 16, h - 22, 40, P.PAPER, INK, 5))
    sv.add(rect(40, 28, w - 80, 270, 30, mix(P.CREAM, P.SNOW, 0.4), mix(P.CREAM, INK, 0.15), 4))
    return sv


def notice(icon):
    """A small popup (760 x 460); its message is a text over the right-hand side."""
    sv = S.Svg(760, 460)
    sv.add(rect(8, 16, 744, 436, 48, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, 744, 436, 48, P.CREAM, INK, 6))
    sv.add(circle(150, 200, 100, mix(P.BERRY, P.SNOW, 0.75), INK, 5))
    if icon == "noberry":
        sv.add(circle(150, 210, 56, P.GREY_OFF, INK, 5), circle(132, 192, 12, P.SNOW, op=0.6),
               path("M150,156 Q160,130 184,126", "none", P.LEAF, 8),
               path("M128,236 Q150,222 172,236", "none", INK, 5),
               circle(130, 208, 6, INK), circle(170, 208, 6, INK))
    elif icon == "need":
        sv.add(rect(104, 190, 92, 74, 14, P.GOLD, INK, 5),
               path("M120,190 L120,164 Q120,130 150,130 Q180,130 180,164 L180,190", "none", INK, 10),
               circle(150, 222, 10, INK))
    elif icon == "needmats":
        sv.add(path("M80,180 L220,180 Q214,262 150,262 Q86,262 80,180 Z", P.SNOW, INK, 5),
               ellipse(150, 180, 70, 16, mix(P.SKY, P.SNOW, 0.4), INK, 5),
               path("M150,120 L150,150 M126,128 L136,150 M174,128 L164,150", "none", P.BERRY, 6))
    sv.add(rect(290, 330, 420, 12, 6, mix(P.BERRY, P.SNOW, 0.6)))
    return sv


def help_card(w, h):
    """The card a first-use help message is written on, over the dimmed screen."""
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 24, 56, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 24, 56, P.CREAM, INK, 6))
    sv.add(rect(24, 24, w - 48, h - 56, 42, "none", mix(P.BERRY, P.SNOW, 0.55), 4))
    sv.add(rect(100, 30, w - 200, 20, 10, P.SNOW, op=0.6))
    return sv


def button(w, h, col, icon=None, pressed=False):
    sv = S.Svg(w, h)
    r = min(w, h) / 2 - 6
    dy = 8 if pressed else 0
    if not pressed:
        sv.add(rect(6, 14, w - 12, h - 20, r, mix(col, INK, 0.35), INK, 5))
    sv.add(rect(6, 6 + dy, w - 12, h - 20, r, col, INK, 5))
    sv.add(rect(20, 14 + dy, w - 40, (h - 20) * 0.3, r * 0.5, P.SNOW, op=0.3))
    cx, cy = w / 2, 6 + dy + (h - 20) / 2
    if icon:
        sv.add(icon(cx, cy, min(w, h - 20) * 0.32))
    return sv


def i_cross(cx, cy, s):
    k = s * 0.75
    return path("M%s L%s M%s L%s" % (S.pt(cx - k, cy - k), S.pt(cx + k, cy + k), S.pt(cx + k, cy - k), S.pt(cx - k, cy + k)),
                "none", P.SNOW, s * 0.45)


def i_left(cx, cy, s):
    return path(rounded_poly([(cx + s * 0.6, cy - s), (cx + s * 0.6, cy + s), (cx - s * 0.8, cy)], s * 0.2), P.SNOW, INK, 4)


def i_right(cx, cy, s):
    return path(rounded_poly([(cx - s * 0.6, cy - s), (cx - s * 0.6, cy + s), (cx + s * 0.8, cy)], s * 0.2), P.SNOW, INK, 4)


def i_up(cx, cy, s):
    return path(rounded_poly([(cx - s, cy + s * 0.6), (cx + s, cy + s * 0.6), (cx, cy - s * 0.8)], s * 0.2), P.SNOW, INK, 4)


def i_down(cx, cy, s):
    return path(rounded_poly([(cx - s, cy - s * 0.6), (cx + s, cy - s * 0.6), (cx, cy + s * 0.8)], s * 0.2), P.SNOW, INK, 4)


def i_up2(cx, cy, s):
    return i_up(cx, cy - s * 0.45, s * 0.7) + i_up(cx, cy + s * 0.45, s * 0.7)


def i_down2(cx, cy, s):
    return i_down(cx, cy - s * 0.45, s * 0.7) + i_down(cx, cy + s * 0.45, s * 0.7)


def i_cup(cx, cy, s):
    return "".join([path("M%s L%s Q%s %s Q%s %s Z" % (S.pt(cx - s, cy - s * 0.5), S.pt(cx + s * 0.8, cy - s * 0.5),
                                                    S.pt(cx + s * 0.8, cy + s), S.pt(cx - s * 0.1, cy + s),
                                                    S.pt(cx - s, cy + s), S.pt(cx - s, cy - s * 0.5)), P.SNOW, INK, 4),
                    path("M%s q%s,0 %s,%s q0,%s -%s,%s" % (S.pt(cx + s * 0.8, cy - s * 0.2), S.n(s * 0.5), S.n(s * 0.5),
                                                           S.n(s * 0.4), S.n(s * 0.4), S.n(s * 0.5), S.n(s * 0.4)), "none", P.SNOW, s * 0.2),
                    path("M%s q-%s,-%s 0,-%s" % (S.pt(cx - s * 0.2, cy - s * 0.7), S.n(s * 0.2), S.n(s * 0.25), S.n(s * 0.5)),
                         "none", P.SNOW, s * 0.15)])


def i_basket(cx, cy, s):
    return "".join([path("M%s Q%s %s" % (S.pt(cx - s * 0.7, cy - s * 0.1), S.pt(cx, cy - s * 1.3), S.pt(cx + s * 0.7, cy - s * 0.1)),
                         "none", P.SNOW, s * 0.2),
                    path(rounded_poly([(cx - s, cy - s * 0.1), (cx + s, cy - s * 0.1), (cx + s * 0.7, cy + s), (cx - s * 0.7, cy + s)], s * 0.15),
                         P.SNOW, INK, 4)])


def i_house(cx, cy, s):
    return "".join([path(rounded_poly([(cx - s, cy), (cx, cy - s), (cx + s, cy)], s * 0.1), P.SNOW, INK, 4),
                    rect(cx - s * 0.7, cy - s * 0.05, s * 1.4, s, s * 0.1, P.SNOW, INK, 4),
                    rect(cx - s * 0.2, cy + s * 0.35, s * 0.4, s * 0.6, s * 0.1, P.BERRY)])


def i_lamp(cx, cy, s):
    return "".join([line(cx, cy - s, cx, cy - s * 0.4, P.SNOW, s * 0.15),
                    path("M%s Q%s %s Q%s %s Z" % (S.pt(cx - s, cy + s * 0.4), S.pt(cx - s, cy - s * 0.5), S.pt(cx, cy - s * 0.5),
                                                  S.pt(cx + s, cy - s * 0.5), S.pt(cx + s, cy + s * 0.4)), P.SNOW, INK, 4),
                    circle(cx, cy + s * 0.6, s * 0.3, P.BUTTER, INK, 3)])


def i_apron(cx, cy, s):
    return "".join([path(rounded_poly([(cx - s * 0.5, cy - s), (cx + s * 0.5, cy - s), (cx + s * 0.8, cy + s), (cx - s * 0.8, cy + s)], s * 0.2),
                         P.SNOW, INK, 4), rect(cx - s * 0.35, cy, s * 0.7, s * 0.45, s * 0.1, "none", INK, 3)])


def i_map(cx, cy, s):
    pts = [(cx - s, cy - s * 0.7), (cx - s * 0.33, cy - s), (cx + s * 0.33, cy - s * 0.7), (cx + s, cy - s),
           (cx + s, cy + s * 0.7), (cx + s * 0.33, cy + s), (cx - s * 0.33, cy + s * 0.7), (cx - s, cy + s)]
    return "".join([polygon(pts, P.SNOW, INK, 4),
                    line(cx - s * 0.33, cy - s, cx - s * 0.33, cy + s * 0.7, INK, 3),
                    line(cx + s * 0.33, cy - s * 0.7, cx + s * 0.33, cy + s, INK, 3),
                    circle(cx + s * 0.05, cy - s * 0.1, s * 0.22, P.BERRY)])


def i_play(cx, cy, s):
    return "".join([rect(cx - s, cy - s * 0.7, s * 2, s * 1.4, s * 0.3, P.SNOW, INK, 4),
                    polygon([(cx - s * 0.3, cy - s * 0.4), (cx - s * 0.3, cy + s * 0.4), (cx + s * 0.45, cy)], P.BERRY)])


def berry_icon(size=96):
    sv = S.Svg(size, size)
    k = size / 96.0
    sv.add(g([circle(48, 56, 34, P.BERRY, INK, 4 / k), circle(36, 46, 9, P.SNOW, op=0.6),
              circle(58, 66, 3, P.PINK), circle(40, 70, 3, P.PINK), circle(62, 48, 3, P.PINK),
              path("M48,24 Q40,8 26,10 Q34,24 48,24 Z", P.MATCHA, INK, 3 / k),
              path("M48,24 Q58,6 72,10 Q64,26 48,24 Z", P.LEAF, INK, 3 / k)], s=k))
    return sv


def berry_counter():
    """360 x 100 pill; the count is a text over its right part (x 110 to 340)."""
    sv = S.Svg(360, 100)
    sv.add(rect(40, 14, 312, 72, 36, P.CREAM, INK, 5))
    sv.add(rect(56, 24, 280, 22, 11, P.SNOW, op=0.5))
    sv.add(circle(50, 50, 44, mix(P.BERRY, P.SNOW, 0.7), INK, 5))
    sv.add(g(berry_icon().parts, tx=14, ty=10, s=0.75))
    return sv


def heart_icon():
    sv = S.Svg(96, 96)
    sv.add(S.heart(48, 50, 34, P.STRAWBERRY, INK, 4), ellipse(34, 38, 8, 5, P.SNOW, op=0.6, rot=-30))
    return sv


def hand():
    sv = S.Svg(140, 160)
    sv.add(path("M50,150 L40,96 Q30,70 44,66 Q56,64 60,86 L60,20 Q60,6 72,6 Q84,6 84,20 L84,70 Q100,60 110,74 "
                "Q126,70 130,88 L126,130 Q120,150 100,150 Z", P.SNOW, INK, 5))
    sv.add(line(84, 70, 86, 96, INK, 4), line(110, 74, 110, 100, INK, 4))
    return sv


def star_level(n):
    """Level n of 0 to 6: a ribbon with six stars, n of them lit."""
    sv = S.Svg(360, 120)
    sv.add(path(rounded_poly([(4, 30), (40, 30), (40, 100), (22, 86), (4, 100)], 6), P.BERRY_DARK, INK, 4))
    sv.add(path(rounded_poly([(356, 30), (320, 30), (320, 100), (338, 86), (356, 100)], 6), P.BERRY_DARK, INK, 4))
    sv.add(rect(24, 18, 312, 84, 40, P.BERRY, INK, 5))
    sv.add(rect(40, 26, 280, 20, 10, P.SNOW, op=0.25))
    for k in range(6):
        x = 60 + k * 48
        lit = k < n
        sv.add(S.star(x, 62, 21, P.GOLD if lit else mix(P.BERRY, INK, 0.3), INK, 3.5))
        if lit:
            sv.add(circle(x - 5, 56, 4, P.SNOW, op=0.7))
    return sv


def find_selected(eng):
    sv = S.Svg(300, 300)
    col = P.GOLD if not eng else P.HONEY
    sv.add(rect(8, 8, 284, 284, 44, "none", col, 14), rect(8, 8, 284, 284, 44, "none", INK, 4))
    sv.add(circle(258, 42, 30, P.MATCHA, INK, 4))
    sv.add(path("M244,42 L254,53 L273,32", "none", P.SNOW, 8))
    return sv


def find_inactive(eng):
    sv = S.Svg(300, 300)
    sv.add(rect(0, 0, 300, 300, 44, P.NIGHT, fop=0.55))
    sv.add(rect(112, 138, 76, 60, 12, P.GREY_OFF, INK, 4))
    sv.add(path("M126,138 L126,118 Q126,92 150,92 Q174,92 174,118 L174,138", "none", P.GREY_OFF, 10))
    sv.add(circle(150, 166, 8, INK))
    return sv


def quest_item():
    """The quest item: a sealed letter from the town."""
    sv = S.Svg(200, 200)
    sv.add(ellipse(100, 182, 76, 10, P.SHADOW, op=0.15))
    sv.add(g([rect(24, 52, 152, 110, 14, P.PAPER, INK, 4),
              path("M24,60 L100,118 L176,60", "none", INK, 4),
              path("M24,160 L82,106 M176,160 L118,106", "none", P.GREY_OFF, 4)], rot=-6, tx=-8, ty=10))
    sv.add(circle(100, 118, 26, P.BERRY, INK, 4))
    sv.add(S.star(100, 118, 14, P.GOLD, INK, 3))
    return sv


def build():
    yield "img/ui/panel", panel(960, 1400)
    yield "img/ui/panel_wide", panel(1000, 900)
    yield "img/ui/popup", panel(760, 560, head=P.MATCHA)
    yield "img/ui/popup_recipe", panel(840, 800, head=P.MATCHA)
    # the star level's small note: its band as low as the popup's would be squeezed to this size,
    # its well holding two lines
    yield "img/ui/popup_small", panel(560, 270, head=P.MATCHA, band=50, gap=12, foot=28)
    yield "img/ui/panel_tall", panel(1040, 1600)
    yield "img/ui/offer_card", offer_card(460, 500)
    yield "img/ui/help_card", help_card(980, 460)
    # the same card in the other shapes it is shown in: a long help, the employee shop's note on
    # the open barista, the item shop's plate under its title
    yield "img/ui/help_card_big", help_card(980, 660)
    yield "img/ui/help_card_narrow", help_card(600, 720)
    yield "img/ui/help_card_low", help_card(660, 220)
    for k in ("noberry", "need", "needmats"):
        yield "img/ui/notice_" + k, notice(k)
    # the yes / no / submit buttons always carry a label ("OK", "Make", "Serve!"), so their faces
    # stay clear of a check or a cross the words would sit on
    yield "img/ui/btn_yes", button(300, 130, P.MATCHA)
    yield "img/ui/btn_yes_chk", button(300, 130, P.MATCHA, pressed=True)
    # the long bar of a board's one big answer (the part-time work board's video), round at its ends
    yield "img/ui/btn_yes_wide", button(800, 150, P.MATCHA)
    yield "img/ui/btn_no", button(300, 130, P.GREY_OFF)
    yield "img/ui/btn_no_chk", button(300, 130, P.GREY_OFF, pressed=True)
    yield "img/ui/btn_plain", button(320, 130, P.BERRY)
    yield "img/ui/btn_plain_push", button(320, 130, P.BERRY, pressed=True)
    yield "img/ui/btn_plain_off", button(320, 130, P.GREY_OFF)
    # the same faces at the other sizes buttons are drawn at, so their round ends stay round: three
    # in a row on a bill or a small map button (220 x 130), a pause panel's two answers (440 x 130),
    # the options panel's two (560 x 150), the map's round "?" (120 x 120)
    yield "img/ui/btn_yes_short", button(220, 130, P.MATCHA)
    yield "img/ui/btn_yes_short_chk", button(220, 130, P.MATCHA, pressed=True)
    yield "img/ui/btn_no_short", button(220, 130, P.GREY_OFF)
    yield "img/ui/btn_no_short_chk", button(220, 130, P.GREY_OFF, pressed=True)
    yield "img/ui/btn_plain_short", button(220, 130, P.BERRY)
    yield "img/ui/btn_yes_long", button(440, 130, P.MATCHA)
    yield "img/ui/btn_no_long", button(440, 130, P.GREY_OFF)
    yield "img/ui/btn_plain_long", button(440, 130, P.BERRY)
    yield "img/ui/btn_plain_wide", button(560, 150, P.BERRY)
    yield "img/ui/btn_plain_round", button(120, 120, P.BERRY)
    yield "img/ui/btn_submit", button(340, 160, P.HONEY)
    yield "img/ui/btn_submit_push", button(340, 160, P.HONEY, pressed=True)
    yield "img/ui/btn_close", button(120, 130, P.BERRY, i_cross)
    yield "img/ui/btn_prev", button(120, 130, P.SKY, i_left)
    yield "img/ui/btn_next", button(120, 130, P.SKY, i_right)
    yield "img/ui/btn_up", button(100, 110, P.SKY, i_up)
    yield "img/ui/btn_down", button(100, 110, P.SKY, i_down)
    yield "img/ui/btn_up10", button(100, 110, P.LAVENDER, i_up2)
    yield "img/ui/btn_down10", button(100, 110, P.LAVENDER, i_down2)
    yield "img/ui/btn_kitchen", button(170, 180, P.BERRY, i_cup)
    yield "img/ui/btn_matshop", button(170, 180, P.MATCHA, i_basket)
    yield "img/ui/btn_basket", button(170, 180, P.HONEY, i_basket)
    yield "img/ui/btn_cafeshop", button(170, 180, P.SKY, i_house)
    yield "img/ui/btn_facility", button(170, 180, P.LAVENDER, i_lamp)
    yield "img/ui/btn_employ", button(170, 180, P.PEACH, i_apron)
    yield "img/ui/btn_map", button(170, 180, P.MINT, i_map)
    yield "img/ui/btn_ad", button(200, 130, P.GRAPE, i_play)
    yield "img/ui/btn_ad_off", button(200, 130, P.GREY_OFF, i_play)
    yield "img/ui/tab", button(240, 110, P.WOOD_LIGHT)
    yield "img/ui/tab_on", button(240, 110, P.BERRY, pressed=True)
    # the cafe's floor tabs (shown, not shown, not built yet) and the material shop's long tab
    yield "img/ui/tab_floor", button(200, 120, P.WOOD_LIGHT)
    yield "img/ui/tab_floor_on", button(200, 120, P.BERRY, pressed=True)
    yield "img/ui/tab_floor_off", button(200, 120, P.GREY_OFF)
    yield "img/ui/tab_wide_on", button(400, 110, P.BERRY, pressed=True)
    yield "img/ui/icon_berry", berry_icon()
    yield "img/ui/icon_heart", heart_icon()
    yield "img/ui/berry_counter", berry_counter()
    yield "img/ui/hand", hand()
    for n in range(7):
        yield "img/star/%d" % n, star_level(n)
    yield "img/find/selected", find_selected(False)
    yield "img/find/selectedeng", find_selected(True)
    yield "img/find/inactive", find_inactive(False)
    yield "img/find/inactiveeng", find_inactive(True)
    yield "img/item/pay/quest", quest_item()
