"""Pixel fonts: the text glyphs (12 x 19), the clock digits (16 x 27) and the panel captions."""

from palette import BLACK, GREY, KEY
from raster import Canvas

# 5 x 7 letter forms; '#' is ink. Lower-case letters keep ascenders and descenders inside the seven rows.
FONT = {
    "0": [" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "],
    "1": ["  #  ", " ##  ", "# #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "2": [" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"],
    "3": ["#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "],
    "4": ["   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "],
    "5": ["#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "],
    "6": ["  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "],
    "7": ["#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "],
    "8": [" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "],
    "9": [" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "],
    "a": ["     ", "     ", " ### ", "    #", " ####", "#   #", " ####"],
    "b": ["#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#### "],
    "c": ["     ", "     ", " ### ", "#    ", "#    ", "#   #", " ### "],
    "d": ["    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####"],
    "e": ["     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "],
    "f": ["  ## ", " #  #", " #   ", "###  ", " #   ", " #   ", " #   "],
    "g": ["     ", " ####", "#   #", "#   #", " ####", "    #", " ### "],
    "h": ["#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #"],
    "x": ["     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"],
    "-": ["     ", "     ", "     ", " ### ", "     ", "     ", "     "],
    ".": ["     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "],
    "Q": [" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"],
    "K": ["#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "N": ["#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"],
    "B": ["#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "],
    "=": ["     ", "     ", "#####", "     ", "#####", "     ", "     "],
    "+": ["     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "],
    "#": [" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "],
}

# Narrower forms for the engraved panel captions.
CAPTION_FONT = {
    "N": ["#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"],
    "D": ["### ", "#  #", "#  #", "#  #", "#  #", "#  #", "### "],
    "S": [" ###", "#   ", "#   ", " ## ", "   #", "   #", "### "],
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "G": [" ###", "#   ", "#   ", "# ##", "#  #", "#  #", " ###"],
    "o": ["    ", "    ", " ## ", "#  #", "#  #", "#  #", " ## "],
    "d": ["   #", "   #", " ###", "#  #", "#  #", "#  #", " ###"],
    "e": ["    ", "    ", " ## ", "#  #", "####", "#   ", " ###"],
    "s": ["    ", "    ", " ###", "#   ", " ## ", "   #", "### "],
    "p": ["    ", "### ", "#  #", "#  #", "### ", "#   ", "#   "],
    "t": [" # ", " # ", "###", " # ", " # ", " # ", "  #"],
    "h": ["#   ", "#   ", "### ", "#  #", "#  #", "#  #", "#  #"],
    "c": ["    ", "    ", " ###", "#   ", "#   ", "#   ", " ###"],
    "v": ["    ", "    ", "#  #", "#  #", "#  #", " ## ", " ## "],
    "a": ["    ", "    ", " ## ", "   #", " ###", "#  #", " ###"],
    "m": ["     ", "     ", "## # ", "# # #", "# # #", "# # #", "# # #"],
}

GLYPH_WIDTH, GLYPH_HEIGHT = 12, 19
GLYPH_NUMBERS = {"0": 2020, "1": 2001, "2": 2002, "3": 2003, "4": 2004, "5": 2005, "6": 2006, "7": 2007,
                 "8": 2008, "9": 2029, "a": 2011, "b": 2012, "c": 2013, "d": 2014, "e": 2015, "f": 2016,
                 "g": 2017, "h": 2018, "x": 2030, "-": 2031, ".": 2032, "Q": 28437, "K": 114, "R": 118,
                 "N": 115, "B": 113, "=": 120, "+": 121,
                 "#": 2033}


def _outline(canvas, ink):
    """A black rim around the ink so text reads on a panel of its own hue."""
    for (x, y) in list(ink):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in ink and 0 <= p[0] < canvas.width and 0 <= p[1] < canvas.height:
                    canvas.put(p[0], p[1], BLACK)


def text_glyph(char):
    """A character at double size, light at the top and a little darker below."""
    canvas = Canvas(GLYPH_WIDTH, GLYPH_HEIGHT, KEY)
    rows = FONT[char]
    ink = set()
    for row, line in enumerate(rows):
        for column, cell in enumerate(line):
            if cell == "#":
                for dx in (0, 1):
                    for dy in (0, 1):
                        ink.add((1 + 2 * column + dx, 3 + 2 * row + dy))
    _outline(canvas, ink)
    for (x, y) in ink:
        canvas.put(x, y, GREY + (14 if y < 9 else 13 if y < 13 else 12))
    return canvas


# Seven segments: a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle.
SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}
CLOCK_WIDTH, CLOCK_HEIGHT = 16, 27


def _segment_pixels(name):
    left, right, top, middle, bottom, t = 2, 13, 2, 13, 24, 3
    horizontal = {"a": top, "g": middle, "d": bottom}
    if name in horizontal:
        y0 = horizontal[name] - (0 if name == "a" else 1 if name == "g" else 2)
        return {(x, y) for x in range(left + 1, right) for y in range(y0, y0 + t)
                if not ((x == left + 1 or x == right - 1) and y != y0 + 1)}
    x0 = left if name in "ef" else right - t + 1
    y_range = range(top + 1, middle) if name in "bf" else range(middle + 1, bottom)
    return {(x, y) for x in range(x0, x0 + t) for y in y_range
            if not ((y == y_range.start or y == y_range.stop - 1) and x != x0 + 1)}


def clock_digit(char):
    canvas = Canvas(CLOCK_WIDTH, CLOCK_HEIGHT, KEY)
    ink = set()
    for name in SEGMENTS[char]:
        ink |= _segment_pixels(name)
    _paint_lit(canvas, ink)
    return canvas


def clock_colon():
    canvas = Canvas(CLOCK_WIDTH, CLOCK_HEIGHT, KEY)
    ink = {(x, y) for x in range(6, 10) for y in list(range(7, 11)) + list(range(17, 21))}
    _paint_lit(canvas, ink)
    return canvas


def _paint_lit(canvas, ink):
    _outline(canvas, ink)
    for (x, y) in ink:
        lit = (x + 1, y + 1) in ink and (x - 1, y - 1) not in ink
        shade = (x - 1, y - 1) in ink and (x + 1, y + 1) not in ink
        canvas.put(x, y, GREY + (14 if lit else 9 if shade else 12))


def caption(canvas, text, left, top, dark, light, scale=2):
    """Engraved lettering: dark strokes with a light edge below and to the right."""
    ink = set()
    x = left
    for char in text:
        rows = CAPTION_FONT[char]
        for row, line in enumerate(rows):
            for column, cell in enumerate(line):
                if cell == "#":
                    ink |= {(x + scale * column + dx, top + scale * row + dy)
                            for dx in range(scale) for dy in range(scale)}
        x += scale * len(rows[0]) + 1
    for (px, py) in ink:
        if (px + 1, py + 1) not in ink:
            canvas.put(px + 1, py + 1, light)
    for (px, py) in ink:
        canvas.put(px, py, dark)
    return x
