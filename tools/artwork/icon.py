"""The program's icon: the sculpted white knight in front of a corner of the wooden board.

Sizes up to 64 are drawn from the piece's shapes at that size; larger ones enlarge the 64-pixel picture
pixel for pixel, so the icon keeps the program's pixel-art look at every size.
"""

from palette import BLACK, KEY
from pieces import SIZE as SPRITE, paint_sculpted
from raster import Canvas, enlarged, mask_of
from scenery import board_squares

ICON_SIZES = (16, 32, 48, 64, 128, 256)
LARGEST_DRAWN = 64


def _rounded_square(size):
    """The board corner: a square inset by a margin, its corners rounded."""
    margin = max(1, size // 16)
    radius = size / 8
    low, high = margin + radius, size - margin - radius

    def inside(x, y):
        cx, cy = min(max(x, low), high), min(max(y, low), high)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside, margin


def _paint_board_corner(canvas):
    """Two light and two dark squares of the first board, each holding a whole square's grain."""
    size = canvas.width
    squares = dict(board_squares())
    light, dark = squares[107], squares[108]
    inside, margin = _rounded_square(size)
    mask = mask_of(inside, size, size)
    half = (size - 2 * margin) / 2
    for (x, y) in mask:
        column, row = int((x - margin) // half), int((y - margin) // half)
        square = light if (column + row) % 2 == 0 else dark
        u = int((x - margin - column * half) * SPRITE / half) % SPRITE
        v = int((y - margin - row * half) * SPRITE / half) % SPRITE
        canvas.put(x, y, square.get(u, v))
    outline = [(x, y) for (x, y) in mask if any((x + dx, y + dy) not in mask
                                                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    canvas.paint(outline, BLACK)


def _drawn_icon(size):
    canvas = Canvas(size, size, KEY)
    _paint_board_corner(canvas)
    scale = size / SPRITE
    # The knight's head and base span columns 5.5 to 34.5 of its sprite; this centres them.
    paint_sculpted(canvas, "knight", scale, left=2 * scale)
    return canvas


def icons():
    """(size, canvas) for every size of the icon."""
    drawn = {}
    for size in ICON_SIZES:
        base = min(size, LARGEST_DRAWN)
        if base not in drawn:
            drawn[base] = _drawn_icon(base)
        yield size, enlarged(drawn[base], size // base) if size > base else drawn[base]
