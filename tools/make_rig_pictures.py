#!/usr/bin/env python3
"""Draws the placeholder pictures of the test rigs in assets/rigs/pictures (small flat shapes).

Run from the repository root: python3 tools/make_rig_pictures.py
The output is committed; run again only when a picture here changes.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "rigs", "pictures")


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)  # no filter
        for x in range(width):
            rows.extend(pixel(x, y))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def hex_rgba(value, alpha=255):
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255, alpha)


CLEAR = (0, 0, 0, 0)


def rounded_rect(w, h, radius, fill, outline):
    def pixel(x, y):
        cx = min(max(x + 0.5, radius), w - radius)
        cy = min(max(y + 0.5, radius), h - radius)
        d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
        if d > radius:
            return CLEAR
        return outline if d > radius - 3 or x < 2 or y < 2 or x >= w - 2 or y >= h - 2 else fill
    return pixel


def face(w, h, fill, outline, features, mouth_open):
    r = min(w, h) / 2 - 1
    def pixel(x, y):
        dx, dy = x + 0.5 - w / 2, y + 0.5 - h / 2
        d = math.hypot(dx, dy)
        if d > r:
            return CLEAR
        if d > r - 3:
            return outline
        for ex in (-r * 0.35, r * 0.35):  # eyes
            if math.hypot(dx - ex, dy + r * 0.2) < r * 0.14:
                return features
        if mouth_open and abs(dx) < r * 0.45 and r * 0.25 < dy < r * 0.45:
            return features
        if not mouth_open and math.hypot(dx, dy - r * 0.3) < r * 0.16:
            return features
        return fill
    return pixel


def fist(w, h, fill, outline):
    """A closed hand seen from the back: a rounded palm with three folded fingers along its top right."""
    body = rounded_rect(w, h - 12, 14, fill, outline)
    knuckles = [(w * 0.45, 13), (w * 0.66, 12), (w * 0.86, 14)]
    def pixel(x, y):
        for kx, ky in knuckles:
            d = math.hypot(x + 0.5 - kx, y + 0.5 - ky)
            if d < 8:
                return outline if d > 5.5 else fill
        if y >= 12:
            return body(x, y - 12)
        return CLEAR
    return pixel


def vertical_gradient(w, h, top, bottom):
    def pixel(x, y):
        t = y / max(1, h - 1)
        return tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        # figure
        "body": (60, 100, rounded_rect(60, 100, 14, hex_rgba(0x3A7BD5), hex_rgba(0x1B3A66))),
        "body_ghost": (60, 100, rounded_rect(60, 100, 26, hex_rgba(0xF2F2F7), hex_rgba(0x8A8AA0))),
        "head_pumpkin": (64, 64, face(64, 64, hex_rgba(0xF28C28), hex_rgba(0x8A4A10), hex_rgba(0x2B1A05), True)),
        "head_ghost": (64, 64, face(64, 64, hex_rgba(0xFFFFFF), hex_rgba(0x9090A8), hex_rgba(0x202030), False)),
        "cape": (32, 64, vertical_gradient(32, 64, hex_rgba(0x7A2BB5), hex_rgba(0x3A0F5D, 200))),
        # hand
        "palm": (52, 64, fist(52, 64, hex_rgba(0xF5C9A0), hex_rgba(0x9A6A40))),
        "finger": (16, 40, rounded_rect(16, 40, 7, hex_rgba(0xF5C9A0), hex_rgba(0x9A6A40))),
        "thumb": (14, 28, rounded_rect(14, 28, 6, hex_rgba(0xF5C9A0), hex_rgba(0x9A6A40))),
    }
    for name, (w, h, pixel) in pictures.items():
        write_png(os.path.join(OUT, name + ".png"), w, h, pixel)


if __name__ == "__main__":
    main()
