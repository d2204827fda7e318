#!/usr/bin/env python3
"""Draws the program icon, the sub-menu arrows and the tool-bar pictograms as PNGs
(run once; the PNGs are committed)."""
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



# Tool-bar pictograms, 48 x 48, light strokes for the dark tool bar; drawn on a 24-unit grid
# scaled by two, strokes 3.6 px wide.
LIGHT = (0xe6, 0xe6, 0xe6)
STROKE = 1.8


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polyline_distance(px, py, points, closed=False):
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    return min(segment_distance(px, py, *a, *b) for a, b in pairs)


def rounded_box_distance(px, py, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle: negative inside."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    qx = abs(px - cx) - ((x1 - x0) / 2 - r)
    qy = abs(py - cy) - ((y1 - y0) / 2 - r)
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def outline(px, py, box, r=1.0):
    return abs(rounded_box_distance(px, py, *box, r)) <= STROKE / 2


def lines(px, py, *polylines):
    return any(polyline_distance(px, py, list(points)) <= STROKE / 2 for points in polylines)


def light_pixel(inside):
    """A pixel function for a light pictogram given as a test on the 24-unit grid."""
    def pixel(x, y):
        a = coverage(lambda px, py: inside(px / 2, py / 2), x, y)
        return (*LIGHT, round(255 * a))
    return pixel


def new_project(px, py):
    page = [(6.5, 3), (14.5, 3), (18.5, 7), (18.5, 21), (6.5, 21), (6.5, 3)]
    return lines(px, py, page, [(14.5, 3), (14.5, 7), (18.5, 7)],
                 [(9.5, 14), (15.5, 14)], [(12.5, 11), (12.5, 17)])


def undo(px, py):
    # Arrowhead on the left, a bar to the right bending back down in a half circle.
    if lines(px, py, [(9, 14), (4, 9), (9, 4)], [(4, 9), (14.5, 9)], [(14.5, 20), (11, 20)]):
        return True
    return px >= 14.5 and abs(math.hypot(px - 14.5, py - 14.5) - 5.5) <= STROKE / 2


def redo(px, py):
    return undo(24 - px, py)


def copy(px, py):
    front = (9, 7, 20, 21)
    if outline(px, py, front):
        return True
    # The page behind shows only outside the front one and its margin.
    return outline(px, py, (4, 3, 15, 17)) and rounded_box_distance(px, py, *front, 1.0) > 1.6


def delete_object(px, py):
    return lines(px, py, [(4, 6), (20, 6)], [(9, 6), (9, 3.5), (15, 3.5), (15, 6)],
                 [(5.5, 6), (6.5, 20.5), (17.5, 20.5), (18.5, 6)],
                 [(10, 10), (10, 17)], [(14, 10), (14, 17)])


def paste(px, py):
    clip = (8.5, 2.5, 15.5, 6.5)
    if outline(px, py, clip) or lines(px, py, [(8.5, 12), (15.5, 12)], [(8.5, 16), (13, 16)]):
        return True
    return outline(px, py, (5, 4.5, 19, 21.5)) and rounded_box_distance(px, py, *clip, 1.0) > 0.9


def left_arrow_pixel(x, y):
    # The sub-menu arrow mirrored, for the way back.
    return arrow_pixel(14 - x, y)


here = Path(__file__).resolve().parent
write_png(here / "Icons/App/program_icon.png", 64, 64, icon_pixel)
write_png(here / "Icons/Components/right_ico.png", 14, 22, arrow_pixel)
write_png(here / "Icons/Components/left_ico.png", 14, 22, left_arrow_pixel)
for name, shape in (("new_project_light_ico", new_project), ("undo_light", undo),
                    ("redo_light", redo), ("ted_copy_light_ico", copy),
                    ("ted_delete_object_light_ico", delete_object),
                    ("ted_paste_light_ico", paste)):
    write_png(here / f"Icons/App/{name}.png", 48, 48, light_pixel(shape))
