#!/usr/bin/env python3
"""Writes the dress-up room's surround: the wall and floor beyond the 1920x1080 room picture, shown on screens
of another shape than 16:9 (taller ones see more wall above and more floor below, wider ones more room at the
sides), so the room never has to be stretched:
  assets/art/backgrounds/dressup_room_above.svg   1920 x 420, the wall up to the ceiling
  assets/art/backgrounds/dressup_room_below.svg   1920 x 420, the floor nearer the viewer
  assets/art/backgrounds/dressup_room_left.svg     480 x 1080, the room to the left
  assets/art/backgrounds/dressup_room_right.svg    480 x 1080, the room to the right
Each piece is one window onto a single drawing in the room picture's own coordinates (dressup_background.svg:
the wall's gradient, the dot rows, the bunting string, the floor boards), so the edges meet the picture.
Run from anywhere: python3 tools/make_room_surround.py."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'assets', 'art', 'backgrounds')

# The drawing's extent around the room picture (0..1920 x 0..1080).
X0, X1, Y0, Y1 = -480, 2400, -420, 1500
FLOOR = 820        # the floor's top edge
DOT = '#7D52B5'
PLUM = '#2A1533'
FLAGS = ['#F28C28', '#6B3FA0', '#7BC950', '#FFE066']

def room():
    parts = []
    # The wall's gradient runs linearly through the picture's #4B2A7A at y 0 and #6B3FA0 at y 1080.
    parts.append('<defs><linearGradient id="wall" gradientUnits="userSpaceOnUse" x1="0" y1="-420" x2="0" y2="1080">'
                 '<stop offset="0" stop-color="#3F226B"/><stop offset="1" stop-color="#6B3FA0"/></linearGradient>'
                 '<linearGradient id="floor" gradientUnits="userSpaceOnUse" x1="0" y1="1080" x2="0" y2="1500">'
                 '<stop offset="0" stop-color="#B5743F"/><stop offset="1" stop-color="#A5673A"/></linearGradient></defs>')
    parts.append(f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="{FLOOR - Y0}" fill="url(#wall)"/>')
    # The ceiling's moulding, above everything the room picture shows.
    parts.append(f'<rect x="{X0}" y="{Y0}" width="{X1 - X0}" height="46" fill="#33195A"/>')
    parts.append(f'<path d="M{X0} {Y0 + 46} L {X1} {Y0 + 46}" stroke="{PLUM}" stroke-width="6"/>')
    # Dot rows every 120 units, alternately starting at x 30 and 100, 140 apart.
    for row, y in enumerate(range(-300, FLOOR, 120)):
        start = 30 if ((y - 60) // 120) % 2 == 0 else 100
        for x in range(start - 140 * 4, X1 + 20, 140):
            parts.append(f'<circle cx="{x}" cy="{y}" r="10" fill="{DOT}"/>')
    # The floor and its boards, slanting 60 units left over every 260 down.
    parts.append(f'<rect x="{X0}" y="{FLOOR}" width="{X1 - X0}" height="{Y1 - FLOOR}" fill="#B5743F"/>')
    parts.append(f'<rect x="{X0}" y="1080" width="{X1 - X0}" height="{Y1 - 1080}" fill="url(#floor)"/>')
    parts.append(f'<path d="M{X0} {FLOOR} L {X1} {FLOOR}" stroke="{PLUM}" stroke-width="6"/>')
    boards = []
    for top in range(120 - 240 * 3, X1 + 240 * 2, 240):
        bottom = top - (Y1 - FLOOR) * 60 / 260
        boards.append(f'<path d="M{top} {FLOOR} L {bottom:.1f} {Y1}"/>')
    parts.append('<g stroke="#9A5F31" stroke-width="4">' + ''.join(boards) + '</g>')
    # The bunting string and more flags, beyond the picture's last ones on either side.
    parts.append(f'<path d="M{X0} 34 L {X1} 34" stroke="{PLUM}" stroke-width="5"/>')
    for i, x in enumerate(list(range(1950, X1, 150)) + list(range(-130, X0, -150))):
        parts.append(f'<path d="M{x} 40 L {x + 100} 44 L {x + 50} 120 Z" fill="{FLAGS[i % 4]}" stroke="{PLUM}" '
                     'stroke-width="4" stroke-linejoin="round"/>')
    return ''.join(parts)

PIECES = {
    'above': (0, -420, 1920, 420, 'the wall above the room picture, up to the ceiling'),
    'below': (0, 1080, 1920, 420, 'the floor below the room picture'),
    'left': (-480, 0, 480, 1080, 'the room to the left of the room picture'),
    'right': (1920, 0, 480, 1080, 'the room to the right of the room picture'),
}

for name, (x, y, w, h, what) in PIECES.items():
    svg = ('<?xml version="1.0" encoding="UTF-8"?>\n'
           f'<!-- Dress-up room surround: {what}. Written by tools/make_room_surround.py. -->\n'
           f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">\n'
           f'{room()}\n</svg>\n')
    with open(os.path.join(OUT, f'dressup_room_{name}.svg'), 'w') as f:
        f.write(svg)
