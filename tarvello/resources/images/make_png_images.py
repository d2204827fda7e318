#!/usr/bin/env python3
"""Draws the program icon and the sub-menu arrow as PNGs (run once; the PNGs are committed)."""
import math
import struct
import zlib
from pathlib import Path


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x + 0.5, y + 0.5))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                           + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def coverage(inside, x, y, samples=4):
    """Share of a pixel's sub-samples inside a shape, for smooth edges."""
    hits = 0
    for i in range(samples):
        for j in range(samples):
            if inside(x - 0.5 + (i + 0.5) / samples, y - 0.5 + (j + 0.5) / samples):
                hits += 1
    return hits / (samples * samples)


def icon_pixel(x, y, size=64):
    def rounded_square(px, py):
        r, lo, hi = 12, 2, size - 2
        cx = min(max(px, lo + r), hi - r)
        cy = min(max(py, lo + r), hi - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r

    def dot(px, py):
        for row in range(3):
            for column in range(4):
                if row == 1 and column > 1:
                    continue
                if math.hypot(px - (15 + 11.5 * column), py - (17 + 15 * row)) <= 4.5:
                    return True
        return False

    def accent(px, py):
        return math.hypot(px - 43, py - 32) <= 6

    base = coverage(rounded_square, x, y)
    if base == 0:
        return (0, 0, 0, 0)
    white = coverage(dot, x, y)
    blue = coverage(accent, x, y)
    background = (0x3b, 0x47, 0x52)
    colour = [round(c * (1 - white - blue) + 255 * white + a * blue)
              for c, a in zip(background, (0x2f, 0x8f, 0xcf))]
    return (*colour, round(255 * base))


def arrow_pixel(x, y):
    # A right-pointing chevron, 14 x 22; the style tints it.
    def inside(px, py):
        distance = abs(py - 11) + 0  # distance from the middle row
        centre = 3 + 8 * (1 - distance / 11) if distance <= 11 else -100
        return abs(px - centre - 2) <= 2.2 and 1 <= py <= 21
    a = coverage(inside, x, y)
    return (255, 255, 255, round(255 * a))


here = Path(__file__).resolve().parent
write_png(here / "Icons/App/program_icon.png", 64, 64, icon_pixel)
write_png(here / "Icons/Components/right_ico.png", 14, 22, arrow_pixel)
