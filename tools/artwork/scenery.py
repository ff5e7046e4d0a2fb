"""Squares, background tiles and the panels of the analysis and move boxes."""

import math

from lettering import caption
from palette import (BLACK, BROWN_SQUARE, DARK_WOOD, GREY, GREY_SQUARE, LIGHT_WOOD, OLIVE_SQUARE, PALE_SQUARE,
                     PANEL)
from raster import Canvas, fractal_noise

SQUARE = 44
TILE = 120


def _square(ramp, tone):
    """A square whose ramp entry at each pixel is tone(x, y), kept within the graded part of the ramp."""
    canvas = Canvas(SQUARE, SQUARE)
    for y in range(SQUARE):
        for x in range(SQUARE):
            canvas.put(x, y, ramp + max(0, min(13, round(tone(x, y)))))
    return canvas


def wood(ramp, base, seed, across):
    """Wood grain: wavy bands along the board's ranks (or files when across)."""
    def tone(x, y):
        u, v = (y, x) if across else (x, y)
        wave = fractal_noise(u, v, SQUARE, 2, seed) * 9
        grain = math.sin((v + wave) * 0.9) * 0.9 + math.sin((v + wave * 1.7) * 2.3) * 0.5
        return base + grain + (fractal_noise(u * 3, v, SQUARE, 4, seed + 7) - 0.5) * 1.6
    return _square(ramp, tone)


def stone(ramp, base, seed, veins):
    """Mottled stone, with thin darker veins when veins is set."""
    def tone(x, y):
        mottle = (fractal_noise(x, y, SQUARE, 4, seed) - 0.5) * 1.3
        vein = 0.0
        if veins:
            n = fractal_noise(x + 0.6 * y, y, SQUARE, 2, seed + 3)
            vein = -1.0 if abs(math.sin(n * 9)) < 0.08 else 0.0
        return base + mottle + vein
    return _square(ramp, tone)


def board_squares():
    """(number, canvas): light and dark squares of the three boards."""
    return [
        (107, wood(LIGHT_WOOD, 10, 11, False)), (108, wood(DARK_WOOD, 7, 23, True)),
        (900, stone(OLIVE_SQUARE, 9, 31, False)), (902, stone(GREY_SQUARE, 6, 37, False)),
        (901, stone(PALE_SQUARE, 9, 41, True)), (903, stone(BROWN_SQUARE, 7, 43, True)),
    ]


def plain_tile():
    """A quiet tile: one tone with a faint regular weave so the background is not dead flat."""
    canvas = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            canvas.put(x, y, GREY + (8 if (x // 4 + y // 4) % 2 == 0 else 9) if (x + y) % 4 == 0 else GREY + 9)
    return canvas


def textured_tile():
    """Hammered metal: soft dimples over a mottled ground; repeats seamlessly every 120 pixels."""
    canvas = Canvas(TILE, TILE)
    for y in range(TILE):
        for x in range(TILE):
            ground = fractal_noise(x, y, TILE, 4, 5, octaves=4)
            dimple = fractal_noise(x, y, TILE, 12, 9, octaves=1)
            dimple_lit = fractal_noise(x - 1.5, y - 1.5, TILE, 12, 9, octaves=1)
            tone = 4 + ground * 8 + (dimple_lit - dimple) * 14
            canvas.put(x, y, GREY + max(1, min(13, round(tone))))
    return canvas


def _bevel(canvas, left, top, right, bottom, raised, width=2):
    """Edges lit from the top left (raised) or sunk into the panel."""
    light, dark = (PANEL + 12, PANEL + 2) if raised else (PANEL + 2, PANEL + 11)
    for k in range(width):
        for x in range(left + k, right - k):
            canvas.put(x, top + k, light)
            canvas.put(x, bottom - 1 - k, dark)
        for y in range(top + k, bottom - k):
            canvas.put(left + k, y, light)
            canvas.put(right - 1 - k, y, dark)


def _well(canvas, left, top, right, bottom):
    """A sunken field for values: darker than the panel, with a recessed edge."""
    for y in range(top, bottom):
        for x in range(left, right):
            canvas.put(x, y, PANEL + 6)
    _bevel(canvas, left, top, right, bottom, raised=False, width=1)


def _panel(width, height):
    canvas = Canvas(width, height)
    for y in range(height):
        for x in range(width):
            wave = fractal_noise(x * 0.5, y * 0.1, 60, 6, 17, octaves=2) * 8
            canvas.put(x, y, PANEL + 8 + (1 if math.sin((x + wave) * 0.8) > 0.8 else 0))
    _bevel(canvas, 0, 0, width, height, raised=True, width=3)
    for x in range(width):
        canvas.put(x, 0, BLACK)
        canvas.put(x, height - 1, BLACK)
    for y in range(height):
        canvas.put(0, y, BLACK)
        canvas.put(width - 1, y, BLACK)
    return canvas


def _engrave(canvas, text, left, top):
    return caption(canvas, text, left, top, PANEL + 1, PANEL + 12)


def analysis_panel():
    canvas = _panel(180, 226)
    _well(canvas, 56, 4, 176, 28)
    _well(canvas, 48, 33, 76, 57)
    _well(canvas, 95, 33, 176, 57)
    _well(canvas, 4, 62, 176, 222)
    _engrave(canvas, "Nodes", 5, 9)
    _engrave(canvas, "Depth", 4, 39)
    _engrave(canvas, "Sc", 77, 39)
    return canvas


def move_panel():
    canvas = _panel(180, 111)
    _well(canvas, 46, 4, 110, 28)
    _well(canvas, 4, 34, 176, 107)
    _engrave(canvas, "Move", 5, 10)
    return canvas


def games_panel():
    canvas = _panel(180, 226)
    _well(canvas, 56, 4, 176, 28)
    _engrave(canvas, "Games", 5, 9)
    return canvas
