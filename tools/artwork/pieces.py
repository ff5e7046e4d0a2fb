"""The three piece sets, 44 x 44, drawn in the grey ramp so that one sprite serves every colour.

Each piece is a list of parts, back to front; a part is a shape plus optional detail strokes.
"""

import math

from palette import BLACK, GREY, KEY
from raster import (Canvas, circle, distance_inside, edge_of, ellipse, mask_of, minus, polygon, rect, segment,
                    union)

SIZE = 44
KINDS = ("pawn", "knight", "bishop", "rook", "queen", "king")


# ---- sculpted (set 0): turned wooden pieces, rounded and lit from the top left ----

def _plinth():
    return [union(rect(10, 36, 34, 40.5), ellipse(22, 36, 12, 2.5)), ellipse(22, 34, 9.5, 2.2)]


def _sculpted_knight():
    head = polygon([(12, 34), (13.5, 29), (18, 24.5), (14, 25.5), (9, 27.5), (5.5, 25.5), (5.5, 22), (10, 15.5),
                    (14, 10.5), (15.5, 7.5), (16.5, 2.5), (20, 6.5), (24.5, 6.5), (29.5, 10), (33, 16),
                    (34.5, 23), (34.5, 30), (33.5, 34)])
    return [union(rect(10, 36, 34, 40.5), ellipse(22, 36, 12, 2.5)), head]


SCULPTED = {
    "pawn": _plinth() + [polygon([(15, 33), (29, 33), (25.5, 21), (18.5, 21)]), ellipse(22, 21.5, 7.5, 2.2),
                         circle(22, 14, 6.5)],
    "knight": _sculpted_knight(),
    "bishop": _plinth() + [polygon([(16, 33), (28, 33), (25.5, 27), (18.5, 27)]), ellipse(22, 27, 8, 2.2),
                           union(ellipse(22, 18.5, 7.5, 8), polygon([(14.8, 17), (29.2, 17), (22, 6.5)])),
                           circle(22, 5.5, 2.4)],
    "rook": _plinth() + [polygon([(14.5, 33), (29.5, 33), (28.5, 15), (15.5, 15)]),
                         union(rect(12, 10.5, 32, 15.5), rect(12, 6.5, 16.5, 11), rect(19.7, 6.5, 24.3, 11),
                               rect(27.5, 6.5, 32, 11))],
    "queen": _plinth() + [polygon([(14.5, 33), (29.5, 33), (25.5, 20), (18.5, 20)]), ellipse(22, 20.5, 8, 2.2),
                          polygon([(17, 19), (27, 19), (32.5, 8.5), (29, 12.5), (27, 6.5), (24.5, 11.5),
                                   (22, 5), (19.5, 11.5), (17, 6.5), (15, 12.5), (11.5, 8.5)]),
                          union(circle(11.5, 8, 2.2), circle(17, 6.2, 2.2), circle(22, 4.8, 2.4),
                                circle(27, 6.2, 2.2), circle(32.5, 8, 2.2))],
    "king": _plinth() + [polygon([(14.5, 33), (29.5, 33), (25.5, 21), (18.5, 21)]), ellipse(22, 21.5, 8, 2.2),
                         union(polygon([(17, 20.5), (27, 20.5), (31, 13), (13, 13)]), ellipse(22, 13, 9, 3.5)),
                         union(rect(20.4, 1, 23.6, 10.5), rect(17.5, 3.5, 26.5, 6.5))],
}

SCULPTED_DETAILS = {
    "bishop": [segment(19.5, 12.5, 24.5, 17.5, 1.6)],
    "knight": [circle(15.5, 13.5, 1.3), circle(8.5, 24.5, 0.9),
               segment(25, 9, 31.5, 17, 1.1), segment(31.5, 17, 32.5, 26, 1.1), segment(14, 25.5, 18, 24.5, 1.0)],
    "rook": [segment(15.5, 19.5, 28.5, 19.5, 1.0)],
}


def _shade_part(canvas, mask, scale=1):
    """A rounded relief: height from the distance to the edge, lit from the top left."""
    full = 6.0 * scale
    distance = distance_inside(mask, reach=math.ceil(7 * scale))
    height = {p: math.sqrt(min(d, full) / full) * full for p, d in distance.items()}
    light = (-0.55, -0.75, 0.9)
    norm = math.sqrt(sum(c * c for c in light))
    for (x, y) in mask:
        hx = height.get((x + 1, y), 0) - height.get((x - 1, y), 0)
        hy = height.get((x, y + 1), 0) - height.get((x, y - 1), 0)
        nx, ny, nz = -hx, -hy, 2.0
        length = math.sqrt(nx * nx + ny * ny + nz * nz)
        lit = (nx * light[0] + ny * light[1] + nz * light[2]) / (length * norm)
        level = 3 + round(max(0.0, lit) ** 1.3 * 11)
        canvas.put(x, y, GREY + min(level, 14))
    canvas.paint(edge_of(mask), BLACK)


def paint_sculpted(canvas, kind, scale=1, left=0.0):
    """Paints a sculpted piece enlarged or shrunk by scale, its sprite's left edge at column left."""
    def placed(shape):
        return mask_of(lambda x, y: shape((x - left) / scale, y / scale), canvas.width, canvas.height)
    for part in SCULPTED[kind]:
        _shade_part(canvas, placed(part), scale)
    for detail in SCULPTED_DETAILS.get(kind, []):
        canvas.paint(placed(detail), GREY + 1)


def draw_sculpted(kind):
    canvas = Canvas(SIZE, SIZE, KEY)
    paint_sculpted(canvas, kind)
    return canvas


# ---- flat (set 1): plain geometric shapes in two tones ----

FLAT = {
    "pawn": [rect(11, 35, 33, 40), polygon([(13, 35), (31, 35), (22, 16)]), circle(22, 14.5, 6.5)],
    "knight": [rect(10, 35, 34, 40),
               polygon([(12.5, 35), (14, 28.5), (10.5, 27.5), (7, 27), (5, 24.5), (5, 21.5), (12.5, 12.5),
                        (14.5, 4.5), (18.5, 9), (24, 9), (31, 15), (33.5, 24), (33, 35)])],
    "bishop": [rect(11, 35, 33, 40), polygon([(16, 35), (28, 35), (24.5, 27), (19.5, 27)]),
               union(ellipse(22, 19.5, 7.5, 9.5), polygon([(15, 18), (29, 18), (22, 7.5)])),
               circle(22, 6, 2.7)],
    "rook": [rect(10, 35, 34, 40), rect(14, 17, 30, 35),
             minus(rect(11, 7, 33, 17), rect(16.5, 6, 19.5, 11), rect(24.5, 6, 27.5, 11))],
    "queen": [rect(10, 35, 34, 40), polygon([(13, 35), (31, 35), (27, 18), (17, 18)]), rect(15.5, 15.5, 28.5, 19),
              union(polygon([(14.5, 17), (29.5, 17), (34, 8), (30, 13.5), (28, 6.5), (25, 13), (22, 5), (19, 13),
                             (16, 6.5), (14, 13.5), (10, 8)]),
                    circle(10, 7.5, 2.3), circle(16, 6, 2.3), circle(22, 4.5, 2.3), circle(28, 6, 2.3),
                    circle(34, 7.5, 2.3))],
    "king": [rect(10, 35, 34, 40), polygon([(13, 35), (31, 35), (28, 18), (16, 18)]), rect(14, 14, 30, 18.5),
             union(rect(20, 2, 24, 14), rect(16, 5, 28, 9))],
}

FLAT_DETAILS = {
    "knight": [rect(12.5, 14, 15, 16.5), segment(5.5, 24.5, 9, 24.5, 1.0), segment(20, 11, 30, 20.5, 1.4)],
    "bishop": [segment(19.5, 13, 25.5, 19, 2.0)],
    "king": [rect(14, 25, 30, 26.5)],
    "queen": [rect(14, 25, 30, 26.5)],
    "pawn": [rect(15, 27, 29, 28.5)],
}


def draw_flat(kind):
    canvas = Canvas(SIZE, SIZE, KEY)
    for part in FLAT[kind]:
        mask = mask_of(part, SIZE, SIZE)
        for (x, y) in mask:
            canvas.put(x, y, GREY + (13 if x < 22 else 10))
        canvas.paint(edge_of(mask), BLACK)
    for detail in FLAT_DETAILS.get(kind, []):
        canvas.paint(mask_of(detail, SIZE, SIZE), GREY + 4)
    return canvas


# ---- figurines (set 2): the line drawings of printed diagrams, white with bold black outlines ----

def _figurine_shapes(kind):
    """Squat diagram shapes: the sculpted outlines pressed lower and wider."""
    shapes = {
        "pawn": [union(ellipse(22, 36.5, 12, 4.5), rect(10, 36, 34, 39.5)),
                 union(polygon([(13.5, 35), (30.5, 35), (25.5, 24), (18.5, 24)]), ellipse(22, 24, 7, 2)),
                 circle(22, 17, 6.5)],
        "knight": [union(polygon([(11, 39.5), (33, 39.5), (34, 27), (31, 14), (24, 7.5), (17.5, 6.5),
                                  (15.5, 3.5), (13.5, 8.5), (7, 15.5), (4.5, 24.5), (8, 28), (12.5, 24.5),
                                  (17, 22), (11, 33)]))],
        "bishop": [union(ellipse(22, 37, 12.5, 3), rect(9.5, 36, 34.5, 39.5)),
                   polygon([(15, 35), (29, 35), (26, 29), (18, 29)]),
                   union(ellipse(22, 22, 8.5, 8.5), polygon([(13.7, 20), (30.3, 20), (22, 9.5)])),
                   circle(22, 8.5, 2.8)],
        "rook": [rect(9, 34, 35, 39.5), rect(13.5, 18, 30.5, 34),
                 minus(rect(10.5, 9, 33.5, 18), rect(15.5, 8, 19, 12.5), rect(25, 8, 28.5, 12.5))],
        "queen": [union(ellipse(22, 37, 13, 3), rect(9, 36, 35, 39.5)),
                  polygon([(12, 35), (32, 35), (35.5, 13), (29, 26), (27.5, 11), (22, 24.5), (16.5, 11),
                           (15, 26), (8.5, 13)]),
                  union(circle(8.5, 12, 2.6), circle(16.5, 10, 2.6), circle(22, 9.5, 2.6), circle(27.5, 10, 2.6),
                        circle(35.5, 12, 2.6))],
        "king": [union(ellipse(22, 37, 13, 3), rect(9, 36, 35, 39.5)),
                 union(polygon([(12, 35), (32, 35), (36, 24), (31, 17), (26, 19), (22, 15), (18, 19), (13, 17),
                                (8, 24)])),
                 union(rect(20.5, 3, 23.5, 15.5), rect(17.5, 6, 26.5, 9))],
    }
    return shapes[kind]


FIGURINE_DETAILS = {
    "bishop": [segment(19, 17.5, 25, 23.5, 1.8), segment(17, 29, 27, 29, 1.4)],
    "knight": [circle(14, 13, 1.5), segment(31.5, 26, 14, 34, 1.6)],
    "king": [segment(11, 30, 33, 30, 1.6)],
    "queen": [segment(12, 30, 32, 30, 1.6)],
    "rook": [segment(13.5, 18, 30.5, 18, 1.6), segment(13.5, 33.5, 30.5, 33.5, 1.6)],
    "pawn": [],
}


def draw_figurine(kind):
    canvas = Canvas(SIZE, SIZE, KEY)
    for part in _figurine_shapes(kind):
        mask = mask_of(part, SIZE, SIZE)
        canvas.paint(mask, GREY + 13)
        canvas.paint(edge_of(mask, 1), BLACK)
    for detail in FIGURINE_DETAILS[kind]:
        canvas.paint(mask_of(detail, SIZE, SIZE), BLACK)
    _thicken_outline(canvas)
    return canvas


def _thicken_outline(canvas):
    """A second outline pixel outside the shape gives the bold printed line."""
    outline = [(x, y) for y in range(SIZE) for x in range(SIZE) if canvas.get(x, y) == KEY and any(
        0 <= x + dx < SIZE and 0 <= y + dy < SIZE and canvas.get(x + dx, y + dy) == BLACK
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))]
    for (x, y) in outline:
        canvas.put(x, y, BLACK)


# Resource numbers by set, in the order of KINDS.
SET_NUMBERS = {
    0: (105, 106, 103, 104, 102, 101),
    1: (801, 803, 800, 805, 802, 804),
    2: (127, 126, 124, 129, 128, 125),
}
DRAWERS = {0: draw_sculpted, 1: draw_flat, 2: draw_figurine}


def piece_sprites():
    """(number, canvas) for every piece of every set."""
    for pieces, numbers in SET_NUMBERS.items():
        for kind, number in zip(KINDS, numbers):
            yield number, DRAWERS[pieces](kind)
