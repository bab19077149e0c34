#!/usr/bin/env python3
"""Draws the posters of the made-up games on the development promotion server, in the game's
picture-book style (flat fills, cocoa outlines, one soft ground shadow), and writes them as JPEGs
with the fixture lists beside them:

    python3 tools/promo/make_posters.py [--out tests/data/promo/server]

SVGs are rendered by tools/promo/svg_to_jpeg.c (SDL2_image), compiled on the fly.
"""
import argparse
import os
import subprocess
import tempfile

INK = "#5A3D2B"
SHADOW = "#5A3D2B"
CREAM = "#FFF8EF"

# (made-up game, background, accent, motif)
GAMES = [
    ("Bun Bakery", "#F4C27A", "#F8B4C4", "bun"),
    ("Moon Fishing", "#9CC7E8", "#FFE08A", "fish"),
    ("Star Garden", "#A8D8A0", "#FFE08A", "star"),
    ("Tea Kitten", "#F8B4C4", "#FFF8EF", "cup"),
    ("Plum Post", "#C9B2E8", "#F4C27A", "heart"),
    ("Snow Hut", "#D8ECF4", "#F8B4C4", "house"),
    ("Honey Hop", "#FFE08A", "#F4A259", "drop"),
    ("Berry Boat", "#F7A8A0", "#9CC7E8", "boat"),
    ("Leaf Lane", "#B8E0B0", "#F4C27A", "leaf"),
    ("Candle Cove", "#F4D0A4", "#F7A8A0", "flame"),
    ("Cloud Knit", "#E0E8F4", "#C9B2E8", "cloud"),
    ("Pebble Pals", "#D8C8B0", "#A8D8A0", "pebble"),
]

MOTIFS = {
    "bun": '<ellipse cx="0" cy="0" rx="70" ry="48" fill="{a}"/><path d="M-40 -10 Q0 -30 40 -10" fill="none" stroke="{ink}" stroke-width="5"/>',
    "fish": '<path d="M-70 0 Q-20 -50 40 0 Q-20 50 -70 0 Z" fill="{a}"/><path d="M40 0 L75 -30 L75 30 Z" fill="{a}"/><circle cx="-40" cy="-6" r="6" fill="{ink}"/>',
    "star": '<path d="M0 -70 L20 -22 L70 -20 L30 12 L44 62 L0 34 L-44 62 L-30 12 L-70 -20 L-20 -22 Z" fill="{a}"/>',
    "cup": '<path d="M-55 -30 H45 V20 Q45 55 -5 55 Q-55 55 -55 20 Z" fill="{a}"/><path d="M45 -15 Q80 -15 70 15 Q62 30 45 25" fill="none" stroke="{ink}" stroke-width="7"/>',
    "heart": '<path d="M0 55 L-60 -5 Q-75 -45 -38 -55 Q-12 -60 0 -30 Q12 -60 38 -55 Q75 -45 60 -5 Z" fill="{a}"/>',
    "house": '<path d="M-60 -5 L0 -60 L60 -5 Z" fill="{a}"/><rect x="-45" y="-5" width="90" height="60" fill="{a}"/><rect x="-12" y="18" width="24" height="37" fill="{ink}"/>',
    "drop": '<path d="M0 -70 Q50 0 40 25 Q30 60 0 60 Q-30 60 -40 25 Q-50 0 0 -70 Z" fill="{a}"/>',
    "boat": '<path d="M-70 10 H70 L45 50 H-45 Z" fill="{a}"/><path d="M0 10 V-65 L45 -5 Z" fill="{cream}"/>',
    "leaf": '<path d="M-60 50 Q-60 -60 60 -60 Q60 50 -60 50 Z" fill="{a}"/><path d="M-60 50 L40 -40" stroke="{ink}" stroke-width="5"/>',
    "flame": '<path d="M0 -70 Q45 -20 35 20 Q25 55 0 55 Q-25 55 -35 20 Q-40 -10 0 -70 Z" fill="{a}"/><rect x="-25" y="55" width="50" height="14" fill="{cream}"/>',
    "cloud": '<path d="M-60 30 Q-80 0 -45 -10 Q-40 -50 0 -40 Q30 -65 50 -25 Q85 -20 65 30 Z" fill="{a}"/>',
    "pebble": '<ellipse cx="-25" cy="10" rx="40" ry="30" fill="{a}"/><ellipse cx="35" cy="20" rx="30" ry="22" fill="{a}"/><circle cx="-35" cy="5" r="5" fill="{ink}"/><circle cx="-15" cy="5" r="5" fill="{ink}"/>',
}


def poster(width, height, bg, accent, motif):
    scale = min(width, height) / 220
    body = MOTIFS[motif].format(a=accent, ink=INK, cream=CREAM)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="24" fill="{bg}" stroke="{INK}" stroke-width="6"/>'
        f'<ellipse cx="{width / 2:.1f}" cy="{height / 2 + 80 * scale:.1f}" rx="{80 * scale:.1f}" ry="{12 * scale:.1f}" fill="{SHADOW}" fill-opacity="0.15"/>'
        f'<g transform="translate({width / 2:.1f} {height / 2:.1f}) scale({scale:.2f})" stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{body}</g>'
        "</svg>"
    )


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "tests", "data", "promo", "server"))
    args = parser.parse_args()
    pic = os.path.join(args.out, "pic")
    os.makedirs(pic, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        tool = os.path.join(tmp, "svg_to_jpeg")
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"], text=True).split()
        subprocess.check_call(["cc", os.path.join(here, "svg_to_jpeg.c"), "-o", tool] + flags)
        for key, (name, bg, accent, motif) in enumerate(GAMES):
            # The first game is the large picture: a wide poster; the others are tall cards.
            w, h = (480, 300) if key == 0 else (200, 280)
            svg = os.path.join(tmp, f"{key}.svg")
            with open(svg, "w") as f:
                f.write(poster(w, h, bg, accent, motif))
            subprocess.check_call([tool, svg, str(w), str(h), os.path.join(pic, f"{key}.jpg")])
    print("wrote", len(GAMES), "posters to", pic)


if __name__ == "__main__":
    main()
