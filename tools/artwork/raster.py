"""Small raster toolkit for the 8-bit artwork: shape masks, canvases and 8-bit BMP and PNG output."""

import math
import struct
import zlib


class Canvas:
    """Palette indices, top row first."""

    def __init__(self, width, height, fill=0):
        self.width = width
        self.height = height
        self.pixels = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        return self.pixels[y][x]

    def put(self, x, y, index):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = index

    def paint(self, mask, index):
        for x, y in mask:
            self.put(x, y, index)


def bmp_bytes(canvas, palette):
    """An uncompressed 8-bit bitmap, rows bottom first, each padded to four bytes."""
    stride = (canvas.width + 3) & ~3
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        row = bytes(canvas.pixels[y])
        rows.append(row + b"\0" * (stride - canvas.width))
    pixels = b"".join(rows)
    offset = 14 + 40 + len(table)
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, canvas.width, canvas.height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    return header + info + table + pixels


def enlarged(canvas, factor):
    """Each pixel becomes a factor x factor block, as the window enlarges its picture on dense screens."""
    result = Canvas(canvas.width * factor, canvas.height * factor)
    for y in range(result.height):
        for x in range(result.width):
            result.put(x, y, canvas.get(x // factor, y // factor))
    return result


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_bytes(canvas, palette, transparent):
    """An 8-bit palette PNG in which the index transparent is see-through."""
    header = struct.pack(">IIBBBBB", canvas.width, canvas.height, 8, 3, 0, 0, 0)
    colours = b"".join(struct.pack("BBB", *rgb) for rgb in palette)
    alpha = bytes(0 if k == transparent else 255 for k in range(transparent + 1))
    rows = b"".join(b"\0" + bytes(row) for row in canvas.pixels)
    return (b"\x89PNG\r\n\x1a\n" + _png_chunk(b"IHDR", header) + _png_chunk(b"PLTE", colours)
            + _png_chunk(b"tRNS", alpha) + _png_chunk(b"IDAT", zlib.compress(rows, 9)) + _png_chunk(b"IEND", b""))


# Shapes are predicates on a point; a mask is the set of pixels whose centre lies inside.

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for k in range(n):
            (ax, ay), (bx, by) = points[k], points[(k + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


def segment(ax, ay, bx, by, width):
    """A thick line from a to b."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2
    return inside


def mask_of(shape, width, height):
    return {(x, y) for y in range(height) for x in range(width) if shape(x + 0.5, y + 0.5)}


def edge_of(mask, thickness=1):
    """Pixels of the mask within thickness steps of a pixel outside it."""
    edge = set()
    for (x, y) in mask:
        for dx in range(-thickness, thickness + 1):
            for dy in range(-thickness, thickness + 1):
                if abs(dx) + abs(dy) <= thickness and (x + dx, y + dy) not in mask:
                    edge.add((x, y))
    return edge


def distance_inside(mask, reach=8):
    """Distance from each mask pixel to the nearest pixel outside it, capped at reach."""
    result = {}
    for (x, y) in mask:
        best = reach
        for dy in range(-reach, reach + 1):
            for dx in range(-reach, reach + 1):
                if (x + dx, y + dy) not in mask:
                    best = min(best, math.hypot(dx, dy))
        result[(x, y)] = best
    return result


def lattice_noise(x, y, period, seed):
    """Smooth value noise that repeats every period cells in both directions."""
    def corner(i, j):
        h = ((i % period) * 374761393 + (j % period) * 668265263 + seed * 1442695041) & 0xFFFFFFFF
        h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
        return (h & 0xFFFF) / 65535.0
    i, j = math.floor(x), math.floor(y)
    fx, fy = x - i, y - j
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    top = corner(i, j) * (1 - sx) + corner(i + 1, j) * sx
    bottom = corner(i, j + 1) * (1 - sx) + corner(i + 1, j + 1) * sx
    return top * (1 - sy) + bottom * sy


def fractal_noise(x, y, size, cells, seed, octaves=3):
    """Noise in 0..1 over a square tile of size pixels that wraps seamlessly."""
    total, weight, amplitude = 0.0, 0.0, 1.0
    for octave in range(octaves):
        period = cells * (2 ** octave)
        total += amplitude * lattice_noise(x * period / size, y * period / size, period, seed + octave)
        weight += amplitude
        amplitude *= 0.5
    return total / weight
