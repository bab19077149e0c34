#!/usr/bin/env python3
"""Writes every picture of the game as SVG under assets/, and tools/art/manifest.json.

    python3 tools/art/make_art.py            write all pictures and the manifest
    python3 tools/art/make_art.py --check    fail if a written picture differs from what the
                                             generators make now, or breaks the SVG rules
    python3 tools/art/make_art.py --sheet OUT.svg [--only PREFIX]
                                             one contact sheet of all (or some) pictures

Output depends on nothing but this folder: the same files on every run.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
MANIFEST = os.path.join(HERE, "manifest.json")
sys.path.insert(0, HERE)

import friends  # noqa: E402
import food  # noqa: E402
import cafe  # noqa: E402
import ui  # noqa: E402
import screens  # noqa: E402
import parttime  # noqa: E402
import villa  # noqa: E402
import lake  # noqa: E402
import salon  # noqa: E402
import sandwich  # noqa: E402
import delivery  # noqa: E402
import tree  # noqa: E402

MODULES = [friends, food, cafe, ui, screens, parttime, villa, lake, salon]
MODULES += [sandwich, delivery, tree]
FORBIDDEN = re.compile(r"<(text|filter|mask|clipPath|pattern|use|symbol|style|image|foreignObject)\b")


def collect():
    out = {}
    for m in MODULES:
        for rel, sv in m.build():
            if rel in out:
                raise SystemExit("picture made twice: " + rel)
            out[rel] = sv
    return dict(sorted(out.items()))


def lint(rel, text):
    problems = []
    try:
        ET.fromstring(text)
    except ET.ParseError as e:
        problems.append("is not well-formed (%s)" % e)
    if FORBIDDEN.search(text):
        problems.append("uses an element the game cannot draw")
    if not re.match(r'<svg [^>]*width="\d+" height="\d+" viewBox="0 0 \d+ \d+"', text):
        problems.append("has no declared size and viewBox")
    if len(text) > 24000:
        problems.append("is large (%d bytes)" % len(text))
    return ["%s %s" % (rel, p) for p in problems]


def manifest_text(pics):
    rows = []
    for rel, sv in pics.items():
        row = {"path": rel, "width": sv.w, "height": sv.h}
        row.update(getattr(sv, "meta", None) or {})   # places a picture was drawn for (the town map's spots)
        rows.append(row)
    layout = {k: v for k, v in cafe.ANCHORS.items()}
    return json.dumps({"root": "assets", "extension": ".svg", "floor_layout": layout, "pictures": rows},
                      indent=1) + "\n"


def write(pics):
    wanted = set()
    for rel, sv in pics.items():
        fn = os.path.join(ASSETS, rel + ".svg")
        wanted.add(os.path.normpath(fn))
        os.makedirs(os.path.dirname(fn), exist_ok=True)
        text = sv.text()
        old = None
        if os.path.exists(fn):
            with open(fn, encoding="utf-8") as fh:
                old = fh.read()
        if old != text:
            with open(fn, "w", encoding="utf-8", newline="\n") as fh:
                fh.write(text)
    # pictures no generator makes any more are removed, so the folders hold exactly the manifest
    for base, _, files in os.walk(os.path.join(ASSETS, "img")):
        for name in files:
            fn = os.path.normpath(os.path.join(base, name))
            if name.endswith(".svg") and fn not in wanted:
                os.remove(fn)
    with open(MANIFEST, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(manifest_text(pics))


def check(pics):
    bad = []
    for rel, sv in pics.items():
        text = sv.text()
        bad += lint(rel, text)
        fn = os.path.join(ASSETS, rel + ".svg")
        if not os.path.exists(fn):
            bad.append(rel + " is missing")
            continue
        with open(fn, encoding="utf-8") as fh:
            if fh.read() != text:
                bad.append(rel + " differs from its generator")
    with open(MANIFEST, encoding="utf-8") as fh:
        if fh.read() != manifest_text(pics):
            bad.append("manifest.json is out of date")
    for b in bad:
        print(b)
    print("%d pictures, %d problems" % (len(pics), len(bad)))
    return 1 if bad else 0


def sheet(pics, out, only=None, cell=220):
    """A contact sheet: every picture scaled into a cell, with its place in the grid fixed."""
    items = [(rel, sv) for rel, sv in pics.items() if not only or rel.startswith(only)]
    cols = 12
    rows = (len(items) + cols - 1) // cols
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (cols * cell, rows * cell),
             '<rect width="100%" height="100%" fill="#E9E4DF"/>']
    for i, (rel, sv) in enumerate(items):
        k = min((cell - 12) / sv.w, (cell - 12) / sv.h)
        x = (i % cols) * cell + (cell - sv.w * k) / 2
        y = (i // cols) * cell + (cell - sv.h * k) / 2
        body = sv.text().split("\n", 1)[1].rsplit("</svg>", 1)[0]
        body = body.replace('id="g', 'id="p%dg' % i).replace("url(#g", "url(#p%dg" % i)
        parts.append('<g transform="translate(%.1f %.1f) scale(%.4f)">%s</g>' % (x, y, k, body))
    parts.append("</svg>")
    with open(out, "w", encoding="utf-8") as fh:
        fh.write("\n".join(parts))
    print("%d pictures on %s" % (len(items), out))


def main(argv):
    pics = collect()
    if "--check" in argv:
        return check(pics)
    if "--sheet" in argv:
        out = argv[argv.index("--sheet") + 1]
        only = argv[argv.index("--only") + 1] if "--only" in argv else None
        sheet(pics, out, only)
        return 0
    write(pics)
    print("%d pictures written under %s" % (len(pics), os.path.relpath(ASSETS, os.getcwd())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
