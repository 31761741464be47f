#!/usr/bin/env python3
"""Draws the Tessaro program icon and writes it as a .ico file.

Thirteen images: 48, 32, 24 and 16 pixels in 16 colours, 256 colours and
32-bit colour with alpha, and a 256-pixel image stored as PNG. The picture is
a wave (the measured signal) over a text line (the converted file) on a blue
rounded square. Only the standard library is used, and the same script always
writes the same bytes.

usage: draw_icon.py OUTPUT.ico
"""

import math
import struct
import sys
import zlib

SIZES = (48, 32, 24, 16)

TOP = (0x2C, 0x83, 0xCC)
BOTTOM = (0x15, 0x42, 0x85)
EDGE = (0x0E, 0x2E, 0x5E)
WAVE = (0xFF, 0xFF, 0xFF)
BAR = (0xF5, 0xA6, 0x23)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def wave_y(x):
    return 0.42 - 0.16 * math.sin((x - 0.17) / 0.66 * 3.0 * math.pi)


def wave_slope(x):
    return -0.16 * math.cos((x - 0.17) / 0.66 * 3.0 * math.pi) * 3.0 * math.pi / 0.66


def sample(x, y, size):
    """Colour (r, g, b) and coverage 0 or 1 of the point x, y in 0..1."""
    margin = 0.04 if size >= 32 else 0.0
    if not in_rounded_rect(x, y, margin, margin, 1 - margin, 1 - margin, 0.2):
        return (0, 0, 0), 0.0
    edge = 0.035 if size >= 32 else 1.2 / size
    inner = in_rounded_rect(x, y, margin + edge, margin + edge, 1 - margin - edge, 1 - margin - edge, 0.2 - edge)
    colour = mix(TOP, BOTTOM, y) if inner else EDGE
    # Thicker strokes at small sizes keep the wave visible.
    half = max(0.045, 0.9 / size)
    if 0.17 <= x <= 0.83:
        distance = abs(y - wave_y(x)) / math.sqrt(1 + wave_slope(x) ** 2)
        if distance <= half:
            colour = WAVE
    bar_half = max(0.04, 0.75 / size)
    if in_rounded_rect(x, y, 0.2, 0.76 - bar_half, 0.8, 0.76 + bar_half, bar_half):
        colour = BAR
    return colour, 1.0


def render(size):
    """Rows top to bottom of (r, g, b, a) bytes, straight alpha."""
    steps = 4 if size >= 128 else 8
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            cover = 0.0
            for sy in range(steps):
                for sx in range(steps):
                    colour, alpha = sample((px + (sx + 0.5) / steps) / size, (py + (sy + 0.5) / steps) / size, size)
                    cover += alpha
                    for i in range(3):
                        acc[i] += colour[i] * alpha
            n = steps * steps
            if cover == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(acc[i] / cover)) for i in range(3)) + (int(round(255 * cover / n)),))
        rows.append(row)
    return rows


VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def palette256():
    colours = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    for i in range(16):  # the blues of the gradient, for smooth 256-colour images
        colours.append(tuple(int(round(c)) for c in mix(TOP, BOTTOM, i / 15)))
    colours += [EDGE, BAR, (0xFA, 0xD2, 0x8E), (0x8A, 0xB8, 0xE6)]
    level = 0
    while len(colours) < 256:
        level += 12
        colours.append((level % 256,) * 3)
    return colours


def nearest(palette, colour):
    best, best_distance = 0, None
    for index, entry in enumerate(palette):
        distance = sum((entry[i] - colour[i]) ** 2 for i in range(3))
        if best_distance is None or distance < best_distance:
            best, best_distance = index, distance
    return best


def row_bytes(bits, width):
    return ((bits * width + 31) // 32) * 4


def bmp_image(rows, bits):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, 0, 0)
    palette = VGA16 if bits == 4 else palette256() if bits == 8 else []
    table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    cache = {}
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        mask_line = bytearray(row_bytes(1, size))
        nibble = []
        for x, (r, g, b, a) in enumerate(row):
            transparent = a < 128
            if transparent:
                mask_line[x // 8] |= 0x80 >> (x % 8)
            if bits == 32:
                line += bytes((b, g, r, a))
                continue
            index = 0
            if not transparent:
                key = (r, g, b)
                if key not in cache:
                    cache[key] = nearest(palette, key)
                index = cache[key]
            if bits == 8:
                line.append(index)
            else:
                nibble.append(index)
                if len(nibble) == 2:
                    line.append(nibble[0] << 4 | nibble[1])
                    nibble = []
        if nibble:
            line.append(nibble[0] << 4)
        line += bytes(row_bytes(bits, size) - len(line))
        pixels += line
        mask += mask_line
    return header + table + bytes(pixels) + bytes(mask)


def png_image(rows):
    size = len(rows)
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    images = []  # (size, colour count, bits, data)
    rendered = {size: render(size) for size in SIZES}
    for bits in (4, 8, 32):
        for size in SIZES:
            images.append((size, 16 if bits == 4 else 0, bits, bmp_image(rendered[size], bits)))
    images.append((256, 0, 32, png_image(render(256))))

    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b""
    for size, colours, bits, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    with open(argv[1], "wb") as out:
        out.write(directory + entries + b"".join(image[3] for image in images))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
