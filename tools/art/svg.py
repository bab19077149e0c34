"""Tiny SVG writer for the game's art: flat shapes only, numbers rounded so output is stable.

Only what the game's rasteriser draws is produced: paths, basic shapes, groups with transforms,
fill/stroke attributes and plain linear/radial gradients. No text, filters, masks, clips or <use>.
"""
import math

INK = "#5A3D2B"


def n(v):
    """A number as short, stable text (one decimal place at most)."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ("%.1f" % r).rstrip("0")


def _attrs(fill=None, stroke=None, sw=None, op=None, fop=None, extra=""):
    a = []
    if fill is not None:
        a.append('fill="%s"' % fill)
    if stroke is not None:
        a.append('stroke="%s"' % stroke)
    if sw is not None:
        a.append('stroke-width="%s"' % n(sw))
    if op is not None:
        a.append('opacity="%s"' % n(op) if op >= 0.1 else 'opacity="%s"' % round(op, 2))
    if fop is not None:
        a.append('fill-opacity="%s"' % round(fop, 2))
    if extra:
        a.append(extra)
    return " ".join(a)


def rect(x, y, w, h, rx=0, fill="none", stroke=None, sw=None, op=None, fop=None):
    r = ' rx="%s"' % n(rx) if rx else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
        n(x), n(y), n(w), n(h), r, _attrs(fill, stroke, sw, op, fop))


def circle(cx, cy, r, fill="none", stroke=None, sw=None, op=None, fop=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), _attrs(fill, stroke, sw, op, fop))


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, op=None, rot=0, fop=None):
    t = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ""
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (
        n(cx), n(cy), n(rx), n(ry), t, _attrs(fill, stroke, sw, op, fop))


def path(d, fill="none", stroke=None, sw=None, op=None, fop=None):
    return '<path d="%s" %s/>' % (d, _attrs(fill, stroke, sw, op, fop))


def line(x1, y1, x2, y2, stroke=INK, sw=4, op=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (n(x1), n(y1), n(x2), n(y2), _attrs(None, stroke, sw, op))


def polygon(pts, fill="none", stroke=None, sw=None, op=None):
    return '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in pts),
                                          _attrs(fill, stroke, sw, op))


def polyline(pts, stroke=INK, sw=4, op=None):
    return '<polyline points="%s" %s/>' % (" ".join("%s,%s" % (n(x), n(y)) for x, y in pts),
                                           _attrs("none", stroke, sw, op))


def g(children, tx=0, ty=0, s=1, rot=0, sx=None, op=None):
    t = []
    if tx or ty:
        t.append("translate(%s %s)" % (n(tx), n(ty)))
    if rot:
        t.append("rotate(%s)" % n(rot))
    if sx is not None:
        t.append("scale(%s %s)" % (round(sx, 4), round(s, 4)))
    elif s != 1:
        t.append("scale(%s)" % round(s, 4))
    attr = ' transform="%s"' % " ".join(t) if t else ""
    if op is not None:
        attr += ' opacity="%s"' % round(op, 2)
    body = "".join(children) if isinstance(children, (list, tuple)) else children
    return "<g%s>%s</g>" % (attr, body)


# ---- shape helpers -------------------------------------------------------------------------

def pt(x, y):
    return "%s,%s" % (n(x), n(y))


def rounded_poly(pts, r):
    """A closed path through pts with every corner rounded by about r."""
    m = len(pts)
    d = []
    for i in range(m):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % m]
        l1 = math.hypot(x1 - x0, y1 - y0) or 1
        l2 = math.hypot(x2 - x1, y2 - y1) or 1
        k1 = min(r, l1 / 2) / l1
        k2 = min(r, l2 / 2) / l2
        a = (x1 - (x1 - x0) * k1, y1 - (y1 - y0) * k1)
        b = (x1 + (x2 - x1) * k2, y1 + (y2 - y1) * k2)
        d.append(("M" if i == 0 else "L") + pt(*a))
        d.append("Q" + pt(x1, y1) + " " + pt(*b))
    return " ".join(d) + " Z"


def star_pts(cx, cy, r_out, r_in, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r_out, fill, stroke=INK, sw=4, rnd=None, ratio=0.5):
    pts = star_pts(cx, cy, r_out, r_out * ratio)
    return path(rounded_poly(pts, rnd if rnd is not None else r_out * 0.12), fill, stroke, sw)


def heart(cx, cy, s, fill, stroke=INK, sw=3):
    d = ("M%s C%s %s %s C%s %s %s Z" % (
        pt(cx, cy + s * 0.9),
        pt(cx - s * 1.3, cy + s * 0.1), pt(cx - s * 0.7, cy - s * 0.9), pt(cx, cy - s * 0.35),
        pt(cx + s * 0.7, cy - s * 0.9), pt(cx + s * 1.3, cy + s * 0.1), pt(cx, cy + s * 0.9)))
    return path(d, fill, stroke, sw)


def ellipse_cut(cx, cy, rx, ry, ycut):
    """The part of an ellipse above the line y = ycut, as a closed path."""
    dy = (ycut - cy) / ry
    if dy >= 1:
        return "M%s A%s %s 0 1 1 %s A%s %s 0 1 1 %s Z" % (
            pt(cx - rx, cy), n(rx), n(ry), pt(cx + rx, cy), n(rx), n(ry), pt(cx - rx, cy))
    dx = rx * math.sqrt(max(0.0, 1 - dy * dy))
    large = 1 if ycut > cy else 0
    return "M%s A%s %s 0 %d 1 %s Z" % (pt(cx - dx, ycut), n(rx), n(ry), large, pt(cx + dx, ycut))


def half_ellipse(cx, cy, rx, ry, side):
    """Left (side -1) or right (side 1) half of an ellipse."""
    sweep = 1 if side > 0 else 0
    return "M%s A%s %s 0 0 %d %s Z" % (pt(cx, cy - ry), n(rx), n(ry), sweep, pt(cx, cy + ry))


def blob_pts(cx, cy, r, bumps, depth, phase=0):
    """Points of a scalloped circle (wool, mane, cloud)."""
    d = []
    for i in range(bumps):
        a0 = 2 * math.pi * i / bumps + phase
        a1 = 2 * math.pi * (i + 1) / bumps + phase
        d.append((a0, a1))
    return d


def scallop(cx, cy, r, bumps, bump_r, phase=0.0):
    """A closed scalloped outline: arcs bulging outward between points on a circle."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + phase
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M" + pt(*pts[0])
    for i in range(bumps):
        p = pts[(i + 1) % bumps]
        d += " A%s %s 0 0 1 %s" % (n(bump_r), n(bump_r), pt(*p))
    return d + " Z"


def scallop_ellipse(cx, cy, rx, ry, bumps, bump_r, phase=0.0):
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + phase
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = "M" + pt(*pts[0])
    for i in range(bumps):
        p = pts[(i + 1) % bumps]
        d += " A%s %s 0 0 1 %s" % (n(bump_r), n(bump_r), pt(*p))
    return d + " Z"


class Svg:
    """One picture: a declared size in canvas pixels and its shapes, drawn in order."""

    def __init__(self, w, h):
        self.w, self.h = int(w), int(h)
        self.parts = []
        self.defs = []
        self._gid = 0

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.parts.append(it)
        return self

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over the shape's box; returns the fill value."""
        self._gid += 1
        gid = "g%d" % self._gid
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o), c) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, n(x1), n(y1), n(x2), n(y2), s))
        return "url(#%s)" % gid

    def rad(self, stops):
        self._gid += 1
        gid = "g%d" % self._gid
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (n(o), c) for o, c in stops)
        self.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (gid, s))
        return "url(#%s)" % gid

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        body = '<g stroke-linejoin="round" stroke-linecap="round">%s</g>' % "\n".join(self.parts)
        return head + "\n" + defs + body + "\n</svg>\n"
