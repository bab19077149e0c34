"""The friend rig: thirty friends from one table of parameters, drawn in every size the game needs.

A friend is drawn in head units: the head is an ellipse 200 x 176 centred on (0, 0); ears may reach
y = -170, the standing body reaches y = 340. Each picture places that rig with its own scale.
"""
import svg as S
from svg import ellipse, circle, path, rect, line, g, rounded_poly, polygon
import palette as P

# species shape: head (width, height factor), ears, snout, marks, tail, accessory (kind, colour),
# eyes. Colours: body fur, light (muzzle, belly), inner (ears), dark (markings), limbs (arms, legs).
FRIENDS = [
    dict(type="Bear", body="#B07A4F", light="#EBCB9F", inner="#E8A98A", dark="#7B5038",
         ears="round", snout="wide", marks=[], tail="pom", acc=("scarf", P.BERRY), eyes="dot", belly=True),
    dict(type="Cat", body="#F2A65A", light="#FFEBD0", inner="#F6A9A0", dark="#C9702E",
         ears="pointed", snout="small", marks=["tabby", "whiskers"], tail="long", acc=("bell", P.SKY),
         eyes="big", nose=P.PINK, belly=True),
    dict(type="Cat2", body="#4D4456", light="#6E6479", inner="#F59AB5", dark="#2F2835",
         ears="pointed", snout=None, marks=["whiskers"], tail="long", acc=("bow", "#F58FB0"),
         eyes="bright", nose=P.PINK, belly=False),
    dict(type="Cat3", body="#A7AAB9", light=P.SNOW, inner="#F3B5BE", dark="#7D8092",
         ears="pointed", snout=None, marks=["whiteface", "whiskers"], tail="long", acc=("glasses", P.INK),
         eyes="dot", nose=P.PINK, belly=True),
    dict(type="Cat4", body="#F6E7CF", light="#FFF8EC", inner="#7A5542", dark="#7A5542",
         ears="pointed", snout=None, marks=["points", "whiskers"], tail="long", acc=("flower", P.SKY),
         eyes="blue", nose="#7A5542", belly=False, limbs="#7A5542"),
    dict(type="Deer", body="#C98A55", light="#F6DDBB", inner="#F3C5A8", dark="#9A6240",
         ears="side", extra="antlers", snout="small", marks=["fawndots"], tail="short", acc=("scarf", P.MATCHA),
         eyes="big", belly=True, dots=True),
    dict(type="Desertfox", body="#F0CF9A", light="#FFF4E2", inner="#F7B7A0", dark="#C99A62",
         ears="huge", snout=None, marks=["lowerwhite"], tail="bushy", acc=("bandana", P.SKY),
         eyes="big", belly=True),
    dict(type="Dog", body="#FFF7EC", light=P.SNOW, inner="#EAD3BA", dark="#EAD3BA",
         ears="floppy", ear="#EAD3BA", snout="long", marks=[], tail="wag", acc=("bow", P.BERRY),
         eyes="big", belly=False, tuft=True),
    dict(type="Dog2", body="#D8934F", light=P.SNOW, inner="#8A5A3A", dark="#8A5A3A",
         ears="floppy", ear="#8A5A3A", snout="long", marks=["blaze"], tail="wag", acc=("collar", P.SKY),
         eyes="dot", belly=True),
    dict(type="Dog3", body="#E8954B", light="#FFF1DE", inner="#FFF1DE", dark="#C46F2A",
         ears="pointed", snout=None, marks=["lowerwhite", "brows"], tail="curl", acc=("scarf", P.DENIM),
         eyes="dot", belly=True),
    dict(type="Dog4", body=P.SNOW, light=P.SNOW, inner="#3F3A44", dark="#3F3A44",
         ears="floppy", ear="#3F3A44", snout="long", marks=["spots"], tail="wag", acc=("collar", P.BERRY),
         eyes="dot", belly=False, spots=True),
    dict(type="Dog5", body="#E7C48F", light="#F3DDB4", inner="#5B4636", dark="#5B4636",
         ears="fold", ear="#5B4636", snout="pug", marks=["wrinkle"], tail="curl", acc=("cap", P.HONEY),
         eyes="bright", belly=True, headw=1.06),
    dict(type="Dog6", body="#F3B58A", light="#FBD6BA", inner="#E9A275", dark="#E9A275",
         ears="fluffy", ear="#EDA77B", snout="long", marks=[], tail="pomtail", acc=("ribbon", P.LAVENDER),
         eyes="dot", belly=False, topknot=True),
    dict(type="Fox", body="#E8713A", light="#FFF4E6", inner="#5A3D2B", dark="#5A3D2B",
         ears="tall", snout=None, marks=["lowerwhite"], tail="bushy", acc=("scarf", "#4BB3A6"),
         eyes="sly", belly=True, limbs="#7A4A32"),
    dict(type="Giraffe", body="#F5C85E", light="#FBE6B0", inner="#E9A86A", dark="#C67A3C",
         ears="side", extra="ossicones", snout="long", marks=["patches"], tail="tuft", acc=("bowtie", P.BERRY),
         eyes="big", belly=False, headh=1.06, patches=True),
    dict(type="Goat", body="#F3EFE7", light=P.SNOW, inner="#F3C5B5", dark="#B89E82",
         ears="side", extra="horns", snout="small", marks=["beard"], tail="short", acc=("bell", P.HONEY),
         eyes="sleepy", belly=False),
    dict(type="Guinea", body="#D99A5E", light=P.SNOW, inner="#F3C0A0", dark="#8F5E3A",
         ears="small", snout="small", marks=["twotone"], tail="none", acc=("flower", P.PINK),
         eyes="dot", belly=True, headw=1.1, headh=0.95),
    dict(type="Kangaroo", body="#C9865E", light="#F0D2B0", inner="#F1BFA2", dark="#9A6240",
         ears="kanga", snout="small", marks=[], tail="thick", acc=("cap", P.SKY),
         eyes="dot", belly=True, pouch=True),
    dict(type="Lesser", body="#C8542D", light=P.SNOW, inner="#5A2E22", dark="#5A2E22",
         ears="lesser", snout="small", marks=["lesser"], tail="rings", acc=("leaf", P.MATCHA),
         eyes="dot", belly=False, limbs="#5A2E22", ring="#F1B38A"),
    dict(type="Lion", body="#F0B45A", light="#FBE2B4", inner="#E69A52", dark="#B8612F",
         ears="round_small", extra="mane", snout="wide", marks=[], tail="tuft", acc=("crown", P.GOLD),
         eyes="dot", belly=True, mane="#C8703A"),
    dict(type="Meerkats", body="#D9B98A", light="#F1E1C4", inner="#7A5A40", dark="#6B4E38",
         ears="small", ear="#8A6A4E", snout="small", marks=["rings"], tail="thin", acc=("bowtie", P.SKY),
         eyes="bright", belly=True, headw=0.8, headh=1.12),
    dict(type="Mouse", body="#C3B9CC", light="#EEE8F2", inner="#F6B3C3", dark="#9B90A6",
         ears="biground", snout="small", marks=["whiskers"], tail="thin", acc=("bow", P.BUTTER),
         eyes="dot", nose=P.PINK, belly=True, tailc=P.PINK),
    dict(type="Panda", body=P.SNOW, light=P.SNOW, inner="#3F3A44", dark="#3F3A44",
         ears="round", ear="#3F3A44", snout=None, marks=["panda"], tail="pom", acc=("bow", P.MINT),
         eyes="bright", belly=False, limbs="#3F3A44"),
    dict(type="Quark", body="#A08B76", light="#E6D6C2", inner="#D7A98A", dark="#8A6646",
         ears="round_small", snout="small", marks=["freckles"], tail="short", acc=("flower", P.BUTTER),
         eyes="happy", belly=True, smile=True, headw=1.08, headh=0.92),
    dict(type="Rabbit", body=P.SNOW, light="#FFF3F5", inner="#F8B4C4", dark="#F8B4C4",
         ears="long", snout=None, marks=[], tail="pom", acc=("scarf", P.PEACH),
         eyes="big", nose=P.PINK, belly=False),
    dict(type="Rabbit2", body="#EBD8C0", light="#FFF6EA", inner="#F3C4B0", dark="#B98E6A",
         ears="lop", ear="#B98E6A", snout=None, marks=[], tail="pom", acc=("beret", P.BERRY),
         eyes="dot", nose=P.PINK, belly=True),
    dict(type="Raccoon", body="#9C9AA8", light=P.SNOW, inner="#4A4552", dark="#4A4552",
         ears="round", snout="small", marks=["mask"], tail="rings", acc=("bandana", P.HONEY),
         eyes="bright", belly=True, limbs="#4A4552", ring="#4A4552"),
    dict(type="Sheep", body="#6E5A50", light="#8A766B", inner="#D9A7A0", dark="#4F3F37",
         ears="side", extra="wool", snout=None, marks=[], tail="none", acc=("bell", P.BERRY),
         eyes="bright", belly=False, wool="#FFFDF6", limbs="#6E5A50", nose="#3E302A"),
    dict(type="Sheep2", body="#FFF0E2", light=P.SNOW, inner="#F6B9C8", dark="#C9A27E",
         ears="side", extra="curls", snout=None, marks=[], tail="none", acc=("flower", P.LAVENDER),
         eyes="sleepy", belly=False, wool="#F6C9DC", limbs="#FFF0E2", nose=P.PINK),
    dict(type="Squirrel", body="#C0733F", light="#F6DDBB", inner="#F3B79A", dark="#8A4F2A",
         ears="tufted", snout="small", marks=["cheekstripe"], tail="squirrel", acc=("scarf", P.MATCHA),
         eyes="big", belly=True),
]

# The four baristas: the same rig in an apron.
BARISTAS = [
    dict(type="A", body="#F2B36B", light="#FFF3E0", inner="#F5B3A6", dark="#D48A44",
         ears="small", snout="small", marks=["lowerwhite"], tail="none", acc=("cap", P.BERRY),
         eyes="dot", belly=False, headw=1.08, apron=P.BERRY),
    dict(type="B", body="#A9A7B5", light="#E7E5EE", inner="#F2F0F6", dark="#6F6C7D",
         ears="koala", snout=None, marks=["koala"], tail="none", acc=("cap", P.LEAF),
         eyes="dot", belly=False, apron=P.LEAF),
    dict(type="C", body="#9A6A46", light="#E9CFAE", inner="#C9A27E", dark="#6B4A31",
         ears="small", snout="wide", marks=["lowerwhite", "whiskers"], tail="none", acc=("cap", P.DENIM),
         eyes="big", belly=False, apron=P.DENIM),
    dict(type="D", body="#8B6C5A", light="#F3E3CF", inner="#E9C9B0", dark="#5E4638",
         ears="small", extra="spikes", snout="small", marks=["lowerwhite"], tail="none", acc=("cap", P.GRAPE),
         eyes="dot", belly=False, apron=P.GRAPE, spikes="#6E5646"),
]

BY_TYPE = {f["type"]: f for f in FRIENDS}


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def theme(f):
    """Two colours that stand for a friend on cards, badges and gifts."""
    main = f["acc"][1]
    if main == P.INK:
        main = f["body"]
    second = f["body"] if f["body"] not in (P.SNOW, "#FFF7EC", "#F3EFE7", "#FFF0E2") else f["dark"]
    if f.get("wool") and f["type"] == "Sheep2":
        second = f["wool"]
    return main, second


class Rig:
    """Draws one friend. `dark` turns every shape into the not-met silhouette."""

    def __init__(self, f, sw, dark=False):
        self.f, self.sw, self.dark = f, sw, dark
        self.hw = 100 * f.get("headw", 1.0)
        self.hh = 88 * f.get("headh", 1.0)

    def c(self, key_or_col):
        if self.dark:
            return P.NIGHT
        return self.f.get(key_or_col, key_or_col) if not str(key_or_col).startswith("#") else key_or_col

    def o(self):
        return P.NIGHT if self.dark else P.INK

    def shape(self, el, fill, **kw):
        kw.setdefault("stroke", self.o())
        kw.setdefault("sw", self.sw)
        return el(fill=self.c(fill), **kw)

    # ---- ears and what sits behind the head ---------------------------------------------
    def back(self):
        f, sw, out = self.f, self.sw, []
        o = self.o()
        e = f["ears"]
        ear = self.c(f.get("ear", "body"))
        inner = self.c("inner")
        ex = f.get("extra")
        if ex == "mane":
            out.append(path(S.scallop(0, 8, 128, 14, 34), self.c("mane"), o, sw))
        if ex == "wool":
            out.append(path(S.scallop_ellipse(0, -6, 120, 104, 13, 32, 0.2), self.c("wool"), o, sw))
        if ex == "curls":
            out.append(path(S.scallop_ellipse(0, -14, 116, 100, 12, 30, 0.1), self.c("wool"), o, sw))
        if ex == "spikes":
            pts = []
            for i in range(15):
                import math
                a = math.radians(180 + i * 180 / 14.0 - 0)
                r = 140 if i % 2 else 96
                pts.append((r * math.cos(a) * 1.0, -10 + r * math.sin(a) * 0.95))
            pts += [(120, 30), (-120, 30)]
            out.append(path(rounded_poly(pts, 8), self.c("spikes"), o, sw))
        if ex == "antlers":
            for s in (-1, 1):
                d = "M%s L%s M%s L%s M%s L%s" % (
                    S.pt(s * 38, -70), S.pt(s * 60, -150), S.pt(s * 50, -115), S.pt(s * 84, -128),
                    S.pt(s * 56, -140), S.pt(s * 40, -160))
                out.append(path(d, "none", o, sw + 12))
                out.append(path(d, "none", self.c("#B98A5E"), 12))
        if ex == "horns":
            for s in (-1, 1):
                d = "M%s Q%s %s" % (S.pt(s * 30, -70), S.pt(s * 40, -150), S.pt(s * 88, -128))
                out.append(path(d, "none", o, sw + 16))
                out.append(path(d, "none", self.c("dark"), 16))
        if ex == "ossicones":
            for s in (-1, 1):
                out.append(path("M%s L%s" % (S.pt(s * 34, -70), S.pt(s * 44, -138)), "none", o, sw + 14))
                out.append(path("M%s L%s" % (S.pt(s * 34, -70), S.pt(s * 44, -138)), "none", self.c("body"), 14))
                out.append(circle(s * 44, -142, 15, self.c("dark"), o, sw))
        # ears
        if e in ("round", "round_small"):
            r = 34 if e == "round" else 26
            for s in (-1, 1):
                cx, cy = s * 72, -64
                out.append(circle(cx, cy, r, ear, o, sw))
                if not self.dark:
                    out.append(circle(cx, cy + 3, r * 0.55, inner))
        elif e in ("biground", "koala"):
            for s in (-1, 1):
                cx, cy = s * 88, -54
                if e == "koala":
                    out.append(path(S.scallop(cx, cy, 50, 9, 16), ear, o, sw))
                else:
                    out.append(circle(cx, cy, 54, ear, o, sw))
                if not self.dark:
                    out.append(circle(cx + s * 2, cy + 4, 32, inner))
        elif e in ("pointed", "tall", "huge", "lesser", "tufted"):
            geo = {"pointed": [(-96, -26), (-80, -132), (-24, -84)],
                   "tall": [(-94, -20), (-84, -156), (-22, -80)],
                   "huge": [(-98, -4), (-124, -168), (-28, -78)],
                   "lesser": [(-98, -30), (-82, -130), (-30, -84)],
                   "tufted": [(-92, -28), (-74, -138), (-26, -84)]}[e]
            for s in (-1, 1):
                pts = [(x if s < 0 else -x, y) for x, y in geo]
                if e == "lesser":
                    out.append(path(rounded_poly(pts, 16), self.c("#FFFFFF"), o, sw))
                    cx = sum(p[0] for p in pts) / 3
                    cy = sum(p[1] for p in pts) / 3
                    small = [(cx + (x - cx) * 0.6, cy + (y - cy) * 0.6 + 4) for x, y in pts]
                    if not self.dark:
                        out.append(path(rounded_poly(small, 10), inner))
                    continue
                out.append(path(rounded_poly(pts, 14), ear, o, sw))
                if e == "tufted":
                    tip = pts[1]
                    out.append(path(rounded_poly([(tip[0] - 12, tip[1] + 16), (tip[0] + (6 if s < 0 else -6), tip[1] - 30),
                                                  (tip[0] + 12, tip[1] + 14)], 4), self.c("dark"), o, sw * 0.8))
                if not self.dark:
                    cx = sum(p[0] for p in pts) / 3
                    cy = sum(p[1] for p in pts) / 3
                    small = [(cx + (x - cx) * 0.55, cy + (y - cy) * 0.55 + 6) for x, y in pts]
                    out.append(path(rounded_poly(small, 8), inner))
                    if e == "tall":
                        tip = [(pts[1][0] + (pts[0][0] - pts[1][0]) * 0.32, pts[1][1] + (pts[0][1] - pts[1][1]) * 0.32),
                               pts[1],
                               (pts[1][0] + (pts[2][0] - pts[1][0]) * 0.32, pts[1][1] + (pts[2][1] - pts[1][1]) * 0.32)]
                        out.append(path(rounded_poly(tip, 6), self.c("dark"), o, sw * 0.8))
        elif e == "long":
            for s in (-1, 1):
                out.append(ellipse(s * 40, -118, 27, 66, ear, o, sw, rot=s * 9))
                if not self.dark:
                    out.append(ellipse(s * 40, -112, 13, 46, inner, rot=s * 9))
        elif e == "kanga":
            for s in (-1, 1):
                out.append(ellipse(s * 52, -108, 26, 54, ear, o, sw, rot=s * 18))
                if not self.dark:
                    out.append(ellipse(s * 52, -104, 13, 36, inner, rot=s * 18))
        elif e == "small":
            for s in (-1, 1):
                out.append(circle(s * 92, -36, 22, ear, o, sw))
                if not self.dark:
                    out.append(circle(s * 92, -34, 12, inner))
        elif e == "side":
            for s in (-1, 1):
                out.append(ellipse(s * 108, -30, 36, 17, ear, o, sw, rot=s * -18))
                if not self.dark:
                    out.append(ellipse(s * 110, -31, 22, 8, inner, rot=s * -18))
        return out

    # ---- the head itself with its markings -------------------------------------------------
    def head(self):
        f, sw, o = self.f, self.sw, self.o()
        hw, hh = self.hw, self.hh
        out = [ellipse(0, 0, hw, hh, self.c("body"))]
        if self.dark:
            out.append(ellipse(0, 0, hw, hh, "none", o, sw))
            return out
        m = f["marks"]
        light, dark = f["light"], f["dark"]
        if "lowerwhite" in m:
            for s in (-1, 1):
                out.append(ellipse(s * 40, 38, 47, 35, light))
        if "whiteface" in m:
            out.append(ellipse(0, 40, 66, 42, light))
            out.append(path(rounded_poly([(-12, -84), (12, -84), (26, 10), (-26, 10)], 10), light))
        if "blaze" in m:
            out.append(path(rounded_poly([(-10, -86), (10, -86), (24, 20), (-24, 20)], 9), light))
        if "points" in m:
            out.append(ellipse(0, 30, 52, 40, mix(dark, f["body"], 0.25)))
        if "twotone" in m:
            out.append(path(S.half_ellipse(0, 0, hw, hh, 1), light))
            out.append(path(rounded_poly([(-9, -86), (9, -86), (14, 10), (-14, 10)], 7), light))
        if "patches" in m:
            for x, y, r in ((-52, -40, 14), (48, -48, 12), (62, 10, 11), (-66, 14, 10), (0, -64, 10)):
                out.append(path(rounded_poly(S.star_pts(x, y, r * 1.15, r * 0.9, 3, 10), 5), dark))
        if "spots" in m:
            for x, y, r in ((-50, -45, 13), (54, -36, 9), (64, 30, 8), (-30, -70, 7)):
                out.append(circle(x, y, r, dark))
        if "panda" in m:
            for s in (-1, 1):
                out.append(ellipse(s * 38, 4, 25, 31, dark, rot=s * 32))
        if "mask" in m:
            for s in (-1, 1):
                out.append(ellipse(s * 40, 2, 38, 24, dark, rot=s * 14))
                out.append(ellipse(s * 40, -30, 22, 8, light, rot=s * 8))
            out.append(ellipse(0, 36, 40, 30, light))
        if "lesser" in m:
            out.append(ellipse(0, 38, 50, 36, light))
            for s in (-1, 1):
                out.append(ellipse(s * 40, -32, 15, 9, light))
                out.append(ellipse(s * 70, 26, 20, 18, light))
                out.append(path("M%s Q%s %s" % (S.pt(s * 38, 12), S.pt(s * 44, 30), S.pt(s * 40, 48)), "none", dark, 9))
        if "rings" in m:
            for s in (-1, 1):
                out.append(ellipse(s * 34, 2, 20, 23, dark, rot=s * 20))
        if "koala" in m:
            out.append(ellipse(0, 28, 46, 38, light))
        if "tabby" in m:
            for x0, x1 in ((0, 0), (-24, -19), (24, 19)):
                out.append(line(x0, -82, x1, -58, dark, 8))
            for s in (-1, 1):
                out.append(line(s * 97, -8, s * 80, -4, dark, 7))
                out.append(line(s * 96, 12, s * 80, 12, dark, 7))
        if "brows" in m:
            for s in (-1, 1):
                out.append(ellipse(s * 36, -30, 12, 7, light))
        if "wrinkle" in m:
            out.append(path("M-16,-54 Q0,-62 16,-54", "none", dark, 5))
            out.append(path("M-12,-42 Q0,-48 12,-42", "none", dark, 4))
        if "cheekstripe" in m:
            for s in (-1, 1):
                out.append(path("M%s Q%s %s" % (S.pt(s * 70, -40), S.pt(s * 84, -10), S.pt(s * 78, 20)), "none", light, 9))
        if "fawndots" in m:
            for x, y in ((-22, -64), (18, -70), (0, -52), (30, -50)):
                out.append(circle(x, y, 5, P.SNOW))
        if f.get("tuft"):
            out.append(path(S.scallop(0, -78, 26, 7, 10), f["body"], o, sw))
        if f.get("topknot"):
            out.append(path(S.scallop(0, -86, 34, 8, 13), f.get("ear", f["body"]), o, sw))
        if f.get("extra") in ("wool", "curls"):
            out.append(path(S.scallop_ellipse(0, -78, 52, 24, 8, 16), f["wool"], o, sw))
        out.append(ellipse(0, 0, hw, hh, "none", o, sw))
        return out

    # ---- eyes, nose, mouth ----------------------------------------------------------------
    def face(self):
        if self.dark:
            return []
        f, sw, o = self.f, self.sw, self.o()
        out = []
        ex = 36 * f.get("headw", 1.0)
        snout = f.get("snout")
        if snout == "small":
            out.append(ellipse(0, 36, 36, 26, f["light"], o, sw * 0.6))
        elif snout == "wide":
            out.append(ellipse(0, 36, 48, 31, f["light"], o, sw * 0.6))
        elif snout == "long":
            out.append(ellipse(0, 40, 42, 32, f["light"], o, sw * 0.6))
        elif snout == "pug":
            out.append(ellipse(0, 36, 50, 34, f["dark"], o, sw * 0.6))
        kind = f["eyes"]
        for s in (-1, 1):
            x, y = s * ex, 2
            if kind in ("dot", "big", "blue"):
                rx, ry = (9, 11) if kind == "dot" else (11, 14)
                col = "#4C6FA8" if kind == "blue" else P.INK
                out.append(ellipse(x, y, rx, ry, col))
                out.append(circle(x + 3, y - 4, 3.6, P.SNOW))
            elif kind == "bright":
                out.append(circle(x, y, 14, P.SNOW, P.INK, sw * 0.5))
                out.append(circle(x + 1, y + 1, 8.5, "#2E2530"))
                out.append(circle(x + 4, y - 3, 3.2, P.SNOW))
            elif kind == "happy":
                out.append(path("M%s Q%s %s" % (S.pt(x - 11, y + 4), S.pt(x, y - 12), S.pt(x + 11, y + 4)), "none", P.INK, sw))
            elif kind == "sleepy":
                out.append(path("M%s Q%s %s" % (S.pt(x - 11, y - 2), S.pt(x, y + 10), S.pt(x + 11, y - 2)), "none", P.INK, sw))
            elif kind == "sly":
                out.append(path("M%s Q%s %s" % (S.pt(x - 12, y), S.pt(x, y - 10), S.pt(x + 12, y)), "none", P.INK, sw))
                out.append(ellipse(x, y + 3, 6, 6, P.INK))
        if not ("panda" in f["marks"] or "mask" in f["marks"]):
            for s in (-1, 1):
                out.append(ellipse(s * 62, 30, 14, 9, P.BLUSH, op=0.75))
        nose = f.get("nose", P.INK)
        ny = 24 if snout else 20
        out.append(path(rounded_poly([(-11, ny - 3), (11, ny - 3), (0, ny + 8)], 4), nose, P.INK, sw * 0.5))
        my = ny + 8
        if f.get("smile"):
            out.append(path("M%s Q%s %s Z" % (S.pt(-16, my + 4), S.pt(0, my + 26), S.pt(16, my + 4)), "#E86F7E", P.INK, sw * 0.6))
        else:
            out.append(path("M%s L%s M%s Q%s %s Q%s %s" % (
                S.pt(0, my), S.pt(0, my + 5), S.pt(-13, my + 3), S.pt(-6, my + 12), S.pt(0, my + 5),
                S.pt(6, my + 12), S.pt(13, my + 3)), "none", P.INK, sw * 0.7))
        if "whiskers" in f["marks"]:
            for s in (-1, 1):
                out.append(line(s * 52, 30, s * 84, 24, P.INK_SOFT, sw * 0.45))
                out.append(line(s * 52, 38, s * 84, 40, P.INK_SOFT, sw * 0.45))
        if "freckles" in f["marks"]:
            for s in (-1, 1):
                for dx, dy in ((0, 0), (8, 7), (-7, 8)):
                    out.append(circle(s * 60 + dx, 22 + dy, 2.5, f["dark"]))
        if "beard" in f["marks"]:
            out.append(path(rounded_poly([(-12, 80), (12, 80), (0, 112)], 6), f["light"], o, sw * 0.7))
        return out

    # ---- things worn on or in front of the head -----------------------------------------------
    def front(self):
        return self.front_ears() + self.worn()

    def front_ears(self):
        """Ears that hang or fold over the face, drawn in front of the head."""
        f, sw, o = self.f, self.sw, self.o()
        out = []
        e = f["ears"]
        ear = self.c(f.get("ear", "body"))
        if e == "floppy":
            for s in (-1, 1):
                out.append(ellipse(s * 92, 8, 30, 60, ear, o, sw, rot=s * -14))
        elif e == "fluffy":
            for s in (-1, 1):
                out.append(path(S.scallop_ellipse(s * 96, 22, 34, 50, 9, 14), ear, o, sw))
        elif e == "lop":
            for s in (-1, 1):
                out.append(ellipse(s * 96, 16, 28, 66, ear, o, sw, rot=s * -10))
                if not self.dark:
                    out.append(ellipse(s * 94, 26, 12, 42, self.c("inner"), rot=s * -10))
        elif e == "fold":
            for s in (-1, 1):
                pts = [(s * 92, -50), (s * 50, -80), (s * 98, -4)]
                out.append(path(rounded_poly(pts, 10), ear, o, sw))
        return out

    def worn(self):
        """What the friend wears on the head: a bow, a flower, a hat, a crown, glasses, a leaf or a ribbon."""
        f, sw, o = self.f, self.sw, self.o()
        out = []
        kind, col = f["acc"]
        col = self.c(col)
        if kind == "bow":
            x, y = -64, -70
            out.append(path(rounded_poly([(x, y), (x - 34, y - 22), (x - 32, y + 20)], 8), col, o, sw))
            out.append(path(rounded_poly([(x, y), (x + 34, y - 22), (x + 32, y + 20)], 8), col, o, sw))
            out.append(circle(x, y, 10, col, o, sw))
        elif kind == "flower":
            x, y = -64, -66
            import math
            for i in range(5):
                a = math.radians(-90 + i * 72)
                out.append(circle(x + 15 * math.cos(a), y + 15 * math.sin(a), 12, col, o, sw * 0.8))
            out.append(circle(x, y, 9, self.c(P.BUTTER if col != P.BUTTER else P.HONEY), o, sw * 0.7))
        elif kind == "cap":
            out.append(path(S.ellipse_cut(0, -52, 84, 54, -44), col, o, sw))
            out.append(path(rounded_poly([(-10, -50), (96, -50), (100, -38), (-6, -38)], 6), col, o, sw))
            out.append(circle(0, -104, 8, col, o, sw * 0.8))
        elif kind == "beret":
            out.append(ellipse(-14, -78, 74, 26, col, o, sw, rot=-12))
            out.append(circle(-20, -104, 8, col, o, sw * 0.8))
        elif kind == "crown":
            pts = [(-46, -66), (-52, -118), (-26, -92), (0, -126), (26, -92), (52, -118), (46, -66)]
            out.append(path(rounded_poly(pts, 6), col, o, sw))
            if not self.dark:
                out.append(circle(0, -82, 7, P.BERRY))
        elif kind == "headband":
            d = "M%s Q%s %s" % (S.pt(-86, -36), S.pt(0, -118), S.pt(86, -36))
            out.append(path(d, "none", o, 20 + 2 * sw))
            out.append(path(d, "none", col, 20))
        elif kind == "glasses":
            for s in (-1, 1):
                out.append(circle(s * 38, 2, 22, P.GLASS if not self.dark else P.NIGHT, P.INK if not self.dark else o, sw * 0.9, fop=0.4))
            out.append(line(-16, 0, 16, 0, o, sw * 0.9))
        elif kind == "leaf":
            out.append(path("M0,-84 Q-10,-128 28,-140 Q36,-100 0,-84 Z", col, o, sw))
            out.append(line(0, -84, 16, -118, o, sw * 0.5))
        elif kind == "ribbon":
            x, y = 0, -112
            out.append(path(rounded_poly([(x, y), (x - 26, y - 16), (x - 24, y + 14)], 6), col, o, sw))
            out.append(path(rounded_poly([(x, y), (x + 26, y - 16), (x + 24, y + 14)], 6), col, o, sw))
            out.append(circle(x, y, 7, col, o, sw))
        return out

    def neck(self, bust=False):
        f, sw, o = self.f, self.sw, self.o()
        kind, col = f["acc"]
        col = self.c(col)
        out = []
        hh = self.hh
        if kind == "scarf":
            out.append(path("M-74,%s Q0,%s 74,%s L76,%s Q0,%s -76,%s Z" % (
                S.n(hh - 20), S.n(hh + 30), S.n(hh - 20), S.n(hh + 4), S.n(hh + 56), S.n(hh + 4)), col, o, sw))
            tail = 50 if bust else 76
            out.append(path(rounded_poly([(28, hh + 20), (58, hh + 14), (64, hh + tail), (38, hh + tail + 6)], 8), col, o, sw))
        elif kind in ("bell", "collar"):
            out.append(path("M-66,%s Q0,%s 66,%s" % (S.n(hh - 18), S.n(hh + 26), S.n(hh - 18)), "none", o, 14 + 2 * sw))
            out.append(path("M-66,%s Q0,%s 66,%s" % (S.n(hh - 18), S.n(hh + 26), S.n(hh - 18)), "none",
                            self.c(P.BERRY if kind == "bell" and col != P.BERRY else col) if kind == "bell" else col, 14))
            if kind == "bell":
                out.append(circle(0, hh + 18, 15, self.c(P.GOLD) if col != P.SKY else self.c(P.GOLD), o, sw))
                if not self.dark:
                    out.append(line(-8, hh + 22, 8, hh + 22, P.INK, sw * 0.5))
            else:
                out.append(circle(0, hh + 16, 12, self.c(P.GOLD), o, sw))
        elif kind == "bandana":
            out.append(path(rounded_poly([(-70, hh - 16), (70, hh - 16), (0, hh + 60)], 12), col, o, sw))
            if not self.dark:
                for x, y in ((-26, hh), (20, hh + 6), (0, hh + 26)):
                    out.append(circle(x, y, 5, P.SNOW))
        elif kind == "bowtie":
            y = hh + 10
            out.append(path(rounded_poly([(0, y), (-34, y - 18), (-34, y + 18)], 7), col, o, sw))
            out.append(path(rounded_poly([(0, y), (34, y - 18), (34, y + 18)], 7), col, o, sw))
            out.append(circle(0, y, 9, col, o, sw))
        return out

    # ---- bodies ---------------------------------------------------------------------------
    def tail(self, k=1.0):
        f, sw, o = self.f, self.sw, self.o()
        t = f["tail"]
        body = self.c(f.get("tailc", "body"))
        out = []
        def sc(items):
            return g(items, s=k) if k != 1 else "".join(items)
        if t == "pom":
            out.append(circle(72, 262, 24, self.c("light") if f["type"] != "Panda" else self.c("body"), o, sw))
        elif t == "pomtail":
            out.append(path("M50,250 Q96,240 96,200", "none", o, 12 + 2 * sw))
            out.append(path("M50,250 Q96,240 96,200", "none", body, 12))
            out.append(path(S.scallop(98, 188, 22, 7, 9), body, o, sw))
        elif t in ("long", "thin"):
            d = "M56,280 Q150,280 124,170 Q118,140 138,126" if t == "long" else "M56,290 Q160,300 140,200 Q132,170 150,150"
            w = 20 if t == "long" else 8
            out.append(path(d, "none", o, w + 2 * sw))
            out.append(path(d, "none", body, w))
            if t == "long" and f["type"] == "Cat" and not self.dark:
                out.append(path("M124,170 Q120,150 132,134", "none", f["dark"], w))
        elif t == "bushy":
            out.append(ellipse(104, 220, 42, 84, body, o, sw, rot=28))
            if not self.dark:
                out.append(ellipse(134, 160, 20, 26, f["light"], rot=28))
        elif t == "squirrel":
            out.append(path("M40,290 Q150,300 142,170 Q136,70 70,86 Q120,130 60,190 Z", body, o, sw))
            if not self.dark:
                out.append(path("M84,250 Q126,230 118,160", "none", f["light"], 10))
        elif t == "rings":
            for i, (x, y, r) in enumerate(((120, 180, 21), (108, 208, 24), (94, 236, 27), (74, 260, 29))):
                colr = self.c("body") if i % 2 else self.c("ring")
                out.append(circle(x, y, r, colr, o, sw))
        elif t == "thick":
            out.append(ellipse(90, 262, 24, 62, body, o, sw, rot=-48))
        elif t == "tuft":
            out.append(path("M56,280 Q140,292 124,200", "none", o, 9 + 2 * sw))
            out.append(path("M56,280 Q140,292 124,200", "none", body, 9))
            out.append(ellipse(124, 192, 14, 20, self.c(f.get("mane", "dark")), o, sw))
        elif t == "curl":
            out.append(circle(80, 196, 26, "none", o, 18 + 2 * sw))
            out.append(circle(80, 196, 26, "none", body, 18))
        elif t == "short":
            out.append(ellipse(72, 244, 16, 26, self.c("light"), o, sw, rot=38))
        elif t == "wag":
            out.append(ellipse(80, 228, 14, 34, body, o, sw, rot=40))
        return sc(out) if out else ""

    def limbs_col(self):
        return self.c(self.f.get("limbs", "body"))

    def stand_body(self, pose=None):
        """pose: how far each arm swings out from the body, in degrees (left, right)."""
        f, sw, o = self.f, self.sw, self.o()
        bw = 80
        out = []
        limbs = self.limbs_col()
        arm_l, arm_r = pose or (16, 16)
        for s in (-1, 1):
            out.append(ellipse(s * 36, 292, 33, 24, limbs, o, sw))
        if f.get("wool"):
            out.append(path(S.scallop_ellipse(0, 190, bw + 6, 104, 14, 28), self.c("wool"), o, sw))
        else:
            out.append(ellipse(0, 190, bw, 102, self.c("body"), o, sw))
        if not self.dark:
            if f.get("belly"):
                out.append(ellipse(0, 206, 50, 62, f["light"]))
            if f.get("pouch"):
                out.append(path("M-38,220 Q0,258 38,220", "none", P.INK_SOFT, sw * 0.8))
            if f.get("spots"):
                for x, y, r in ((-34, 140, 12), (30, 176, 10), (-20, 228, 9), (40, 246, 11), (-52, 196, 7)):
                    out.append(circle(x, y, r, f["dark"]))
            if f.get("patches"):
                for x, y, r in ((-36, 140, 16), (30, 172, 15), (-24, 226, 14), (36, 250, 12), (-56, 192, 10)):
                    out.append(path(rounded_poly(S.star_pts(x, y, r * 1.15, r * 0.9, 3, 10), 5), f["dark"]))
            if f.get("dots"):
                for x, y in ((-40, 132), (-24, 152), (34, 140), (46, 164)):
                    out.append(circle(x, y, 5.5, P.SNOW))
            if f.get("apron"):
                out.append(path(rounded_poly([(-54, 112), (54, 112), (64, 284), (-64, 284)], 18), f["apron"], o, sw))
                out.append(rect(-26, 190, 52, 34, 8, P.SNOW, o, sw * 0.6, fop=0.85))
        for s, a in ((-1, arm_l), (1, arm_r)):
            out.append(g([ellipse(0, 38, 21, 44, limbs, o, sw)], tx=s * 66, ty=128, rot=-s * a))
        return out

    def seat_body(self):
        f, sw, o = self.f, self.sw, self.o()
        limbs = self.limbs_col()
        out = []
        if f.get("wool"):
            out.append(path(S.scallop_ellipse(0, 160, 88, 80, 13, 28), self.c("wool"), o, sw))
        else:
            out.append(ellipse(0, 160, 84, 78, self.c("body"), o, sw))
        if not self.dark and f.get("belly"):
            out.append(ellipse(0, 176, 50, 50, f["light"]))
        if not self.dark and f.get("spots"):
            for x, y, r in ((-40, 130, 10), (34, 150, 9), (-16, 200, 8)):
                out.append(circle(x, y, r, f["dark"]))
        if not self.dark and f.get("patches"):
            for x, y, r in ((-40, 130, 13), (36, 150, 12), (-14, 204, 11)):
                out.append(path(rounded_poly(S.star_pts(x, y, r * 1.15, r * 0.9, 3, 10), 5), f["dark"]))
        for s in (-1, 1):
            out.append(ellipse(s * 70, 150, 19, 38, limbs, o, sw, rot=s * -18))
        for s in (-1, 1):
            out.append(ellipse(s * 40, 226, 30, 22, limbs, o, sw))
            if not self.dark:
                out.append(ellipse(s * 40, 230, 14, 10, f["light"] if f["light"] != limbs else f["inner"], op=0.9))
        return out

    def bust_body(self, ycut):
        f, sw, o = self.f, self.sw, self.o()
        out = []
        col = self.c("wool") if f.get("wool") else self.c("body")
        out.append(path(S.ellipse_cut(0, 200, 84, 118, ycut), col, o, sw))
        if not self.dark and f.get("belly"):
            out.append(path(S.ellipse_cut(0, 214, 48, 72, ycut), f["light"]))
        if not self.dark and f.get("apron"):
            out.append(path(rounded_poly([(-52, 110), (52, 110), (58, ycut + 20), (-58, ycut + 20)], 16), f["apron"], o, sw))
        return out

    def head_all(self):
        return self.back() + self.head() + self.face() + self.front()


def _place(items, cx, cy, s):
    return g(items, tx=cx, ty=cy, s=s)


def full(f, pose=None, w=400, h=800):
    """Standing friend, 400 x 800: the customer walking and the profile's picture."""
    k = 1.3
    sv = S.Svg(w, h)
    r = Rig(f, 6 / k)
    sv.add(ellipse(200, 726, 120, 20, P.SHADOW, op=0.16))
    sv.add(_place([r.tail()] + r.stand_body(pose) + r.head_all() + r.neck(), 200, 310, k))
    return sv


def seated(f):
    """Seated friend, 274 x 428, for the cafe's seat atlas."""
    k = 0.96
    sv = S.Svg(274, 428)
    r = Rig(f, 5 / k)
    sv.add(_place([r.tail(0.75)] + r.seat_body() + r.head_all() + r.neck(), 137, 180, k))
    return sv


def face(f, dark=False):
    """Friend cell picture, 300 x 360: a card with the friend from the shoulders up."""
    sv = S.Svg(300, 360)
    main, second = theme(f)
    card = "M6,354 L6,46 Q6,6 46,6 L254,6 Q294,6 294,46 L294,354 Z"
    hill = "M8,312 Q150,262 292,312 L292,352 L8,352 Z"
    if dark:
        sv.add(path(card, P.NIGHT_CARD, P.NIGHT, 5))
    else:
        sv.add(path(card, mix(main, P.SNOW, 0.72), P.INK, 5))
        sv.add(path(hill, mix(main, P.SNOW, 0.45)))
    r = Rig(f, 5, dark)
    ycut = 354 - 195
    sv.add(_place(r.bust_body(ycut) + r.head_all() + r.neck(True), 150, 195, 1.0))
    return sv


def token(f):
    """The friend item, 200 x 200: a keepsake medal with the friend's face."""
    sv = S.Svg(200, 200)
    main, second = theme(f)
    sv.add(path(rounded_poly([(70, 140), (92, 140), (84, 194), (70, 182), (56, 192)], 5), second, P.INK, 4))
    sv.add(path(rounded_poly([(108, 140), (130, 140), (144, 192), (130, 182), (116, 194)], 5), second, P.INK, 4))
    sv.add(path(S.scallop(100, 96, 80, 16, 18), main, P.INK, 4))
    sv.add(circle(100, 96, 64, P.CREAM, P.INK, 3))
    r = Rig(f, 7)
    sv.add(_place(r.head_all(), 100, 110, 0.42))
    return sv


# ---- gifts: five stat items per friend, in the friend's colours ----------------------------

def _gift_box(main, second, sw):
    return [ellipse(100, 178, 66, 10, P.SHADOW, op=0.15),
            rect(40, 88, 120, 86, 14, main, P.INK, sw),
            rect(32, 66, 136, 32, 12, mix(main, P.SNOW, 0.25), P.INK, sw),
            rect(88, 66, 24, 108, 4, second, P.INK, sw),
            path("M100,66 Q70,30 58,50 Q52,66 100,66 Z", second, P.INK, sw),
            path("M100,66 Q130,30 142,50 Q148,66 100,66 Z", second, P.INK, sw)]


def _book(main, second, sw):
    return [ellipse(100, 180, 64, 9, P.SHADOW, op=0.15),
            path(rounded_poly([(46, 40), (150, 30), (160, 166), (54, 176)], 10), main, P.INK, sw),
            path("M58,176 L160,166 L158,152 L56,162 Z", P.PAPER, P.INK, sw * 0.7),
            rect(70, 64, 62, 40, 8, mix(main, P.SNOW, 0.55), P.INK, sw * 0.7),
            S.heart(101, 84, 11, second, P.INK, sw * 0.6),
            line(62, 46, 70, 170, mix(main, P.INK, 0.35), sw)]


def _ball(main, second, sw):
    return [ellipse(100, 180, 60, 9, P.SHADOW, op=0.15),
            circle(100, 104, 70, main, P.INK, sw),
            path("M36,80 Q100,120 164,80", "none", second, sw * 2.4),
            path("M34,124 Q100,160 166,124", "none", second, sw * 2.4),
            path("M76,38 Q58,104 88,172", "none", mix(main, P.SNOW, 0.4), sw * 1.6),
            circle(100, 104, 70, "none", P.INK, sw)]


def _candy(main, second, sw):
    return [ellipse(100, 182, 40, 8, P.SHADOW, op=0.15),
            rect(92, 100, 16, 80, 6, P.PAPER, P.INK, sw),
            circle(100, 78, 56, main, P.INK, sw),
            path("M100,78 m-36,0 a36,36 0 0 1 72,0 a28,28 0 0 1 -56,0 a20,20 0 0 1 40,0 a12,12 0 0 1 -24,0", "none", second, sw * 2),
            path(rounded_poly([(92, 130), (108, 130), (130, 146), (70, 146)], 6), second, P.INK, sw * 0.8)]


def _flowerpot(main, second, sw):
    import math
    out = [ellipse(100, 184, 56, 8, P.SHADOW, op=0.15),
           line(100, 122, 100, 84, P.LEAF, sw * 2.2),
           path("M100,112 Q70,98 66,120 Q88,126 100,112 Z", P.MATCHA, P.INK, sw * 0.7)]
    for i in range(6):
        a = math.radians(-90 + i * 60)
        out.append(circle(100 + 24 * math.cos(a), 64 + 24 * math.sin(a), 17, main, P.INK, sw * 0.8))
    out += [circle(100, 64, 14, P.BUTTER, P.INK, sw * 0.8),
            path(rounded_poly([(56, 120), (144, 120), (130, 180), (70, 180)], 10), second, P.INK, sw),
            rect(50, 114, 100, 20, 8, mix(second, P.SNOW, 0.3), P.INK, sw)]
    return out


GIFTS = [_gift_box, _book, _ball, _candy, _flowerpot]


def stat_item_name(f, i):
    t = f["type"]
    digit = t[-1] if t[-1].isdigit() else "0"
    base = t.rstrip("0123456789").lower()
    return "%s%s%d" % (base, digit, i)


def stat_item(f, i):
    sv = S.Svg(200, 200)
    main, second = theme(f)
    a, b = (main, second) if i % 2 == 0 else (second, main)
    if a == b:
        b = f["dark"]
    sv.add(GIFTS[i](a, b, 4))
    return sv


def build():
    """Every friend picture: (path, svg)."""
    for f in FRIENDS:
        t = f["type"]
        yield "img/friend/base/" + t, full(f)
        yield "img/friend/face/" + t, face(f)
        yield "img/friend/darkface/" + t, face(f, dark=True)
        yield "img/cafe/seat/" + t, seated(f)
        yield "img/item/friend/" + t, token(f)
        for i in range(5):
            yield "img/item/stat/" + stat_item_name(f, i), stat_item(f, i)
