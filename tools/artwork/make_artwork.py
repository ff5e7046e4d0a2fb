#!/usr/bin/env python3
"""Writes every bitmap of the program to resources/bitmaps/<number>.bmp and its icon to
resources/icons/yarvo-<size>.png, all in the one palette.

Usage: tools/artwork/make_artwork.py [bitmap folder [icon folder]]
       tools/artwork/make_artwork.py --check [bitmap folder [icon folder]]
           (fails when the folders differ from what it would write)
"""

import os
import sys

from icon import icons
from lettering import GLYPH_NUMBERS, clock_colon, clock_digit, text_glyph
from palette import KEY, build_palette
from pieces import piece_sprites
from raster import bmp_bytes, png_bytes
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


def all_files(bitmap_folder, icon_folder, palette):
    """(path, bytes) of every file the generator writes."""
    for number, canvas in all_bitmaps():
        yield os.path.join(bitmap_folder, f"{number}.bmp"), bmp_bytes(canvas, palette)
    for size, canvas in icons():
        yield os.path.join(icon_folder, f"yarvo-{size}.png"), png_bytes(canvas, palette, KEY)


def check(files):
    stale = []
    for path, content in files:
        if not os.path.exists(path) or open(path, "rb").read() != content:
            stale.append(path)
    for path in stale:
        print(f"out of date: {path}")
    return 1 if stale else 0


def write(files):
    count = 0
    for path, content in files:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(content)
        count += 1
    print(f"wrote {count} files")
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.join(here, "..", "..", "resources")
    arguments = sys.argv[1:]
    checking = "--check" in arguments
    arguments = [a for a in arguments if a != "--check"]
    bitmap_folder = arguments[0] if arguments else os.path.join(resources, "bitmaps")
    icon_folder = arguments[1] if len(arguments) > 1 else os.path.join(resources, "icons")
    files = all_files(bitmap_folder, icon_folder, build_palette())
    return check(files) if checking else write(files)


if __name__ == "__main__":
    sys.exit(main())
