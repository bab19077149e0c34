"""The hair salon: every friend's salon looks from the friend rig, and the salon's own pieces.

Friend pictures (img/salon/friend/), drawn on the seated rig of the cafe's seat atlas (274 x 428) so
each friend keeps their own head, ears, markings and accessory:
  <Type>3 .. <Type>0   the customer with three hair stages still to cut (3 shaggy ... 0 cut)
  <Type><R|B|P|Y|O|G|A> the cut customer dyed in that colour (the mirror, the washing station)
  l<Type>               the salon cape laid over the customer (same frame as the customer)
  m<Type>               the friend at work: standing (400 x 800) in the salon's apron

Salon pieces (img/salon/stuffs/ and img/salon/): order bubbles "S" + letter, the station's bubbles
"B" and "D", hint icons, progress frames "0" to "9", lives "hit0" to "hit3", the two rooms, the
buttons, the dryer's wind, the drying stages, the shower, water, band, foam and towels.
"""
import math
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly
import palette as P
import friends as FR
from friends import mix, Rig, _place

INK = P.INK

# The dye colours by order letter; "A" (all three dyes) mixes to a deep chestnut.
DYES = {
    "R": "#E8505B", "B": "#4F86D9", "P": "#9A62C9", "Y": "#F7D046",
    "O": "#F5943C", "G": "#5DBB63", "A": "#7A4E3A",
}
# The dyes each colour is mixed from (red 1, blue 2, yellow 4).
MIX = {"R": 1, "B": 2, "P": 3, "Y": 4, "O": 5, "G": 6, "A": 7}
RED, BLUE, YELLOW = "#E8505B", "#4F86D9", "#F7D046"
CAPE = "#F4F0FA"


def hair_colour(f):
    return mix(f["dark"], f["body"], 0.35)


# Hats that cover the top of the head, by the height of their lower edge in head units. On the cut
# customer such a hat rides up on the new hair, a little smaller, so the hair shows under its brim.
HATS = {"cap": -44, "beret": -56, "crown": -66}
HAT_SCALE = 0.82


def _wears_hat(f):
    return f["acc"][0] in HATS


def _raised_hat(r):
    """The friend's hat perched on the finished cut: its lower edge on the crown of the hair."""
    bottom = HATS[r.f["acc"][0]]
    return [g([g(r.worn(), ty=-bottom)], ty=-r.hh * 1.0, s=HAT_SCALE)]


def _hatted_cut(r, col, styled):
    """The finished cut of a friend with a hat: a fuller bob that shows all round under the brim."""
    hw, hh, sw = r.hw, r.hh, r.sw
    o = INK
    out = []
    for s in (-1, 1):
        out.append(ellipse(s * hw * 0.8, -hh * 0.42, 24, 34, col, o, sw, rot=s * -20))
    bob = "M%s Q%s %s Q%s %s Q%s %s Z" % (
        S.pt(-hw * 0.82, -hh * 0.5), S.pt(-hw * 0.9, -hh * 1.22), S.pt(0, -hh * 1.2),
        S.pt(hw * 0.9, -hh * 1.22), S.pt(hw * 0.82, -hh * 0.5), S.pt(0, -hh * 0.64), S.pt(-hw * 0.82, -hh * 0.5))
    # a short fringe: locks whose tips show below the bob's brow line
    for i in range(5):
        x = -hw * 0.52 + i * hw * 0.26
        y = -hh * (0.62 if i in (0, 4) else 0.58)
        out.append(path(rounded_poly([(x - 15, y - 14), (x + 15, y - 14), (x + 4, y + 16)], 6), col, o, sw * 0.8))
    out.append(path(bob, col, o, sw))
    if styled:
        out.append(path("M%s Q%s %s" % (S.pt(-hw * 0.66, -hh * 0.62), S.pt(-hw * 0.7, -hh * 0.84), S.pt(-hw * 0.5, -hh * 0.94)),
                        "none", P.SNOW, sw * 0.9, op=0.7))
        for x, y in ((hw * 0.9, -hh * 1.0), (-hw * 0.96, -hh * 0.86)):
            out.append(path(rounded_poly(S.star_pts(x, y, 13, 5, 4), 2), P.SNOW, o, sw * 0.5))
    return out


def _hair(r, stage, col, styled=False):
    """Hair on the rig's head: stage 3 shaggy and long, stage 0 a neat cut; it stays above the eyes."""
    hw, hh, sw = r.hw, r.hh, r.sw
    o = INK
    out = []
    if stage == 0 and _wears_hat(r.f):
        return _hatted_cut(r, col, styled)
    if stage >= 2:
        drop = 0.62 if stage == 3 else 0.38
        for s in (-1, 1):
            out.append(ellipse(s * hw * 0.86, -hh * 0.2 + hh * drop * 0.5, 24 if stage == 3 else 20, hh * drop + 8,
                               col, o, sw, rot=s * 8))
    if stage == 3:
        dome = S.scallop_ellipse(0, -hh * 0.84, hw * 0.98, hh * 0.5, 15, 17)
    elif stage == 2:
        dome = S.scallop_ellipse(0, -hh * 0.9, hw * 0.84, hh * 0.42, 13, 15)
    elif stage == 1:
        dome = S.scallop_ellipse(0, -hh * 0.96, hw * 0.7, hh * 0.32, 11, 12)
    else:
        dome = None
    if dome:
        out.append(path(dome, col, o, sw))
        # a fringe of locks over the forehead, longest on the shaggiest hair
        n = 7 if stage == 3 else 5
        ybase = -hh * (0.5 if stage == 3 else 0.62 if stage == 2 else 0.72)
        span = hw * (1.2 if stage == 3 else 1.0 if stage == 2 else 0.8)
        for i in range(n):
            x = -span / 2 + span * (i + 0.5) / n
            ln = (20 if stage == 3 else 14 if stage == 2 else 8) + (i % 2) * 6
            out.append(path(rounded_poly([(x - 13, ybase - 6), (x + 13, ybase - 6), (x + 2, ybase + ln)], 5), col, o, sw * 0.8))
        for i in range(3):
            x = -hw * 0.4 + i * hw * 0.4
            out.append(path("M%s q8,-14 20,-6" % S.pt(x, -hh * 1.02 - stage * 4), "none", mix(col, INK, 0.35), sw * 0.6))
    else:
        # the finished cut: a tidy cap with a curl on top
        cap = "M%s Q%s %s Q%s %s Q%s %s Z" % (
            S.pt(-hw * 0.62, -hh * 0.6), S.pt(-hw * 0.66, -hh * 1.22), S.pt(0, -hh * 1.2),
            S.pt(hw * 0.66, -hh * 1.22), S.pt(hw * 0.62, -hh * 0.6), S.pt(0, -hh * 0.78), S.pt(-hw * 0.62, -hh * 0.6))
        # side tufts below the cap line, so the colour shows under a hat too
        for s in (-1, 1):
            out.append(ellipse(s * hw * 0.74, -hh * 0.5, 20, 26, col, o, sw, rot=s * -20))
        out.append(path(cap, col, o, sw))
        out.append(path("M%s q-18,-34 10,-40 q22,-2 14,20" % S.pt(-6, -hh * 1.14), col, o, sw))
        if styled:
            out.append(path("M%s Q%s %s" % (S.pt(-hw * 0.42, -hh * 0.84), S.pt(-hw * 0.36, -hh * 1.1), S.pt(-hw * 0.06, -hh * 1.12)),
                            "none", P.SNOW, sw * 0.9, op=0.7))
            for x, y in ((hw * 0.72, -hh * 1.08), (-hw * 0.8, -hh * 0.86)):
                out.append(path(rounded_poly(S.star_pts(x, y, 13, 5, 4), 2), P.SNOW, o, sw * 0.5))
    return out


def _customer(f, stage=None, dye=None):
    sv = S.Svg(274, 428)
    k = 0.96
    r = Rig(f, 5 / k)
    col = DYES[dye] if dye else hair_colour(f)
    stage = 0 if dye else stage
    hair = _hair(r, stage, col, styled=bool(dye))
    worn = _raised_hat(r) if stage == 0 and _wears_hat(f) else r.worn()
    sv.add(_place([r.tail(0.75)] + r.seat_body() + r.back() + r.head() + r.face() + hair + r.front_ears() + worn + r.neck(),
                  137, 180, k))
    return sv


def cape(f):
    """The salon cape in the customer's frame: it covers the seated body up to the neck."""
    sv = S.Svg(274, 428)
    k = 0.96
    r = Rig(f, 5 / k)
    hh = r.hh
    main, _ = FR.theme(f)
    stripe = mix(main, P.SNOW, 0.35)
    top = hh - 6
    body = rounded_poly([(-62, top), (62, top), (122, 246), (-122, 246)], 26)
    items = [path(body, CAPE, INK, r.sw)]
    for x in (-70, -24, 24, 70):
        items.append(line(x * 0.55, top + 16, x, 238, stripe, r.sw * 1.6))
    items.append(path("M%s Q0,%s %s" % (S.pt(-62, top + 4), S.n(top + 34), S.pt(62, top + 4)), "none", INK, 14 + 2 * r.sw))
    items.append(path("M%s Q0,%s %s" % (S.pt(-62, top + 4), S.n(top + 34), S.pt(62, top + 4)), "none", main, 14))
    items.append(circle(0, top + 30, 9, P.SNOW, INK, r.sw * 0.7))
    sv.add(_place(items, 137, 180, k))
    return sv


def worker(f):
    """The friend at work in the salon's apron, standing as on the profile picture."""
    dressed = dict(f, apron=P.MINT, belly=False)
    sv = FR.full(dressed, pose=(16, 46))
    # a comb in the apron pocket
    sv.add(g([rect(-22, -8, 44, 16, 5, P.LAVENDER, INK, 3)] +
             [line(-16 + i * 8, 8, -16 + i * 8, 20, INK, 3) for i in range(5)], tx=200 + 0, ty=310 + 1.3 * 196, s=1.0))
    return sv


# ---- icons ------------------------------------------------------------------------------------

def i_scissors(cx, cy, s, lw=4):
    out = []
    for a in (-22, 22):
        out.append(g([path(rounded_poly([(-s * 0.12, 0), (s * 0.12, 0), (s * 0.03, -s * 1.0)], 4), P.SILVER, INK, lw)],
                     tx=cx, ty=cy, rot=a))
    for sx in (-1, 1):
        out.append(circle(cx + sx * s * 0.36, cy + s * 0.42, s * 0.26, P.BERRY, INK, lw))
        out.append(circle(cx + sx * s * 0.36, cy + s * 0.42, s * 0.11, P.SNOW, INK, lw * 0.7))
    out.append(circle(cx, cy, s * 0.08, P.GOLD, INK, lw * 0.6))
    return "".join(out)


def i_dryer(cx, cy, s, lw=4):
    body = rounded_poly([(cx - s * 0.9, cy - s * 0.5), (cx + s * 0.35, cy - s * 0.55), (cx + s * 0.35, cy + s * 0.25),
                         (cx - s * 0.9, cy + s * 0.2)], s * 0.3)
    return "".join([
        path(rounded_poly([(cx - s * 0.45, cy + s * 0.1), (cx - s * 0.1, cy + s * 0.1), (cx - s * 0.05, cy + s * 1.0),
                           (cx - s * 0.4, cy + s * 1.0)], s * 0.1), P.BERRY_DARK, INK, lw),
        path(body, P.BERRY, INK, lw),
        rect(cx + s * 0.3, cy - s * 0.42, s * 0.28, s * 0.56, s * 0.08, P.SILVER, INK, lw),
        circle(cx - s * 0.42, cy - s * 0.16, s * 0.18, P.SNOW, INK, lw * 0.7),
        path("M%s q%s,-%s %s,0 q%s,%s %s,0" % (S.pt(cx + s * 0.7, cy - s * 0.3), S.n(s * 0.12), S.n(s * 0.12), S.n(s * 0.24),
                                              S.n(s * 0.12), S.n(s * 0.12), S.n(s * 0.24)), "none", P.SKY, lw),
        path("M%s q%s,-%s %s,0 q%s,%s %s,0" % (S.pt(cx + s * 0.7, cy + s * 0.05), S.n(s * 0.12), S.n(s * 0.12), S.n(s * 0.24),
                                              S.n(s * 0.12), S.n(s * 0.12), S.n(s * 0.24)), "none", P.SKY, lw),
    ])


def i_shower(cx, cy, s, lw=4):
    out = [path("M%s Q%s %s" % (S.pt(cx + s * 0.9, cy - s * 0.9), S.pt(cx + s * 0.2, cy - s * 1.0), S.pt(cx, cy - s * 0.35)),
                "none", INK, s * 0.22 + 2 * lw),
           path("M%s Q%s %s" % (S.pt(cx + s * 0.9, cy - s * 0.9), S.pt(cx + s * 0.2, cy - s * 1.0), S.pt(cx, cy - s * 0.35)),
                "none", P.SILVER, s * 0.22),
           path(rounded_poly([(cx - s * 0.55, cy - s * 0.35), (cx + s * 0.55, cy - s * 0.35), (cx + s * 0.4, cy + s * 0.05),
                              (cx - s * 0.4, cy + s * 0.05)], s * 0.12), P.SKY, INK, lw)]
    for i in range(4):
        x = cx - s * 0.36 + i * s * 0.24
        out.append(line(x, cy + s * 0.25, x - s * 0.06, cy + s * 0.8, mix(P.SKY, P.DENIM, 0.3), lw * 1.2))
    return "".join(out)


def i_shampoo(cx, cy, s, lw=4):
    return "".join([
        rect(cx - s * 0.5, cy - s * 0.35, s * 1.0, s * 1.3, s * 0.25, P.PINK, INK, lw),
        rect(cx - s * 0.18, cy - s * 0.7, s * 0.36, s * 0.38, s * 0.08, P.LAVENDER, INK, lw),
        path("M%s L%s" % (S.pt(cx + s * 0.05, cy - s * 0.7), S.pt(cx + s * 0.5, cy - s * 0.85)), "none", INK, lw * 1.4),
        S.heart(cx, cy + s * 0.3, s * 0.22, P.SNOW, INK, lw * 0.6),
        circle(cx + s * 0.62, cy - s * 1.0, s * 0.14, P.SNOW, mix(P.SKY, INK, 0.2), lw * 0.6),
        circle(cx + s * 0.86, cy - s * 0.74, s * 0.1, P.SNOW, mix(P.SKY, INK, 0.2), lw * 0.6),
    ])


def i_towel(cx, cy, s, lw=4):
    return "".join([
        rect(cx - s * 0.8, cy - s * 0.6, s * 1.6, s * 1.2, s * 0.3, P.MINT, INK, lw),
        line(cx - s * 0.8, cy + s * 0.28, cx + s * 0.8, cy + s * 0.28, P.SNOW, lw * 1.8),
        line(cx - s * 0.8, cy + s * 0.42, cx + s * 0.8, cy + s * 0.42, P.SNOW, lw * 1.2),
        path("M%s Q%s %s" % (S.pt(cx - s * 0.5, cy - s * 0.6), S.pt(cx, cy - s * 0.1), S.pt(cx + s * 0.5, cy - s * 0.6)),
             "none", mix(P.MINT, INK, 0.3), lw * 0.7),
    ])


def i_band(cx, cy, s, lw=4):
    return "".join([
        path("M%s Q%s %s" % (S.pt(cx - s * 0.9, cy + s * 0.4), S.pt(cx, cy - s * 0.7), S.pt(cx + s * 0.9, cy + s * 0.4)),
             "none", INK, s * 0.32 + 2 * lw),
        path("M%s Q%s %s" % (S.pt(cx - s * 0.9, cy + s * 0.4), S.pt(cx, cy - s * 0.7), S.pt(cx + s * 0.9, cy + s * 0.4)),
             "none", P.STRAWBERRY, s * 0.32),
        circle(cx + s * 0.1, cy - s * 0.15, s * 0.08, P.SNOW),
        circle(cx - s * 0.35, cy - s * 0.02, s * 0.07, P.SNOW),
        circle(cx + s * 0.5, cy + s * 0.05, s * 0.07, P.SNOW),
    ])


def i_swatch(cx, cy, s, col, lw=4):
    lock = "M%s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
        S.pt(cx - s * 0.45, cy - s * 0.8), S.pt(cx - s * 0.7, cy), S.pt(cx - s * 0.2, cy + s * 0.8),
        S.pt(cx, cy + s * 1.0), S.pt(cx + s * 0.2, cy + s * 0.8), S.pt(cx + s * 0.7, cy),
        S.pt(cx + s * 0.45, cy - s * 0.8), S.pt(cx, cy - s * 0.95), S.pt(cx - s * 0.45, cy - s * 0.8))
    return "".join([
        path(lock, col, INK, lw),
        path("M%s Q%s %s" % (S.pt(cx - s * 0.15, cy - s * 0.6), S.pt(cx - s * 0.35, cy), S.pt(cx - s * 0.05, cy + s * 0.6)),
             "none", P.SNOW, lw, op=0.55),
        rect(cx - s * 0.5, cy - s * 1.05, s * 1.0, s * 0.3, s * 0.1, P.GOLD, INK, lw),
    ])


def i_drop(cx, cy, s, col, lw=4):
    d = "M%s Q%s %s Q%s %s Q%s %s Z" % (S.pt(cx, cy - s), S.pt(cx + s * 0.75, cy - s * 0.05), S.pt(cx + s * 0.6, cy + s * 0.45),
                                       S.pt(cx, cy + s * 1.05), S.pt(cx - s * 0.6, cy + s * 0.45), S.pt(cx - s * 0.75, cy - s * 0.05),
                                       S.pt(cx, cy - s))
    return path(d, col, INK, lw) + circle(cx - s * 0.25, cy + s * 0.25, s * 0.14, P.SNOW, op=0.7)


def i_basin(cx, cy, s, lw=4):
    return i_shower(cx - s * 0.15, cy - s * 0.35, s * 0.7, lw) + "".join([
        path("M%s L%s Q%s %s Z" % (S.pt(cx - s, cy + s * 0.3), S.pt(cx + s, cy + s * 0.3), S.pt(cx, cy + s * 1.3),
                                  S.pt(cx - s, cy + s * 0.3)), P.SNOW, INK, lw),
        line(cx - s, cy + s * 0.3, cx + s, cy + s * 0.3, INK, lw)])


def bubble(icon, w=300, h=240):
    """A speech bubble with its tail to the lower left and an icon in it."""
    sv = S.Svg(w, h)
    sv.add(rect(10, 16, w - 20, h - 60, 50, P.SHADOW, op=0.15))
    sv.add(path(rounded_poly([(40, h - 70), (96, h - 70), (34, h - 10)], 8), P.SNOW, INK, 5))
    sv.add(rect(10, 10, w - 20, h - 64, 50, P.SNOW, INK, 5))
    sv.add(rect(36, h - 80, 64, 20, 0, P.SNOW))
    sv.add(icon(w / 2, (h - 54) / 2 + 4))
    return sv


def order_icon(letter):
    if letter in DYES:
        col, bits = DYES[letter], MIX[letter]
        def draw(cx, cy):
            dots = [c for b, c in ((1, RED), (2, BLUE), (4, YELLOW)) if bits & b]
            out = i_swatch(cx - 46, cy, 56, col)
            for i, c in enumerate(dots):
                out += i_drop(cx + 70, cy - 52 + i * 52, 19, c, 3)
            return out
        return draw
    if letter == "D":
        return lambda cx, cy: i_scissors(cx - 52, cy + 6, 58) + i_dryer(cx + 50, cy - 6, 56)
    if letter == "W":
        return lambda cx, cy: i_basin(cx, cy - 20, 62)
    if letter == "F":
        return lambda cx, cy: i_dryer(cx + 4, cy - 6, 70)
    if letter == "B":
        return lambda cx, cy: i_band(cx, cy + 10, 80)
    raise ValueError(letter)


def hint(icon):
    sv = S.Svg(200, 200)
    sv.add(ellipse(100, 182, 62, 9, P.SHADOW, op=0.15))
    sv.add(icon(100, 96, 76))
    return sv


def progress(frame):
    """The hint panel's progress: nine beads, `frame` of them lit."""
    w, h = 460, 90
    sv = S.Svg(w, h)
    sv.add(rect(6, 10, w - 12, h - 20, 35, mix(P.CREAM, INK, 0.08), INK, 5))
    for i in range(9):
        x = 50 + i * 45
        lit = i < frame
        sv.add(circle(x, h / 2, 16, P.BERRY if lit else P.GREY_OFF, INK, 4))
        if lit:
            sv.add(circle(x - 5, h / 2 - 5, 5, P.SNOW, op=0.6))
    return sv


def lives(n):
    sv = S.Svg(330, 110)
    sv.add(rect(6, 8, 318, 94, 44, P.CREAM, INK, 5, op=None))
    for i in range(3):
        on = i < n
        sv.add(S.heart(70 + i * 95, 54, 30, P.BERRY if on else P.GREY_OFF, INK, 4))
        if on:
            sv.add(circle(56 + i * 95, 42, 6, P.SNOW, op=0.6))
    return sv


def clock():
    sv = S.Svg(240, 110)
    sv.add(rect(6, 8, 228, 94, 44, P.CREAM, INK, 5))
    sv.add(circle(58, 55, 34, P.SNOW, INK, 5))
    sv.add(line(58, 55, 58, 34, INK, 5))
    sv.add(line(58, 55, 74, 62, INK, 5))
    sv.add(rect(46, 12, 24, 10, 4, P.BERRY, INK, 3))
    return sv


def info_panel():
    w, h = 500, 460
    sv = S.Svg(w, h)
    sv.add(rect(8, 16, w - 16, h - 20, 48, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 20, 48, P.PAPER, INK, 6))
    sv.add(circle(390, 104, 94, mix(P.MINT, P.SNOW, 0.55), INK, 5))
    # a clipboard on the left: what to do next
    sv.add(rect(40, 46, 150, 200, 24, P.WOOD_LIGHT, INK, 5))
    sv.add(rect(56, 72, 118, 160, 14, P.SNOW, INK, 4))
    sv.add(rect(86, 34, 58, 28, 10, P.SILVER, INK, 4))
    for i in range(4):
        sv.add(line(74, 104 + i * 32, 156, 104 + i * 32, P.INK_SOFT, 4))
    return sv


def title_banner():
    w, h = 900, 360
    sv = S.Svg(w, h)
    sv.add(rect(10, 22, w - 20, h - 30, 60, P.SHADOW, op=0.18))
    sv.add(path(rounded_poly([(0, 110), (60, 80), (60, 240), (0, 270), (30, 190)], 10), P.BERRY_DARK, INK, 5))
    sv.add(path(rounded_poly([(w, 110), (w - 60, 80), (w - 60, 240), (w, 270), (w - 30, 190)], 10), P.BERRY_DARK, INK, 5))
    sv.add(rect(40, 12, w - 80, h - 30, 60, P.CREAM, INK, 6))
    sv.add(rect(40, 12, w - 80, 150, 60, P.BERRY, INK, 6))
    sv.add(rect(46, 110, w - 92, 50, 0, P.BERRY))
    sv.add(line(40, 160, w - 40, 160, INK, 6))
    sv.add(i_scissors(110, 250, 50))
    sv.add(i_dryer(w - 110, 246, 50))
    return sv


def round_button(col, icon):
    sv = S.Svg(190, 190)
    sv.add(circle(95, 104, 82, mix(col, INK, 0.35), INK, 5))
    sv.add(circle(95, 92, 82, col, INK, 5))
    sv.add(ellipse(95, 46, 50, 18, P.SNOW, op=0.3))
    if icon:
        sv.add(icon(95, 94))
    return sv


def dye_button(col):
    def icon(cx, cy):
        return i_drop(cx, cy - 6, 44, col, 5)
    return round_button(mix(col, P.SNOW, 0.55), icon)


def wind():
    sv = S.Svg(300, 200)
    for i, (y, ln) in enumerate(((50, 220), (100, 260), (150, 200))):
        d = "M20,%d Q%d,%d %d,%d q30,-14 10,-34 q-20,-10 -26,12" % (y, ln / 2, y - 24, ln, y, )
        sv.add(path(d, "none", mix(P.SKY, P.SNOW, 0.2), 12, op=0.9))
        sv.add(path(d, "none", P.SNOW, 4, op=0.9))
    return sv


def dry_stage(n):
    """Sparkles and warm puffs around a head that has been dried n times."""
    sv = S.Svg(360, 240)
    spots = [(40, 150), (320, 150), (70, 50), (290, 50), (180, 20), (20, 80), (340, 90), (120, 210), (240, 210)]
    for i, (x, y) in enumerate(spots[: 3 * n]):
        if i % 3 == 2:
            sv.add(path(S.scallop(x, y, 16, 6, 7), P.SNOW, INK, 3, op=0.95))
        else:
            sv.add(path(rounded_poly(S.star_pts(x, y, 20, 8, 4), 3), P.BUTTER, INK, 3))
    return sv


def shower_head():
    sv = S.Svg(260, 320)
    sv.add(path("M200,10 Q230,140 150,170", "none", INK, 34))
    sv.add(path("M200,10 Q230,140 150,170", "none", P.SILVER, 22))
    sv.add(path(rounded_poly([(40, 150), (200, 150), (180, 230), (60, 230)], 24), P.SKY, INK, 6))
    for i in range(5):
        sv.add(circle(78 + i * 22, 214, 6, P.SNOW, INK, 2.5))
    return sv


def water():
    sv = S.Svg(260, 300)
    for i in range(6):
        x = 40 + i * 36
        sv.add(path("M%d,10 Q%d,150 %d,290" % (x, x - 10, x - 30), "none", mix(P.SKY, P.DENIM, 0.25), 10, op=0.8))
        sv.add(path("M%d,10 Q%d,150 %d,290" % (x, x - 10, x - 30), "none", P.SNOW, 3, op=0.7))
    return sv


def band():
    sv = S.Svg(300, 110)
    sv.add(path("M20,96 Q150,-30 280,96", "none", INK, 34))
    sv.add(path("M20,96 Q150,-30 280,96", "none", P.STRAWBERRY, 22))
    for x, y in ((90, 50), (150, 34), (210, 50)):
        sv.add(circle(x, y, 6, P.SNOW))
    sv.add(path(rounded_poly([(230, 40), (270, 10), (276, 58)], 8), P.STRAWBERRY, INK, 4))
    return sv


def foam():
    sv = S.Svg(360, 240)
    for x, y, r in ((80, 140, 50), (160, 100, 64), (250, 130, 54), (120, 190, 40), (220, 190, 42), (300, 180, 34),
                    (50, 190, 30)):
        sv.add(circle(x, y, r, P.SNOW, mix(P.SKY, INK, 0.25), 4))
        sv.add(circle(x - r * 0.35, y - r * 0.35, r * 0.18, mix(P.SKY, P.SNOW, 0.4)))
    return sv


def towel(pose):
    sv = S.Svg(380, 260)
    tilt = -8 if pose == 1 else 8
    body = rounded_poly([(-160, -40), (160, -40), (140, 100), (-140, 100)], 40)
    sv.add(g([path(body, P.MINT, INK, 6),
              line(-140, 60, 140, 60, P.SNOW, 10), line(-138, 80, 138, 80, P.SNOW, 6),
              path("M-100,-40 Q0,-120 100,-40", P.MINT, INK, 6),
              path("M-60,-50 Q0,-90 60,-50", "none", mix(P.MINT, INK, 0.3), 4)], tx=190, ty=130, rot=tilt))
    return sv


def _tiles(sv, w, y0, y1, col, line_col, size=120):
    sv.add(rect(0, y0, w, y1 - y0, 0, col))
    for x in range(size, w, size):
        sv.add(line(x, y0, x, y1, line_col, 3))
    for y in range(y0 + size, y1, size):
        sv.add(line(0, y, w, y, line_col, 3))


def salon_room():
    """The chair's room, 1080 x 1920: wallpaper, the mirror's frame, the chair and the floor."""
    w, h = 1080, 1920
    sv = S.Svg(w, h)
    wall = mix(P.PINK, P.SNOW, 0.55)
    sv.add(rect(0, 0, w, h, 0, wall))
    for x in range(60, w, 120):
        sv.add(line(x, 0, x, 1330, mix(P.PINK, P.SNOW, 0.3), 10))
    sv.add(rect(0, 1300, w, 40, 0, P.WOOD_LIGHT, INK, 5))
    _tiles(sv, w, 1340, h, mix(P.LAVENDER, P.SNOW, 0.5), mix(P.LAVENDER, INK, 0.15), 135)
    # the mirror's frame, left of the hint panel (its glass shows the dyed customer)
    sv.add(rect(62, 260, 476, 560, 120, P.GOLD, INK, 6))
    sv.add(rect(90, 288, 420, 504, 100, mix(P.SKY, P.SNOW, 0.55), INK, 5))
    sv.add(path("M140,380 L220,310 M140,450 L290,320", "none", P.SNOW, 12, op=0.6))
    # shelves with bottles on the right
    sv.add(rect(600, 880, 420, 26, 10, P.WOOD, INK, 5))
    for i, col in enumerate((P.PINK, P.MINT, P.LAVENDER, P.BUTTER, P.SKY)):
        x = 630 + i * 78
        sv.add(rect(x, 800, 50, 80, 14, col, INK, 4))
        sv.add(rect(x + 15, 782, 20, 22, 6, P.SILVER, INK, 3))
    # the chair: its back stands behind the customer, its seat and foot below
    sv.add(ellipse(540, 1700, 300, 40, P.SHADOW, op=0.16))
    sv.add(rect(380, 920, 320, 420, 80, P.BERRY, INK, 6))
    sv.add(rect(410, 950, 260, 360, 64, mix(P.BERRY, P.SNOW, 0.2)))
    sv.add(rect(330, 1290, 420, 110, 46, P.BERRY_DARK, INK, 6))
    sv.add(rect(510, 1400, 60, 230, 20, P.SILVER, INK, 5))
    sv.add(ellipse(540, 1650, 200, 44, P.SILVER, INK, 5))
    sv.add(rect(270, 1240, 90, 50, 22, P.BERRY_DARK, INK, 5))
    sv.add(rect(720, 1240, 90, 50, 22, P.BERRY_DARK, INK, 5))
    # the counter strip the buttons sit on
    sv.add(rect(20, 1540, 1040, 360, 60, mix(P.CREAM, P.SNOW, 0.3), INK, 6, op=0.92))
    return sv


def wash_room():
    """The washing station, 1080 x 1920: tiles, the basin behind the customer's head."""
    w, h = 1080, 1920
    sv = S.Svg(w, h)
    _tiles(sv, w, 0, 1340, mix(P.SKY, P.SNOW, 0.6), mix(P.SKY, P.SNOW, 0.2), 120)
    sv.add(rect(0, 1300, w, 40, 0, P.SILVER, INK, 5))
    _tiles(sv, w, 1340, h, mix(P.MINT, P.SNOW, 0.45), mix(P.MINT, INK, 0.15), 135)
    # the basin and its reclining chair
    sv.add(ellipse(540, 1700, 320, 40, P.SHADOW, op=0.16))
    sv.add(rect(330, 1250, 420, 140, 56, P.DENIM, INK, 6))
    sv.add(rect(500, 1390, 80, 240, 20, P.SILVER, INK, 5))
    sv.add(ellipse(540, 1650, 200, 44, P.SILVER, INK, 5))
    sv.add(path("M330,700 L750,700 Q740,900 540,920 Q340,900 330,700 Z", P.SNOW, INK, 6))
    sv.add(rect(300, 680, 480, 40, 18, P.SILVER, INK, 5))
    # a towel rail and a plant
    sv.add(rect(640, 300, 380, 20, 10, P.SILVER, INK, 4))
    for i, col in enumerate((P.MINT, P.PINK, P.BUTTER)):
        sv.add(rect(660 + i * 120, 318, 100, 150, 26, col, INK, 4))
    sv.add(rect(60, 1140, 120, 150, 30, P.WOOD, INK, 5))
    for a in (-40, 0, 40):
        sv.add(g([ellipse(0, -70, 26, 70, P.MATCHA, INK, 4)], tx=120, ty=1140, rot=a))
    sv.add(rect(20, 1540, 1040, 360, 60, mix(P.CREAM, P.SNOW, 0.3), INK, 6, op=0.92))
    return sv


def build():
    for f in FR.FRIENDS:
        t = f["type"]
        yield "img/salon/friend/m" + t, worker(f)
        for stage in range(4):
            yield "img/salon/friend/%s%d" % (t, stage), _customer(f, stage=stage)
        yield "img/salon/friend/l" + t, cape(f)
        for letter in DYES:
            yield "img/salon/friend/" + t + letter, _customer(f, dye=letter)
    for letter in "RBPYOGADWF":
        yield "img/salon/stuffs/S" + letter, bubble(order_icon(letter))
    yield "img/salon/stuffs/B", bubble(order_icon("B"))
    yield "img/salon/stuffs/D", bubble(order_icon("F"))
    yield "img/salon/stuffs/scissors", hint(i_scissors)
    yield "img/salon/stuffs/dryer", hint(i_dryer)
    yield "img/salon/stuffs/shower", hint(i_shower)
    yield "img/salon/stuffs/shampoo", hint(i_shampoo)
    yield "img/salon/stuffs/tower", hint(i_towel)
    for i in range(10):
        yield "img/salon/stuffs/%d" % i, progress(i)
    for i in range(4):
        yield "img/salon/stuffs/hit%d" % i, lives(i)
    yield "img/salon/clock", clock()
    yield "img/salon/info", info_panel()
    yield "img/salon/title", title_banner()
    yield "img/salon/room", salon_room()
    yield "img/salon/wash", wash_room()
    yield "img/salon/wind", wind()
    for n in (1, 2, 3):
        yield "img/salon/dry%d" % n, dry_stage(n)
    yield "img/salon/shower", shower_head()
    yield "img/salon/water", water()
    yield "img/salon/band", band()
    yield "img/salon/foam", foam()
    yield "img/salon/towel1", towel(1)
    yield "img/salon/towel2", towel(2)
    yield "img/salon/btn_scissors", round_button(P.BUTTER, lambda cx, cy: i_scissors(cx, cy, 56))
    yield "img/salon/btn_dryer", round_button(P.PINK, lambda cx, cy: i_dryer(cx, cy, 56))
    yield "img/salon/btn_red", dye_button(RED)
    yield "img/salon/btn_blue", dye_button(BLUE)
    yield "img/salon/btn_yellow", dye_button(YELLOW)
    yield "img/salon/btn_band", round_button(P.PINK, lambda cx, cy: i_band(cx, cy + 6, 62))
    yield "img/salon/btn_shower", round_button(P.SKY, lambda cx, cy: i_shower(cx, cy + 8, 56))
    yield "img/salon/btn_shampoo", round_button(P.LAVENDER, lambda cx, cy: i_shampoo(cx - 6, cy + 4, 56))
    yield "img/salon/btn_towel", round_button(P.MINT, lambda cx, cy: i_towel(cx, cy, 56))
