#!/usr/bin/env python3
"""Converts 8-bit bitmaps to PNG for looking at them, optionally enlarged and laid side by side.

Usage: tools/bmp_to_png.py out.png [--scale N] [--columns N] in.bmp...
"""

import argparse
import struct
import zlib


def read_bmp(path):
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    info_size, width, height = struct.unpack_from("<Iii", data, 14)
    colours = struct.unpack_from("<I", data, 46)[0] or 256
    table = data[14 + info_size:14 + info_size + 4 * colours]
    palette = [(table[4 * k + 2], table[4 * k + 1], table[4 * k]) for k in range(colours)]
    stride = (width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        file_row = abs(height) - 1 - y if height > 0 else y
        start = offset + file_row * stride
        rows.append([palette[p] for p in data[start:start + width]])
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("inputs", nargs="+")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--columns", type=int, default=8)
    args = parser.parse_args()
    images = [read_bmp(p) for p in args.inputs]
    cell_w = max(len(i[0]) for i in images) + 4
    cell_h = max(len(i) for i in images) + 4
    columns = min(args.columns, len(images))
    lines = (len(images) + columns - 1) // columns
    sheet = [[(60, 60, 60)] * (cell_w * columns) for _ in range(cell_h * lines)]
    for n, image in enumerate(images):
        left, top = (n % columns) * cell_w + 2, (n // columns) * cell_h + 2
        for y, row in enumerate(image):
            sheet[top + y][left:left + len(row)] = row
    scaled = [[p for p in row for _ in range(args.scale)] for row in sheet for _ in range(args.scale)]
    write_png(args.out, scaled)


if __name__ == "__main__":
    main()
