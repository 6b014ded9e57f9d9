#!/usr/bin/env python3
"""Writes the dress-up scene's own art from one description, so pictures and rigs agree:
  assets/art/dressup/live/*.svg        the live figures' parts (spider, ghost, pumpkins)
  assets/rigs/dressup/*.json           their rigs (an "Idle" loop and a "Tap" reaction each)
  assets/art/dressup/particles/*.svg   the drop celebration's particles (smoke, sparkles, bats, ghosts, flash)
  assets/art/dressup/hanger_*.svg      the hanger rail and hook
Run from anywhere: python3 tools/make_dressup_art.py. Rig units are pixels at 100 per world unit, y up."""
import json, math, os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets'))
PLUM = '#2A1533'
CHEEK = '#FF7BAC'
PICS = {}

def S(fill, sw=4, extra=''):
    stroke = f' stroke="{PLUM}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if sw else ''
    return f'fill="{fill}"{stroke}{extra}'
def rect(x, y, w, h, r, fill, sw=4, extra=''):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" {S(fill, sw, extra)}/>'
def ell(cx, cy, rx, ry, fill, sw=4, extra=''):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" {S(fill, sw, extra)}/>'
def path(d, fill, sw=4, extra=''):
    return f'<path d="{d}" {S(fill, sw, extra)}/>'
def line(d, sw=3, colour=PLUM):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{sw}" stroke-linecap="round" stroke-linejoin="round"/>'
def shine(cx, cy, rx, ry):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="#FFFFFF" opacity="0.3"/>'
def eyes(cx, cy, gap, r=7):
    e = lambda x: ell(x, cy, r, r * 1.25, PLUM, 0) + ell(x + r * 0.45, cy - r * 0.5, r * 0.35, r * 0.35, '#FFFFFF', 0)
    return e(cx - gap / 2) + e(cx + gap / 2)
def cheeks(cx, cy, gap, r=7):
    return ell(cx - gap / 2, cy, r, r * 0.6, CHEEK, 0, ' opacity="0.65"') + ell(cx + gap / 2, cy, r, r * 0.6, CHEEK, 0, ' opacity="0.65"')
def smile(cx, cy, w):
    return line(f'M{cx - w / 2:g},{cy:g} C{cx - w / 4:g},{cy + w / 3:g} {cx + w / 4:g},{cy + w / 3:g} {cx + w / 2:g},{cy:g}', 3)
def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'

def pic(name, w, h, body, what):
    PICS[name] = (w, h, body, what)
    return name

def write_svgs():
    for name, (w, h, body, what) in PICS.items():
        p = os.path.join(ROOT, name + '.svg')
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, 'w') as f:
            f.write(f'<!-- {what}, {w}x{h} -->\n<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')

def write_json(relative, value):
    p = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, 'w') as f:
        json.dump(value, f, indent=1)
        f.write('\n')

def key_rot(*pairs):
    return [{'time': t, 'value': v, 'curve': 'smooth'} for t, v in pairs]
def key_xy(*triples):
    return [{'time': t, 'x': x, 'y': y, 'curve': 'smooth'} for t, x, y in triples]

def rig(name, bones, slots, attachments, animations):
    write_json(f'rigs/dressup/{name}.json', {
        'name': name, 'version': 1,
        'bones': [{'name': b[0], **({'parent': b[1]} if b[1] else {}), 'x': b[2], 'y': b[3]} for b in bones],
        'slots': [{'name': s, 'bone': b, 'attachment': s} for s, b in slots],
        'skins': [{'name': 'default', 'attachments': [{'slot': s, 'name': s, 'picture': p, 'x': x, 'y': y, 'width': PICS[p][0], 'height': PICS[p][1]}
                                                     for s, p, x, y in attachments]}],
        'events': [], 'animations': animations})

L = 'art/dressup/live'

def spider():
    pic(f'{L}/spider_thread', 8, 800, line('M4,0 L4,800', 3, '#FFF4C9'), 'Spider thread, long enough to reach the top of a tablet screen')
    legs = ''
    for side in (-1, 1):
        for k, (dy, bend) in enumerate([(-14, -18), (-4, -6), (6, 6), (16, 18)]):
            x0 = 70 + side * 26; y0 = 66 + dy
            x1 = 70 + side * 62; y1 = 66 + dy + bend
            d = f'M{x0},{y0} C{x0 + side * 18},{y0 - 20} {x1},{y1 - 16} {x1},{y1 + 8}'
            legs += line(d, 9) + line(d, 4, '#6B3FA0')
    body = legs + ell(70, 66, 34, 32, '#3A1F5D') + ell(70, 30, 22, 20, '#3A1F5D') + eyes(70, 30, 18, 6) + cheeks(70, 40, 30, 5) + smile(70, 42, 14) + shine(60, 52, 12, 8)
    pic(f'{L}/spider_body', 140, 110, body, 'Friendly spider')
    rig('spider', [('root', None, 0, 0), ('body', 'root', 0, -300)],
        [('thread', 'root'), ('body', 'body')],
        [('thread', f'{L}/spider_thread', 0, 100), ('body', f'{L}/spider_body', 0, 0)],
        [{'name': 'Idle', 'duration': 3, 'bones': [{'bone': 'root', 'rotate': key_rot((0, -3), (1.5, 3), (3, -3))},
                                                   {'bone': 'body', 'rotate': key_rot((0, 0), (0.75, 4), (2.25, -4), (3, 0))}]},
         {'name': 'Tap', 'duration': 1.4, 'bones': [{'bone': 'body', 'translate': key_xy((0, 0, 0), (0.35, 0, -90), (0.6, 0, -70), (1.4, 0, 0)),
                                                                      'rotate': key_rot((0, 0), (0.35, 360), (1.4, 360))}]}])

def ghost():
    body = (path('M20,150 L20,70 C20,30 48,8 80,8 C112,8 140,30 140,70 L140,150 C130,138 122,138 114,150 C106,138 98,138 90,150 C82,138 74,138 66,150 C58,138 50,138 42,150 C34,138 28,138 20,150 Z', '#FFFFFF')
            + eyes(80, 66, 40, 8) + cheeks(80, 84, 64, 8) + ell(80, 96, 8, 6, '#E0506E', 3) + shine(58, 34, 16, 10))
    pic(f'{L}/ghost_body', 160, 160, body, 'Smiling ghost')
    arm = path('M4,16 C4,6 20,2 32,8 C36,12 34,20 28,22 C20,26 8,26 4,16 Z', '#FFFFFF', 3)
    pic(f'{L}/ghost_arm', 40, 30, arm, 'Ghost arm')
    rig('ghost', [('root', None, 0, 0), ('body', 'root', 0, 0), ('arm_left', 'body', -64, 10), ('arm_right', 'body', 64, 10)],
        [('arm_left', 'arm_left'), ('arm_right', 'arm_right'), ('body', 'body')],
        [('arm_left', f'{L}/ghost_arm', -10, 0), ('arm_right', f'{L}/ghost_arm', 10, 0), ('body', f'{L}/ghost_body', 0, 0)],
        [{'name': 'Idle', 'duration': 2.4, 'bones': [{'bone': 'body', 'translate': key_xy((0, 0, 0), (1.2, 0, 16), (2.4, 0, 0))},
                                                     {'bone': 'arm_left', 'rotate': key_rot((0, 0), (1.2, 12), (2.4, 0))},
                                                     {'bone': 'arm_right', 'rotate': key_rot((0, 0), (1.2, -12), (2.4, 0))}]},
         {'name': 'Tap', 'duration': 0.8, 'bones': [{'bone': 'body', 'rotate': key_rot((0, 0), (0.2, 10), (0.4, -10), (0.6, 8), (0.8, 0)),
                                                                      'scale': key_xy((0, 1, 1), (0.2, 1.1, 0.92), (0.4, 0.94, 1.08), (0.8, 1, 1))},
                                                     {'bone': 'arm_left', 'rotate': key_rot((0, 0), (0.2, 60), (0.6, 60), (0.8, 0))},
                                                     {'bone': 'arm_right', 'rotate': key_rot((0, 0), (0.2, -60), (0.6, -60), (0.8, 0))}]}])

def pumpkin_pic(name, w, h, what):
    cx, cy = w / 2, h / 2 + 8
    rx, ry = w / 2 - 6, h / 2 - 14
    body = (ell(cx - rx * 0.45, cy, rx * 0.55, ry, '#E8741E') + ell(cx + rx * 0.45, cy, rx * 0.55, ry, '#E8741E') + ell(cx, cy, rx * 0.6, ry, '#F28C28')
            + path(f'M{cx - 5},{cy - ry + 2} C{cx - 6},{cy - ry - 12} {cx - 2},{cy - ry - 20} {cx + 6},{cy - ry - 24} C{cx + 10},{cy - ry - 20} {cx + 8},{cy - ry - 10} {cx + 6},{cy - ry + 2} Z', '#4E9A2F', 3)
            + eyes(cx, cy - ry * 0.15, rx * 0.5, max(5, rx * 0.1)) + cheeks(cx, cy + ry * 0.2, rx * 0.9, max(5, rx * 0.1)) + smile(cx, cy + ry * 0.25, rx * 0.45) + shine(cx - rx * 0.3, cy - ry * 0.5, rx * 0.2, ry * 0.15))
    return pic(name, w, h, body, what)

def pumpkins():
    pumpkin_pic(f'{L}/pumpkin_single', 130, 116, 'Single pumpkin')
    rig('single_pumpkin', [('root', None, 0, 0), ('body', 'root', 0, 0)], [('body', 'body')], [('body', f'{L}/pumpkin_single', 0, 58)],
        [{'name': 'Idle', 'duration': 2, 'bones': [{'bone': 'body', 'scale': key_xy((0, 1, 1), (1, 1.04, 0.97), (2, 1, 1))}]},
         {'name': 'Tap', 'duration': 0.6, 'bones': [{'bone': 'body', 'translate': key_xy((0, 0, 0), (0.1, 0, -4), (0.3, 0, 60), (0.55, 0, 0), (0.6, 0, 0)),
                                                                      'scale': key_xy((0, 1, 1), (0.1, 1.12, 0.88), (0.3, 0.94, 1.08), (0.55, 1.1, 0.9), (0.6, 1, 1))}]}])
    pumpkin_pic(f'{L}/pumpkin_big', 150, 130, 'Big pumpkin of the pair')
    pumpkin_pic(f'{L}/pumpkin_small', 96, 90, 'Small pumpkin of the pair')
    rig('double_pumpkin', [('root', None, 0, 0), ('big', 'root', -30, 0), ('small', 'root', 60, 0)],
        [('big', 'big'), ('small', 'small')], [('big', f'{L}/pumpkin_big', 0, 65), ('small', f'{L}/pumpkin_small', 0, 45)],
        [{'name': 'Idle', 'duration': 2.4, 'bones': [{'bone': 'big', 'scale': key_xy((0, 1, 1), (1.2, 1.04, 0.97), (2.4, 1, 1))},
                                                     {'bone': 'small', 'rotate': key_rot((0, 0), (0.6, 5), (1.8, -5), (2.4, 0))}]},
         {'name': 'Tap', 'duration': 0.8, 'bones': [{'bone': 'big', 'translate': key_xy((0, 0, 0), (0.2, 0, 50), (0.4, 0, 0), (0.8, 0, 0))},
                                                     {'bone': 'small', 'translate': key_xy((0, 0, 0), (0.4, 0, 0), (0.6, 0, 60), (0.8, 0, 0))}]}])

def particles():
    P = 'art/dressup/particles'
    pic(f'{P}/smoke_puff', 96, 96, ell(48, 56, 40, 30, '#F1E6FF', 0, ' opacity="0.9"') + ell(34, 40, 22, 20, '#FFFFFF', 0, ' opacity="0.9"') + ell(62, 38, 20, 18, '#FFFFFF', 0, ' opacity="0.85"'), 'Smoke puff')
    pic(f'{P}/sparkle_gold', 64, 64, path(star_path(32, 32, 28, 9, 4), '#FFE066', 3), 'Gold sparkle')
    pic(f'{P}/sparkle_hero', 64, 64, path(star_path(32, 32, 28, 10, 5), '#9FD8F5', 3) + ell(32, 33, 5, 5, '#FFFFFF', 0), 'Hero sparkle')
    bat = (path('M40,30 C30,14 14,12 4,20 C12,24 14,32 12,40 C22,36 30,40 34,46 C36,40 38,38 40,38 C42,38 44,40 46,46 C50,40 58,36 68,40 C66,32 68,24 76,20 C66,12 50,14 40,30 Z', '#3A1F5D', 3)
           + ell(36, 30, 2.5, 2.5, '#FFE066', 0) + ell(44, 30, 2.5, 2.5, '#FFE066', 0))
    pic(f'{P}/bat', 80, 56, bat, 'Little bat')
    pic(f'{P}/ghost', 64, 70, path('M8,66 L8,30 C8,14 20,4 32,4 C44,4 56,14 56,30 L56,66 C50,60 46,60 42,66 C38,60 34,60 32,66 C30,60 26,60 22,66 C18,60 14,60 8,66 Z', '#FFFFFF', 3)
        + ell(24, 30, 4, 5, PLUM, 0) + ell(40, 30, 4, 5, PLUM, 0) + ell(20, 40, 4, 2.5, CHEEK, 0, ' opacity="0.65"') + ell(44, 40, 4, 2.5, CHEEK, 0, ' opacity="0.65"'), 'Little ghost')
    rays = ''.join(path(f'M64,64 L{64 + 60 * math.cos(math.radians(a - 6)):.1f},{64 + 60 * math.sin(math.radians(a - 6)):.1f} L{64 + 60 * math.cos(math.radians(a + 6)):.1f},{64 + 60 * math.sin(math.radians(a + 6)):.1f} Z', '#FFF4C9', 0, ' opacity="0.8"') for a in range(0, 360, 30))
    pic(f'{P}/flash', 128, 128, rays + ell(64, 64, 24, 24, '#FFFFFF', 0), 'Hero flash')

def hangers():
    pic('art/dressup/hanger_rail', 720, 28, rect(4, 4, 712, 20, 10, '#C8611A') + rect(4, 4, 712, 8, 4, '#FFB04C', 0, ' opacity="0.6"'), 'Wooden hanger rail, one per row of hangers')
    pic('art/dressup/hanger_hook', 120, 70, line('M60,4 L60,22', 6) + path('M60,22 L8,62 L112,62 Z', 'none', 0) + line('M60,22 L10,60 L110,60 Z', 6) + line('M60,22 L10,60 L110,60 Z', 3, '#FFF4C9')
        + line('M60,4 C48,4 48,-6 60,-6', 5), 'Hanger hook on the rail')

def tutorial():
    # A pointing hand, fingertip at the top middle (the scene puts the tip on the point it shows).
    hand = (path('M62,10 C70,10 76,16 76,24 L76,78 C80,70 92,70 96,78 C100,72 112,72 116,82 C120,78 132,80 134,92 L134,138 C134,168 114,186 86,186 L70,186 C48,186 34,172 28,154 L12,112 C8,100 16,92 26,96 C34,99 40,108 46,118 L46,24 C46,16 52,10 62,10 Z', '#FFD9B8', 5)
            + line('M76,78 L76,112', 4) + line('M96,78 L96,112', 4) + line('M116,82 L116,112', 4) + shine(60, 40, 8, 16)
            + rect(40, 176, 100, 30, 12, '#9B6BD3', 5))
    pic('art/dressup/tutorial_hand', 150, 212, hand, 'Pointing hand of the dress-up tutorial, fingertip at the top middle')
    arrow = path('M10,44 L92,44 L92,16 L150,60 L92,104 L92,76 L10,76 C4,76 2,70 2,60 C2,50 4,44 10,44 Z', '#FFE066', 6) + shine(50, 52, 30, 6)
    pic('art/dressup/tutorial_arrow', 156, 120, arrow, 'Arrow of the dress-up tutorial, pointing right at the place on the character')

def main():
    spider(); ghost(); pumpkins(); particles(); hangers(); tutorial()
    write_svgs()
    print(f'{len(PICS)} pictures')

if __name__ == '__main__':
    main()
