#!/usr/bin/env python3
"""Writes the cast's content from one description, so art, rigs and catalogues always agree:
  assets/art/characters/**.svg   bodies, heads, outfits, costumes, portraits
  assets/art/paint/**.svg        brush, glitters, stamps, the 56 masks and their buttons
  assets/rigs/characters/cast.json   the dress-up and home-screen rig (every character, costume and animation)
  assets/rigs/characters/heads/<name>.json  each paint-screen head with its five expressions
  assets/data/characters/{characters,templates,animations,costume_items}.json, assets/data/paint/paint.json
Run from anywhere: python3 tools/make_cast.py. Rig units are pixels at 100 per world unit, y up."""
import math

from svg_kit import (CHEEK, PICS, PLUM, ell, key_rot, key_xy, line, path, pic, rect, shine, star_path, write_json,
                     write_svgs)

# ---------------------------------------------------------------- drawing helpers (SVG, y down)
def star(cx, cy, r, fill, sw=3):
    return path(star_path(cx, cy, r, r * 0.5), fill, sw)

def group(name, x, y, scale=1.0):
    """The body of a picture drawn centred at (x, y) of another picture."""
    w, h, body, _ = PICS[name]
    return f'<g transform="translate({x - w * scale / 2:g},{y - h * scale / 2:g}) scale({scale:g})">{body}</g>'

# ---------------------------------------------------------------- the rig's layout
# Bones (parent, x, y) in rig pixels; the feet stand on y = 0.
BONES = [('root', None, 0, 0), ('hip', 'root', 0, 150), ('torso', 'hip', 0, 0), ('head', 'torso', 0, 150),
         ('arm_left', 'torso', -62, 130, -14), ('arm_right', 'torso', 62, 130, 14),
         ('leg_left', 'hip', -27, 0), ('leg_right', 'hip', 27, 0)]
# Slots back to front, each on a bone; its setup attachment has the slot's name.
SLOTS = [('back', 'torso'), ('tail', 'hip'), ('arm_left', 'arm_left'), ('arm_right', 'arm_right'),
         ('leg_left', 'leg_left'), ('leg_right', 'leg_right'), ('pant_leg_left', 'leg_left'), ('pant_leg_right', 'leg_right'),
         ('jumpsuit_leg_left', 'leg_left'), ('jumpsuit_leg_right', 'leg_right'), ('shoe_left', 'leg_left'), ('shoe_right', 'leg_right'),
         ('torso', 'torso'), ('pant', 'hip'), ('shirt', 'torso'), ('jumpsuit', 'torso'), ('dress', 'torso'), ('hoodie', 'torso'),
         ('hood_back', 'head'), ('head', 'head'), ('face', 'head'), ('face_mask', 'head'), ('hair', 'head'), ('eyes', 'head'),
         ('mouth', 'head'), ('eye_mask', 'head'), ('hat', 'head')]
HEAD_SLOTS = ['hood_back', 'head', 'face', 'face_mask', 'hair', 'eyes', 'mouth', 'eye_mask', 'hat']
# Where each slot's picture sits on its bone: centre x, y (left-side pictures are mirrored for the right).
PLACE = {'back': (0, 40), 'tail': (62, 20), 'arm_left': (0, -52), 'leg_left': (0, -74), 'pant_leg_left': (0, -46),
         'jumpsuit_leg_left': (0, -56), 'shoe_left': (-6, -134), 'torso': (0, 72), 'pant': (0, -4), 'shirt': (0, 74),
         'jumpsuit': (0, 52), 'dress': (0, 40), 'hoodie': (0, 76), 'hood_back': (0, 92), 'head': (0, 88), 'face': (0, 66),
         'face_mask': (0, 66), 'hair': (0, 150), 'eyes': (0, 80), 'mouth': (0, 40), 'eye_mask': (0, 82), 'hat': (0, 180)}
FACE_W, FACE_H = 150, 120
# The paint screen shows the head 2.6 times larger (HeadScale in data/scenes/paint.json), so the pictures painted
# there (the face, its masks) have 2.6 pixels per drawing unit: as many as they cover on a 1920x1080 screen.
# Their rig size stays FACE_W x FACE_H. A face kept at one pixel per unit (150 x 120) is still read, scaled up.
FACE_SCALE = 2.6
EARLIER_FACE_SIZES = [[FACE_W, FACE_H]]
# Stamps are drawn on 128 units and made at 1.5 pixels a unit: 192 tip pixels, which a dab lays at 192 face
# pixels, half the face's width on the paint screen.
STAMP_SCALE = 1.5
# The paint-screen heads show every picture of the head in a finer form, '<picture>_paint', at FACE_SCALE pixels
# per unit, so the whole head is as crisp as its painted face at 1920x1080. Each head is a rig of its own
# (about 2.8 MiB decoded): the paint screen loads only the chosen character's, where one rig of all eight heads
# (22 MiB) cost the paint screen's first frame 37-40 ms (docs/performance.md).
PAINT_HEAD_SLOTS = set(HEAD_SLOTS)
PAINT_HEAD_PICTURES = {}

def paint_head_pictures():
    for skin, attachments in SKINS.items():
        if not skin.endswith('_Head'):
            continue
        for a in attachments:
            name = a['picture']
            if name in PAINT_HEAD_PICTURES or a['slot'] not in PAINT_HEAD_SLOTS:
                continue
            w, h, body, what = PICS[name]
            PAINT_HEAD_PICTURES[name] = pic(f'{name}_paint', w, h, body, f'{what}, for the paint screen', FACE_SCALE)

def place(slot):
    base = slot.replace('_right', '_left')
    x, y = PLACE[base]
    return (-x if slot.endswith('_right') else x), y

SKINS = {}  # skin name -> list of attachments

def attach(skin, slot, picture, x=None, y=None, name=None, w=None, h=None, rotation=0):
    px, py = place(slot)
    pw, ph = PICS[picture][0], PICS[picture][1]
    a = {'slot': slot, 'name': name or slot, 'picture': picture,
         'x': px if x is None else x, 'y': py if y is None else y, 'width': w or pw, 'height': h or ph}
    if rotation: a['rotation'] = rotation
    if slot.endswith('_right'): a['scaleX'] = -1
    SKINS.setdefault(skin, []).append(a)

def pair(skin, slot_left, picture):
    attach(skin, slot_left, picture)
    attach(skin, slot_left.replace('_left', '_right'), picture)

# ---------------------------------------------------------------- characters
CHILDREN = {
    'Pipkin': dict(skin='#FFD9B8', hair='#F6DE94', style='curl', shirt='#9FD8F5', pant='#FFFFFF', shoe='#FFF4C9', deco='duck', baby=True),
    'Mabble': dict(skin='#F1B98C', hair='#8D5A3B', style='pigtails', shirt='#FF8FA3', pant='#6B3FA0', shoe='#E0506E', deco='heart'),
    'Tobble': dict(skin='#C98A5E', hair='#2A1533', style='short', shirt='#7BC950', pant='#46509A', shoe='#F28C28', deco='stripe'),
    'Quenby': dict(skin='#8D5A3B', hair='#2A1533', style='puff', shirt='#FFE066', pant='#2E6A3A', shoe='#9B6BD3', deco='star'),
    'Bodo': dict(skin='#FFD9B8', hair='#E8741E', style='tuft', shirt='#46509A', pant='#B5743F', shoe='#7BC950', deco='dots'),
}
ANIMALS = {
    'Frog': dict(skin='#7BC950', muzzle='#A8E27A', dark='#4E9A2F', shirt='#FFB04C', pant='#46509A', shoe='#E0506E', deco='dots', kind='frog'),
    'Monkey': dict(skin='#B5743F', muzzle='#F1B98C', dark='#8D5A3B', shirt='#E0506E', pant='#FFE066', shoe='#46509A', deco='stripe', kind='monkey'),
    'Kitten': dict(skin='#FFB04C', muzzle='#FFF4C9', dark='#E8741E', shirt='#9B6BD3', pant='#FF8FA3', shoe='#FFF4C9', deco='heart', kind='kitten'),
}
ROSTER = ['Pipkin', 'Mabble', 'Tobble', 'Quenby', 'Bodo', 'Frog', 'Monkey', 'Kitten']
def info(name):
    return CHILDREN.get(name) or ANIMALS[name]
def folder(name):
    return f'art/characters/{name.lower()}'

def face_shape(name):
    """The outline of a character's face picture (drawn on 150 x 120 units), also the clip of its masks."""
    if name == 'Monkey':
        return 'M75,112 C30,112 6,88 8,62 C10,38 28,22 46,24 C58,26 66,32 75,32 C84,32 92,26 104,24 C122,22 140,38 142,62 C144,88 120,112 75,112 Z'
    if name == 'Frog':
        return 'M75,114 C26,114 5,92 5,62 C5,30 36,10 75,10 C114,10 145,30 145,62 C145,92 124,114 75,114 Z'
    return 'M75,114 C32,114 8,92 8,60 C8,28 36,8 75,8 C114,8 142,28 142,60 C142,92 118,114 75,114 Z'

def draw_body(name):
    c = info(name); f = folder(name); skin = c['skin']
    animal = name in ANIMALS
    out = c['dark'] if animal else skin
    pic(f'{f}/{name.lower()}_torso', 130, 150, rect(4, 4, 122, 142, 44, skin) + shine(45, 35, 22, 14), f'{name} torso')
    pic(f'{f}/{name.lower()}_arm', 40, 126, rect(6, 4, 28, 104, 14, skin) + ell(20, 106, 15, 15, skin), f'{name} arm')
    foot = ell(16, 142, 20, 10, out if animal else skin)
    pic(f'{f}/{name.lower()}_leg', 50, 156, rect(8, 4, 34, 136, 16, skin) + foot, f'{name} leg')
    b = f'{name}_Body'
    attach(b, 'torso', f'{f}/{name.lower()}_torso')
    pair(b, 'arm_left', f'{f}/{name.lower()}_arm')
    pair(b, 'leg_left', f'{f}/{name.lower()}_leg')
    if name == 'Monkey':
        pic(f'{f}/monkey_tail', 90, 100, line('M10,86 C40,92 78,80 76,46 C74,20 46,16 44,38 C43,52 58,56 64,44', 14, PLUM)
            + line('M10,86 C40,92 78,80 76,46 C74,20 46,16 44,38 C43,52 58,56 64,44', 8, skin), 'Monkey tail')
        attach(b, 'tail', f'{f}/monkey_tail')
    if name == 'Kitten':
        pic(f'{f}/kitten_tail', 90, 100, line('M8,90 C40,86 70,70 72,40 C73,22 64,12 58,10', 16, PLUM)
            + line('M8,90 C40,86 70,70 72,40 C73,22 64,12 58,10', 9, skin) + ell(59, 12, 6, 5, c['muzzle'], 3), 'Kitten tail')
        attach(b, 'tail', f'{f}/kitten_tail')

def head_picture(name):
    c = info(name); skin = c['skin']
    if name == 'Frog':
        body = (ell(62, 40, 38, 34, skin) + ell(158, 40, 38, 34, skin) + ell(110, 104, 104, 78, skin, 4)
                + ell(62, 38, 24, 22, c['muzzle'], 0) + ell(158, 38, 24, 22, c['muzzle'], 0) + shine(80, 70, 30, 14))
        return 220, 186, body
    if name == 'Monkey':
        body = (ell(22, 96, 20, 26, skin) + ell(22, 96, 10, 15, c['muzzle'], 3) + ell(198, 96, 20, 26, skin)
                + ell(198, 96, 10, 15, c['muzzle'], 3) + ell(110, 96, 90, 88, skin) + shine(80, 40, 30, 14))
        return 220, 190, body
    if name == 'Kitten':
        ears = (path('M34,70 C30,40 34,14 44,10 C58,10 76,30 90,46 Z', skin) + path('M186,70 C190,40 186,14 176,10 C162,10 144,30 130,46 Z', skin)
                + path('M44,52 C42,36 44,24 50,22 C58,24 66,34 72,42 Z', '#FF8FA3', 0) + path('M176,52 C178,36 176,24 170,22 C162,24 154,34 148,42 Z', '#FF8FA3', 0))
        return 220, 190, ears + ell(110, 104, 96, 82, skin) + shine(80, 56, 30, 14)
    ears = ell(14, 104, 14, 20, skin) + ell(186, 104, 14, 20, skin)
    return 200, 190, ears + ell(100, 96, 88, 90, skin) + shine(70, 40, 28, 14)

def hair_picture(name):
    c = CHILDREN[name]; h = c['hair']; st = c['style']
    if st == 'curl':
        return 220, 120, line('M110,74 C96,70 94,50 108,44 C122,40 128,58 116,62', 10, PLUM) + line('M110,74 C96,70 94,50 108,44 C122,40 128,58 116,62', 5, h)
    if st == 'pigtails':
        return 260, 130, (ell(26, 92, 26, 30, h) + ell(234, 92, 26, 30, h) + path('M40,110 C34,50 70,14 130,14 C190,14 226,50 220,110 C200,86 170,70 130,72 C92,70 62,84 40,110 Z', h)
                          + ell(46, 76, 8, 8, '#FF7BAC', 3) + ell(214, 76, 8, 8, '#FF7BAC', 3))
    if st == 'short':
        return 220, 120, path('M22,104 C16,50 56,12 110,12 C164,12 206,50 198,104 C184,84 172,74 150,76 C140,64 124,60 110,66 C96,60 80,64 70,76 C50,74 36,84 22,104 Z', h)
    if st == 'puff':
        blobs = ''.join(ell(x, y, r, r, h) for x, y, r in [(40, 86, 30), (180, 86, 30), (62, 48, 34), (158, 48, 34), (110, 36, 40)])
        return 220, 120, blobs + path('M30,100 C40,70 80,56 110,56 C140,56 180,70 190,100 C160,84 60,84 30,100 Z', h, 0)
    return 220, 120, path('M30,100 C24,56 60,22 110,22 C150,22 190,46 190,96 C174,80 150,74 136,80 C130,64 118,56 104,64 C100,50 88,46 80,60 C62,62 42,78 30,100 Z', h) + path('M96,30 C92,12 104,4 116,10 C108,14 106,22 110,28 Z', h, 3)

def draw_head(name):
    c = info(name); f = folder(name); n = name.lower(); skin = c['skin']
    w, h, body = head_picture(name)
    pic(f'{f}/{n}_head', w, h, body, f'{name} head')
    animal = name in ANIMALS
    face_fill = c['muzzle'] if animal else skin
    face = path(face_shape(name), face_fill, 3 if animal else 0)
    pic(f'{f}/{n}_face', FACE_W, FACE_H, face, f'{name} face, the picture painted on')
    eye = lambda x: ell(x, 24, 12, 15, PLUM, 0) + ell(x + 5, 17, 4, 4, '#FFFFFF', 0)
    pic(f'{f}/{n}_eyes', 110, 48, eye(25) + eye(85), f'{name} eyes')
    pic(f'{f}/{n}_eyes_closed', 110, 48, line('M13,26 C19,34 31,34 37,26', 4) + line('M73,26 C79,34 91,34 97,26', 4), f'{name} eyes closed')
    cheeks = ell(14, 22, 13, 8, CHEEK, 0, ' opacity="0.65"') + ell(116, 22, 13, 8, CHEEK, 0, ' opacity="0.65"')
    extra = ''
    if name == 'Kitten':
        extra = (ell(65, 12, 8, 6, '#FF7BAC', 3) + line('M36,20 L4,14', 2) + line('M36,28 L4,32', 2) + line('M94,20 L126,14', 2) + line('M94,28 L126,32', 2))
    if name == 'Frog':
        extra = ell(56, 10, 3, 2, PLUM, 0) + ell(74, 10, 3, 2, PLUM, 0)
    if name == 'Monkey':
        extra = ell(58, 10, 4, 3, PLUM, 0) + ell(72, 10, 4, 3, PLUM, 0)
    pic(f'{f}/{n}_mouth', 130, 56, cheeks + extra + line('M48,28 C56,42 74,42 82,28', 4), f'{name} smile and cheeks')
    pic(f'{f}/{n}_mouth_open', 130, 56, cheeks + extra + path('M46,26 C50,50 80,50 84,26 Z', '#E0506E', 3) + ell(65, 40, 10, 5, '#FF8FA3', 0), f'{name} open mouth')
    pic(f'{f}/{n}_mouth_o', 130, 56, cheeks + extra + ell(65, 32, 8, 9, '#E0506E', 3), f'{name} thinking mouth')
    hs = f'{name}_Head'
    attach(hs, 'head', f'{f}/{n}_head')
    attach(hs, 'face', f'{f}/{n}_face')
    attach(hs, 'face_mask', 'art/paint/masks/mask_placeholder')
    if not animal:
        attach(hs, 'hair', f'{f}/{n}_hair')
    attach(hs, 'eyes', f'{f}/{n}_eyes')
    attach(hs, 'eyes', f'{f}/{n}_eyes_closed', name='eyes_closed')
    attach(hs, 'mouth', f'{f}/{n}_mouth')
    attach(hs, 'mouth', f'{f}/{n}_mouth_open', name='mouth_open')
    attach(hs, 'mouth', f'{f}/{n}_mouth_o', name='mouth_o')

# ---------------------------------------------------------------- clothes
def deco_marks(kind, w, h, colour='#FFFFFF'):
    if kind == 'stripe':
        return ''.join(rect(8, y, w - 16, 10, 5, colour, 0, ' opacity="0.8"') for y in range(int(h * 0.35), h - 20, 28))
    if kind == 'heart':
        cx, cy = w / 2, h * 0.5
        return path(f'M{cx},{cy+16} C{cx-26},{cy-2} {cx-16},{cy-22} {cx},{cy-8} C{cx+16},{cy-22} {cx+26},{cy-2} {cx},{cy+16} Z', colour, 3)
    if kind == 'star':
        return star(w / 2, h * 0.5, 22, colour)
    if kind == 'dots':
        return ''.join(ell(x, y, 7, 7, colour, 0, ' opacity="0.85"') for x, y in [(w * .3, h * .4), (w * .65, h * .35), (w * .5, h * .62), (w * .28, h * .75), (w * .72, h * .7)])
    if kind == 'duck':
        cx, cy = w / 2, h * 0.52
        return ell(cx, cy + 6, 20, 14, '#FFE066', 3) + ell(cx + 12, cy - 10, 11, 10, '#FFE066', 3) + path(f'M{cx+21},{cy-10} L{cx+31},{cy-7} L{cx+21},{cy-4} Z', '#F28C28', 2) + ell(cx + 14, cy - 12, 2, 2, PLUM, 0)
    return ''

def shirt_pic(name, fill, deco='', deco_colour='#FFFFFF', what='shirt', sleeves=True):
    w, h = 150, 152
    sl = (ell(18, 36, 18, 24, fill) + ell(132, 36, 18, 24, fill)) if sleeves else ''
    body = sl + rect(14, 6, 122, 142, 40, fill) + path('M58,8 C62,22 88,22 92,8 Z', '#FFFFFF', 3, ' opacity="0.7"') + deco_marks(deco, w, h, deco_colour) + shine(52, 36, 20, 12)
    return pic(name, w, h, body, what)

def pant_pic(name, fill, what='shorts', extra=''):
    return pic(name, 124, 74, rect(4, 6, 116, 62, 24, fill) + line('M62,30 L62,66', 3) + extra, what)

def leg_pic(name, fill, h=112, stripes='', what='trouser leg'):
    marks = ''.join(rect(8, y, 38, 9, 4, stripes, 0) for y in range(12, h - 14, 24)) if stripes else ''
    return pic(name, 54, h, rect(6, 4, 42, h - 8, 16, fill) + marks, what)

def shoe_pic(name, fill, kind='shoe', what='shoe'):
    if kind == 'boot':
        body = path('M14,6 L52,6 L54,34 C64,36 70,42 70,48 L70,52 L8,52 L8,20 Z', fill)
        return pic(name, 78, 58, body + rect(8, 44, 62, 8, 4, PLUM, 0, ' opacity="0.35"'), what)
    if kind == 'paw':
        body = ell(38, 26, 32, 20, fill) + ell(38, 30, 9, 7, '#FF8FA3', 0) + ''.join(ell(x, 16, 4, 4, '#FF8FA3', 0) for x in (26, 38, 50))
        return pic(name, 76, 50, body, what)
    if kind == 'hoof':
        return pic(name, 76, 50, rect(8, 6, 60, 38, 16, fill) + rect(8, 32, 60, 12, 6, '#9B6BD3', 3), what)
    if kind == 'sock':
        return pic(name, 76, 50, path('M18,4 L50,4 L50,22 C64,22 70,30 70,38 C70,44 64,46 58,46 L14,46 C8,46 6,40 8,34 Z', fill) + rect(18, 4, 32, 8, 4, '#9FD8F5', 0), what)
    return pic(name, 76, 50, path('M10,18 C10,8 20,4 34,6 C52,8 70,20 70,36 C70,44 64,46 56,46 L16,46 C10,46 8,40 10,34 Z', fill) + rect(8, 38, 64, 8, 4, '#FFFFFF', 3), what)

def jumpsuit_pic(name, fill, deco_svg='', what='jumpsuit'):
    w, h = 156, 196
    body = (ell(20, 44, 20, 26, fill) + ell(136, 44, 20, 26, fill) + rect(14, 10, 128, 180, 40, fill) + deco_svg + shine(52, 40, 20, 12))
    return pic(name, w, h, body, what)

def dress_pic(name, fill, deco_svg='', what='dress'):
    w, h = 200, 206
    body = path('M56,8 L144,8 C150,60 196,150 192,190 C160,202 40,202 8,190 C4,150 50,60 56,8 Z', fill) + ell(28, 36, 18, 22, fill) + ell(172, 36, 18, 22, fill) + deco_svg
    return pic(name, w, h, body, what)

def hoodie_pic(name, fill, deco_svg='', what='hoodie'):
    body = ell(18, 40, 18, 26, fill) + ell(142, 40, 18, 26, fill) + rect(14, 6, 132, 150, 42, fill) + line('M80,20 L80,150', 3) + deco_svg
    return pic(name, 160, 162, body, what)

def hood_pic(name, fill, ears='', what='hood'):
    ear_svg = ''
    if ears == 'cat':
        ear_svg = path('M36,66 C30,32 40,8 56,8 C70,14 82,34 92,50 Z', fill) + path('M214,66 C220,32 210,8 194,8 C180,14 168,34 158,50 Z', fill)
    elif ears == 'bat':
        ear_svg = path('M50,70 C44,40 46,10 58,4 C74,16 86,40 94,56 Z', fill) + path('M200,70 C206,40 204,10 192,4 C176,16 164,40 156,56 Z', fill)
    elif ears == 'unicorn':
        ear_svg = (path('M110,46 L125,-0 L140,46 Z', '#FFE066') + line('M116,30 L134,26', 3) + line('M120,16 L131,14', 3)
                   + ell(64, 34, 16, 22, fill) + ell(186, 34, 16, 22, fill))
        ear_svg = ear_svg.replace('L125,-0', 'L125,4')
    body = ear_svg + ell(125, 132, 116, 104, fill)
    if ears == 'unicorn':
        body += ''.join(ell(18 + i * 6, 90 + i * 26, 16, 16, col) for i, col in enumerate(['#FF8FA3', '#FFE066', '#A8E27A', '#9FD8F5', '#9B6BD3']))
    return pic(name, 250, 244, body, what)

def cape_pic(name, fill, kind='cape', what='cape'):
    if kind == 'bat':
        body = path('M100,20 C70,20 30,30 8,60 C20,100 14,150 10,200 C30,184 46,190 56,206 C66,186 84,186 100,206 C116,186 134,186 144,206 C154,190 170,184 190,200 C186,150 180,100 192,60 C170,30 130,20 100,20 Z', fill)
        return pic(name, 200, 220, body, what)
    if kind == 'legs':
        legs = ''
        for side in (-1, 1):
            for i, (y, bend) in enumerate([(40, -20), (80, -6), (120, 8), (160, 22)]):
                x0 = 100 + side * 40; x1 = 100 + side * 96
                d = f'M{x0},{y} C{x0 + side * 30},{y - 30} {x1},{y - 20 + bend} {x1},{y + 30 + bend}'
                legs += line(d, 14, PLUM) + line(d, 8, fill)
        return pic(name, 200, 220, legs, what)
    body = path('M60,14 L140,14 C160,80 190,150 196,206 C150,214 50,214 4,206 C10,150 40,80 60,14 Z', fill) + line('M60,16 L140,16', 6)
    return pic(name, 200, 220, body, what)

# ---------------------------------------------------------------- hats and masks
def hats():
    c = 'art/characters/costumes'
    H = {}
    H['Pumpkin'] = pic(f'{c}/pumpkin/pumpkin_hat', 230, 150, ell(115, 96, 104, 50, '#F28C28') + line('M70,64 C62,90 66,120 76,140', 3) + line('M160,64 C168,90 164,120 154,140', 3) + line('M115,52 L115,144', 3)
                       + path('M106,54 C104,34 108,18 118,8 C124,12 124,18 120,22 C118,32 120,44 124,54 Z', '#4E9A2F') + path('M122,30 C138,14 158,16 166,26 C150,36 136,38 122,30 Z', '#7BC950', 3) + shine(80, 70, 26, 10), 'Pumpkin hat')
    H['Skeleton'] = pic(f'{c}/skeleton/skeleton_hat', 216, 140, path('M8,132 C4,60 48,8 108,8 C168,8 212,60 208,132 C180,110 150,100 108,100 C66,100 36,110 8,132 Z', '#3A1F5D') + ell(108, 54, 30, 22, '#FFF4C9', 3) + ell(97, 52, 6, 7, PLUM, 0) + ell(119, 52, 6, 7, PLUM, 0), 'Skeleton cap with a friendly skull')
    H['Mummy'] = pic(f'{c}/mummy/mummy_hat', 216, 140, path('M8,132 C4,60 48,8 108,8 C168,8 212,60 208,132 C180,110 150,100 108,100 C66,100 36,110 8,132 Z', '#FFF4C9') + line('M20,90 C80,70 140,60 196,80', 3) + line('M30,56 C80,40 140,36 186,54', 3) + line('M60,24 C100,18 130,20 160,28', 3), 'Mummy bandage wrap')
    H['Satan'] = pic(f'{c}/satan/satan_hat', 210, 90, rect(14, 60, 182, 20, 10, '#E0506E') + path('M44,64 C34,40 36,18 46,8 C56,24 68,44 70,64 Z', '#E0506E') + path('M166,64 C176,40 174,18 164,8 C154,24 142,44 140,64 Z', '#E0506E'), 'Little devil horns headband')
    H['Pirate'] = pic(f'{c}/pirate/pirate_hat', 260, 140, path('M6,110 C30,60 70,20 130,20 C190,20 230,60 254,110 C210,96 170,120 130,120 C90,120 50,96 6,110 Z', '#3A1F5D') + line('M20,104 C50,94 90,112 130,112 C170,112 210,94 240,104', 5, '#FFE066') + star(130, 66, 14, '#FFE066'), 'Pirate hat')
    H['Magician'] = pic(f'{c}/magician/magician_hat', 190, 190, ell(95, 170, 88, 16, '#3A1F5D') + rect(40, 10, 110, 162, 24, '#3A1F5D') + rect(40, 124, 110, 24, 6, '#E0506E', 3) + star(128, 60, 12, '#FFE066'), 'Magician top hat')
    H['Prisoner'] = pic(f'{c}/prisoner/prisoner_hat', 216, 118, path('M10,110 C6,50 50,10 108,10 C166,10 210,50 206,110 Z', '#FFF4C9') + ''.join(rect(14, y, 188, 12, 6, '#3A1F5D', 0) for y in (38, 66, 92)) + path('M10,110 C6,50 50,10 108,10 C166,10 210,50 206,110 Z', 'none'), 'Striped prisoner cap')
    H['RoboBaby'] = pic(f'{c}/robobaby/robobaby_hat', 240, 200, line('M120,40 L120,10', 6) + ell(120, 10, 8, 8, '#E0506E', 3) + path('M10,190 L10,90 C10,56 50,36 120,36 C190,36 230,56 230,90 L230,190 L200,190 L200,100 C200,80 170,70 120,70 C70,70 40,80 40,100 L40,190 Z', '#B8C0D8') + ell(24, 140, 12, 20, '#46509A', 3) + ell(216, 140, 12, 20, '#46509A', 3), 'Robot helmet')
    H['WonderBaby'] = pic(f'{c}/wonderbaby/wonderbaby_hat', 150, 74, path('M8,64 C40,40 110,40 142,64 L136,70 C104,54 46,54 14,70 Z', '#FFE066') + path(star_path(75, 32, 22, 10), '#FF7BAC', 3), 'Tiara with a pink star')
    H['Witch'] = pic(f'{c}/witch/witch_hat', 250, 240, ell(125, 208, 118, 24, '#6B3FA0') + path('M60,206 C80,150 96,70 110,30 C118,10 150,4 170,20 C150,24 140,40 142,60 C150,110 170,160 190,206 Z', '#6B3FA0') + path('M74,172 L178,172 L184,194 L68,194 Z', '#7BC950', 3) + star(156, 110, 12, '#FFE066'), 'Witch hat')
    H['Spider'] = pic(f'{c}/spider/spider_hat', 210, 120, rect(12, 90, 186, 20, 10, '#6B3FA0') + line('M70,92 C60,70 68,50 62,34', 5) + line('M140,92 C150,70 142,50 148,34', 5) + ell(60, 28, 20, 20, '#FFFFFF') + ell(64, 30, 8, 8, PLUM, 0) + ell(150, 28, 20, 20, '#FFFFFF') + ell(146, 30, 8, 8, PLUM, 0), 'Headband with springy eyes')
    return H

def eye_masks():
    c = 'art/characters/costumes'
    def hero(name, fill, what):
        return pic(name, 160, 64, path('M10,30 C10,12 40,8 80,16 C120,8 150,12 150,30 C150,52 124,58 100,48 C92,44 86,40 80,40 C74,40 68,44 60,48 C36,58 10,52 10,30 Z', fill)
                   + ell(50, 32, 14, 10, '#FFFFFF', 3) + ell(110, 32, 14, 10, '#FFFFFF', 3), what)
    M = {'Pirate': pic(f'{c}/pirate/pirate_eyemask', 160, 64, line('M4,18 C40,6 120,6 156,26', 4) + ell(110, 34, 22, 20, PLUM, 0), 'Pirate eye patch')}
    M['ElectroBaby'] = hero(f'{c}/electrobaby/electrobaby_eyemask', '#46509A', 'Blue hero mask')
    M['FireBaby'] = hero(f'{c}/firebaby/firebaby_eyemask', '#F28C28', 'Orange hero mask')
    M['IceBaby'] = hero(f'{c}/icebaby/icebaby_eyemask', '#FFFFFF', 'White hero mask')
    M['BatMan'] = hero(f'{c}/batman/batman_eyemask', '#3A1F5D', 'Dark night-bat mask')
    return M

# ---------------------------------------------------------------- costumes
RULES = {  # part -> (removes, removing place)
    'Jumpsuit': (['Shirt', 'Pant', 'Dress'], 'Middle'), 'Shirt': (['Jumpsuit', 'Dress'], 'Middle'),
    'Pant': (['Jumpsuit', 'Dress'], 'Bottom'), 'Dress': (['Jumpsuit', 'Shirt', 'Pant'], 'Middle'),
    'Hoodie': (['Hat'], 'Middle'), 'Hat': (['Hoodie'], 'Top'), 'Shoes': ([], 'Bottom'), 'EyeMask': ([], 'Top'),
    'InnerTshirt': ([], 'Middle'), 'InnerShort': ([], 'Bottom'), 'InnerShoes': ([], 'Bottom'), 'InnerHoodie': ([], 'Middle'),
}
COSTUMES = {}  # costume -> {part: dict(skin, hanger, hides, adds, picture)}

def part(costume, ptype, skin_parts, hanger=True, hides=(), adds=(), picture=None):
    skin = f'{costume}_{ptype}'
    for slot, picture_name in skin_parts:
        if slot.endswith('_left'):
            pair(skin, slot, picture_name)
        else:
            attach(skin, slot, picture_name)
    COSTUMES.setdefault(costume, {})[ptype] = dict(skin=skin, hanger=hanger, hides=list(hides), adds=list(adds),
                                                  picture=(picture or skin_parts[0][1]) + '.png')

def costumes():
    c = 'art/characters/costumes'
    H = hats(); E = eye_masks()
    def d(k): return f'{c}/{k.lower()}'
    # Pumpkin: the four parts of the dress-up tutorial.
    rib = line('M50,20 C38,60 40,110 54,144', 3) + line('M100,20 C112,60 110,110 96,144', 3)
    part('Pumpkin', 'Shirt', [('shirt', shirt_pic(f'{d("Pumpkin")}/pumpkin_shirt', '#F28C28', what='Pumpkin top'))])
    PICS[f'{d("Pumpkin")}/pumpkin_shirt'] = PICS[f'{d("Pumpkin")}/pumpkin_shirt'][:2] + (PICS[f'{d("Pumpkin")}/pumpkin_shirt'][2] + rib + path('M62,60 C66,70 84,70 88,60', 'none', 0),) + PICS[f'{d("Pumpkin")}/pumpkin_shirt'][3:]
    part('Pumpkin', 'Pant', [('pant', pant_pic(f'{d("Pumpkin")}/pumpkin_pant', '#4E9A2F', 'Pumpkin leaf shorts')), ('pant_leg_left', leg_pic(f'{d("Pumpkin")}/pumpkin_pant_leg', '#7BC950', 70))])
    part('Pumpkin', 'Hat', [('hat', H['Pumpkin'])], hides=['hair'])
    part('Pumpkin', 'Shoes', [('shoe_left', shoe_pic(f'{d("Pumpkin")}/pumpkin_shoe', '#4E9A2F', what='Pumpkin shoe'))])
    # Skeleton and mummy: jumpsuits with a cap.
    bones = ''.join(rect(40, y, 76, 10, 5, '#FFF4C9', 3) for y in (60, 84, 108)) + rect(72, 40, 12, 100, 6, '#FFF4C9', 3)
    part('Skeleton', 'Jumpsuit', [('jumpsuit', jumpsuit_pic(f'{d("Skeleton")}/skeleton_jumpsuit', '#3A1F5D', bones, 'Skeleton jumpsuit')),
                                  ('jumpsuit_leg_left', leg_pic(f'{d("Skeleton")}/skeleton_jumpsuit_leg', '#3A1F5D', 124, '#FFF4C9'))])
    part('Skeleton', 'Hat', [('hat', H['Skeleton'])], hides=['hair'])
    wraps = ''.join(line(f'M16,{y} C60,{y - 10} 100,{y + 10} 140,{y - 6}', 3) for y in range(30, 190, 26))
    part('Mummy', 'Jumpsuit', [('jumpsuit', jumpsuit_pic(f'{d("Mummy")}/mummy_jumpsuit', '#FFF4C9', wraps, 'Mummy bandage suit')),
                               ('jumpsuit_leg_left', leg_pic(f'{d("Mummy")}/mummy_jumpsuit_leg', '#FFF4C9', 124, '#F6DE94'))])
    part('Mummy', 'Hat', [('hat', H['Mummy'])], hides=['hair'])
    # Zombie: patched shirt and trousers.
    patch = rect(88, 90, 28, 24, 6, '#B5743F', 3) + line('M92,96 L112,108', 2) + line('M40,120 C50,128 60,118 70,126', 3)
    part('Zombie', 'Shirt', [('shirt', shirt_pic(f'{d("Zombie")}/zombie_shirt', '#8FB87A', what='Patched zombie shirt'))])
    PICS[f'{d("Zombie")}/zombie_shirt'] = PICS[f'{d("Zombie")}/zombie_shirt'][:2] + (PICS[f'{d("Zombie")}/zombie_shirt'][2] + patch,) + PICS[f'{d("Zombie")}/zombie_shirt'][3:]
    part('Zombie', 'Pant', [('pant', pant_pic(f'{d("Zombie")}/zombie_pant', '#8D5A3B', 'Patched zombie trousers', rect(20, 20, 20, 18, 5, '#A8E27A', 3))),
                            ('pant_leg_left', leg_pic(f'{d("Zombie")}/zombie_pant_leg', '#8D5A3B', 100))])
    # Vampire: shirt with a cape behind, trousers, shoes.
    bow = path('M60,22 L75,30 L60,38 Z', '#E0506E', 3) + path('M90,22 L75,30 L90,38 Z', '#E0506E', 3)
    part('Vampire', 'Shirt', [('shirt', shirt_pic(f'{d("Vampire")}/vampire_shirt', '#FFFFFF', what='Vampire shirt')), ('back', cape_pic(f'{d("Vampire")}/vampire_cape', '#3A1F5D', what='Vampire cape'))])
    PICS[f'{d("Vampire")}/vampire_shirt'] = PICS[f'{d("Vampire")}/vampire_shirt'][:2] + (PICS[f'{d("Vampire")}/vampire_shirt'][2] + bow,) + PICS[f'{d("Vampire")}/vampire_shirt'][3:]
    part('Vampire', 'Pant', [('pant', pant_pic(f'{d("Vampire")}/vampire_pant', '#3A1F5D', 'Vampire trousers')), ('pant_leg_left', leg_pic(f'{d("Vampire")}/vampire_pant_leg', '#3A1F5D', 100))])
    part('Vampire', 'Shoes', [('shoe_left', shoe_pic(f'{d("Vampire")}/vampire_shoe', '#2A1533', what='Vampire shoe'))])
    # Little devil: red suit with a tail, horns.
    tail = pic(f'{d("Satan")}/satan_tail', 90, 100, line('M8,90 C40,90 70,70 66,36', 12) + line('M8,90 C40,90 70,70 66,36', 6, '#E0506E') + path('M66,8 C78,20 80,30 66,40 C52,30 54,20 66,8 Z', '#E0506E', 3), 'Little devil tail')
    part('Satan', 'Jumpsuit', [('jumpsuit', jumpsuit_pic(f'{d("Satan")}/satan_jumpsuit', '#E0506E', star(78, 84, 14, '#FFE066'), 'Little devil suit')),
                               ('jumpsuit_leg_left', leg_pic(f'{d("Satan")}/satan_jumpsuit_leg', '#E0506E', 124)), ('tail', tail)])
    part('Satan', 'Hat', [('hat', H['Satan'])])
    # Pirate.
    stripes = ''.join(rect(16, y, 118, 10, 5, '#E0506E', 0) for y in (40, 70, 100, 130))
    part('Pirate', 'Shirt', [('shirt', shirt_pic(f'{d("Pirate")}/pirate_shirt', '#FFFFFF', what='Striped pirate shirt'))])
    PICS[f'{d("Pirate")}/pirate_shirt'] = PICS[f'{d("Pirate")}/pirate_shirt'][:2] + (PICS[f'{d("Pirate")}/pirate_shirt'][2] + stripes + rect(14, 6, 30, 142, 14, '#3A1F5D', 3) + rect(106, 6, 30, 142, 14, '#3A1F5D', 3),) + PICS[f'{d("Pirate")}/pirate_shirt'][3:]
    part('Pirate', 'Pant', [('pant', pant_pic(f'{d("Pirate")}/pirate_pant', '#B5743F', 'Pirate trousers', rect(4, 4, 116, 16, 8, '#FFE066', 3))), ('pant_leg_left', leg_pic(f'{d("Pirate")}/pirate_pant_leg', '#B5743F', 90))])
    part('Pirate', 'Hat', [('hat', H['Pirate'])], hides=['hair'])
    part('Pirate', 'EyeMask', [('eye_mask', E['Pirate'])])
    # Cat: hood with ears brings the trousers and tail; paw shoes on their own hanger.
    hood = hood_pic(f'{d("Cat")}/cat_hood', '#3A1F5D', 'cat', 'Cat hood')
    cat_tail = pic(f'{d("Cat")}/cat_tail', 90, 100, line('M8,90 C40,86 70,70 72,40 C73,22 64,12 58,10', 16) + line('M8,90 C40,86 70,70 72,40 C73,22 64,12 58,10', 9, '#3A1F5D'), 'Cat costume tail')
    part('Cat', 'Hoodie', [('hoodie', hoodie_pic(f'{d("Cat")}/cat_hoodie', '#3A1F5D', ell(80, 96, 30, 26, '#9B6BD3', 3), 'Cat hoodie')), ('hood_back', hood)], hides=['hair'], adds=['Pant'])
    part('Cat', 'Pant', [('pant', pant_pic(f'{d("Cat")}/cat_pant', '#3A1F5D', 'Cat trousers')), ('pant_leg_left', leg_pic(f'{d("Cat")}/cat_pant_leg', '#3A1F5D', 110)), ('tail', cat_tail)], hanger=False)
    part('Cat', 'Shoes', [('shoe_left', shoe_pic(f'{d("Cat")}/cat_shoe', '#3A1F5D', 'paw', 'Cat paw shoe'))])
    # Magician.
    tux = path('M56,8 L75,60 L94,8 Z', '#FFFFFF', 3) + path('M64,14 L75,22 L64,30 Z', '#E0506E', 2) + path('M86,14 L75,22 L86,30 Z', '#E0506E', 2) + ell(75, 80, 4, 4, '#FFE066', 2) + ell(75, 104, 4, 4, '#FFE066', 2)
    part('Magician', 'Shirt', [('shirt', shirt_pic(f'{d("Magician")}/magician_shirt', '#3A1F5D', what='Magician jacket')), ('back', cape_pic(f'{d("Magician")}/magician_cape', '#6B3FA0', what='Magician cape'))])
    PICS[f'{d("Magician")}/magician_shirt'] = PICS[f'{d("Magician")}/magician_shirt'][:2] + (PICS[f'{d("Magician")}/magician_shirt'][2] + tux,) + PICS[f'{d("Magician")}/magician_shirt'][3:]
    part('Magician', 'Pant', [('pant', pant_pic(f'{d("Magician")}/magician_pant', '#2A1533', 'Magician trousers')), ('pant_leg_left', leg_pic(f'{d("Magician")}/magician_pant_leg', '#2A1533', 100))])
    part('Magician', 'Hat', [('hat', H['Magician'])], hides=['hair'])
    # Prisoner.
    pst = ''.join(rect(16, y, 118, 12, 6, '#3A1F5D', 0) for y in (30, 60, 90, 120))
    part('Prisoner', 'Shirt', [('shirt', shirt_pic(f'{d("Prisoner")}/prisoner_shirt', '#FFF4C9', what='Striped shirt'))])
    PICS[f'{d("Prisoner")}/prisoner_shirt'] = PICS[f'{d("Prisoner")}/prisoner_shirt'][:2] + (PICS[f'{d("Prisoner")}/prisoner_shirt'][2] + pst,) + PICS[f'{d("Prisoner")}/prisoner_shirt'][3:]
    part('Prisoner', 'Pant', [('pant', pant_pic(f'{d("Prisoner")}/prisoner_pant', '#FFF4C9', 'Striped trousers', rect(6, 30, 112, 12, 6, '#3A1F5D', 0))), ('pant_leg_left', leg_pic(f'{d("Prisoner")}/prisoner_pant_leg', '#FFF4C9', 100, '#3A1F5D'))])
    part('Prisoner', 'Hat', [('hat', H['Prisoner'])], hides=['hair'])
    # The superhero babies: suit with a cape, a mask that comes with it, boots.
    heroes = {'ElectroBaby': ('#FFE066', '#46509A', path('M86,40 L62,92 L80,92 L68,140 L100,80 L82,80 L96,40 Z', '#46509A', 3)),
              'FireBaby': ('#E0506E', '#F28C28', path('M78,140 C50,130 50,96 66,78 C66,94 74,98 78,96 C72,76 80,56 94,44 C92,70 110,80 108,108 C106,128 96,138 78,140 Z', '#FFB04C', 3)),
              'IceBaby': ('#9FD8F5', '#FFFFFF', ''.join(line(f'M78,90 L{78 + 30 * math.cos(math.radians(a)):.0f},{90 + 30 * math.sin(math.radians(a)):.0f}', 5, '#FFFFFF') for a in range(0, 360, 60)) + ell(78, 90, 8, 8, '#FFFFFF', 3)),
              'RoboBaby': ('#B8C0D8', '#46509A', rect(46, 60, 64, 50, 12, '#46509A', 3) + ell(64, 84, 8, 8, '#E0506E', 2) + ell(92, 84, 8, 8, '#7BC950', 2)),
              'WonderBaby': ('#FF8FA3', '#9B6BD3', path('M78,116 C48,94 58,62 78,80 C98,62 108,94 78,116 Z', '#FFE066', 3))}
    for name, (suit, cape, emblem) in heroes.items():
        k = name.lower()
        parts = [('jumpsuit', jumpsuit_pic(f'{d(name)}/{k}_jumpsuit', suit, emblem, f'{name} suit')),
                 ('jumpsuit_leg_left', leg_pic(f'{d(name)}/{k}_jumpsuit_leg', suit, 124))]
        if name != 'RoboBaby':
            parts.append(('back', cape_pic(f'{d(name)}/{k}_cape', cape, what=f'{name} cape')))
        adds = ['EyeMask'] if name in E else (['Hat'] if name == 'WonderBaby' else [])
        part(name, 'Jumpsuit', parts, adds=adds)
        if name in E:
            part(name, 'EyeMask', [('eye_mask', E[name])], hanger=False)
        if name == 'RoboBaby':
            part(name, 'Hat', [('hat', H['RoboBaby'])], hides=['hair'])
        if name == 'WonderBaby':
            part(name, 'Hat', [('hat', H['WonderBaby'])], hanger=False)
        part(name, 'Shoes', [('shoe_left', shoe_pic(f'{d(name)}/{k}_shoe', cape if cape != '#FFFFFF' else '#46509A', 'boot', f'{name} boot'))])
    # Night bat: cowl with ears and wing cape, a mask that comes with it, trousers, boots.
    part('BatMan', 'Hoodie', [('hoodie', hoodie_pic(f'{d("BatMan")}/batman_hoodie', '#46509A', path('M88,56 C70,58 60,72 62,88 C64,104 78,114 94,112 C82,106 76,96 76,84 C76,72 80,62 88,56 Z', '#FFF4C9', 3) + star(104, 70, 7, '#FFE066', 2) + star(100, 96, 5, '#FFE066', 2), 'Night-bat top with a moon')),
                              ('hood_back', hood_pic(f'{d("BatMan")}/batman_hood', '#3A1F5D', 'bat', 'Night-bat cowl')), ('back', cape_pic(f'{d("BatMan")}/batman_cape', '#3A1F5D', 'bat', 'Bat-wing cape'))],
         hides=['hair'], adds=['EyeMask'])
    part('BatMan', 'EyeMask', [('eye_mask', E['BatMan'])], hanger=False)
    part('BatMan', 'Pant', [('pant', pant_pic(f'{d("BatMan")}/batman_pant', '#46509A', 'Night-bat trousers')), ('pant_leg_left', leg_pic(f'{d("BatMan")}/batman_pant_leg', '#46509A', 110))])
    part('BatMan', 'Shoes', [('shoe_left', shoe_pic(f'{d("BatMan")}/batman_shoe', '#3A1F5D', 'boot', 'Night-bat boot'))])
    # Spider: suit with eight legs behind, springy-eyes headband.
    part('Spider', 'Jumpsuit', [('jumpsuit', jumpsuit_pic(f'{d("Spider")}/spider_jumpsuit', '#6B3FA0', ell(78, 96, 34, 40, '#3A1F5D', 3) + ell(66, 84, 8, 8, '#FFFFFF', 2) + ell(90, 84, 8, 8, '#FFFFFF', 2), 'Spider suit')),
                                ('jumpsuit_leg_left', leg_pic(f'{d("Spider")}/spider_jumpsuit_leg', '#6B3FA0', 124, '#9B6BD3')), ('back', cape_pic(f'{d("Spider")}/spider_legs', '#3A1F5D', 'legs', 'Spider legs'))])
    part('Spider', 'Hat', [('hat', H['Spider'])])
    # Star hero: blue suit with a star and a red cape, red boots.
    part('SuperMan', 'Jumpsuit', [('jumpsuit', jumpsuit_pic(f'{d("SuperMan")}/superman_jumpsuit', '#6B3FA0', star(78, 80, 26, '#FFE066'), 'Star hero suit')),
                                  ('jumpsuit_leg_left', leg_pic(f'{d("SuperMan")}/superman_jumpsuit_leg', '#6B3FA0', 124)), ('back', cape_pic(f'{d("SuperMan")}/superman_cape', '#F28C28', what='Star hero cape'))])
    part('SuperMan', 'Shoes', [('shoe_left', shoe_pic(f'{d("SuperMan")}/superman_shoe', '#F28C28', 'boot', 'Star hero boot'))])
    # Unicorn: hood with horn and mane brings the hooves; lavender trousers.
    part('Unicorn', 'Hoodie', [('hoodie', hoodie_pic(f'{d("Unicorn")}/unicorn_hoodie', '#FFFFFF', star(80, 90, 16, '#FF8FA3'), 'Unicorn hoodie')), ('hood_back', hood_pic(f'{d("Unicorn")}/unicorn_hood', '#FFFFFF', 'unicorn', 'Unicorn hood'))],
         hides=['hair'], adds=['Shoes'])
    part('Unicorn', 'Shoes', [('shoe_left', shoe_pic(f'{d("Unicorn")}/unicorn_shoe', '#FFFFFF', 'hoof', 'Unicorn hoof'))], hanger=False)
    part('Unicorn', 'Pant', [('pant', pant_pic(f'{d("Unicorn")}/unicorn_pant', '#9B6BD3', 'Unicorn trousers')), ('pant_leg_left', leg_pic(f'{d("Unicorn")}/unicorn_pant_leg', '#9B6BD3', 110, '#FF8FA3'))])
    # Witch: dress, hat, shoes.
    dots = ''.join(star(x, y, 9, '#FFE066', 2) for x, y in [(80, 90), (130, 130), (60, 160), (150, 176), (100, 50)])
    part('Witch', 'Dress', [('dress', dress_pic(f'{d("Witch")}/witch_dress', '#6B3FA0', dots, 'Witch dress'))])
    part('Witch', 'Hat', [('hat', H['Witch'])])
    part('Witch', 'Shoes', [('shoe_left', shoe_pic(f'{d("Witch")}/witch_shoe', '#2A1533', what='Witch shoe'))])

WARDROBE = {
    'Pipkin': ['ElectroBaby', 'FireBaby', 'IceBaby', 'RoboBaby', 'WonderBaby', 'Pumpkin', 'Skeleton', 'Cat', 'Unicorn', 'SuperMan', 'BatMan'],
    'Mabble': ['Witch', 'Unicorn', 'Cat', 'Pumpkin', 'Vampire', 'Magician', 'Pirate', 'Spider', 'Mummy'],
    'Tobble': ['Pirate', 'Skeleton', 'Zombie', 'Satan', 'Magician', 'Prisoner', 'BatMan', 'SuperMan', 'Vampire'],
    'Quenby': ['Witch', 'Cat', 'Unicorn', 'Mummy', 'Pirate', 'Satan', 'Spider', 'Pumpkin'],
    'Bodo': ['Prisoner', 'Zombie', 'Skeleton', 'Mummy', 'Vampire', 'SuperMan', 'BatMan', 'Magician', 'Pumpkin'],
    'Frog': ['Pumpkin', 'Pirate', 'Magician', 'Witch', 'Spider', 'Skeleton', 'Vampire', 'Prisoner'],
    'Monkey': ['Pirate', 'Prisoner', 'Satan', 'Zombie', 'Magician', 'SuperMan', 'Cat', 'Mummy'],
    'Kitten': ['Witch', 'Unicorn', 'Vampire', 'Pumpkin', 'Mummy', 'Spider', 'Satan', 'BatMan'],
}
# The dress-up rig's hit shapes, in rig pixels (feet on y = 0, x centred): the whole body, which costume items
# find while they are dragged, and one box per part type a tap may name. Boxes overlap where garments do
# (a dress over shirt and trousers, a hoodie over shirt and hat); the rig brings the box of what is worn to
# the front. Jumpsuits are taken off through the shirt and trouser boxes.
BODY_COLLIDER = {'Center': [0, 250], 'Size': [230, 500]}
def body_parts(name):
    head_w = PICS[f'{folder(name)}/{name.lower()}_head'][0]
    return [{'Type': 'Shoes', 'Center': [0, 22], 'Size': [190, 56]},
            {'Type': 'Pant', 'Center': [0, 102], 'Size': [160, 108]},
            {'Type': 'Shirt', 'Center': [0, 224], 'Size': [170, 124]},
            {'Type': 'Dress', 'Center': [0, 170], 'Size': [200, 236]},
            {'Type': 'Hoodie', 'Center': [0, 300], 'Size': [190, 330]},
            {'Type': 'EyeMask', 'Center': [0, 386], 'Size': [head_w - 30, 56]},
            {'Type': 'Hat', 'Center': [0, 482], 'Size': [head_w, 110]}]
# Where an item that leaves the body starts back to its hanger, per removing place the catalogue uses.
REMOVING_PLACES = {'Top': [0, 470], 'Middle': [0, 230], 'Bottom': [0, 60], 'Left': [-150, 230], 'Right': [150, 230]}
def removing_places():
    used = sorted({place for _, place in RULES.values() if place != 'None'}, key=list(REMOVING_PLACES).index)
    return [{'Type': t, 'Position': REMOVING_PLACES[t]} for t in used]

SLOT_ORDER = ['Jumpsuit', 'Hoodie', 'Shoes', 'Pant', 'Shirt', 'Dress', 'Hat', 'EyeMask', 'InnerTshirt', 'InnerShort', 'InnerShoes', 'InnerHoodie']

def outfits():
    inner = 'art/characters/inner'
    pic(f'{inner}/inner_tshirt', 140, 150, rect(16, 6, 108, 138, 36, '#FFFFFF') + path('M50,8 C56,26 84,26 90,8 Z', '#9FD8F5', 3), 'Undershirt')
    pant_pic(f'{inner}/inner_short', '#9FD8F5', 'Undershorts')
    shoe_pic(f'{inner}/inner_sock', '#FFFFFF', 'sock', 'Sock')
    attach('Inner_Tshirt', 'shirt', f'{inner}/inner_tshirt')
    attach('Inner_Short', 'pant', f'{inner}/inner_short')
    pair('Inner_Shoes', 'shoe_left', f'{inner}/inner_sock')
    SKINS.setdefault('Inner_Hoodie', [])  # no hoodie: the head and hair show as they are
    for name in ROSTER:
        c = info(name); f = folder(name); n = name.lower(); costume = f'{name}Default'
        shirt_pic(f'{f}/{n}_default_shirt', c['shirt'], c['deco'], what=f'{name} own shirt')
        pant_pic(f'{f}/{n}_default_pant', c['pant'], f'{name} own shorts')
        attach(f'{costume}_Shirt', 'shirt', f'{f}/{n}_default_shirt')
        attach(f'{costume}_Pant', 'pant', f'{f}/{n}_default_pant')
        if not c.get('baby'):
            leg_pic(f'{f}/{n}_default_pant_leg', c['pant'], 70 if name in ANIMALS else 96)
            pair(f'{costume}_Pant', 'pant_leg_left', f'{f}/{n}_default_pant_leg')
        shoe_pic(f'{f}/{n}_default_shoe', c['shoe'], 'sock' if c.get('baby') else 'shoe', f'{name} own shoe')
        pair(f'{costume}_Shoes', 'shoe_left', f'{f}/{n}_default_shoe')

# ---------------------------------------------------------------- paint items
MASK_THEMES = ['Cat', 'Skull', 'Pumpkin', 'Butterfly', 'Web', 'Stars', 'Bat']

def mask_design(theme, name):
    """A face-paint mask over the face (drawn on its 150 x 120 units), eyes at (50|100, 30), mouth at (75, 92) in face pixels."""
    if theme == 'Cat':
        return (ell(75, 60, 10, 7, '#FF7BAC', 3) + ''.join(line(d, 3) for d in ['M56,66 L18,58', 'M56,72 L18,76', 'M94,66 L132,58', 'M94,72 L132,76'])
                + path('M26,30 C30,14 40,8 46,12 L40,30 Z', '#3A1F5D', 0, ' opacity="0.7"') + path('M124,30 C120,14 110,8 104,12 L110,30 Z', '#3A1F5D', 0, ' opacity="0.7"'))
    if theme == 'Skull':
        return (path(face_shape(name), '#FFFFFF', 0, ' opacity="0.85"') + ell(50, 32, 20, 18, '#3A1F5D', 0, ' opacity="0.75"') + ell(100, 32, 20, 18, '#3A1F5D', 0, ' opacity="0.75"')
                + path('M70,62 L75,54 L80,62 Z', '#3A1F5D', 0) + line('M54,98 L96,98', 3) + ''.join(line(f'M{x},92 L{x},104', 3) for x in (62, 75, 88)))
    if theme == 'Pumpkin':
        return (path(face_shape(name), '#F28C28', 0, ' opacity="0.75"') + line('M40,10 C30,50 34,90 46,112', 3) + line('M110,10 C120,50 116,90 104,112', 3)
                + path('M70,10 C70,2 78,0 82,4 L80,14 Z', '#4E9A2F', 3) + ell(30, 70, 12, 8, '#FFE066', 0) + ell(120, 70, 12, 8, '#FFE066', 0))
    if theme == 'Butterfly':
        return (path('M75,40 C50,0 8,6 14,40 C18,62 50,62 75,48 Z', '#9B6BD3', 3, ' opacity="0.85"') + path('M75,40 C100,0 142,6 136,40 C132,62 100,62 75,48 Z', '#9B6BD3', 3, ' opacity="0.85"')
                + path('M75,50 C56,60 30,70 36,86 C44,98 64,82 75,60 Z', '#FF8FA3', 3, ' opacity="0.85"') + path('M75,50 C94,60 120,70 114,86 C106,98 86,82 75,60 Z', '#FF8FA3', 3, ' opacity="0.85"')
                + ell(75, 50, 4, 16, '#3A1F5D', 0) + ell(30, 34, 5, 5, '#FFE066', 0) + ell(120, 34, 5, 5, '#FFE066', 0))
    if theme == 'Web':
        web = ''.join(line(f'M20,14 L{20 + 110 * math.cos(math.radians(a)):.0f},{14 + 110 * math.sin(math.radians(a)):.0f}', 2, '#FFFFFF') for a in (10, 35, 60, 85)).replace('#FFFFFF', '#6B3FA0')
        web += ''.join(line(f'M{20 + r},{14 + r * 0.2:.0f} C{20 + r * 0.9:.0f},{14 + r * 0.6:.0f} {20 + r * 0.6:.0f},{14 + r * 0.9:.0f} {20 + r * 0.2:.0f},{14 + r}', 2, '#6B3FA0') for r in (30, 55, 80))
        return web + ell(112, 86, 10, 12, '#3A1F5D', 0) + ''.join(line(f'M112,86 L{112 + s * 18},{76 + k * 8}', 2) for s in (-1, 1) for k in range(3)) + ell(108, 82, 3, 3, '#FFFFFF', 0) + ell(116, 82, 3, 3, '#FFFFFF', 0)
    if theme == 'Stars':
        return ''.join(star(x, y, r, col, 2) for x, y, r, col in [(22, 40, 12, '#FFE066'), (128, 40, 12, '#FFE066'), (75, 14, 10, '#FF8FA3'), (30, 86, 9, '#9FD8F5'), (120, 86, 9, '#9FD8F5'), (75, 64, 7, '#FFE066')])
    if theme == 'Bat':
        return path('M75,24 C64,8 40,6 16,18 C24,24 26,34 22,42 C34,38 44,44 48,54 C56,46 66,46 75,52 C84,46 94,46 102,54 C106,44 116,38 128,42 C124,34 126,24 134,18 C110,6 86,8 75,24 Z', '#3A1F5D', 3, ' opacity="0.85"')
    return ''

def paint_items():
    p = 'art/paint'
    pic(f'{p}/brush_round', 64, 64, '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/><stop offset="0.6" stop-color="#FFFFFF" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs><circle cx="32" cy="32" r="30" fill="url(#g)"/>', 'Soft round brush, button and cursor, tinted by the colour')
    colours = [('ColorWhite', 'FFFFFF'), ('ColorRed', 'E0506E'), ('ColorYellow', 'FFC61A'), ('ColorGreen', '7BC950'), ('ColorDarkBlue', '2B3270'),
               ('ColorLightBlue', '9FD8F5'), ('ColorBlack', '2A1533'), ('ColorPink', 'FF7BAC'), ('ColorPurple', '9B6BD3'), ('ColorBrown', 'B5743F')]
    glitter_colours = ['#FFE066', '#FF7BAC', '#9FD8F5', '#A8E27A', '#9B6BD3', '#FFB04C', '#E0506E', '#FFFFFF', '#46509A', '#F6DE94']
    glitters = []
    for i, col in enumerate(glitter_colours, 1):
        sparkle = ''.join(path(star_path(x, y, r, r * 0.35, 4), col, 0) for x, y, r in [(20, 18, 10), (44, 24, 8), (30, 44, 11), (50, 48, 6), (12, 40, 5)])
        pic(f'{p}/glitter/glitter_{i}_brush', 64, 64, sparkle, f'Glitter {i} brush, never tinted')
        jar = (ell(60, 60, 54, 54, col) + ''.join(path(star_path(x, y, r, r * 0.35, 4), '#9B6BD3' if col == '#FFFFFF' else '#FFFFFF', 0) for x, y, r in [(40, 40, 12), (76, 50, 9), (54, 80, 10), (84, 80, 6)]) + shine(44, 30, 18, 8))
        pic(f'{p}/glitter/glitter_{i}_button', 120, 120, jar, f'Glitter {i} button')
        glitters.append({'GlitterType': f'Glitter{i}', 'GlitterUISprite': f'{p}/glitter/glitter_{i}_button.png', 'GlitterSprite': f'{p}/glitter/glitter_{i}_brush.png'})
    stamps = {
        'Candy': path('M44,64 L20,46 L22,82 Z', '#FF8FA3') + path('M84,64 L108,46 L106,82 Z', '#FF8FA3') + ell(64, 64, 26, 22, '#E0506E') + line('M52,50 C60,64 60,70 54,80', 4, '#FFFFFF'),
        'Ghost': path('M24,110 L24,56 C24,30 42,14 64,14 C86,14 104,30 104,56 L104,110 C96,100 90,100 84,110 C78,100 70,100 64,110 C58,100 50,100 44,110 C38,100 30,100 24,110 Z', '#FFFFFF') + ell(50, 56, 7, 9, PLUM, 0) + ell(78, 56, 7, 9, PLUM, 0) + ell(40, 70, 7, 4, CHEEK, 0, ' opacity="0.65"') + ell(88, 70, 7, 4, CHEEK, 0, ' opacity="0.65"'),
        'Moon': path('M80,12 C48,14 22,38 22,68 C22,98 48,118 78,116 C58,106 46,88 46,66 C46,42 60,22 80,12 Z', '#FFF4C9') + ell(44, 80, 5, 5, '#F6DE94', 0) + ell(40, 56, 4, 4, '#F6DE94', 0),
        'Pumpkin': ell(64, 72, 50, 40, '#F28C28') + line('M44,36 C36,60 38,90 48,110', 3) + line('M84,36 C92,60 90,90 80,110', 3) + path('M58,34 C58,20 62,12 70,10 L72,34 Z', '#4E9A2F', 3) + ell(48, 66, 5, 6, PLUM, 0) + ell(80, 66, 5, 6, PLUM, 0) + line('M50,86 C58,94 70,94 78,86', 4),
        'Skull': path('M64,14 C36,14 20,34 20,58 C20,76 30,86 40,90 L40,108 L88,108 L88,90 C98,86 108,76 108,58 C108,34 92,14 64,14 Z', '#FFFFFF') + ell(46, 60, 11, 12, PLUM, 0) + ell(82, 60, 11, 12, PLUM, 0) + path('M60,80 L64,72 L68,80 Z', PLUM, 0) + ell(40, 76, 6, 4, CHEEK, 0, ' opacity="0.65"') + ell(88, 76, 6, 4, CHEEK, 0, ' opacity="0.65"'),
        'Star': path(star_path(64, 68, 54, 26), '#FFE066') + ell(54, 66, 4, 5, PLUM, 0) + ell(74, 66, 4, 5, PLUM, 0) + line('M58,78 C62,82 66,82 70,78', 3),
    }
    for k, body in stamps.items():
        pic(f'{p}/stamps/stamp_{k.lower()}', 128, 128, body, f'{k} stamp', STAMP_SCALE)
    masks = []
    for ci, name in enumerate(ROSTER):
        n = name.lower(); entries = []
        for mi, theme in enumerate(MASK_THEMES, 1):
            clip = f'<defs><clipPath id="c"><path d="{face_shape(name)}"/></clipPath></defs>'
            face = f'art/paint/masks/{n}/{n}_mask_{mi}'
            pic(face, FACE_W, FACE_H, clip + f'<g clip-path="url(#c)">{mask_design(theme, name)}</g>', f'{name} face mask {mi} ({theme.lower()}), fitted to the face', FACE_SCALE)
            c = info(name)
            button = (ell(60, 60, 56, 56, '#FFFFFF', 4) + f'<g transform="translate(7,20) scale(0.7067)">{path(face_shape(name), c["muzzle"] if name in ANIMALS else c["skin"], 3)}'
                      f'<defs><clipPath id="b"><path d="{face_shape(name)}"/></clipPath></defs><g clip-path="url(#b)">{mask_design(theme, name)}</g></g>')
            pic(face + '_button', 120, 120, button, f'{name} face mask {mi} button')
            entries.append({'MaskType': f'{name}Mask{mi}', 'MaskUISprite': f'{face}_button.png', 'FaceMaskSprite': f'{face}.png'})
        masks.append({'CharacterType': name, 'FaceMaskDatas': entries})
    paint = {'m_Masks': masks,
             'm_Colors': [{'ColorType': k, 'ColorSprite': f'{p}/brush_round.png', 'Color': v} for k, v in colours],
             'm_Glitters': glitters,
             'm_Stamps': [{'StampType': k, 'Stamp': f'{p}/stamps/stamp_{k.lower()}.png'} for k in stamps]}
    write_json('data/paint/paint.json', paint)

# ---------------------------------------------------------------- animations
def anim(name, duration, bones, slots=None, events=None):
    a = {'name': name, 'duration': duration, 'bones': [dict(bone=b, **k) for b, k in bones.items()]}
    if slots: a['slots'] = slots
    if events: a['events'] = [{'time': t, 'name': e} for t, e in events]
    return a

def attachment_keys(slot, *pairs):
    return {'slot': slot, 'attachment': [{'time': t, 'name': n} for t, n in pairs]}

def body_animations():
    A = []
    breathe = {'torso': {'scale': key_xy((0, 1, 1), (1, 1, 1.025), (2, 1, 1))}, 'head': {'rotate': key_rot((0, 0), (1, 2), (2, 0))},
               'arm_left': {'rotate': key_rot((0, 0), (1, -3), (2, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (1, 3), (2, 0))}}
    A.append(anim('Idle', 2, breathe))
    A.append(anim('Idle_Blink', 2, breathe, [attachment_keys('eyes', (0, 'eyes'), (1.0, 'eyes_closed'), (1.15, 'eyes'))]))
    A.append(anim('Hi', 1.6, {'arm_right': {'rotate': key_rot((0, 0), (0.3, 150), (0.6, 125), (0.9, 155), (1.2, 125), (1.6, 0))}, 'head': {'rotate': key_rot((0, 0), (0.4, -6), (1.2, -6), (1.6, 0))}},
                  [attachment_keys('mouth', (0, 'mouth_open'), (1.4, 'mouth'))], [(0.1, 'HappyHalloween')]))
    A.append(anim('Tap', 1.0, {'torso': {'scale': key_xy((0, 1, 1), (0.15, 1.06, 0.94), (0.4, 0.97, 1.04), (0.7, 1, 1))}, 'head': {'rotate': key_rot((0, 0), (0.2, 8), (0.5, -6), (1, 0))},
                                'arm_left': {'rotate': key_rot((0, 0), (0.3, -30), (1, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.3, 30), (1, 0))}},
                  [attachment_keys('mouth', (0, 'mouth_open'), (0.8, 'mouth')), attachment_keys('eyes', (0, 'eyes_closed'), (0.6, 'eyes'))], [(0.05, 'HeHeThatTickles')]))
    A.append(anim('Boo', 1.2, {'arm_left': {'rotate': key_rot((0, 0), (0.3, -150), (0.9, -150), (1.2, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.3, 150), (0.9, 150), (1.2, 0))},
                               'torso': {'scale': key_xy((0, 1, 1), (0.3, 1.05, 1.05), (0.9, 1.05, 1.05), (1.2, 1, 1))}}, [attachment_keys('mouth', (0, 'mouth_open'), (1.0, 'mouth'))]))
    A.append(anim('Bored', 2.4, {'head': {'rotate': key_rot((0, 0), (0.6, 10), (1.8, 10), (2.4, 0))}, 'hip': {'translate': key_xy((0, 0, 0), (1.2, 0, -4), (2.4, 0, 0))},
                                 'arm_left': {'rotate': key_rot((0, 0), (1.2, 8), (2.4, 0))}}, [attachment_keys('eyes', (0, 'eyes'), (0.8, 'eyes_closed'), (1.0, 'eyes'), (1.6, 'eyes_closed'), (1.8, 'eyes'))]))
    shake = [(i * 0.1, 6 if i % 2 else -6) for i in range(1, 9)]
    A.append(anim('Frightened_1', 1.0, {'torso': {'rotate': key_rot((0, 0), *shake, (1.0, 0))}, 'arm_left': {'rotate': key_rot((0, 0), (0.2, -120), (0.8, -120), (1, 0))},
                                        'arm_right': {'rotate': key_rot((0, 0), (0.2, 120), (0.8, 120), (1, 0))}}, [attachment_keys('mouth', (0, 'mouth_o'), (0.9, 'mouth'))]))
    A.append(anim('Frightened_2', 1.0, {'hip': {'translate': key_xy((0, 0, 0), (0.2, 0, -16), (0.8, 0, -16), (1, 0, 0))}, 'head': {'translate': key_xy((0, 0, 0), (0.2, 0, -8), (0.8, 0, -8), (1, 0, 0))},
                                        'arm_left': {'rotate': key_rot((0, 0), (0.2, -40), (0.8, -40), (1, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.2, 40), (0.8, 40), (1, 0))}},
                  [attachment_keys('mouth', (0, 'mouth_o'), (0.9, 'mouth'))]))
    A.append(anim('Happy_Jump', 1.0, {'root': {'translate': key_xy((0, 0, 0), (0.15, 0, -6), (0.45, 0, 80), (0.8, 0, 0), (1, 0, 0))},
                                      'arm_left': {'rotate': key_rot((0, 0), (0.45, -140), (0.9, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.45, 140), (0.9, 0))}},
                  [attachment_keys('mouth', (0, 'mouth_open'), (0.9, 'mouth'))]))
    A.append(anim('Proud', 1.6, {'torso': {'scale': key_xy((0, 1, 1), (0.4, 1.05, 1.04), (1.2, 1.05, 1.04), (1.6, 1, 1))}, 'head': {'rotate': key_rot((0, 0), (0.4, -5), (1.2, -5), (1.6, 0))},
                                 'arm_left': {'rotate': key_rot((0, 0), (0.4, 40), (1.2, 40), (1.6, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.4, -40), (1.2, -40), (1.6, 0))}}))
    A.append(anim('Shy', 1.6, {'head': {'rotate': key_rot((0, 0), (0.4, 12), (1.2, 12), (1.6, 0)), 'translate': key_xy((0, 0, 0), (0.4, 0, -6), (1.2, 0, -6), (1.6, 0, 0))},
                               'arm_left': {'rotate': key_rot((0, 0), (0.4, -25), (1.2, -25), (1.6, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.4, 25), (1.2, 25), (1.6, 0))}},
                  [attachment_keys('eyes', (0, 'eyes_closed'), (1.3, 'eyes'))], [(0.2, 'HeHeILookFunny')]))
    A.append(anim('Super_Hero', 1.6, {'arm_right': {'rotate': key_rot((0, 0), (0.3, 170), (1.3, 170), (1.6, 0))}, 'arm_left': {'rotate': key_rot((0, 0), (0.3, 30), (1.3, 30), (1.6, 0))},
                                      'root': {'translate': key_xy((0, 0, 0), (0.3, 0, 40), (1.3, 0, 40), (1.6, 0, 0))}}))
    A.append(anim('Thank_You', 1.4, {'head': {'rotate': key_rot((0, 0), (0.4, 0), (1.4, 0)), 'translate': key_xy((0, 0, 0), (0.4, 0, -14), (1.0, 0, -14), (1.4, 0, 0))},
                                     'torso': {'scale': key_xy((0, 1, 1), (0.4, 1.03, 0.94), (1.0, 1.03, 0.94), (1.4, 1, 1))},
                                     'arm_left': {'rotate': key_rot((0, 0), (0.4, -20), (1.0, -20), (1.4, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.4, 20), (1.0, 20), (1.4, 0))}},
                  [attachment_keys('eyes', (0, 'eyes_closed'), (1.1, 'eyes'))], [(0.2, 'VeryGood')]))
    A.append(anim('Wow', 1.2, {'arm_left': {'rotate': key_rot((0, 0), (0.25, -70), (0.95, -70), (1.2, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (0.25, 70), (0.95, 70), (1.2, 0))},
                               'root': {'translate': key_xy((0, 0, 0), (0.25, 0, 24), (0.5, 0, 0), (1.2, 0, 0))}}, [attachment_keys('mouth', (0, 'mouth_o'), (1.0, 'mouth'))]))
    # Dances for the jukebox, each a loop of two seconds.
    A.append(anim('Dance_1', 2, {'torso': {'rotate': key_rot((0, 0), (0.5, 8), (1, 0), (1.5, -8), (2, 0))}, 'arm_left': {'rotate': key_rot((0, -60), (0.5, -140), (1, -60), (1.5, -140), (2, -60))},
                                 'arm_right': {'rotate': key_rot((0, 140), (0.5, 60), (1, 140), (1.5, 60), (2, 140))}}))
    A.append(anim('Dance_2', 2, {'root': {'translate': key_xy((0, 0, 0), (0.25, 0, 30), (0.5, 0, 0), (0.75, 0, 30), (1, 0, 0), (1.25, 0, 30), (1.5, 0, 0), (1.75, 0, 30), (2, 0, 0))},
                                 'arm_left': {'rotate': key_rot((0, -150), (1, -120), (2, -150))}, 'arm_right': {'rotate': key_rot((0, 150), (1, 120), (2, 150))}}))
    A.append(anim('Dance_3', 2, {'hip': {'translate': key_xy((0, 0, 0), (0.5, -20, 0), (1, 0, 0), (1.5, 20, 0), (2, 0, 0))}, 'head': {'rotate': key_rot((0, 0), (0.5, 10), (1, 0), (1.5, -10), (2, 0))},
                                 'leg_left': {'rotate': key_rot((0, 0), (0.5, -15), (1, 0), (2, 0))}, 'leg_right': {'rotate': key_rot((0, 0), (1, 0), (1.5, 15), (2, 0))}}))
    A.append(anim('Dance_4', 2, {'torso': {'scale': key_xy((0, 1, 1), (0.5, 1.05, 0.95), (1, 1, 1), (1.5, 1.05, 0.95), (2, 1, 1))},
                                 'arm_left': {'rotate': key_rot((0, 0), (0.5, -90), (1, 0), (2, 0))}, 'arm_right': {'rotate': key_rot((0, 0), (1, 0), (1.5, 90), (2, 0))},
                                 'head': {'rotate': key_rot((0, -6), (1, 6), (2, -6))}}))
    return A

def head_animations():
    return [
        anim('Idle', 2.0, {'head': {'translate': key_xy((0, 0, 0), (1, 0, 4), (2, 0, 0))}}, None, [(2.0, 'OnIdleAnimationCompleted')]),
        anim('EyeBlink', 0.4, {'head': {'translate': key_xy((0, 0, 0), (0.4, 0, 0))}}, [attachment_keys('eyes', (0, 'eyes_closed'), (0.25, 'eyes'))], [(0.4, 'OnEyeBlinkAnimationCompleted')]),
        anim('Thinking', 2.0, {'head': {'rotate': key_rot((0, 0), (0.5, 8), (1.5, 8), (2, 0))}}, [attachment_keys('mouth', (0, 'mouth_o'), (1.8, 'mouth'))], [(2.0, 'OnThinkingAnimationCompleted')]),
        anim('SilentLaugh', 1.2, {'head': {'translate': key_xy((0, 0, 0), (0.15, 0, 6), (0.3, 0, 0), (0.45, 0, 6), (0.6, 0, 0), (0.75, 0, 6), (0.9, 0, 0), (1.2, 0, 0))}},
             [attachment_keys('mouth', (0, 'mouth_open'), (1.0, 'mouth')), attachment_keys('eyes', (0, 'eyes_closed'), (1.0, 'eyes'))], [(1.2, 'OnSilentLaughAnimationCompleted')]),
        anim('Excited', 1.2, {'head': {'scale': key_xy((0, 1, 1), (0.3, 1.08, 1.08), (0.6, 1, 1), (0.9, 1.05, 1.05), (1.2, 1, 1))}}, [attachment_keys('mouth', (0, 'mouth_open'), (1.1, 'mouth'))],
             [(1.2, 'OnExcitedAnimationCompleted')]),
    ]

def events_of(animations):
    return sorted({e['name'] for a in animations for e in a.get('events', [])})

def write_rigs():
    bones = [{'name': b[0], **({'parent': b[1]} if b[1] else {}), 'x': b[2], 'y': b[3], **({'rotation': b[4]} if len(b) > 4 else {})} for b in BONES]
    slots = [{'name': s, 'bone': b, 'attachment': s} for s, b in SLOTS]
    body_anims = body_animations()
    skins = [{'name': 'default', 'attachments': []}] + [{'name': k, 'attachments': v} for k, v in SKINS.items()]
    write_json('rigs/characters/cast.json', {'name': 'cast', 'version': 1, 'bones': bones, 'slots': slots, 'skins': skins,
                                             'events': events_of(body_anims), 'animations': body_anims})
    # The paint-screen heads: each head skin again, in a rig of its own on a head bone at the origin.
    head_bones = [{'name': 'root', 'x': 0, 'y': 0}, {'name': 'head', 'parent': 'root', 'x': 0, 'y': -88}]
    head_slots = [{'name': s, 'bone': 'head', 'attachment': s} for s in HEAD_SLOTS]
    finer = lambda a: {**a, 'picture': PAINT_HEAD_PICTURES.get(a['picture'], a['picture'])}
    anims = head_animations()
    for name in ROSTER:
        skin = f'{name}_Head'
        head_skins = [{'name': 'default', 'attachments': []}, {'name': skin, 'attachments': [finer(a) for a in SKINS[skin]]}]
        write_json(head_rig(name), {'name': f'{name.lower()}_head', 'version': 1, 'bones': head_bones, 'slots': head_slots,
                                    'skins': head_skins, 'events': events_of(anims), 'animations': anims})

def head_rig(name):
    return f'rigs/characters/heads/{name.lower()}.json'

# ---------------------------------------------------------------- catalogues
def costume_record(main, ptype, skin, hanger, hides=(), adds=()):
    removes, place = RULES[ptype]
    return {'MainCostumeType': main, 'SubCostumeType': ptype, 'RemovingPlaceType': place, 'SkinToWearType': skin, 'IsOnHanger': hanger,
            'HideSlots': list(hides), 'RemoveSubCostumeParts': removes, 'AddSubCostumeParts': list(adds)}

def write_catalogues():
    dress, faces, selection, templates, anims, items = [], [], [], [], [], []
    for name in ROSTER:
        own = f'{name}Default'
        default = [costume_record(own, p, f'{own}_{p}', False) for p in ('Shoes', 'Pant', 'Shirt')]
        inner = [costume_record(own, p, f'Inner_{p[5:]}', False) for p in ('InnerTshirt', 'InnerShort', 'InnerShoes', 'InnerHoodie')]
        wear = []
        for costume in WARDROBE[name]:
            for ptype, info_ in COSTUMES[costume].items():
                wear.append(costume_record(costume, ptype, info_['skin'], info_['hanger'], info_['hides'], info_['adds']))
        by_slot = {r['SubCostumeType']: r for r in default}
        current = []
        for ptype in SLOT_ORDER:
            if ptype in by_slot:
                current.append(by_slot[ptype])
            elif ptype == 'InnerHoodie':
                current.append(inner[3])  # no hoodie is worn: dressed as after a change
            else:
                current.append(costume_record('None', ptype, 'default', False))
        skins = [f'{name}_Body', f'{name}_Head'] + [f'{own}_{p}' for p in ('Shoes', 'Pant', 'Shirt')]
        dress.append({'CharacterType': name, 'CharacterTemplate': f'{name}Character', 'CharacterScale': 0.8 if name == 'Pipkin' else 1.0,
                      'CharacterHeadSkin': f'{name}_Head', 'CharacterBodySkin': f'{name}_Body', 'InnerCostumesData': inner,
                      'AllCostumesData': wear, 'DefaultCostumeData': default, 'CurrentCostumeDatas': current})
        faces.append({'CharacterType': name, 'HeadObject': f'{name}Head', 'FaceSlot': 'face', 'FaceSlotKey': 'face',
                      'PaintedSpriteFileName': f'{name}PaintedFace', 'EarlierFaceSizes': EARLIER_FACE_SIZES,
                      'FaceMaskSlot': 'face_mask', 'FaceMaskSlotKey': 'face_mask'})
        selection.append({'CharacterType': name, 'CharacterName': name, 'CharacterImage': f'{folder(name)}/{name.lower()}_portrait.png'})
        templates.append({'Name': f'{name}Character', 'Rig': 'rigs/characters/cast.json', 'Skins': skins, 'Animation': 'Idle',
                          'BodyCollider': BODY_COLLIDER, 'BodyParts': body_parts(name), 'RemovingPlaces': removing_places()})
        templates.append({'Name': f'{name}Head', 'Rig': head_rig(name), 'Skins': [f'{name}_Head'], 'Animation': 'Idle'})
        anims.append({'CharacterType': name, 'AnimationDatas': [
            {'AnimationState': 'Default', 'AnimationType': 'PlaySequentially', 'AnimationNames': ['Idle', 'Idle_Blink', 'Idle']},
            {'AnimationState': 'UpperBodyTap', 'AnimationType': 'PlayRandomly', 'AnimationNames': ['Tap', 'Shy', 'Wow']},
            {'AnimationState': 'LowerBodyTap', 'AnimationType': 'PlayRandomly', 'AnimationNames': ['Tap', 'Happy_Jump', 'Frightened_2']},
            {'AnimationState': 'DropSuperHeroCostume', 'AnimationType': 'PlayRandomly', 'AnimationNames': ['Super_Hero', 'Proud']},
            {'AnimationState': 'Inactive', 'AnimationType': 'PlayRandomly', 'AnimationNames': ['Bored', 'Boo', 'Frightened_1']},
            {'AnimationState': 'DropAnyCostume', 'AnimationType': 'PlayRandomly', 'AnimationNames': ['Happy_Jump', 'Proud', 'Wow', 'Thank_You']},
            {'AnimationState': 'Tutorial', 'AnimationType': 'PlayByName', 'AnimationNames': ['Hi', 'Thank_You', 'Happy_Jump', 'Wow', 'Proud']}]})
    for costume, parts in COSTUMES.items():
        for ptype, info_ in parts.items():
            if info_['hanger']:
                items.append({'MainCostumeType': costume, 'SubCostumeType': ptype, 'HangerPicture': info_['picture']})
    write_json('data/characters/characters.json', {'DressupDatas': dress, 'CharacterFacePaints': faces, 'CharacterSelectionData': selection})
    write_json('data/characters/templates.json', {'Templates': templates})
    write_json('data/characters/animations.json', {'Characters': anims})
    write_json('data/characters/costume_items.json', {'CostumeItems': items})

def portraits():
    for name in ROSTER:
        f = folder(name); n = name.lower(); c = info(name)
        bg = ell(150, 150, 144, 144, '#46509A', 6)
        head = group(f'{f}/{n}_head', 150, 170)
        hw, hh = PICS[f'{f}/{n}_head'][:2]
        top = 170 - hh / 2  # picture top in portrait pixels; rig y up, head centre at rig y 88
        def at(slot, pic_name):
            x, y = PLACE[slot]
            return group(pic_name, 150 + x, 170 - (y - 88))
        body = bg + head + at('face', f'{f}/{n}_face')
        if name in CHILDREN:
            body += at('hair', f'{f}/{n}_hair')
        body += at('eyes', f'{f}/{n}_eyes') + at('mouth', f'{f}/{n}_mouth')
        pic(f'{f}/{n}_portrait', 300, 300, f'<defs><clipPath id="p"><circle cx="150" cy="150" r="147"/></clipPath></defs><g clip-path="url(#p)">{body}</g>' + ell(150, 150, 144, 144, 'none', 6), f'{name} portrait for the character selection')
        del top, c

def main():
    pic('art/paint/masks/mask_placeholder', FACE_W, FACE_H, '', 'Empty face mask, replaced by the mask worn')
    for name in ROSTER:
        draw_body(name)
        if name in CHILDREN:
            w, h, body = hair_picture(name)
            pic(f'{folder(name)}/{name.lower()}_hair', w, h, body, f'{name} hair')
        draw_head(name)
    outfits()
    costumes()
    paint_items()
    portraits()
    paint_head_pictures()
    write_rigs()
    write_catalogues()
    write_svgs()
    print(f'{len(PICS)} pictures, {len(SKINS)} skins')

if __name__ == '__main__':
    main()
