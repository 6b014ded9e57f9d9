"""The drawing kit of the art scripts (make_cast.py, make_dressup_art.py): SVG shapes in the house style
(docs/art.md: plum outlines, round joins), the pictures a script describes (PICS, written by write_svgs) and
its JSON files, all relative to assets/. SVG coordinates are pixels, y down."""
import json, math, os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets'))
PLUM = '#2A1533'
CHEEK = '#FF7BAC'
PICS = {}  # picture name (relative to assets/, no extension) -> (width, height, SVG body, what it shows)
# Pictures rasterised at more pixels than their drawing's units (name -> pixels per unit): their size in the
# rigs and the drawing's coordinates stay those of PICS, the PNG has width x scale by height x scale pixels.
SCALES = {}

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
def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append(f'{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'

def pic(name, w, h, body, what, scale=1):
    PICS[name] = (w, h, body, what)
    if scale != 1:
        SCALES[name] = scale
    return name

def write_svgs():
    for name, (w, h, body, what) in PICS.items():
        path_ = os.path.join(ROOT, name + '.svg')
        os.makedirs(os.path.dirname(path_), exist_ok=True)
        # rsvg-convert makes the PNG at the width and height given, drawing the view box over it.
        pw, ph = round(w * SCALES.get(name, 1)), round(h * SCALES.get(name, 1))
        text = (f'<!-- {what}, {pw}x{ph} -->\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
        with open(path_, 'w') as f:
            f.write(text)

def write_json(relative, value):
    path_ = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, 'w') as f:
        json.dump(value, f, indent=1)
        f.write('\n')

# Keys of a rig animation (docs/rig-format.md): (time, value) pairs and (time, x, y) triples.
def key_rot(*pairs, curve='smooth'):
    return [{'time': t, 'value': v, 'curve': curve} for t, v in pairs]
def key_xy(*triples, curve='smooth'):
    return [{'time': t, 'x': x, 'y': y, 'curve': curve} for t, x, y in triples]
