#!/usr/bin/env python3
"""Writes the built-in bitmap fonts of Tarvello as BDF files.

The 5x5 and 7x5 glyphs are drawn by hand below. Every taller font (9 to 32 dots) is
derived from the 7x5 drawings: the inked dots become the nodes of a skeleton (neighbouring
dots are joined, diagonals only where no corner joins them already), the skeleton is
stretched to the larger cell and traced with a rectangular pen, so strokes stay even and
diagonals stay straight instead of turning into enlarged staircases. Bold forms of the small
fonts strike every dot twice, one dot apart; the large ones are traced with a wider pen.

Capitals and digits fill the whole cell height and small letters stand on its bottom row.
Small letters with descenders (g, p, q, y, Cyrillic д, ц, щ and the like) keep to the height
of the other small letters: their body is shortened and the descender runs down to the
bottom row, so they stay inside the cell and never read as capitals. Every glyph is at most
as wide as the cell and centred in it; the advance adds a small gap so that neighbouring
letters never touch.

Beyond ASCII the fonts hold Latin-1, Latin Extended-A, Cyrillic U+0400 to U+045F and the
signs of labels. Letters with marks are composed from the base letter and the mark; where
the cell has no room above a capital, the capital is shortened (as dot-matrix printers do)
so that the mark stays inside the cell. Cyrillic letters reuse the Latin drawings of the
same shape, its small letters are mostly its capitals at small-letter height. In the 5x5
font the small letters are the capitals, except those with descenders. A character
a font does not hold prints as the font's replacement glyph, a box (the default character,
at code 0).

Run it after changing a glyph and commit its output (bdf/*.bdf): the build only turns
the BDF files into PCF files and does not need Python.

    python3 generate_bitmap_fonts.py [output folder, default: bdf next to this script]
"""

import os
import sys
import unicodedata

# Printable ASCII, 7 rows of 5 dots each; g, p, q and y are in DESCENDERS below.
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
    "h": "#....|#....|#.##.|##..#|#...#|#...#|#...#",
    "i": "..#..|.....|.##..|..#..|..#..|..#..|.###.",
    "j": "...#.|.....|..##.|...#.|...#.|#..#.|.##..",
    "k": "#....|#....|#..#.|#.#..|##...|#.#..|#..#.",
    "l": ".##..|..#..|..#..|..#..|..#..|..#..|.###.",
    "m": ".....|.....|##.#.|#.#.#|#.#.#|#.#.#|#.#.#",
    "n": ".....|.....|#.##.|##..#|#...#|#...#|#...#",
    "o": ".....|.....|.###.|#...#|#...#|#...#|.###.",
    "r": ".....|.....|#.##.|##..#|#....|#....|#....",
    "s": ".....|.....|.####|#....|.###.|....#|####.",
    "t": ".#...|.#...|###..|.#...|.#...|.#..#|..##.",
    "u": ".....|.....|#...#|#...#|#...#|#..##|.##.#",
    "v": ".....|.....|#...#|#...#|#...#|.#.#.|..#..",
    "w": ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",
    "x": ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",
    "z": ".....|.....|#####|...#.|..#..|.#...|#####",
    "{": "...#.|..#..|..#..|.#...|..#..|..#..|...#.",
    "|": "..#..|..#..|..#..|..#..|..#..|..#..|..#..",
    "}": ".#...|..#..|..#..|...#.|..#..|..#..|.#...",
    "~": ".....|.....|.#...|#.#.#|...#.|.....|.....",
}

# Printable ASCII, 5 rows of 5 dots each. Five rows leave no room for a distinct lowercase:
# lowercase letters print as capitals, except those with descenders (DESCENDERS, SMALL_5X5).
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
for _letter in "abcdefhiklmnorstuvwxz":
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
    "k": "#......|#......|#......|#......|#....#.|#...#..|#..#...|#.#....|##.#...|#...#..|#....#.|#.....#",
}


# Letters and signs beyond ASCII, 7 rows of 5 dots, drawn like the ASCII ones above. Letters
# with marks are not drawn: they are composed from their base letter and the mark (below).
EXTRA_7X5 = {
    # Latin letters of their own.
    "Æ": ".####|#.#..|#.#..|####.|#.#..|#.#..|#.###",
    "æ": ".....|.....|##.#.|..#.#|.####|#.#..|.#.##",
    "Ð": "####.|.#..#|.#..#|###.#|.#..#|.#..#|####.",
    "ð": ".#.#.|..#..|.#.#.|.####|#...#|#...#|.###.",
    "Ø": "....#|.###.|#..##|#.#.#|##..#|.###.|#....",
    "ø": ".....|.....|.####|#..##|#.#.#|##..#|####.",
    "Þ": "#....|####.|#...#|#...#|####.|#....|#....",
    "þ": "#....|#....|####.|#...#|####.|#....|#....",
    "ß": ".##..|#..#.|#..#.|#.#..|#..#.|#...#|#.##.",
    "đ": "...#.|..###|...#.|.###.|#..#.|#..#.|.###.",
    "Ħ": "#...#|#####|#...#|#####|#...#|#...#|#...#",
    "ħ": ".#...|####.|.#...|.#.#.|.##.#|.#..#|.#..#",
    "ı": ".....|.....|.##..|..#..|..#..|..#..|.###.",
    "\u0237": ".....|.....|..##.|...#.|...#.|#..#.|.##..",
    "Ĳ": "#.###|#..#.|#..#.|#..#.|#..#.|#..#.|#.#..",
    "ĳ": "#..#.|.....|#.##.|#..#.|#..#.|#..#.|#.#..",
    "ĸ": ".....|.....|#..#.|#.#..|##...|#.#..|#..#.",
    "Ŀ": "#....|#....|#....|#..#.|#....|#....|#####",
    "ŀ": ".##..|..#..|..#..|..#.#|..#..|..#..|.###.",
    "Ł": ".#...|.#...|.#.#.|.##..|##...|.#...|.####",
    "ł": ".##..|..#..|..#.#|..##.|.##..|#.#..|.###.",
    "ŉ": "#....|.#...|.....|#.##.|##..#|#...#|#...#",
    "Ŋ": "#...#|##..#|#.#.#|#..##|#...#|#...#|#.##.",
    "Œ": ".####|#.#..|#.#..|#.###|#.#..|#.#..|.####",
    "œ": ".....|.....|.#.#.|#.#.#|#.###|#.#..|.#.##",
    "Ŧ": "#####|..#..|..#..|.###.|..#..|..#..|..#..",
    "ŧ": ".#...|.#...|###..|.#...|###..|.#..#|..##.",
    "ſ": "..##.|.#..#|.#...|.#...|.#...|.#...|.#...",
    # Signs.
    "¡": "..#..|.....|..#..|..#..|..#..|..#..|..#..",
    "¢": "..#..|.###.|#.#.#|#.#..|#.#.#|.###.|..#..",
    "£": "..##.|.#..#|.#...|###..|.#...|.#..#|#.##.",
    "¤": ".....|#...#|.###.|.#.#.|.###.|#...#|.....",
    "¥": "#...#|.#.#.|..#..|#####|..#..|#####|..#..",
    "¦": "..#..|..#..|..#..|.....|..#..|..#..|..#..",
    "§": ".###.|#....|.###.|#...#|.###.|....#|.###.",
    "¨": ".#.#.|.....|.....|.....|.....|.....|.....",
    "©": ".###.|#...#|#.###|#.#.#|#.###|#...#|.###.",
    "ª": ".###.|....#|.####|#...#|.####|.....|#####",
    "«": ".....|..#.#|.#.#.|#.#..|.#.#.|..#.#|.....",
    "¬": ".....|.....|#####|....#|....#|.....|.....",
    "®": ".###.|#...#|#.#.#|#..##|#.#.#|#...#|.###.",
    "¯": "#####|.....|.....|.....|.....|.....|.....",
    "°": ".##..|#..#.|#..#.|.##..|.....|.....|.....",
    "±": "..#..|..#..|#####|..#..|..#..|.....|#####",
    "²": ".##..|#..#.|..#..|.#...|####.|.....|.....",
    "³": "###..|...#.|.##..|...#.|###..|.....|.....",
    "´": "...#.|..#..|.....|.....|.....|.....|.....",
    "µ": ".....|#..#.|#..#.|#..#.|#..#.|###.#|#....",
    "¶": ".####|###.#|###.#|.##.#|..#.#|..#.#|..#.#",
    "·": ".....|.....|.....|..#..|.....|.....|.....",
    "¸": ".....|.....|.....|.....|..#..|...#.|.##..",
    "¹": "..#..|.##..|..#..|..#..|.###.|.....|.....",
    "º": ".###.|#...#|#...#|.###.|.....|#####|.....",
    "»": ".....|#.#..|.#.#.|..#.#|.#.#.|#.#..|.....",
    "¼": "#....|#...#|#..#.|..#..|.#.#.|#.###|...#.",
    "½": "#....|#...#|#..#.|..#..|.#.##|#..#.|...##",
    "¾": "##...|.#..#|##.#.|..#..|.#.#.|#.###|...#.",
    "¿": "..#..|.....|..#..|.#...|#....|#...#|.###.",
    "×": ".....|#...#|.#.#.|..#..|.#.#.|#...#|.....",
    "÷": ".....|..#..|.....|#####|.....|..#..|.....",
    "€": "..###|.#...|####.|.#...|####.|.#...|..###",
    "№": "#..#.|##.#.|#.##.|#..#.|#..#.|.....|.###.",
    "™": "###..|.#...|.#...|.....|#...#|##.##|#.#.#",
    "‰": "##...|##..#|...#.|..#..|.#...|#.#.#|#.#.#",
    "•": ".....|.....|.###.|.###.|.###.|.....|.....",
    "–": ".....|.....|.....|#####|.....|.....|.....",
    "—": ".....|.....|.....|#####|.....|.....|.....",
    "‘": "...#.|..#..|..##.|.....|.....|.....|.....",
    "’": "..##.|...#.|..#..|.....|.....|.....|.....",
    "“": ".#..#|#..#.|##.##|.....|.....|.....|.....",
    "”": "##.##|.#..#|#..#.|.....|.....|.....|.....",
    "„": ".....|.....|.....|.....|##.##|.#..#|#..#.",
    "…": ".....|.....|.....|.....|.....|.....|#.#.#",
    "′": "...#.|..#..|.#...|.....|.....|.....|.....",
    "″": "..#.#|.#.#.|#.#..|.....|.....|.....|.....",
    # Cyrillic letters that no Latin letter shares.
    "Б": "#####|#....|#....|####.|#...#|#...#|####.",
    "Г": "#####|#....|#....|#....|#....|#....|#....",
    "Д": "..##.|.#.#.|.#.#.|.#.#.|.#.#.|#####|#...#",
    "Ж": "#.#.#|#.#.#|.###.|..#..|.###.|#.#.#|#.#.#",
    "И": "#...#|#...#|#..##|#.#.#|##..#|#...#|#...#",
    "Л": ".####|.#..#|.#..#|.#..#|.#..#|.#..#|#...#",
    "П": "#####|#...#|#...#|#...#|#...#|#...#|#...#",
    "У": "#...#|#...#|#...#|.####|....#|#...#|.###.",
    "Ф": "..#..|.###.|#.#.#|#.#.#|#.#.#|.###.|..#..",
    "Ц": "#..#.|#..#.|#..#.|#..#.|#..#.|#####|....#",
    "Ч": "#...#|#...#|#...#|.####|....#|....#|....#",
    "Ш": "#.#.#|#.#.#|#.#.#|#.#.#|#.#.#|#.#.#|#####",
    "Щ": "#.#.#|#.#.#|#.#.#|#.#.#|#.#.#|#####|....#",
    "Ъ": "##...|.#...|.#...|.###.|.#..#|.#..#|.###.",
    "Ы": "#...#|#...#|#...#|##..#|#.#.#|#.#.#|##..#",
    "Ь": "#....|#....|#....|####.|#...#|#...#|####.",
    "Э": ".###.|#...#|....#|..###|....#|#...#|.###.",
    "Ю": "#..#.|#.#.#|#.#.#|###.#|#.#.#|#.#.#|#..#.",
    "Я": ".####|#...#|#...#|.####|..#.#|.#..#|#...#",
    "Ђ": "###..|.#...|.###.|.#..#|.#..#|.#..#|.#.#.",
    "Є": ".###.|#...#|#....|####.|#....|#...#|.###.",
    "Љ": "###..|#.#..|#.#..|#.###|#.#.#|#.#.#|#.##.",
    "Њ": "#.#..|#.#..|#.#..|#####|#.#.#|#.#.#|#.##.",
    "Ћ": "###..|.#...|.#...|.###.|.#..#|.#..#|.#..#",
    "Џ": "#...#|#...#|#...#|#...#|#...#|#####|..#..",
    "б": "..##.|.#...|#....|####.|#...#|#...#|.###.",
    "ф": "..#..|..#..|.###.|#.#.#|#.#.#|.###.|..#..",
    "ђ": ".#...|###..|.#...|.###.|.#..#|.#..#|.#.#.",
    "ћ": ".#...|###..|.#...|.###.|.#..#|.#..#|.#..#",
    # What a font draws for a character it does not hold (its default character, kept at 0, so
    # that the PCF's encoding table stays small).
    "\0": "#####|#...#|#...#|#...#|#...#|#...#|#####",
}

# Five-row forms where dropping rows of the seven-row drawing would lose a stroke: the 5x5 font
# draws them, and the 7x5 font uses them for shortened capitals and Cyrillic small letters.
EXTRA_5X5 = {
    "Э": ".###.|#...#|..###|#...#|.###.",
    "Є": ".###.|#...#|###..|#...#|.###.",
    "Я": ".####|#...#|.####|.#..#|#...#",
    "Ж": "#.#.#|.###.|..#..|.###.|#.#.#",
    "Ю": "#..#.|#.#.#|###.#|#.#.#|#..#.",
    "Б": "#####|#....|####.|#...#|####.",
    "Ф": ".###.|#.#.#|#.#.#|#.#.#|.###.",
    "Ђ": "###..|.#...|.###.|.#..#|.#.#.",
    "Ћ": "###..|.#...|.###.|.#..#|.#..#",
    "€": "..###|.#...|####.|.#...|..###",
    "§": ".###.|#....|.#.#.|....#|.###.",
    "°": ".##..|#..#.|.##..|.....|.....",
    "©": ".###.|#.###|#.#.#|#.###|.###.",
    "®": ".###.|#.#.#|#..##|#.#.#|.###.",
    "™": "###..|.#...|.....|##.##|#.#.#",
    "¼": "#...#|#..#.|..#..|.#.#.|#.###",
    "½": "#...#|#..#.|..###|.#..#|#..##",
    "¾": "##..#|##.#.|..#..|.#.#.|#.###",
    "‰": "##..#|...#.|..#..|.#...|#.#.#",
    "№": "#..#.|##.#.|#.##.|#..#.|.....",
    "±": "..#..|#####|..#..|.....|#####",
    "\0": "#####|#...#|#...#|#...#|#####",
}

# Small letters with descenders, 5 rows of 5 dots: the body is shortened to leave room for the
# descender. The 5x5 font draws them as they stand; the 7x5 font, and every font traced from it,
# in the five rows of its small letters.
DESCENDERS = {
    "g": ".####|#...#|.####|....#|.###.",
    "p": "#.##.|##..#|####.|#....|#....",
    "q": ".##.#|#..##|.####|....#|....#",
    "y": "#...#|#...#|.####|....#|.###.",
    "ŋ": "#.##.|##..#|#...#|....#|..##.",
    "д": "..##.|.#.#.|#####|#...#|#...#",
    "ц": "#..#.|#..#.|#####|....#|....#",
    "щ": "#.#.#|#.#.#|#####|....#|....#",
    "џ": "#...#|#...#|#####|..#..|..#..",
}

# Small letters with descenders that also reach up or carry a dot: the taller fonts draw them
# from their seven-row drawings, the 5x5 font from these.
SMALL_5X5 = {
    "j": "...#.|.....|...#.|#..#.|.##..",
    "ĳ": "#..#.|.....|#..#.|#..#.|#.#..",
    "þ": "#....|#.##.|##..#|#.##.|#....",
    "ф": "..#..|.###.|#.#.#|.###.|..#..",
    "ђ": ".#...|###..|.###.|.#..#|.#.#.",
}

# Cyrillic letters drawn as the Latin letter of the same shape.
SAME_AS = {
    "А": "A", "В": "B", "Е": "E", "З": "3", "К": "K", "М": "M", "Н": "H", "О": "O", "Р": "P", "С": "C",
    "Т": "T", "Х": "X", "Ѕ": "S", "І": "I", "Ј": "J",
    "а": "a", "е": "e", "о": "o", "р": "p", "с": "c", "у": "y", "х": "x", "ѕ": "s", "і": "i", "ј": "j",
    "\u00a0": " ", "\u00ad": "-", "Đ": "Ð",
}

# Cyrillic small letters that are their capital drawn at the height of the Latin small letters.
SMALL_CAPITALS = "вгжзиклмнптчшъыьэюяєљњ"

# The marks letters are composed of: a form two rows high and a form one row high, for cells
# with little room. Each stands above the letter unless it is in BELOW_MARKS.
MARKS = {
    "\u0300": (".#...|..#..", ".#..."),  # grave
    "\u0301": ("...#.|..#..", "...#."),  # acute
    "\u0302": ("..#..|.#.#.", "..#.."),  # circumflex
    "\u0303": (".##.#|#..#.", ".##.#"),  # tilde
    "\u0304": (".###.|.....", ".###."),  # macron
    "\u0306": ("#...#|.###.", "#...#"),  # breve
    "\u0307": ("..#..|.....", "..#.."),  # dot
    "\u0308": (".#.#.|.....", ".#.#."),  # diaeresis
    "\u030a": (".###.|.#.#.", "..#.."),  # ring
    "\u030b": ("..#.#|.#.#.", "..#.#"),  # double acute
    "\u030c": (".#.#.|..#..", "#.#.#"),  # caron
    "\u0327": ("..#..|.##..", "..#.."),  # cedilla
    "\u0328": ("...#.|....#", "...#."),  # ogonek
}
BELOW_MARKS = {"\u0327", "\u0328"}

# Small i and j lose their dot under a mark.
DOTLESS = {"i": "ı", "j": "\u0237", "і": "ı"}


def covered():
    """Every character the fonts hold."""
    ranges = [range(0x20, 0x7F), range(0xA0, 0x100), range(0x100, 0x180), range(0x400, 0x460)]
    chars = [chr(c) for r in ranges for c in r]
    return chars + [ch for ch in "\0€№™‰•–—‘’“”„…′″" if ch not in chars]


def composition(ch):
    """(base, mark) of a letter with a mark, or None."""
    parts = unicodedata.decomposition(ch).split()
    if len(parts) != 2 or parts[0].startswith("<") or chr(int(parts[1], 16)) not in MARKS:
        return None
    return chr(int(parts[0], 16)), chr(int(parts[1], 16))


def squeezed(grid, rows):
    """The drawing with rows dropped down to the given count: a row repeating the one above it
    goes first (the lowest such), else the middle row."""
    grid = list(grid)
    while len(grid) > rows:
        repeats = [i for i in range(1, len(grid)) if grid[i] == grid[i - 1]]
        del grid[repeats[-1] if repeats else len(grid) // 2]
    return grid


def ink_rows(grid):
    """(first, last) inked row of a drawing, or None when blank."""
    inked = [y for y, row in enumerate(grid) if any(row)]
    return (inked[0], inked[-1]) if inked else None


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
    if count == 1:
        return [(span - pen) // 2]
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


def sources():
    """Every character's seven-row drawing, letters with marks aside."""
    drawings = {ch: parse(d) for ch, d in list(GLYPHS_7X5.items()) + list(EXTRA_7X5.items())}
    for ch, drawing in DESCENDERS.items():
        drawings[ch] = [[False] * 5, [False] * 5] + parse(drawing)
    for ch, same in SAME_AS.items():
        drawings[ch] = drawings[same]
    for ch in SMALL_CAPITALS:
        drawings[ch] = [[False] * 5, [False] * 5] + five_rows(ch.upper(), drawings)
    return drawings


def five_rows(ch, drawings):
    """The five-row drawing of a character: drawn as such where there is one, else the
    seven-row drawing with rows dropped."""
    ch = SAME_AS.get(ch, ch)
    if ch in EXTRA_5X5:
        return parse(EXTRA_5X5[ch])
    if ch in GLYPHS_5X5:
        return parse(GLYPHS_5X5[ch])
    return squeezed(drawings[ch], 5)


class Cell:
    """How one font puts a drawing into its cell, and how much room its marks take: the rows
    of a mark above a letter of full height (the letter is shortened by them), above a small
    letter, below a letter, and the blank rows between mark and letter."""

    def __init__(self, height, width, pen_w=None, pen_h=None):
        self.height = height
        self.width = width
        self.pen_w = pen_w
        self.pen_h = pen_h or 1

    def render(self, grid, rows, ch):
        """The drawing fitted into the given number of rows, as rows of the cell's width."""
        if self.pen_w is not None:
            return trace(grid, rows, self.width, self.pen_w, self.pen_h)
        if len(grid) > rows:
            grid = five_rows(ch, SOURCES) if rows == 5 and not ch.islower() else squeezed(grid, rows)
        grid = [[False] * len(grid[0])] * (rows - len(grid)) + grid
        return centred(grid, self.width)

    def mark(self, mark, rows):
        tall, short = MARKS[mark]
        roomy = rows >= 2 and (self.pen_w is None or self.pen_h == 1 or rows > self.pen_h)
        return self.render(parse(tall if roomy else short), rows, mark)


def drawn_cell(height, width):
    cell = Cell(height, width)
    cell.gap, cell.tall, cell.capital, cell.below = (0, 2, 2, 1) if height >= 7 else (0, 1, 1, 1)
    return cell


def traced_cell(height, width, pen_w, pen_h):
    cell = Cell(height, width, pen_w, pen_h)
    cell.gap = 1 if pen_h < 4 else 2
    small_top = ink_rows(trace(SOURCES["a"], height, width, pen_w, pen_h))[0]
    cell.tall = small_top - cell.gap
    cell.capital = max(2, pen_h + 1 if pen_h > 1 else 2, round((height - cell.gap) * 0.16))
    cell.below = cell.capital
    return cell


def composed(cell, glyphs, drawings, ch):
    """A letter with a mark: the mark above (or below) the base letter, the letter shortened
    or raised when the cell has no room for the mark otherwise."""
    base, mark = composition(ch)
    above = mark not in BELOW_MARKS
    if above:
        base = DOTLESS.get(base, base)
    letter = [list(row) for row in glyphs[base]]
    top, bottom = ink_rows(letter)
    h, gap = cell.height, cell.gap

    def refit(first, last):
        source = drawings[base]
        inked = ink_rows(source)
        fitted = cell.render(source[inked[0]:inked[1] + 1], last - first + 1, base)
        return [[False] * cell.width] * first + fitted + [[False] * cell.width] * (h - 1 - last)

    if above:
        if top >= cell.tall + gap:
            rows, at = cell.tall, top - gap - cell.tall
        else:
            rows, at = cell.capital, 0
            letter = refit(cell.capital + gap, bottom)
    else:
        rows, at = cell.below, h - cell.below
        if h - 1 - bottom >= rows + gap:
            at = bottom + gap + 1
        elif top >= rows + gap:
            letter = letter[rows + gap:] + [[False] * cell.width] * (rows + gap)
        else:
            letter = refit(top, h - 1 - rows - gap)
    for y, row in enumerate(cell.mark(mark, rows)):
        letter[at + y] = [a or b for a, b in zip(letter[at + y], row)]
    return letter


def font_from(cell, gap, drawn, bold=False):
    """A font of every covered character: drawn(ch) gives a plain character's glyph, letters
    with marks are composed from their glyphs."""
    glyphs = {}
    for ch in covered():
        if not composition(ch):
            glyphs[ch] = drawn(ch)
    for ch in DOTLESS.values():
        glyphs.setdefault(ch, drawn(ch))
    for ch in covered():
        if composition(ch):
            glyphs[ch] = composed(cell, glyphs, SOURCES, ch)
    return Font(cell.height, cell.width, gap, glyphs, bold)


def drawn_font(height, width, gap):
    cell = drawn_cell(height, width)
    if height >= 7:
        return font_from(cell, gap, lambda ch: centred(SOURCES[ch], width))

    # Five rows leave no room for a distinct small letter: small letters print as capitals, apart
    # from those with descenders.
    def drawn(ch):
        capital = ch.upper()
        own = SAME_AS.get(ch, ch)
        if own in DESCENDERS or own in SMALL_5X5:
            return centred(parse(DESCENDERS.get(own) or SMALL_5X5[own]), width)
        if ch in GLYPHS_5X5:
            return centred(parse(GLYPHS_5X5[ch]), width)
        if ch.islower() and len(capital) == 1 and capital != ch and capital in SOURCES:
            ch = capital
        return centred(five_rows(ch, SOURCES), width)
    return font_from(cell, gap, drawn)


def traced_font(height, width, gap, pen_w, pen_h, overrides=None, bold=False):
    cell = traced_cell(height, width, pen_w, pen_h)
    overrides = overrides or {}

    def drawn(ch):
        if ch in overrides:
            return parse(overrides[ch])
        return trace(SOURCES[ch], height, width, pen_w, pen_h)
    return font_from(cell, gap, drawn, bold)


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
    missing = [ch for ch in covered() if ch not in font.glyphs]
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
        ("DEFAULT_CHAR", 0),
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
    font_7x5 = drawn_font(7, 5, 1)
    font_9x7 = traced_font(9, 7, 1, 1, 1)
    font_12x7 = traced_font(12, 7, 1, 1, 1, OVERRIDES_12X7)
    return [
        # The five every project starts from (the default fonts by print height).
        drawn_font(5, 5, 1),
        font_7x5,
        font_12x7,
        traced_font(16, 10, 2, 2, 2),
        traced_font(32, 24, 4, 4, 4),
        # The heights between them.
        font_9x7,
        traced_font(10, 7, 1, 1, 1),
        traced_font(11, 8, 1, 1, 1),
        traced_font(14, 9, 2, 2, 2),
        traced_font(19, 13, 2, 2, 2),
        traced_font(24, 16, 3, 3, 3),
        traced_font(25, 18, 3, 3, 3),
        # Bold forms: small cells struck twice, large ones traced with a wider pen.
        double_struck(font_7x5),
        double_struck(font_9x7),
        double_struck(font_12x7),
        traced_font(16, 12, 2, 3, 2, bold=True),
        traced_font(32, 26, 4, 6, 4, bold=True),
    ]


SOURCES = sources()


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
