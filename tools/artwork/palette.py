"""The one palette of every picture: ramps of 16 entries of one hue, dark to light.

Entries 0..13 of a ramp are the graded hue, 14 a pale highlight of it and 15 repeats 14. Pictures drawn in
the grey ramp (224) are recoloured by adding a multiple of 16, so every ramp must grade the same way.
"""

BLACK = 0
FIELD = 1  # RGB(123, 132, 100): the colour the surfaces start with and the selection mark
WHITE = 2
KEY = 15  # background of sprites drawn with a colour key; never used inside a picture

LIGHT_WOOD, DARK_WOOD, OLIVE_SQUARE, GREY_SQUARE, PALE_SQUARE, BROWN_SQUARE = 16, 32, 48, 64, 80, 96
OLIVE, PANEL, RED, GREEN, BLUE, GREY, DEEP_GREEN = 144, 160, 176, 192, 208, 224, 240

RAMPS = {
    LIGHT_WOOD: ((120, 78, 40), (246, 214, 158)),
    DARK_WOOD: ((48, 24, 10), (178, 112, 62)),
    OLIVE_SQUARE: ((70, 76, 30), (214, 214, 140)),
    GREY_SQUARE: ((28, 30, 34), (150, 154, 160)),
    PALE_SQUARE: ((120, 120, 120), (240, 240, 236)),
    BROWN_SQUARE: ((40, 22, 12), (160, 100, 62)),
    112: ((30, 30, 60), (200, 200, 240)),
    128: ((60, 30, 30), (240, 200, 200)),
    OLIVE: ((34, 42, 4), (226, 238, 84)),
    PANEL: ((48, 24, 6), (255, 206, 100)),
    RED: ((48, 4, 4), (255, 118, 104)),
    GREEN: ((4, 36, 8), (134, 232, 120)),
    BLUE: ((8, 14, 60), (150, 192, 255)),
    GREY: ((18, 18, 20), (242, 242, 236)),
    DEEP_GREEN: ((6, 32, 22), (110, 206, 150)),
}


def _mix(a, b, t):
    return tuple(round(a[k] + (b[k] - a[k]) * t) for k in range(3))


def build_palette():
    palette = [(0, 0, 0)] * 256
    palette[FIELD] = (123, 132, 100)
    palette[WHITE] = (255, 255, 255)
    for k in range(3, 15):
        palette[k] = (k * 18, k * 18, k * 18)
    palette[KEY] = (255, 0, 255)
    for first, (dark, light) in RAMPS.items():
        for k in range(14):
            palette[first + k] = _mix(dark, light, (k / 13) ** 0.85)
        palette[first + 14] = _mix(light, (255, 255, 255), 0.45)
        palette[first + 15] = palette[first + 14]
    return palette
