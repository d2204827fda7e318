#!/usr/bin/env python3
"""Writes the built-in bitmap fonts of Tarvello as BDF files.

The 5x5 and 7x5 glyphs are drawn by hand below. Every taller font (9 to 32 dots) is
derived from the 7x5 drawings: the inked dots become the nodes of a skeleton (neighbouring
dots are joined, diagonals only where no corner joins them already), the skeleton is
stretched to the larger cell and traced with a rectangular pen, so strokes stay even and
diagonals stay straight instead of turning into enlarged staircases. Bold forms of the small
fonts strike every dot twice, one dot apart; the large ones are traced with a wider pen.

Capitals and digits fill the whole cell height; lowercase letters with descenders are
raised so that nothing leaves the cell. Every glyph is at most as wide as the cell and
centred in it; the advance adds a small gap so that neighbouring letters never touch.

Run it after changing a glyph and commit its output (bdf/*.bdf): the build only turns
the BDF files into PCF files and does not need Python.

    python3 generate_bitmap_fonts.py [output folder, default: bdf next to this script]
"""

import os
import sys

# Printable ASCII, 7 rows of 5 dots each.
GLYPHS_7X5 = {
    " ": ".....|.....|.....|.....|.....|.....|.....",
    "!": "..#..|..#..|..#..|..#..|..#..|.....|..#..",
    '"': ".#.#.|.#.#.|.....|.....|.....|.....|.....",
    "#": ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#.",
    "$": "..#..|.####|#.#..|.###.|..#.#|####.|..#..",
    "%": "##...|##..#|...#.|..#..|.#...|#..##|...##",
    "&": ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#",
    "'": "..#..|..#..|.#...|.....|.....|.....|.....",
    "(": "...#.|..#..|.#...|.#...|.#...|..#..|...#.",
    ")": ".#...|..#..|...#.|...#.|...#.|..#..|.#...",
    "*": ".....|..#..|#.#.#|.###.|#.#.#|..#..|.....",
    "+": ".....|..#..|..#..|#####|..#..|..#..|.....",
    ",": ".....|.....|.....|.....|.##..|..#..|.#...",
    "-": ".....|.....|.....|#####|.....|.....|.....",
    ".": ".....|.....|.....|.....|.....|.##..|.##..",
    "/": ".....|....#|...#.|..#..|.#...|#....|.....",
    "0": ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",
    "1": "..#..|.##..|..#..|..#..|..#..|..#..|.###.",
    "2": ".###.|#...#|....#|...#.|..#..|.#...|#####",
    "3": "#####|...#.|..#..|...#.|....#|#...#|.###.",
    "4": "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",
    "5": "#####|#....|####.|....#|....#|#...#|.###.",
    "6": "..##.|.#...|#....|####.|#...#|#...#|.###.",
    "7": "#####|....#|...#.|..#..|.#...|.#...|.#...",
    "8": ".###.|#...#|#...#|.###.|#...#|#...#|.###.",
    "9": ".###.|#...#|#...#|.####|....#|...#.|.##..",
    ":": ".....|.##..|.##..|.....|.##..|.##..|.....",
    ";": ".....|.##..|.##..|.....|.##..|..#..|.#...",
    "<": "...#.|..#..|.#...|#....|.#...|..#..|...#.",
    "=": ".....|.....|#####|.....|#####|.....|.....",
    ">": ".#...|..#..|...#.|....#|...#.|..#..|.#...",
    "?": ".###.|#...#|....#|...#.|..#..|.....|..#..",
    "@": ".###.|#...#|....#|.##.#|#.#.#|#.#.#|.###.",
    "A": ".###.|#...#|#...#|#####|#...#|#...#|#...#",
    "B": "####.|#...#|#...#|####.|#...#|#...#|####.",
    "C": ".###.|#...#|#....|#....|#....|#...#|.###.",
    "D": "####.|#...#|#...#|#...#|#...#|#...#|####.",
    "E": "#####|#....|#....|####.|#....|#....|#####",
    "F": "#####|#....|#....|####.|#....|#....|#....",
    "G": ".###.|#...#|#....|#.###|#...#|#...#|.###.",
    "H": "#...#|#...#|#...#|#####|#...#|#...#|#...#",
    "I": ".###.|..#..|..#..|..#..|..#..|..#..|.###.",
    "J": "..###|...#.|...#.|...#.|...#.|#..#.|.##..",
    "K": "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",
    "L": "#....|#....|#....|#....|#....|#....|#####",
    "M": "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",
    "N": "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#",
    "O": ".###.|#...#|#...#|#...#|#...#|#...#|.###.",
    "P": "####.|#...#|#...#|####.|#....|#....|#....",
    "Q": ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",
    "R": "####.|#...#|#...#|####.|#.#..|#..#.|#...#",
    "S": ".####|#....|#....|.###.|....#|....#|####.",
    "T": "#####|..#..|..#..|..#..|..#..|..#..|..#..",
    "U": "#...#|#...#|#...#|#...#|#...#|#...#|.###.",
    "V": "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",
    "W": "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.",
    "X": "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",
    "Y": "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",
    "Z": "#####|....#|...#.|..#..|.#...|#....|#####",
    "[": ".###.|.#...|.#...|.#...|.#...|.#...|.###.",
    "\\": ".....|#....|.#...|..#..|...#.|....#|.....",
    "]": ".###.|...#.|...#.|...#.|...#.|...#.|.###.",
    "^": "..#..|.#.#.|#...#|.....|.....|.....|.....",
    "_": ".....|.....|.....|.....|.....|.....|#####",
    "`": ".#...|..#..|...#.|.....|.....|.....|.....",
    "a": ".....|.....|.###.|....#|.####|#...#|.####",
    "b": "#....|#....|####.|#...#|#...#|#...#|####.",
    "c": ".....|.....|.###.|#....|#....|#...#|.###.",
    "d": "....#|....#|.####|#...#|#...#|#...#|.####",
    "e": ".....|.....|.###.|#...#|#####|#....|.###.",
    "f": "..##.|.#..#|.#...|###..|.#...|.#...|.#...",
    "g": ".....|.####|#...#|#...#|.####|....#|.###.",
    "h": "#....|#....|#.##.|##..#|#...#|#...#|#...#",
    "i": "..#..|.....|.##..|..#..|..#..|..#..|.###.",
    "j": "...#.|.....|..##.|...#.|...#.|#..#.|.##..",
    "k": "#....|#....|#..#.|#.#..|##...|#.#..|#..#.",
    "l": ".##..|..#..|..#..|..#..|..#..|..#..|.###.",
    "m": ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#",
    "n": ".....|.....|#.##.|##..#|#...#|#...#|#...#",
    "o": ".....|.....|.###.|#...#|#...#|#...#|.###.",
    "p": ".....|####.|#...#|#...#|####.|#....|#....",
    "q": ".....|.####|#...#|#...#|.####|....#|....#",
    "r": ".....|.....|#.##.|##..#|#....|#....|#....",
    "s": ".....|.....|.####|#....|.###.|....#|####.",
    "t": ".#...|.#...|###..|.#...|.#...|.#..#|..##.",
    "u": ".....|.....|#...#|#...#|#...#|#..##|.##.#",
    "v": ".....|.....|#...#|#...#|#...#|.#.#.|..#..",
    "w": ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",
    "x": ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",
    "y": ".....|#...#|#...#|#...#|.####|....#|.###.",
    "z": ".....|.....|#####|...#.|..#..|.#...|#####",
    "{": "...#.|..#..|..#..|.#...|..#..|..#..|...#.",
    "|": "..#..|..#..|..#..|..#..|..#..|..#..|..#..",
    "}": ".#...|..#..|..#..|...#.|..#..|..#..|.#...",
    "~": ".....|.....|.#...|#.#.#|...#.|.....|.....",
}

# Printable ASCII, 5 rows of 5 dots each. Five rows leave no room for a distinct lowercase:
# lowercase letters print as capitals.
GLYPHS_5X5 = {
    " ": ".....|.....|.....|.....|.....",
    "!": "..#..|..#..|..#..|.....|..#..",
    '"': ".#.#.|.#.#.|.....|.....|.....",
    "#": ".#.#.|#####|.#.#.|#####|.#.#.",
    "$": ".####|#.#..|.###.|..#.#|####.",
    "%": "##..#|##.#.|..#..|.#.##|#..##",
    "&": ".##..|#..#.|.##.#|#..#.|.##.#",
    "'": "..#..|..#..|.....|.....|.....",
    "(": "...#.|..#..|..#..|..#..|...#.",
    ")": ".#...|..#..|..#..|..#..|.#...",
    "*": ".....|#.#.#|.###.|#.#.#|.....",
    "+": ".....|..#..|.###.|..#..|.....",
    ",": ".....|.....|.....|..#..|.#...",
    "-": ".....|.....|.###.|.....|.....",
    ".": ".....|.....|.....|.....|..#..",
    "/": "....#|...#.|..#..|.#...|#....",
    "0": ".###.|#..##|#.#.#|##..#|.###.",
    "1": "..#..|.##..|..#..|..#..|.###.",
    "2": "####.|....#|.###.|#....|#####",
    "3": "####.|....#|.###.|....#|####.",
    "4": "#..#.|#..#.|#####|...#.|...#.",
    "5": "#####|#....|####.|....#|####.",
    "6": ".###.|#....|####.|#...#|.###.",
    "7": "#####|...#.|..#..|.#...|.#...",
    "8": ".###.|#...#|.###.|#...#|.###.",
    "9": ".###.|#...#|.####|....#|.###.",
    ":": ".....|..#..|.....|..#..|.....",
    ";": ".....|..#..|.....|..#..|.#...",
    "<": "...#.|..#..|.#...|..#..|...#.",
    "=": ".....|#####|.....|#####|.....",
    ">": ".#...|..#..|...#.|..#..|.#...",
    "?": ".###.|#...#|..##.|.....|..#..",
    "@": ".###.|#.###|#.###|#....|.###.",
    "A": ".###.|#...#|#####|#...#|#...#",
    "B": "####.|#...#|####.|#...#|####.",
    "C": ".####|#....|#....|#....|.####",
    "D": "####.|#...#|#...#|#...#|####.",
    "E": "#####|#....|####.|#....|#####",
    "F": "#####|#....|####.|#....|#....",
    "G": ".####|#....|#..##|#...#|.####",
    "H": "#...#|#...#|#####|#...#|#...#",
    "I": ".###.|..#..|..#..|..#..|.###.",
    "J": "..###|...#.|...#.|#..#.|.##..",
    "K": "#...#|#..#.|###..|#..#.|#...#",
    "L": "#....|#....|#....|#....|#####",
    "M": "#...#|##.##|#.#.#|#...#|#...#",
    "N": "#...#|##..#|#.#.#|#..##|#...#",
    "O": ".###.|#...#|#...#|#...#|.###.",
    "P": "####.|#...#|####.|#....|#....",
    "Q": ".###.|#...#|#.#.#|#..#.|.##.#",
    "R": "####.|#...#|####.|#..#.|#...#",
    "S": ".####|#....|.###.|....#|####.",
    "T": "#####|..#..|..#..|..#..|..#..",
    "U": "#...#|#...#|#...#|#...#|.###.",
    "V": "#...#|#...#|#...#|.#.#.|..#..",
    "W": "#...#|#...#|#.#.#|##.##|#...#",
    "X": "#...#|.#.#.|..#..|.#.#.|#...#",
    "Y": "#...#|.#.#.|..#..|..#..|..#..",
    "Z": "#####|...#.|..#..|.#...|#####",
    "[": ".###.|.#...|.#...|.#...|.###.",
    "\\": "#....|.#...|..#..|...#.|....#",
    "]": ".###.|...#.|...#.|...#.|.###.",
    "^": "..#..|.#.#.|.....|.....|.....",
    "_": ".....|.....|.....|.....|#####",
    "`": ".#...|..#..|.....|.....|.....",
    "{": "..##.|..#..|.#...|..#..|..##.",
    "|": "..#..|..#..|..#..|..#..|..#..",
    "}": ".##..|..#..|...#.|..#..|.##..",
    "~": ".....|.#...|#.#.#|...#.|.....",
}
for _letter in "abcdefghijklmnopqrstuvwxyz":
    GLYPHS_5X5[_letter] = GLYPHS_5X5[_letter.upper()]

# The one-dot pen of the 12x7 font turns some traced 7x5 glyphs lumpy (rows and columns of
# the skeleton land unevenly on 12 x 7 pixels); these are drawn by hand instead.
OVERRIDES_12X7 = {
    "$": "...#...|.#####.|#..#..#|#..#...|#..#...|.####..|...###.|...#..#|...#..#|#..#..#|.#####.|...#...",
    "%": ".##....|#..#..#|#..#..#|.##..#.|....#..|...#...|...#...|..#....|.#..##.|#..#..#|...#..#|....##.",
    "&": "..##...|.#..#..|.#..#..|.#..#..|..##...|.##....|#..#..#|#...#.#|#....#.|#....#.|.#..#.#|..##..#",
    "3": ".#####.|#.....#|......#|......#|.....#.|..###..|.....#.|......#|......#|......#|#.....#|.#####.",
    "4": ".....#.|....##.|...#.#.|...#.#.|..#..#.|.#...#.|#....#.|#######|.....#.|.....#.|.....#.|.....#.",
    "M": "#.....#|##...##|#.#.#.#|#..#..#|#..#..#|#.....#|#.....#|#.....#|#.....#|#.....#|#.....#|#.....#",
    "N": "#.....#|#.....#|##....#|#.#...#|#.#...#|#..#..#|#..#..#|#...#.#|#...#.#|#....##|#.....#|#.....#",
    "g": ".......|.......|..#####|.#....#|#.....#|#.....#|#.....#|.#....#|..#####|......#|.....#.|.####..",
    "k": "#......|#......|#......|#......|#....#.|#...#..|#..#...|#.#....|##.#...|#...#..|#....#.|#.....#",
    "y": ".......|.......|#.....#|#.....#|#.....#|#.....#|#.....#|.#...##|..###.#|......#|.....#.|.####..",
}


def parse(drawing):
    """A drawing as a list of rows of booleans (True = ink)."""
    return [[dot == "#" for dot in row] for row in drawing.split("|")]


def centred(grid, width):
    """The grid padded with blank columns on both sides to the given width."""
    pad = width - len(grid[0])
    left = pad // 2
    return [[False] * left + row + [False] * (pad - left) for row in grid]


def node_positions(count, span, pen):
    """Pixel offsets of count evenly spread nodes for a pen of the given size, mirrored so
    that symmetric drawings stay symmetric after rounding."""
    step = (span - pen) / (count - 1)
    half = [int(i * step + 0.5) for i in range((count + 1) // 2)]
    return [half[i] if i < len(half) else span - pen - half[count - 1 - i] for i in range(count)]


def skeleton(grid):
    """Segments between neighbouring inked dots, and the dots without any neighbour."""
    rows, cols = len(grid), len(grid[0])

    def ink(r, c):
        return 0 <= r < rows and 0 <= c < cols and grid[r][c]

    segments, lone = [], []
    for r in range(rows):
        for c in range(cols):
            if not grid[r][c]:
                continue
            for dr, dc in ((0, 1), (1, 0)):
                if ink(r + dr, c + dc):
                    segments.append(((r, c), (r + dr, c + dc)))
            for dc in (1, -1):
                # A diagonal is drawn only where no corner already joins the two dots.
                if ink(r + 1, c + dc) and not ink(r, c + dc) and not ink(r + 1, c):
                    segments.append(((r, c), (r + 1, c + dc)))
            if not any(ink(r + dr, c + dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1) if dr or dc):
                lone.append((r, c))
    return segments, lone


def trace(grid, height, width, pen_w, pen_h):
    """The skeleton of a drawing stretched to height x width pixels, traced with a pen of
    pen_w x pen_h pixels."""
    xs = node_positions(len(grid[0]), width, pen_w)
    ys = node_positions(len(grid), height, pen_h)
    out = [[False] * width for _ in range(height)]

    def stamp(x, y):
        for yy in range(y, y + pen_h):
            for xx in range(x, x + pen_w):
                out[yy][xx] = True

    segments, lone = skeleton(grid)
    for (r0, c0), (r1, c1) in segments:
        x0, y0, x1, y1 = xs[c0], ys[r0], xs[c1], ys[r1]
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            stamp(x0 + round((x1 - x0) * i / steps), y0 + round((y1 - y0) * i / steps))
    for r, c in lone:
        stamp(xs[c], ys[r])
    return out


class Font:
    def __init__(self, height, width, gap, glyphs, bold=False):
        self.height = height
        self.width = width
        self.advance = width + gap
        self.glyphs = glyphs  # character -> rows of booleans, height x width
        self.bold = bold

    @property
    def name(self):
        return "Font_%dx%d%s" % (self.height, self.width, "_Bold" if self.bold else "")

    @property
    def family(self):
        # A family of its own: a text object takes the last style of a family, so a bold
        # style beside the regular one would replace it.
        return "Tarvello %dx%d%s" % (self.height, self.width, " Bold" if self.bold else "")

    @property
    def weight(self):
        return "Bold" if self.bold else "Medium"


def drawn_font(height, width, gap, drawings):
    return Font(height, width, gap, {ch: centred(parse(d), width) for ch, d in drawings.items()})


def traced_font(height, width, gap, pen_w, pen_h, drawings, overrides=None, bold=False):
    glyphs = {ch: trace(parse(d), height, width, pen_w, pen_h) for ch, d in drawings.items()}
    glyphs.update({ch: parse(d) for ch, d in (overrides or {}).items()})
    return Font(height, width, gap, glyphs, bold)


def double_struck(font):
    """The bold form of a small font as a coder prints it: every dot struck twice, the second
    time one dot to the right, so the cell and the advance grow by one dot."""
    glyphs = {ch: [[on or (x > 0 and row[x - 1]) for x, on in enumerate(row + [False])] for row in rows]
              for ch, rows in font.glyphs.items()}
    return Font(font.height, font.width + 1, font.advance - font.width, glyphs, bold=True)


def check(font):
    for ch, rows in font.glyphs.items():
        if len(rows) != font.height or any(len(row) != font.width for row in rows):
            raise ValueError("%s: glyph %r is not %dx%d" % (font.name, ch, font.height, font.width))
    missing = [chr(code) for code in range(32, 127) if chr(code) not in font.glyphs]
    if missing:
        raise ValueError("%s: no glyph for %r" % (font.name, "".join(missing)))


def ink_box(rows):
    """(left, top, width, height) of the inked dots, or None for a blank glyph."""
    marked = [(x, y) for y, row in enumerate(rows) for x, on in enumerate(row) if on]
    if not marked:
        return None
    left = min(x for x, _ in marked)
    top = min(y for _, y in marked)
    return left, top, max(x for x, _ in marked) - left + 1, max(y for _, y in marked) - top + 1


def bdf(font):
    """The font as BDF 2.1 text: a character-cell font whose baseline is the bottom row of
    the cell, each glyph stored with the tight box of its ink."""
    h, adv = font.height, font.advance
    # 72 dpi makes the point size equal to the pixel size.
    xlfd = "-Tarvello-%s-%s-R-Normal--%d-%d-72-72-C-%d-ISO10646-1" % (
        font.family, font.weight, h, h * 10, adv * 10)
    properties = [
        ("FOUNDRY", '"Tarvello"'),
        ("FAMILY_NAME", '"%s"' % font.family),
        ("WEIGHT_NAME", '"%s"' % font.weight),
        ("SLANT", '"R"'),
        ("SETWIDTH_NAME", '"Normal"'),
        ("ADD_STYLE_NAME", '""'),
        ("PIXEL_SIZE", h),
        ("POINT_SIZE", h * 10),
        ("RESOLUTION_X", 72),
        ("RESOLUTION_Y", 72),
        ("SPACING", '"C"'),
        ("AVERAGE_WIDTH", adv * 10),
        ("CHARSET_REGISTRY", '"ISO10646"'),
        ("CHARSET_ENCODING", '"1"'),
        ("FONT_ASCENT", h),
        ("FONT_DESCENT", 0),
        ("CAP_HEIGHT", h),
        ("DEFAULT_CHAR", ord("?")),
        ("COPYRIGHT", '"Tarvello project, generated by generate_bitmap_fonts.py"'),
    ]
    lines = [
        "STARTFONT 2.1",
        "FONT " + xlfd,
        "SIZE %d 72 72" % h,
        "FONTBOUNDINGBOX %d %d 0 0" % (adv, h),
        "STARTPROPERTIES %d" % len(properties),
    ]
    lines += ["%s %s" % p for p in properties]
    lines += ["ENDPROPERTIES", "CHARS %d" % len(font.glyphs)]
    for ch in sorted(font.glyphs):
        rows = font.glyphs[ch]
        left, top, width, height = ink_box(rows) or (0, h, 0, 0)
        lines += [
            "STARTCHAR U+%04X" % ord(ch),
            "ENCODING %d" % ord(ch),
            "SWIDTH %d 0" % round(adv * 1000 / h),
            "DWIDTH %d 0" % adv,
            "BBX %d %d %d %d" % (width, height, left, h - top - height),
            "BITMAP",
        ]
        row_bytes = (width + 7) // 8
        for row in rows[top:top + height]:
            bits = 0
            for x, on in enumerate(row[left:left + width]):
                if on:
                    bits |= 1 << (row_bytes * 8 - 1 - x)
            lines.append("%0*X" % (row_bytes * 2, bits))
        lines.append("ENDCHAR")
    lines.append("ENDFONT")
    return "\n".join(lines) + "\n"


def fonts():
    font_7x5 = drawn_font(7, 5, 1, GLYPHS_7X5)
    font_9x7 = traced_font(9, 7, 1, 1, 1, GLYPHS_7X5)
    font_12x7 = traced_font(12, 7, 1, 1, 1, GLYPHS_7X5, OVERRIDES_12X7)
    return [
        # The five every project starts from (the default fonts by print height).
        drawn_font(5, 5, 1, GLYPHS_5X5),
        font_7x5,
        font_12x7,
        traced_font(16, 10, 2, 2, 2, GLYPHS_7X5),
        traced_font(32, 24, 4, 4, 4, GLYPHS_7X5),
        # The heights between them.
        font_9x7,
        traced_font(10, 7, 1, 1, 1, GLYPHS_7X5),
        traced_font(11, 8, 1, 1, 1, GLYPHS_7X5),
        traced_font(14, 9, 2, 2, 2, GLYPHS_7X5),
        traced_font(19, 13, 2, 2, 2, GLYPHS_7X5),
        traced_font(24, 16, 3, 3, 3, GLYPHS_7X5),
        traced_font(25, 18, 3, 3, 3, GLYPHS_7X5),
        # Bold forms: small cells struck twice, large ones traced with a wider pen.
        double_struck(font_7x5),
        double_struck(font_9x7),
        double_struck(font_12x7),
        traced_font(16, 12, 2, 3, 2, GLYPHS_7X5, bold=True),
        traced_font(32, 26, 4, 6, 4, GLYPHS_7X5, bold=True),
    ]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "bdf")
    os.makedirs(folder, exist_ok=True)
    for font in fonts():
        check(font)
        with open(os.path.join(folder, font.name + ".bdf"), "w", encoding="ascii", newline="\n") as f:
            f.write(bdf(font))


if __name__ == "__main__":
    main()
