"""Art of the screens around the cafe: the boot screen, the town map with its place buttons, the
options and manual cards, and the settings card.

The town map is drawn for MAP_SPOTS: the centres of the six clearings the place buttons sit on,
in canvas pixels with y going up from the bottom edge (the manifest carries them). The places are
drawn in local units around the middle of their front edge and shown on their buttons; the map itself
draws none, so each place is on it once.
"""
import math
import re
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P
from friends import mix

INK = P.INK
W, H = 1080, 1920

GRASS = mix(P.MATCHA, P.SNOW, 0.55)
GRASS_DARK = mix(P.MATCHA, P.SNOW, 0.3)
SAND = mix(P.WOOD_LIGHT, P.SNOW, 0.45)
SAND_DARK = mix(P.WOOD_LIGHT, INK, 0.08)
WATER = P.SKY
WATER_LIGHT = mix(P.SKY, P.SNOW, 0.55)
ROOF_BLUE = P.DENIM
ROOF_BLUE_LIGHT = mix(P.DENIM, P.SKY, 0.55)

# Clearing centres in canvas pixels from the top-left; MAP_SPOTS turns them y-up for the manifest.
_SPOTS_DOWN = {
    "lake": (575, 300),
    "tree": (505, 590),
    "villa": (575, 880),
    "parttime": (505, 1170),
    "shop": (575, 1460),
    "cafe": (505, 1750),
}
MAP_SPOTS = {k: [x, H - y] for k, (x, y) in _SPOTS_DOWN.items()}
SPOT_R = 134


_NUM_ATTR = re.compile(r'\b(d|x|y|cx|cy|r|rx|ry|width|height|x1|y1|x2|y2|points|stroke-width)="([^"]*)"')
_DEC = re.compile(r"-?\d+\.\d+")


class Scene(S.Svg):
    """A full-canvas picture: coordinates to whole pixels, which keeps a busy scene small."""

    lw = 6

    def text(self):
        def whole(m):
            return '%s="%s"' % (m.group(1), _DEC.sub(lambda k: S.n(round(float(k.group(0)))), m.group(2)))
        text = _NUM_ATTR.sub(whole, super().text())
        text = re.sub(r"(-?\d+,-?\d+) L\1 ", r"\1 ", text)   # rounded corners that meet need no line between
        # the outline colour and the common width are set once, on the outer group
        text = text.replace('<g stroke-linejoin="round"',
                            '<g stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (INK, self.lw), 1)

        def own(m):
            el = m.group(0)
            if el.startswith("<g") or el.startswith("<svg") or el.startswith("<stop") or "Gradient" in el[:16]:
                return el
            if ' stroke="' not in el:
                el = el.replace(" fill=", ' stroke="none" fill=', 1)
            el = el.replace(' stroke="%s"' % INK, "")
            return el.replace(' stroke-width="%d"' % self.lw, "")
        return re.sub(r"<\w+ [^>]*>", own, text)


# ---- small pieces shared by the pictures ---------------------------------------------------

def berry(cx, cy, r, lw=4, col=P.BERRY):
    return [circle(cx, cy, r, col, INK, lw),
            circle(cx - r * 0.35, cy - r * 0.3, r * 0.26, P.SNOW, op=0.6),
            circle(cx + r * 0.3, cy + r * 0.3, r * 0.1, P.PINK),
            circle(cx - r * 0.25, cy + r * 0.42, r * 0.1, P.PINK),
            path("M%s Q%s %s Q%s %s Z" % (S.pt(cx, cy - r * 0.9), S.pt(cx - r * 0.3, cy - r * 1.5),
                                          S.pt(cx - r * 0.85, cy - r * 1.4), S.pt(cx - r * 0.6, cy - r * 0.9),
                                          S.pt(cx, cy - r * 0.9)), P.MATCHA, INK, lw * 0.75),
            path("M%s Q%s %s Q%s %s Z" % (S.pt(cx, cy - r * 0.9), S.pt(cx + r * 0.3, cy - r * 1.55),
                                          S.pt(cx + r * 0.9, cy - r * 1.4), S.pt(cx + r * 0.6, cy - r * 0.85),
                                          S.pt(cx, cy - r * 0.9)), P.LEAF, INK, lw * 0.75)]


def cup(cx, cy, s, lw, col=P.CREAM, band=P.BERRY, plain=False):
    """A coffee cup on a saucer, s = half the cup's width; plain leaves out the band and the glint."""
    top = cy - s * 0.7
    body = "M%s L%s Q%s %s Q%s %s Z" % (S.pt(cx - s, top), S.pt(cx + s, top), S.pt(cx + s * 0.95, cy + s * 0.95),
                                         S.pt(cx, cy + s * 0.95), S.pt(cx - s * 0.95, cy + s * 0.95), S.pt(cx - s, top))
    out = [ellipse(cx, cy + s * 1.0, s * 1.45, s * 0.28, mix(col, INK, 0.1), INK, lw),
            path("M%s C%s %s %s" % (S.pt(cx + s * 0.9, top + s * 0.35), S.pt(cx + s * 1.75, top + s * 0.2),
                                    S.pt(cx + s * 1.6, cy + s * 0.75), S.pt(cx + s * 0.6, cy + s * 0.6)),
                 "none", INK, lw * 4.4),
            path("M%s C%s %s %s" % (S.pt(cx + s * 0.9, top + s * 0.35), S.pt(cx + s * 1.75, top + s * 0.2),
                                    S.pt(cx + s * 1.6, cy + s * 0.75), S.pt(cx + s * 0.6, cy + s * 0.6)),
                 "none", col, lw * 2.4),
            path(body, col, INK, lw)]
    if not plain:
        i = lw * 0.55   # the band stops inside the cup's outline
        out.append(path("M%s Q%s %s L%s Q%s %s Z" % (
            S.pt(cx - s * 0.99 + i, cy - s * 0.1), S.pt(cx, cy + s * 0.12), S.pt(cx + s * 0.99 - i, cy - s * 0.1),
            S.pt(cx + s * 0.97 - i, cy + s * 0.2), S.pt(cx, cy + s * 0.42), S.pt(cx - s * 0.97 + i, cy + s * 0.2)), band))
    out.append(ellipse(cx, top, s, s * 0.26, P.COFFEE, INK, lw))
    if not plain:
        out.append(rect(cx - s * 0.78, top + s * 0.3, s * 0.22, s * 0.8, s * 0.11, P.SNOW, op=0.5))
    return out


def tree_small(cx, by, r, lw=5, col=P.MATCHA, fruit=False):
    out = [ellipse(cx, by, r * 0.9, r * 0.22, P.SHADOW, op=0.14),
           rect(cx - r * 0.16, by - r * 1.1, r * 0.32, r * 1.1, r * 0.12, P.WOOD_DARK, INK, lw),
           path(S.scallop(cx, by - r * 1.45, r * 0.86, 7, r * 0.42, 0.3), col, INK, lw),
           ellipse(cx - r * 0.3, by - r * 1.75, r * 0.3, r * 0.18, P.SNOW, op=0.25, rot=-25)]
    if fruit:
        for dx, dy in ((-0.4, -1.3), (0.35, -1.55), (0.15, -1.05)):
            out.append(circle(cx + r * dx, by + r * dy, r * 0.13, P.BERRY, INK, lw * 0.6))
    return out


def _disc(cx, cy, r):
    return "M%s a%s %s 0 1 0 %s,0 a%s %s 0 1 0 %s,0 Z" % (S.pt(cx - r, cy), S.n(r), S.n(r), S.n(2 * r), S.n(r), S.n(r), S.n(-2 * r))


def _oval(cx, cy, rx, ry):
    return "M%s a%s %s 0 1 0 %s,0 a%s %s 0 1 0 %s,0 Z" % (S.pt(cx - rx, cy), S.n(rx), S.n(ry), S.n(2 * rx), S.n(rx), S.n(ry), S.n(-2 * rx))


def grove(trees, lw=5, col=P.MATCHA):
    """Several small trees, (x, ground y, size, fruit) each, drawn as one shape per layer; they must
    not overlap one another."""
    shade, trunk, crown, gloss, fruit = [], [], [], [], []
    for cx, by, r, ripe in trees:
        shade.append(_oval(cx, by, r * 0.9, r * 0.22))
        trunk.append("M%s v%s h%s v%s Z" % (S.pt(cx - r * 0.16, by), S.n(-r * 1.1), S.n(r * 0.32), S.n(r * 1.1)))
        crown.append(S.scallop(cx, by - r * 1.45, r * 0.86, 6, r * 0.48, 0.3))
        gloss.append(_oval(cx - r * 0.3, by - r * 1.75, r * 0.28, r * 0.16))
        if ripe:
            for dx, dy in ((-0.4, -1.3), (0.35, -1.55), (0.15, -1.05)):
                fruit.append(_disc(cx + r * dx, by + r * dy, r * 0.13))
    out = [path(" ".join(shade), P.SHADOW, op=0.14), path(" ".join(trunk), P.WOOD_DARK, INK, lw),
           path(" ".join(crown), col, INK, lw), path(" ".join(gloss), P.SNOW, op=0.25)]
    if fruit:
        out.append(path(" ".join(fruit), P.BERRY, INK, lw * 0.6))
    return out


def flowers(spots, r=11, lw=3):
    """Flowers, (x, y, colour) each: one shape per colour and one for the hearts."""
    by_col = {}
    for x, y, c in spots:
        by_col.setdefault(c, []).append(S.scallop(x, y, r * 0.95, 5, r * 0.62, -math.pi / 2))
    out = [path(" ".join(v), c, INK, lw) for c, v in by_col.items()]
    out.append(path(" ".join(_disc(x, y, r * 0.45) for x, y, _ in spots), P.BUTTER, INK, lw * 0.8))
    return out


def tufts(spots, col=GRASS_DARK):
    d = []
    for cx, cy, s in spots:
        d.append("M%s q%s m%s q%s m%s q%s" % (
            S.pt(cx - s, cy), S.pt(-s * 0.1, -s * 1.3) + " " + S.pt(s * 0.7, -s * 2), S.pt(s * 0.3, s * 2),
            S.pt(0, -s * 1.4) + " " + S.pt(s * 0.2, -s * 2.4), S.pt(s * 0.8, s * 2.4),
            S.pt(s * 0.1, -s * 1.3) + " " + S.pt(-s * 0.5, -s * 1.9)))
    return path(" ".join(d), "none", col, 5)


def bush(cx, cy, r, col=P.MATCHA, lw=4):
    return [ellipse(cx, cy + r * 0.55, r * 1.1, r * 0.3, P.SHADOW, op=0.12),
            path(S.scallop_ellipse(cx, cy, r, r * 0.7, 6, r * 0.45, 0.4), col, INK, lw)]


def flower(cx, cy, r, col, lw=3):
    return [path(S.scallop(cx, cy, r * 0.95, 5, r * 0.62, -math.pi / 2), col, INK, lw),
            circle(cx, cy, r * 0.45, P.BUTTER, INK, lw * 0.8)]


def planter(x, y, w, lw, cols=(P.BERRY, P.BERRY, P.BERRY)):
    """A window box: a green strip with a few round blooms."""
    out = [rect(x, y - 10, w, 20, 10, P.MATCHA, INK, lw * 0.7)]
    out.append(path(" ".join(_disc(x + w * (k + 0.5) / len(cols), y - 12, 8) for k in range(len(cols))),
                    cols[0], INK, lw * 0.5))
    return out


def tuft(cx, cy, s, col=GRASS_DARK):
    return path("M%s Q%s %s M%s Q%s %s M%s Q%s %s" % (
        S.pt(cx - s, cy), S.pt(cx - s * 1.1, cy - s * 1.3), S.pt(cx - s * 0.3, cy - s * 2),
        S.pt(cx, cy), S.pt(cx, cy - s * 1.4), S.pt(cx + s * 0.2, cy - s * 2.4),
        S.pt(cx + s, cy), S.pt(cx + s * 1.1, cy - s * 1.3), S.pt(cx + s * 0.5, cy - s * 1.9)), "none", col, s * 0.5)


def cloud(cx, cy, w, col=P.SNOW, lw=5, op=None):
    """A flat-bottomed cloud of three puffs, w wide, its base at cy."""
    pts = [(cx - w / 2, cy), (cx - w * 0.22, cy - w * 0.2), (cx + w * 0.12, cy - w * 0.3), (cx + w / 2, cy)]
    d = "M" + S.pt(*pts[0])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        r = math.hypot(x1 - x0, y1 - y0) * 0.54
        d += " A%s %s 0 0 1 %s" % (S.n(r), S.n(r), S.pt(x1, y1))
    return [path(d + " Z", col, INK, lw, op=op)]


# ---- the places, in local units: (0, 0) is the middle of the front edge --------------------

def _walls(w, h, col, lw, r=18):
    return [ellipse(0, 4, w * 0.62, 18, P.SHADOW, op=0.15),
            rect(-w / 2, -h, w, h, r, col, INK, lw)]


def _rr(x, y, w, h, r):
    """A rounded box as a path, so several can share one element."""
    r = min(r, w / 2, h / 2)
    return "M%s h%s a%s %s 0 0 1 %s,%s v%s a%s %s 0 0 1 %s,%s h%s a%s %s 0 0 1 %s,%s v%s a%s %s 0 0 1 %s,%s Z" % (
        S.pt(x + r, y), S.n(w - 2 * r), S.n(r), S.n(r), S.n(r), S.n(r), S.n(h - 2 * r), S.n(r), S.n(r), S.n(-r), S.n(r),
        S.n(2 * r - w), S.n(r), S.n(r), S.n(-r), S.n(-r), S.n(2 * r - h), S.n(r), S.n(r), S.n(r), S.n(-r))


def _windows(boxes, lw, frame=P.SNOW):
    """Windows, (x, y, w, h) each: sky glass with a glint, a bar down the middle, a sill."""
    glass = " ".join(_rr(x, y, w, h, min(w, h) * 0.3) for x, y, w, h in boxes)
    glint = " ".join("M%s L%s L%s Z" % (S.pt(x + w * 0.18, y + h * 0.8), S.pt(x + w * 0.55, y + h * 0.2),
                                        S.pt(x + w * 0.75, y + h * 0.2)) for x, y, w, h in boxes)
    bars = " ".join("M%s v%s" % (S.pt(x + w / 2, y + lw * 0.5), S.n(h - lw)) for x, y, w, h in boxes)
    sills = " ".join(_rr(x - w * 0.1, y + h - 2, w * 1.2, lw * 2.4, lw * 1.2) for x, y, w, h in boxes)
    return [path(glass, P.SKY, INK, lw), path(glint, P.SNOW, op=0.45), path(bars, "none", INK, lw * 0.7),
            path(sills, frame, INK, lw * 0.8)]


def _door(x, w, h, lw, col=P.WOOD, glass=True):
    out = [path("M%s L%s Q%s %s Q%s %s L%s Z" % (
        S.pt(x - w / 2, 0), S.pt(x - w / 2, -h + w / 2), S.pt(x - w / 2, -h), S.pt(x, -h),
        S.pt(x + w / 2, -h), S.pt(x + w / 2, -h + w / 2), S.pt(x + w / 2, 0)), col, INK, lw)]
    if glass:
        out.append(rect(x - w * 0.28, -h + w * 0.25, w * 0.56, h * 0.3, w * 0.2, P.SKY, INK, lw * 0.7))
    out.append(circle(x + w * 0.28, -h * 0.42, lw * 0.9, P.GOLD, INK, lw * 0.5))
    return out


def _awning(x0, x1, y, depth, a, b, lw, k=6):
    out = [rect(x0 - 6, y - 14, x1 - x0 + 12, 22, 10, mix(a, INK, 0.15), INK, lw)]
    step = (x1 - x0) / k
    flaps = ([], [])
    for i in range(k):
        x = x0 + i * step
        flaps[i % 2].append("M%s L%s L%s Q%s %s Z" % (S.pt(x, y + 8), S.pt(x + step, y + 8), S.pt(x + step, y + depth),
                                                      S.pt(x + step / 2, y + depth + step * 0.45), S.pt(x, y + depth)))
    return out + [path(" ".join(flaps[0]), a, INK, lw * 0.8), path(" ".join(flaps[1]), b, INK, lw * 0.8)]


def marked(kind, body):
    """A place's drawing, marked with the place it shows wherever it is put (the map's test counts the
    marks on the map screen, so a place drawn twice shows)."""
    return '<g data-place="%s">%s</g>' % (kind, "".join(body))


def place_cafe(lw=5):
    """The berry cafe: cream walls, the blue roof, a berry-and-white awning and a cup sign."""
    w, h = 360, 170
    out = _walls(w, h, P.CREAM, lw)
    out.append(rect(96, -h - 130, 40, 80, 10, mix(P.WOOD_LIGHT, INK, 0.1), INK, lw))
    out.append(path(rounded_poly([(-w / 2 - 28, -h + 6), (0, -h - 150), (w / 2 + 28, -h + 6)], 20), ROOF_BLUE, INK, lw))
    for k in (1, 2):
        t = k / 3.0
        out.append(path("M%s L%s" % (S.pt(-w / 2 - 28 + (w / 2 + 28) * t, -h + 6 - 150 * t),
                                     S.pt(w / 2 + 28 - (w / 2 + 28) * t, -h + 6 - 150 * t)), "none", ROOF_BLUE_LIGHT, lw * 1.2))
    out.append(rect(-w / 2 - 30, -h - 6, w + 60, 26, 12, mix(ROOF_BLUE, INK, 0.2), INK, lw))
    out += _awning(-w / 2 + 14, w / 2 - 14, -h + 30, 36, P.BERRY, P.SNOW, lw, 8)
    out += _windows([(-w / 2 + 30, -102, 92, 76), (w / 2 - 122, -102, 92, 76)], lw)
    out += _door(0, 76, 118, lw, P.WOOD)
    out.append(circle(0, -h - 62, 42, P.BUTTER, INK, lw))
    out += cup(-4, -h - 64, 20, lw * 0.7, plain=True)
    return [marked("cafe", out)]


def place_villa(lw=5):
    """The friends' villa: two floors, a peach front, a strawberry roof with a heart window."""
    w, h = 390, 230
    out = _walls(w, h, mix(P.PEACH, P.SNOW, 0.45), lw)
    out.append(path(rounded_poly([(-w / 2 - 26, -h + 6), (-60, -h - 120), (60, -h - 120), (w / 2 + 26, -h + 6)], 22),
                    P.STRAWBERRY, INK, lw))
    out.append(path(rounded_poly([(-70, -h + 4), (0, -h - 96), (70, -h + 4)], 14), mix(P.PEACH, P.SNOW, 0.45), INK, lw))
    out.append(circle(0, -h - 30, 26, P.SNOW, INK, lw * 0.8))
    out.append(S.heart(0, -h - 30, 14, P.BERRY, INK, lw * 0.6))
    out.append(rect(-w / 2 - 28, -h - 6, w + 56, 22, 11, mix(P.STRAWBERRY, INK, 0.2), INK, lw))
    out += _windows([(x, -h + 36, 70, 62) for x in (-w / 2 + 26, -w / 2 + 104, w / 2 - 174, w / 2 - 96)] +
                    [(x, -92, 82, 66) for x in (-w / 2 + 30, w / 2 - 112)], lw)
    for x in (-w / 2 + 30, w / 2 - 112):
        out += planter(x - 4, -20, 90, lw)
    out += _door(0, 80, 110, lw, P.BERRY_DARK)
    return [marked("villa", out)]


def place_parttime(lw=5):
    """The part-time job office: honey roof, a clock in the gable, a briefcase sign over the door."""
    w, h = 340, 190
    out = _walls(w, h, mix(P.BUTTER, P.SNOW, 0.5), lw)
    out.append(path(rounded_poly([(-w / 2 - 24, -h + 6), (-w / 2 + 30, -h - 96), (w / 2 - 30, -h - 96), (w / 2 + 24, -h + 6)], 18),
                    P.HONEY, INK, lw))
    out.append(rect(-w / 2 - 26, -h - 6, w + 52, 22, 11, mix(P.HONEY, INK, 0.2), INK, lw))
    out.append(circle(0, -h - 48, 36, P.SNOW, INK, lw))
    out.append(path("M0,%s L0,%s L%s,%s" % (S.n(-h - 72), S.n(-h - 48), S.n(18), S.n(-h - 40)), "none", INK, lw))
    out += _windows([(-w / 2 + 26, -140, 84, 70), (w / 2 - 110, -140, 84, 70)], lw)
    out.append(rect(-w / 2 + 20, -48, 96, 36, 12, mix(P.DENIM, P.SNOW, 0.35), INK, lw * 0.8))
    out.append(rect(w / 2 - 116, -48, 96, 36, 12, mix(P.DENIM, P.SNOW, 0.35), INK, lw * 0.8))
    out += _door(0, 78, 112, lw, P.DENIM)
    # the sign: a briefcase on a board
    out.append(rect(-54, -h + 6, 108, 56, 18, P.SNOW, INK, lw))
    out.append(path("M-14,%s L-14,%s Q-14,%s 0,%s Q14,%s 14,%s L14,%s" % (
        S.n(-h + 26), S.n(-h + 20), S.n(-h + 14), S.n(-h + 14), S.n(-h + 14), S.n(-h + 20), S.n(-h + 26)), "none", INK, lw * 0.8))
    out.append(rect(-28, -h + 24, 56, 30, 8, P.WOOD, INK, lw * 0.8))
    return [marked("parttime", out)]


def place_shop(lw=5):
    """The item shop: mint walls, a grape roof, a lavender awning and a gift in the window."""
    w, h = 340, 180
    out = _walls(w, h, mix(P.MINT, P.SNOW, 0.5), lw)
    out.append(path(rounded_poly([(-w / 2 - 22, -h + 6), (-w / 2 + 20, -h - 80), (w / 2 - 20, -h - 80), (w / 2 + 22, -h + 6)], 18),
                    P.GRAPE, INK, lw))
    out.append(rect(-w / 2 - 24, -h - 6, w + 48, 22, 11, mix(P.GRAPE, INK, 0.2), INK, lw))
    out.append(rect(-70, -h - 70, 140, 56, 20, P.SNOW, INK, lw))
    out += gift(0, -h - 42, 22, lw * 0.7)
    out += _awning(-w / 2 + 14, w / 2 - 14, -h + 28, 30, P.LAVENDER, P.SNOW, lw, 6)
    out.append(rect(-w / 2 + 22, -118, 150, 100, 16, P.SKY, INK, lw))
    out.append(path("M%s L%s L%s Z" % (S.pt(-w / 2 + 36, -30), S.pt(-w / 2 + 90, -112), S.pt(-w / 2 + 112, -112)), P.SNOW, op=0.4))
    out += gift(-w / 2 + 70, -48, 22, lw * 0.7, P.STRAWBERRY, P.BUTTER)
    out.append(rect(-w / 2 + 110, -60, 36, 40, 10, P.LAVENDER, INK, lw * 0.7))
    out.append(rect(-w / 2 + 20, -26, 154, 14, 7, P.SNOW, INK, lw * 0.8))
    out += _door(w / 2 - 80, 78, 116, lw, P.GRAPE)
    return [marked("shop", out)]


def gift(cx, cy, s, lw, box=P.BERRY, ribbon=P.GOLD):
    return [rect(cx - s, cy - s * 0.55, s * 2, s * 1.55, s * 0.3, box, INK, lw),
            rect(cx - s * 1.15, cy - s * 0.85, s * 2.3, s * 0.5, s * 0.2, mix(box, P.SNOW, 0.2), INK, lw),
            line(cx, cy - s * 0.85, cx, cy + s, ribbon, s * 0.36),
            path("M%s Q%s %s Q%s %s Z M%s Q%s %s Q%s %s Z" % (
                S.pt(cx, cy - s * 0.85), S.pt(cx - s * 0.9, cy - s * 1.7), S.pt(cx - s * 0.8, cy - s * 0.95),
                S.pt(cx - s * 0.5, cy - s * 0.85), S.pt(cx, cy - s * 0.85),
                S.pt(cx, cy - s * 0.85), S.pt(cx + s * 0.9, cy - s * 1.7), S.pt(cx + s * 0.8, cy - s * 0.95),
                S.pt(cx + s * 0.5, cy - s * 0.85), S.pt(cx, cy - s * 0.85)), ribbon, INK, lw * 0.8)]


def place_tree(lw=5):
    """The big berry tree: a wide round crown full of berries, a thick trunk with a swing."""
    out = [ellipse(0, 4, 200, 30, P.SHADOW, op=0.15),
           path("M-44,0 Q-30,-60 -34,-150 L34,-150 Q30,-60 44,0 Q0,10 -44,0 Z", P.WOOD_DARK, INK, lw),
           path("M-10,-40 Q-6,-80 -14,-110", "none", mix(P.WOOD_DARK, INK, 0.3), lw * 0.6),
           path(S.scallop_ellipse(0, -270, 200, 150, 11, 62, 0.2), P.LEAF, INK, lw),
           path(S.scallop_ellipse(-6, -286, 170, 124, 10, 52, 0.5), P.MATCHA, INK, lw * 0.7),
           ellipse(-70, -350, 60, 28, P.SNOW, op=0.22, rot=-20)]
    fruit = ((-120, -250), (-60, -330), (20, -370), (90, -310), (140, -230), (-20, -230), (60, -200),
             (-100, -180), (30, -290), (-150, -310))
    out.append(path(" ".join(_disc(x, y, 19) for x, y in fruit), P.BERRY, INK, lw * 0.7))
    out.append(path(" ".join(_disc(x - 7, y - 6, 5) for x, y in fruit), P.SNOW, op=0.6))
    out.append(line(-70, -170, -70, -60, INK, lw * 0.6))
    out.append(line(-20, -170, -20, -60, INK, lw * 0.6))
    out.append(rect(-84, -62, 78, 14, 7, P.WOOD, INK, lw * 0.7))
    return [marked("tree", out)]


# ---- the town map ----------------------------------------------------------------------------


def _lake_shape(cx, cy, rx, ry):
    pts = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        wob = 1 + 0.08 * math.sin(3 * a + 0.6) + 0.05 * math.cos(5 * a)
        pts.append((cx + rx * wob * math.cos(a), cy + ry * wob * math.sin(a)))
    return rounded_poly(pts, 60)


def map_lake():
    cx, cy = 215, 330
    out = [path(_lake_shape(cx, cy + 10, 250, 215), SAND, INK, 6),
           path(_lake_shape(cx, cy, 215, 180), WATER, INK, 6)]
    out.append(path(" ".join("M%s q%s,-12 %s,0 q%s,12 %s,0" % (S.pt(x - w / 2, y), S.n(w / 4), S.n(w / 2), S.n(w / 4), S.n(w / 2))
                             for x, y, w in ((150, 250, 70), (260, 300, 90), (170, 410, 60), (300, 420, 50))),
                    "none", WATER_LIGHT, 5))
    for x, y, r in ((80, 330, 26), (110, 420, 20), (330, 230, 22)):
        out.append(path("M%s A%s %s 0 1 1 %s L%s Z" % (S.pt(x + r, y), S.n(r), S.n(r), S.pt(x + r * 0.7, y - r * 0.7), S.pt(x, y)),
                        P.MATCHA, INK, 4))
    # the little pier, with a fishing float bobbing off it
    out.append(rect(330, 318, 140, 44, 12, P.WOOD_LIGHT, INK, 5))
    for x in (362, 396, 430):
        out.append(line(x, 322, x, 358, mix(P.WOOD_LIGHT, INK, 0.3), 3))
    out.append(circle(288, 380, 11, P.BERRY, INK, 4))
    out.append(path("M278,380 L298,380", "none", P.SNOW, 4))
    out.append(path("M288,392 q-12,6 -24,0 M288,392 q12,6 24,0", "none", WATER_LIGHT, 4))
    # a boat
    out.append(path("M100,188 L200,188 Q190,222 150,222 Q110,222 100,188 Z", P.BERRY, INK, 5))
    out.append(line(104, 196, 196, 196, P.SNOW, 4))
    # reeds
    reeds = ((20, 440), (36, 450), (392, 470), (408, 462))
    out.append(path(" ".join("M%s l2,-50" % S.pt(x, y) for x, y in reeds), "none", P.LEAF, 5))
    out.append(path(" ".join(_oval(x + 2, y - 52, 6, 14) for x, y in reeds), P.COCOA, INK, 3))
    return [marked("lake", out)]


def _road(runs, w):
    """Roads, each a list of points joined by soft bends: an outline and the sand on top."""
    d = []
    for pts in runs:
        d.append("M" + S.pt(*pts[0]))
        for i in range(1, len(pts)):
            x0, y0 = pts[i - 1]
            x1, y1 = pts[i]
            d.append("C%s %s %s" % (S.pt(x0, (y0 + y1) / 2), S.pt(x1, (y0 + y1) / 2), S.pt(x1, y1)))
    d = " ".join(d)
    return [path(d, "none", INK, w + 12), path(d, "none", SAND, w)]


def _clearings(spots):
    """The round clearings the place buttons stand on: plain sand with a paler ring."""
    return [path(" ".join(_oval(x, y + 12, SPOT_R + 4, SPOT_R * 0.96) for x, y in spots), P.SHADOW, op=0.12),
            path(" ".join(_disc(x, y, SPOT_R) for x, y in spots), SAND, INK, 6),
            path(" ".join(_disc(x, y, SPOT_R - 18) for x, y in spots), "none", mix(SAND, P.SNOW, 0.5), 6)]


def town_map():
    """The town around the road: the places themselves are the buttons on the clearings, so the map
    draws only the road, the clearings and the trees, flowers and benches between them."""
    sv = Scene(W, H)
    sv.add(rect(0, 0, W, H, 0, GRASS))
    patches = [(900, 160, 150, 70), (120, 700, 160, 80), (960, 1000, 130, 60), (130, 1250, 150, 70),
               (930, 1530, 140, 70), (140, 1800, 150, 60)]
    sv.add(path(" ".join(_oval(*p) for p in patches), GRASS_DARK, op=0.5))
    # the road: from the top edge down through every clearing to the cafe's
    spots = [_SPOTS_DOWN[k] for k in ("lake", "tree", "villa", "parttime", "shop", "cafe")]
    sv.add(_road([[(560, -20)] + spots], 64))
    sv.add(_clearings(spots))
    # scenery on both sides of the road, row by row
    sv.add(grove([(90, 250, 48, True), (250, 190, 40, False), (170, 420, 52, False),
                  (800, 230, 46, False), (930, 262, 54, True), (1020, 140, 40, True)]))
    sv.add(grove([(170, 570, 40, False), (60, 650, 46, False), (300, 620, 34, False),
                  (860, 560, 60, True), (1005, 690, 44, False)]))
    sv.add(grove([(110, 880, 50, True), (300, 940, 42, False),
                  (790, 920, 40, True), (960, 900, 46, True)]))
    sv.add(flowers([(190, 1000, P.PINK), (240, 1030, P.BERRY), (150, 1040, P.BUTTER)], 16))
    sv.add(grove([(820, 1230, 48, False), (990, 1290, 42, True)]))
    sv.add(bush(80, 1140, 50), bush(300, 1150, 40, mix(P.MATCHA, P.LEAF, 0.4)))
    sv.add(_bench(150, 1280))
    sv.add(flowers([(300, 1280, P.BERRY), (340, 1250, P.BUTTER), (250, 1725, P.PINK),
                    (310, 1745, P.BERRY), (370, 1720, P.BUTTER), (880, 1690, P.PINK), (930, 1715, P.BUTTER)], 16))
    sv.add(grove([(110, 1530, 50, False), (300, 1600, 40, True),
                  (840, 1490, 44, True), (990, 1470, 36, False)]))
    sv.add(bush(900, 1340, 42, mix(P.MATCHA, P.LEAF, 0.4)))
    sv.add(grove([(790, 1830, 50, True), (980, 1870, 46, False)]))
    sv.add(_signpost(180, 1800), bush(60, 1870, 44), bush(320, 1860, 40, mix(P.MATCHA, P.LEAF, 0.4)))
    sv.add(tufts([(680, 70, 10), (40, 520, 11), (1040, 1120, 10), (40, 960, 12), (700, 1400, 10), (660, 1640, 10)]))
    return sv


def _fence(x0, x1, y, lw):
    out = [rect(x0, y - 30, x1 - x0, 14, 7, P.WOOD_LIGHT, INK, lw * 0.8)]
    for x in range(int(x0) + 10, int(x1), 46):
        out.append(path(rounded_poly([(x, y), (x, y - 46), (x + 11, y - 58), (x + 22, y - 46), (x + 22, y)], 5),
                        P.WOOD_LIGHT, INK, lw * 0.8))
    return out


def _bench(x, y):
    return [ellipse(x, y + 8, 80, 12, P.SHADOW, op=0.12),
            rect(x - 70, y - 60, 140, 24, 10, P.WOOD, INK, 5),
            rect(x - 76, y - 30, 152, 22, 10, P.WOOD_LIGHT, INK, 5),
            rect(x - 60, y - 10, 14, 18, 5, P.WOOD_DARK, INK, 4),
            rect(x + 46, y - 10, 14, 18, 5, P.WOOD_DARK, INK, 4)]


def _signpost(x, y):
    return [ellipse(x, y + 6, 50, 10, P.SHADOW, op=0.14),
            rect(x - 9, y - 130, 18, 136, 8, P.WOOD_DARK, INK, 5),
            path(rounded_poly([(x - 70, y - 128), (x + 50, y - 128), (x + 78, y - 108), (x + 50, y - 88), (x - 70, y - 88)], 10),
                 P.WOOD_LIGHT, INK, 5),
            circle(x + 40, y - 108, 8, P.BERRY)]


# ---- place buttons (260 x 260) ------------------------------------------------------------

PLACE_COL = {"cafe": P.SKY, "villa": P.PEACH, "tree": P.MATCHA, "parttime": P.HONEY,
             "lake": mix(P.SKY, P.MINT, 0.5), "shop": P.LAVENDER}


def _frame(sv, col):
    sv.add(rect(8, 18, 244, 234, 62, mix(col, INK, 0.35), INK, 6))
    sv.add(rect(8, 8, 244, 230, 62, col, INK, 6))
    sv.add(rect(24, 24, 212, 198, 50, mix(col, P.SNOW, 0.55), mix(col, INK, 0.2), 4))
    sv.add(rect(40, 30, 180, 40, 20, P.SNOW, op=0.3))


def _icon_lake():
    out = [path(_lake_shape(0, 0, 82, 60), SAND, INK, 5 / 0.9),
           path(_lake_shape(0, -4, 70, 48), WATER, INK, 5 / 0.9)]
    out.append(path("M-44,-10 q11,-8 22,0 q11,8 22,0 M4,18 q11,-8 22,0 q11,8 22,0", "none", WATER_LIGHT, 5))
    out.append(circle(20, -14, 10, P.BERRY, INK, 4.5))
    out.append(line(12, -14, 28, -14, P.SNOW, 4))
    out.append(line(20, -24, 20, -36, INK, 4))
    out.append(path("M-52,18 A16 16 0 1 1 -40,28 L-40,18 Z", P.MATCHA, INK, 4.5))
    return [marked("lake", out)]


def place_button(kind):
    sv = S.Svg(260, 260)
    _frame(sv, PLACE_COL[kind])
    if kind == "lake":
        sv.add(g(_icon_lake(), 130, 126, s=1.15))
        return sv
    k, by = {"cafe": (0.47, 200), "villa": (0.44, 196), "tree": (0.38, 206), "parttime": (0.49, 196),
             "shop": (0.5, 192)}[kind]
    fn = {"cafe": place_cafe, "villa": place_villa, "tree": place_tree, "parttime": place_parttime,
          "shop": place_shop}[kind]
    sv.add(g(fn(4.5 / k), 130, by, s=k))
    return sv


def locked():
    """Over a place that has not opened: a light veil, so the place's own picture still shows which
    building of the town it is, and a padlock badge in its lower corner."""
    sv = S.Svg(260, 260)
    sv.add(rect(8, 8, 244, 230, 62, P.NIGHT, fop=0.3))
    sv.add(circle(196, 182, 50, P.CREAM, INK, 5))
    sv.add(path("M178,184 L178,168 Q178,148 196,148 Q214,148 214,168 L214,184", "none", INK, 16))
    sv.add(path("M178,184 L178,168 Q178,148 196,148 Q214,148 214,168 L214,184", "none", P.SILVER, 8))
    sv.add(rect(166, 178, 60, 46, 14, P.GOLD, INK, 5))
    sv.add(circle(196, 196, 7, INK), rect(193, 196, 6, 16, 3, INK))
    return sv


def name_plate():
    """The wooden sign under a place of the map, its name written over it."""
    sv = S.Svg(260, 70)
    sv.add(rect(6, 12, 248, 54, 26, P.SHADOW, op=0.16))
    sv.add(rect(6, 6, 248, 54, 26, P.PAPER, INK, 5))
    return sv


# ---- cards -----------------------------------------------------------------------------------

def card(w, h, col, head, well=True, band=110):
    sv = S.Svg(w, h)
    sv.add(rect(8, 18, w - 16, h - 22, 52, P.SHADOW, op=0.18))
    sv.add(rect(8, 8, w - 16, h - 22, 52, col, INK, 6))
    sv.add(path("M8,%d L8,60 A52 52 0 0 1 60,8 L%d,8 A52 52 0 0 1 %d,60 L%d,%d Z" % (
        band + 6, w - 60, w - 8, w - 8, band + 6), head, INK, 6))
    sv.add(rect(44, 22, w - 88, 24, 12, P.SNOW, op=0.28))
    if well:
        sv.add(rect(36, band + 30, w - 72, h - band - 86, 34, mix(col, P.SNOW, 0.5), mix(col, INK, 0.15), 4))
    return sv


def panel_options():
    """The pause card, drawn at the size it is shown (900 x 700) so its title fits the header band."""
    sv = card(900, 700, P.CREAM, ROOF_BLUE)
    for x in (60, 840):
        sv.add(berry(x, 66, 20, 4))
    return sv


def manual_page():
    sv = card(960, 1500, P.PAPER, P.HONEY, well=False)
    sv.add(rect(40, 148, 880, 1268, 34, P.SNOW, mix(P.PAPER, INK, 0.15), 4))
    sv.add(rect(62, 170, 836, 1224, 22, "none", mix(P.HONEY, P.SNOW, 0.7), 3))
    # the turned-up corner
    sv.add(path("M930,1400 L930,1478 Q930,1484 924,1484 L850,1484 Z", mix(P.PAPER, INK, 0.12), INK, 5))
    for x in (150, 810):
        sv.add(circle(x, 64, 18, P.CREAM, INK, 5), circle(x, 64, 7, mix(P.HONEY, INK, 0.4)))
    return sv


def round_close():
    sv = S.Svg(120, 120)
    sv.add(circle(60, 66, 52, mix(P.BERRY, INK, 0.35), INK, 5))
    sv.add(circle(60, 58, 52, P.BERRY, INK, 5))
    sv.add(ellipse(60, 30, 32, 12, P.SNOW, op=0.3))
    sv.add(path("M40,38 L80,78 M80,38 L40,78", "none", INK, 20))
    sv.add(path("M40,38 L80,78 M80,38 L40,78", "none", P.SNOW, 12))
    return sv


# ---- settings --------------------------------------------------------------------------------

def note(cx, cy, s, col, lw):
    return [path("M%s L%s L%s L%s" % (S.pt(cx - s * 0.45, cy + s * 0.6), S.pt(cx - s * 0.45, cy - s * 0.75),
                                     S.pt(cx + s * 0.75, cy - s * 1.0), S.pt(cx + s * 0.75, cy + s * 0.4)), "none", INK, lw * 3.4),
            path("M%s L%s L%s L%s" % (S.pt(cx - s * 0.45, cy + s * 0.6), S.pt(cx - s * 0.45, cy - s * 0.75),
                                     S.pt(cx + s * 0.75, cy - s * 1.0), S.pt(cx + s * 0.75, cy + s * 0.4)), "none", col, lw * 1.6),
            ellipse(cx - s * 0.72, cy + s * 0.66, s * 0.34, s * 0.26, col, INK, lw, rot=-20),
            ellipse(cx + s * 0.48, cy + s * 0.46, s * 0.34, s * 0.26, col, INK, lw, rot=-20)]


def music(on):
    sv = S.Svg(200, 200)
    col = P.MATCHA if on else P.GREY_OFF
    sv.add(circle(100, 108, 88, mix(col, INK, 0.35), INK, 5))
    sv.add(circle(100, 98, 88, col, INK, 5))
    sv.add(ellipse(100, 44, 54, 18, P.SNOW, op=0.3))
    sv.add(note(92, 100, 46, P.SNOW if on else mix(P.SNOW, P.GREY_OFF, 0.3), 5))
    if on:
        sv.add(path("M146,70 q14,26 0,52 M162,56 q24,40 0,80", "none", P.SNOW, 7))
    else:
        sv.add(line(48, 150, 152, 46, INK, 22), line(48, 150, 152, 46, P.BERRY, 12))
    return sv


def lang(col):
    sv = S.Svg(320, 140)
    sv.add(rect(6, 14, 308, 120, 60, mix(col, INK, 0.3), INK, 5))
    sv.add(rect(6, 6, 308, 120, 60, col, INK, 5))
    sv.add(rect(40, 16, 240, 30, 15, P.SNOW, op=0.3))
    return sv


def selected(w=320, h=140):
    """The gold ring round the setting chosen: a pill, or a circle round a round picture."""
    sv = S.Svg(w, h)
    r = min(w, h) / 2 - 7
    sv.add(rect(7, 7, w - 14, h - 14, r, "none", INK, 14))
    sv.add(rect(7, 7, w - 14, h - 14, r, "none", P.GOLD, 8))
    for x, y in ((30, 20), (w - 30, h - 20)):
        sv.add(S.star(x, y, 14, P.GOLD, INK, 3))
    return sv


# ---- boot screen -----------------------------------------------------------------------------

def _hills(y, tops, col, lw=6, valley=0):
    """A line of rounded hills: tops are (x, height) pairs, from left to right; the dips between
    them stay valley above the foot."""
    d = "M-40,%s" % S.n(y - valley)
    x0 = -40
    for i, (x, ht) in enumerate(tops):
        x1 = (x + tops[i + 1][0]) / 2 if i + 1 < len(tops) else 1120
        d += " C%s %s %s" % (S.pt(x0 + (x - x0) * 0.45, y - ht), S.pt(x1 - (x1 - x) * 0.45, y - ht), S.pt(x1, y - valley))
        x0 = x1
    return path(d + " L1120,1300 L-40,1300 Z", col, INK, lw)


def boot_background():
    sv = Scene(W, H)
    bands = [(0, "#CBE8F4"), (260, "#D5ECF3"), (450, "#E0F0F0"), (600, "#EDF1E6"), (700, "#F8EEDA"),
             (780, "#FCE9CF"), (850, "#FDE3C4")]
    for y, col in bands:
        sv.add(rect(0, y, W, H - y, 0, col))
    # morning sun over the far hills, its light in soft rings
    for r, op in ((260, 0.16), (190, 0.22)):
        sv.add(circle(780, 880, r, P.SNOW, op=op))
    sv.add(circle(780, 880, 112, P.BUTTER, INK, 6))
    sv.add(circle(780, 880, 82, mix(P.BUTTER, P.SNOW, 0.45)))
    sv.add(cloud(170, 330, 230), cloud(940, 220, 190), cloud(960, 660, 150), cloud(110, 760, 160, mix(P.SNOW, P.PEACH, 0.2)))
    sv.add(path("M300,560 q14,-14 28,0 q14,-14 28,0 M372,600 q10,-10 20,0 q10,-10 20,0", "none", P.INK_SOFT, 5))
    # far hills, then the lake
    sv.add(_hills(1010, [(60, 170), (330, 120), (640, 190), (960, 140)], mix(P.MINT, P.SKY, 0.35)))
    sv.add(_hills(1012, [(180, 80), (520, 100), (880, 70)], mix(P.MATCHA, P.MINT, 0.5), valley=26))
    sv.add(grove([(240, 960, 20, False), (276, 966, 16, False), (600, 938, 22, False), (960, 968, 18, False)], 4,
                 mix(P.MATCHA, P.LEAF, 0.3)))
    sv.add(rect(-10, 1010, W + 20, 260, 0, mix(P.SKY, P.SNOW, 0.25), INK, 6))
    sv.add(path("M690,1030 L890,1030 M720,1062 L860,1062 M745,1094 L835,1094", "none", P.SNOW, 8, op=0.8))
    sv.add(path("M60,1060 q40,-14 80,0 M300,1120 q40,-14 80,0 M140,1190 q40,-14 80,0 M540,1200 q40,-14 80,0 "
                "M940,1150 q40,-14 80,0", "none", P.SNOW, 5, op=0.8))
    sv.add(path("M600,1060 L680,1060 Q670,1082 640,1082 Q610,1082 600,1060 Z", P.BERRY, INK, 4))
    sv.add(line(640, 1060, 640, 1024, INK, 4))
    sv.add(path("M642,1026 L664,1054 L642,1054 Z", P.SNOW, INK, 3))
    # the near shore: grass rising to the village
    sv.add(path("M-20,1250 Q260,1200 540,1230 Q820,1260 1100,1210 L1100,2000 L-20,2000 Z", GRASS, INK, 6))
    sv.add(path("M-20,1560 Q300,1500 620,1540 Q880,1570 1100,1530 L1100,2000 L-20,2000 Z", mix(GRASS, P.BUTTER, 0.2)))
    # the village along the shore; the cafe with the blue roof at its end
    for x, y, wall, roof, k in ((95, 1330, mix(P.PEACH, P.SNOW, 0.5), P.STRAWBERRY, 0.42),
                                (270, 1310, mix(P.BUTTER, P.SNOW, 0.5), P.HONEY, 0.4),
                                (450, 1330, mix(P.MINT, P.SNOW, 0.5), P.GRAPE, 0.38)):
        sv.add(g(_cottage(wall, roof, 6 / k), x, y, s=k))
    sv.add(tree_small(360, 1340, 44, 6), tree_small(570, 1350, 36, 6, fruit=True))
    sv.add(g(place_cafe(6 / 0.75), 800, 1410, s=0.75))
    sv.add(tree_small(1020, 1420, 50, 6, fruit=True))
    # the path from the foreground to the cafe door
    sv.add(path("M420,1930 C420,1700 700,1640 720,1560 C735,1500 790,1470 800,1420", "none", INK, 96))
    sv.add(path("M420,1930 C420,1700 700,1640 720,1560 C735,1500 790,1470 800,1420", "none", SAND, 84))
    sv.add(_fence(120, 400, 1470, 5))
    # foreground: bushes, berries and flowers kept to the sides
    sv.add(bush(80, 1600, 80, P.MATCHA, 6), bush(1010, 1660, 90, P.MATCHA, 6))
    for x, y in ((60, 1570), (110, 1590), (980, 1640), (1040, 1620), (1000, 1680)):
        sv.add(circle(x, y, 12, P.BERRY, INK, 4))
    for x, y, c in ((200, 1520, P.PINK), (250, 1560, P.BERRY), (120, 1500, P.BUTTER), (900, 1560, P.LAVENDER),
                    (950, 1520, P.PINK), (860, 1610, P.BUTTER), (60, 1740, P.PINK), (1020, 1800, P.BERRY)):
        sv.add(flower(x, y, 12, c, 3.5))
    for x, y in ((320, 1470), (600, 1500), (880, 1480), (150, 1680), (930, 1760), (260, 1850), (820, 1870)):
        sv.add(tuft(x, y, 10))
    return sv


def _cottage(wall, roof, lw):
    w, h = 260, 170
    out = _walls(w, h, wall, lw)
    out.append(path(rounded_poly([(-w / 2 - 24, -h + 6), (0, -h - 120), (w / 2 + 24, -h + 6)], 18), roof, INK, lw))
    out.append(rect(-w / 2 - 26, -h - 6, w + 52, 22, 11, mix(roof, INK, 0.2), INK, lw))
    out += _windows([(-w / 2 + 26, -120, 70, 62), (w / 2 - 96, -120, 70, 62)], lw)
    out += _door(0, 64, 100, lw, P.WOOD)
    return out


def emblem():
    sv = S.Svg(600, 600)
    sv.add(ellipse(300, 560, 200, 22, P.SHADOW, op=0.15))
    sv.add(path(S.scallop(300, 290, 240, 18, 48, 0.0), P.BERRY, INK, 7))
    sv.add(circle(300, 290, 212, P.CREAM, INK, 6))
    sv.add(circle(300, 290, 188, "none", mix(P.BERRY, P.SNOW, 0.6), 6))
    sv.add(path("M262,176 q-22,-30 0,-60 M312,170 q-22,-30 0,-60", "none", P.INK_SOFT, 8))
    sv.add(cup(272, 300, 108, 7))
    sv.add(S.heart(260, 306, 24, P.SNOW, INK, 4))
    sv.add(berry(440, 425, 58, 7))
    sv.add(berry(160, 420, 32, 5))
    return sv


def loading():
    sv = S.Svg(400, 120)
    for k in range(3):
        x = 80 + k * 120
        sv.add(ellipse(x, 106, 34, 7, P.SHADOW, op=0.14))
        sv.add(berry(x, 68, 34, 5))
    return sv


def touch():
    sv = S.Svg(700, 140)
    sv.add(rect(10, 20, 680, 112, 56, P.SHADOW, op=0.16))
    sv.add(rect(10, 10, 680, 112, 56, P.CREAM, INK, 6))
    sv.add(rect(22, 22, 656, 88, 44, "none", mix(P.BERRY, P.SNOW, 0.55), 5))
    sv.add(rect(80, 26, 540, 22, 11, P.SNOW, op=0.6))
    sv.add(berry(64, 72, 20, 4), berry(636, 72, 20, 4))
    return sv


def credit():
    """The paper strip the font credit is printed on, so the words never sit on the road or the grass."""
    sv = S.Svg(900, 80)
    sv.add(rect(6, 10, 888, 64, 30, P.SHADOW, op=0.14))
    sv.add(rect(6, 6, 888, 64, 30, P.PAPER, INK, 4))
    return sv


def englogo():
    sv = S.Svg(700, 220)
    dark = P.BERRY_DARK
    for side in (-1, 1):
        x0 = 350 + side * 350
        ends = [(350 + side * 250, 70), (x0 - side * 6, 70), (x0 - side * 56, 130), (x0 - side * 6, 190),
                (350 + side * 250, 190)]
        sv.add(path(rounded_poly(ends, 10), dark, INK, 6))
        sv.add(path(rounded_poly([(350 + side * 250, 150), (350 + side * 300, 190), (350 + side * 250, 190)], 6),
                    mix(dark, INK, 0.35), INK, 5))
    sv.add(path("M100,40 Q350,10 600,40 L600,150 Q350,120 100,150 Z", P.BERRY, INK, 6))
    sv.add(path("M124,54 Q350,28 576,54", "none", P.SNOW, 10, op=0.3))
    sv.add(path("M118,140 Q350,112 582,140", "none", mix(P.BERRY, P.SNOW, 0.5), 4))
    return sv



# ---- the item shop ---------------------------------------------------------------------------

def _shelf(y, x0, x1, lw):
    return [rect(x0, y, x1 - x0, 26, 10, P.WOOD, INK, lw), rect(x0 + 10, y + 26, x1 - x0 - 20, 12, 6, P.WOOD_DARK, op=0.5)]


def _jar(cx, by, col, lw):
    return [rect(cx - 34, by - 86, 68, 86, 18, mix(col, P.SNOW, 0.35), INK, lw),
            rect(cx - 40, by - 104, 80, 24, 10, col, INK, lw),
            rect(cx - 20, by - 60, 40, 30, 10, P.SNOW, op=0.5)]


def shop_background():
    """The item shop's room: mint walls with lavender stripes, shelves of gifts and jars, a grape counter."""
    sv = S.Svg(W, H)
    wall = mix(P.MINT, P.SNOW, 0.6)
    sv.add(rect(0, 0, W, H, 0, wall))
    for x in range(0, W, 120):
        sv.add(rect(x, 0, 60, 1180, 0, mix(P.LAVENDER, P.SNOW, 0.7), op=0.55))
    sv.add(rect(0, 1180, W, 24, 0, P.WOOD, INK, 5))
    sv.add(rect(0, 1204, W, H - 1204, 0, mix(P.WOOD_LIGHT, P.SNOW, 0.35)))
    for y in range(1290, H, 130):
        sv.add(line(0, y, W, y, mix(P.WOOD_LIGHT, INK, 0.15), 3))
    lw = 5
    cols = [P.STRAWBERRY, P.BUTTER, P.SKY, P.LAVENDER, P.PEACH, P.MATCHA]
    for row, y in enumerate((330, 560)):
        for k in _shelf(y, 40, W - 40, lw):
            sv.add(k)
        for i, x in enumerate(range(130, W - 60, 180)):
            col = cols[(i + row * 2) % len(cols)]
            parts = gift(x, y - 44, 30, lw * 0.8, col, P.GOLD if i % 2 else P.SNOW) if (i + row) % 2 == 0 else _jar(x, y, col, lw)
            for k in parts:
                sv.add(k)
    # the counter the box stands on
    sv.add(ellipse(540, 1600, 470, 40, P.SHADOW, op=0.14))
    sv.add(rect(70, 1290, 940, 300, 40, P.GRAPE, INK, 6))
    sv.add(rect(70, 1250, 940, 70, 30, mix(P.GRAPE, P.SNOW, 0.35), INK, 6))
    sv.add(rect(110, 1262, 860, 18, 9, P.SNOW, op=0.3))
    for x in (140, 400, 660):
        sv.add(rect(x, 1360, 240, 170, 30, mix(P.GRAPE, INK, 0.15), INK, 4))
    return sv


def random_box():
    """The random box (360 x 360): a big gift with a question mark cut from its lid's ribbon."""
    sv = S.Svg(360, 360)
    sv.add(ellipse(180, 338, 140, 16, P.SHADOW, op=0.16))
    for k in gift(180, 190, 120, 6, P.BERRY, P.GOLD):
        sv.add(k)
    sv.add(circle(180, 222, 52, P.SNOW, INK, 5))
    sv.add(path("M160,206 Q160,182 182,182 Q204,182 204,202 Q204,216 184,222 L184,234", "none", P.BERRY, 12))
    sv.add(circle(184, 252, 7, P.BERRY))
    for x, y in ((40, 60), (320, 90), (300, 30)):
        sv.add(S.star(x, y, 16, P.GOLD, INK, 3))
    return sv


def prize_glow():
    """The light behind a prize (360 x 360): rays and a soft disc."""
    sv = S.Svg(360, 360)
    for i in range(12):
        a = math.pi * 2 * i / 12
        b = a + 0.16
        sv.add(path("M180,180 L%s L%s Z" % (S.pt(180 + 170 * math.cos(a), 180 + 170 * math.sin(a)),
                                            S.pt(180 + 170 * math.cos(b), 180 + 170 * math.sin(b))), P.BUTTER, op=0.7))
    sv.add(circle(180, 180, 120, mix(P.BUTTER, P.SNOW, 0.5), mix(P.HONEY, INK, 0.2), 5))
    return sv

def build():
    yield "img/boot/background", boot_background()
    yield "img/boot/emblem", emblem()
    yield "img/boot/loading", loading()
    yield "img/boot/touch", touch()
    yield "img/boot/credit", credit()
    yield "img/boot/englogo", englogo()
    mp = town_map()
    mp.meta = {"spots": MAP_SPOTS}
    yield "img/town/map", mp
    for kind in ("cafe", "villa", "tree", "parttime", "lake", "shop"):
        yield "img/town/" + kind, place_button(kind)
    yield "img/town/locked", locked()
    yield "img/town/name_plate", name_plate()
    yield "img/town/panel_options", panel_options()
    yield "img/town/manual_page", manual_page()
    yield "img/town/btn_close", round_close()
    yield "img/shop/background", shop_background()
    yield "img/shop/box", random_box()
    yield "img/shop/glow", prize_glow()
    sp = card(900, 1000, P.CREAM, P.BERRY)
    yield "img/settings/panel", sp
    yield "img/settings/music_on", music(True)
    yield "img/settings/music_off", music(False)
    yield "img/settings/lang_ko", lang(P.STRAWBERRY)
    yield "img/settings/lang_en", lang(P.SKY)
    yield "img/settings/selected", selected()
    # round the music's on and off pictures, which are round
    yield "img/settings/selected_round", selected(196, 196)
