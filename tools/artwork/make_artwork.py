#!/usr/bin/env python3
"""Writes every bitmap of the program to resources/bitmaps/<number>.bmp, all in the one palette.

Usage: tools/artwork/make_artwork.py [output folder]
"""

import os
import sys

from lettering import GLYPH_NUMBERS, clock_colon, clock_digit, text_glyph
from palette import build_palette
from pieces import piece_sprites
from raster import write_bmp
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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "bitmaps")
    os.makedirs(folder, exist_ok=True)
    palette = build_palette()
    count = 0
    for number, canvas in all_bitmaps():
        write_bmp(os.path.join(folder, f"{number}.bmp"), canvas, palette)
        count += 1
    print(f"wrote {count} bitmaps to {os.path.normpath(folder)}")


if __name__ == "__main__":
    main()
