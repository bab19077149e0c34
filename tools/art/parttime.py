"""Pictures of the part-time screens: the end panel's note and the result board's item plates."""
import palette as P
import svg as S
from svg import circle, path, rect

INK = P.INK


def mix(a, b, t):
    a, b = a.lstrip("#"), b.lstrip("#")
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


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


def build():
    yield "img/parttime/memo", memo(1000, 260)
    yield "img/parttime/plate", plate(220)
