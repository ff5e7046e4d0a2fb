#!/usr/bin/env python3
"""Writes every bitmap of the program to resources/bitmaps/<number>.bmp, all in the one palette.

Usage: tools/artwork/make_artwork.py [output folder]
       tools/artwork/make_artwork.py --check [folder]   (fails when the folder differs from what it would write)
"""

import os
import sys

from lettering import GLYPH_NUMBERS, clock_colon, clock_digit, text_glyph
from palette import build_palette
from pieces import piece_sprites
from raster import bmp_bytes
from scenery import analysis_panel, board_squares, games_panel, move_panel, plain_tile, textured_tile


def all_bitmaps():
    yield from piece_sprites()
    yield from board_squares()
    yield 2000, plain_tile()
    yield 1999, textured_tile()
    yield 3000, analysis_panel()
    yield 3001, move_panel()
    yield 142, games_panel()
    for digit in range(10):
        yield 1000 + digit, clock_digit(str(digit))
    yield 1010, clock_colon()
    for char, number in GLYPH_NUMBERS.items():
        yield number, text_glyph(char)


def check(folder, palette):
    stale = []
    for number, canvas in all_bitmaps():
        path = os.path.join(folder, f"{number}.bmp")
        if not os.path.exists(path) or open(path, "rb").read() != bmp_bytes(canvas, palette):
            stale.append(path)
    for path in stale:
        print(f"out of date: {path}")
    return 1 if stale else 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    arguments = sys.argv[1:]
    checking = "--check" in arguments
    arguments = [a for a in arguments if a != "--check"]
    folder = arguments[0] if arguments else os.path.join(here, "..", "..", "resources", "bitmaps")
    palette = build_palette()
    if checking:
        return check(folder, palette)
    os.makedirs(folder, exist_ok=True)
    count = 0
    for number, canvas in all_bitmaps():
        with open(os.path.join(folder, f"{number}.bmp"), "wb") as out:
            out.write(bmp_bytes(canvas, palette))
        count += 1
    print(f"wrote {count} bitmaps to {os.path.normpath(folder)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
