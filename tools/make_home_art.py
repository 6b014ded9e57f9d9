#!/usr/bin/env python3
"""Writes the home screen's art and rigs: the decorations (skull, ghost, pumpkin, stage) and the jukebox as rigs
of our rig format (docs/rig-format.md) with their SVG pictures, the two activity pictures, the character
selection popup's frame and button, the tutorial's pointing hand and the jukebox's particles.

Run from the repository root: python3 tools/make_home_art.py
Outputs (committed): assets/art/home/*.svg, assets/rigs/home/*.json, assets/data/animators/pointing_hand.json.
Edit this file and run it again rather than editing those files by hand. Colours are the palette of docs/art.md.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..")
ART = os.path.join(ROOT, "assets", "art", "home")
RIGS = os.path.join(ROOT, "assets", "rigs", "home")
ANIMATORS = os.path.join(ROOT, "assets", "data", "animators")

PLUM = "#2A1533"
ORANGE_LIGHT, ORANGE, ORANGE_DARK, WOOD = "#FFB04C", "#F28C28", "#E8741E", "#C8611A"
PURPLE_LIGHT, PURPLE, PURPLE_DEEP, PURPLE_WALL = "#9B6BD3", "#6B3FA0", "#3A1F5D", "#4B2A7A"
GREEN_LIGHT, SLIME, LEAF = "#A8E27A", "#7BC950", "#4E9A2F"
NIGHT_MID, NIGHT_LIGHT = "#2B3270", "#46509A"
MOON, CRATER, STAR = "#FFF4C9", "#F6DE94", "#FFE066"
PINK, RED, RED_LIGHT, BROWN = "#FF7BAC", "#E0506E", "#FF8FA3", "#B5743F"
SKIN = "#FFD9B8"

STROKE = f'stroke="{PLUM}" stroke-linejoin="round" stroke-linecap="round"'


def svg(name, what, w, h, body):
    text = (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- {what} {w}x{h}. Written by tools/make_home_art.py. -->\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(text)


def eyes(cx, cy, gap, rx=9, ry=12):
    out = ""
    for x in (cx - gap, cx + gap):
        out += f'<ellipse cx="{x}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{PLUM}"/>'
        out += f'<circle cx="{x + rx * 0.35}" cy="{cy - ry * 0.4}" r="{max(2, rx * 0.33):.1f}" fill="#FFFFFF"/>'
    return out


def cheeks(cx, cy, gap, r=9):
    return "".join(f'<ellipse cx="{x}" cy="{cy}" rx="{r}" ry="{r * 0.65:.1f}" fill="{PINK}" opacity="0.65"/>'
                   for x in (cx - gap, cx + gap))


def smile(cx, cy, half, depth, width=5):
    return (f'<path d="M{cx - half},{cy} Q{cx},{cy + depth} {cx + half},{cy}" fill="none" {STROKE} '
            f'stroke-width="{width}"/>')


def highlight(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#FFFFFF" opacity="0.3"/>'


# --- Pictures ------------------------------------------------------------------------------------------

def draw_pictures():
    # Skull: a round friendly skull (no teeth bared), jaw separate so it can chatter.
    svg("skull_head", "Home decoration: a friendly skull's head (world art, 100 px per unit).", 110, 96,
        f'<path d="M12,58 C6,20 36,6 55,6 C74,6 104,20 98,58 C96,74 86,84 74,86 L36,86 C24,84 14,74 12,58 Z" '
        f'fill="{MOON}" {STROKE} stroke-width="4"/>'
        + highlight(40, 24, 18, 9)
        + f'<ellipse cx="36" cy="52" rx="14" ry="15" fill="{PURPLE_DEEP}"/><ellipse cx="74" cy="52" rx="14" ry="15" fill="{PURPLE_DEEP}"/>'
        + f'<circle cx="40" cy="47" r="4" fill="#FFFFFF"/><circle cx="78" cy="47" r="4" fill="#FFFFFF"/>'
        + f'<path d="M55,64 L49,74 L61,74 Z" fill="{PURPLE_DEEP}" {STROKE} stroke-width="2"/>'
        + cheeks(55, 72, 32, 7))
    svg("skull_jaw", "Home decoration: the skull's jaw, smiling.", 78, 36,
        f'<path d="M6,6 L72,6 C72,24 58,32 39,32 C20,32 6,24 6,6 Z" fill="{MOON}" {STROKE} stroke-width="4"/>'
        + smile(39, 12, 18, 12, 4))

    # Ghost: a sheet with round eyes and cheeks; arms separate for waving.
    svg("ghost_body", "Home decoration: a smiling ghost (world art).", 150, 176,
        f'<path d="M12,160 L12,76 C12,30 42,6 75,6 C108,6 138,30 138,76 L138,160 C126,150 118,170 104,160 '
        f'C92,150 84,170 75,160 C66,150 58,170 46,160 C32,150 24,170 12,160 Z" fill="#FFFFFF" {STROKE} stroke-width="4"/>'
        + highlight(52, 36, 22, 11) + eyes(75, 72, 22, 10, 13) + cheeks(75, 92, 38, 10) + smile(75, 98, 14, 12, 4))
    svg("ghost_arm", "Home decoration: a ghost's little arm.", 44, 64,
        f'<path d="M22,6 C34,6 38,20 36,34 C34,50 30,58 22,58 C14,58 10,50 8,34 C6,20 10,6 22,6 Z" '
        f'fill="#FFFFFF" {STROKE} stroke-width="4"/>')

    # Pumpkin: a squat orange pumpkin with a leafy stem and a smile.
    svg("pumpkin", "Home decoration: a bouncing pumpkin (world art).", 132, 124,
        f'<path d="M62,26 C60,16 62,8 70,4" fill="none" stroke="{LEAF}" stroke-width="9" stroke-linecap="round"/>'
        f'<path d="M62,8 C62,8 64,4 70,4" fill="none" {STROKE} stroke-width="3"/>'
        f'<path d="M72,22 C84,10 98,14 100,20 C90,24 82,26 72,22 Z" fill="{SLIME}" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="40" cy="74" rx="34" ry="44" fill="{ORANGE_DARK}" {STROKE} stroke-width="4"/>'
        f'<ellipse cx="92" cy="74" rx="34" ry="44" fill="{ORANGE_DARK}" {STROKE} stroke-width="4"/>'
        f'<ellipse cx="66" cy="74" rx="40" ry="48" fill="{ORANGE}" {STROKE} stroke-width="4"/>'
        + highlight(50, 44, 14, 9) + eyes(66, 70, 16, 7, 9) + cheeks(66, 86, 30, 8) + smile(66, 90, 14, 12, 4))

    # Stage: a wooden platform with a purple skirt and a row of bulbs along its front edge.
    scallops = "".join(f'<path d="M{20 + i * 65},64 Q{52 + i * 65},96 {85 + i * 65},64" fill="{PURPLE}" {STROKE} stroke-width="4"/>'
                       for i in range(8))
    svg("stage_floor", "Home decoration: the dance stage's platform (world art).", 580, 150,
        f'<rect x="6" y="54" width="568" height="88" rx="24" fill="{PURPLE_WALL}" {STROKE} stroke-width="4"/>'
        f'<rect x="4" y="20" width="572" height="46" rx="20" fill="{WOOD}" {STROKE} stroke-width="4"/>'
        f'<path d="M30,34 L550,34" stroke="{ORANGE_LIGHT}" stroke-width="5" stroke-linecap="round" opacity="0.5"/>'
        + scallops)
    svg("stage_bulb", "Home decoration: one light bulb of the stage (tinted by the rig).", 34, 34,
        f'<circle cx="17" cy="17" r="13" fill="#FFFFFF" {STROKE} stroke-width="3"/>'
        f'<circle cx="13" cy="12" r="4" fill="#FFFFFF" opacity="0.8"/>')

    # Jukebox: an arched cabinet with a record window, a speaker and lights.
    svg("jukebox_cabinet", "Home: the jukebox's cabinet (world art).", 220, 320,
        f'<path d="M14,314 L14,110 C14,48 58,8 110,8 C162,8 206,48 206,110 L206,314 Z" fill="{PURPLE}" {STROKE} stroke-width="5"/>'
        f'<path d="M34,300 L34,114 C34,64 68,30 110,30 C152,30 186,64 186,114 L186,300 Z" fill="{ORANGE}" {STROKE} stroke-width="4"/>'
        f'<path d="M52,110 C52,74 78,50 110,50 C142,50 168,74 168,110 L168,150 L52,150 Z" fill="{NIGHT_MID}" {STROKE} stroke-width="4"/>'
        f'<rect x="52" y="176" width="116" height="100" rx="26" fill="{PURPLE_DEEP}" {STROKE} stroke-width="4"/>'
        + "".join(f'<path d="M66,{192 + i * 16} L154,{192 + i * 16}" stroke="{PURPLE_LIGHT}" stroke-width="6" stroke-linecap="round"/>'
                  for i in range(5))
        + f'<rect x="4" y="296" width="212" height="22" rx="11" fill="{WOOD}" {STROKE} stroke-width="4"/>'
        + highlight(70, 60, 20, 10))
    svg("jukebox_disc", "Home: the jukebox's spinning record.", 96, 96,
        f'<circle cx="48" cy="48" r="42" fill="{PLUM}" stroke="{PLUM}" stroke-width="4"/>'
        f'<circle cx="48" cy="48" r="32" fill="none" stroke="{NIGHT_LIGHT}" stroke-width="3"/>'
        f'<circle cx="48" cy="48" r="22" fill="none" stroke="{NIGHT_LIGHT}" stroke-width="3"/>'
        f'<circle cx="48" cy="48" r="13" fill="{ORANGE}"/><circle cx="48" cy="48" r="3" fill="{PLUM}"/>'
        f'<path d="M20,30 Q28,18 42,14" stroke="#FFFFFF" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.5"/>')
    svg("jukebox_bulb", "Home: one of the jukebox's lights (tinted by the rig).", 40, 40,
        f'<circle cx="20" cy="20" r="16" fill="#FFFFFF" {STROKE} stroke-width="4"/>'
        f'<circle cx="15" cy="14" r="5" fill="#FFFFFF" opacity="0.8"/>')

    # Particles of the dance: music notes and stars (white parts are tinted by the particle colours).
    svg("particle_note", "Home: a music note particle (tinted).", 48, 64,
        f'<path d="M18,50 L18,10 L42,4 L42,16 L24,21 L24,50" fill="#FFFFFF" {STROKE} stroke-width="3"/>'
        f'<ellipse cx="14" cy="52" rx="11" ry="8" fill="#FFFFFF" {STROKE} stroke-width="3"/>')
    svg("particle_star", "Home: a star particle (tinted).", 48, 48,
        f'<path d="M24,4 L30,18 L44,19 L33,28 L37,43 L24,35 L11,43 L15,28 L4,19 L18,18 Z" fill="#FFFFFF" {STROKE} stroke-width="3"/>')

    # The two activities. Dress-up: a hanger with a pumpkin costume on a purple rack. Face paint: an easel
    # holding a happy painted face with a palette and a brush.
    svg("menu_dressup", "Home activity: dress-up, a costume on a hanger (world art, tapped to dress up).", 320, 320,
        f'<circle cx="160" cy="160" r="150" fill="{PURPLE_DEEP}" {STROKE} stroke-width="6" opacity="0.9"/>'
        f'<circle cx="160" cy="160" r="136" fill="none" stroke="{STAR}" stroke-width="6" stroke-dasharray="2 18" stroke-linecap="round"/>'
        f'<path d="M160,40 C160,26 176,24 178,36 C180,46 168,50 160,58" fill="none" {STROKE} stroke-width="8"/>'
        f'<path d="M160,40 C160,26 176,24 178,36 C180,46 168,50 160,58" fill="none" stroke="{MOON}" stroke-width="4" stroke-linecap="round"/>'
        f'<path d="M160,58 L60,110 L260,110 Z" fill="none" {STROKE} stroke-width="10"/>'
        f'<path d="M160,58 L60,110 L260,110 Z" fill="none" stroke="{CRATER}" stroke-width="5" stroke-linejoin="round"/>'
        f'<path d="M96,104 C96,104 118,120 160,120 C202,120 224,104 224,104 L250,150 L224,164 L220,262 C200,276 120,276 100,262 '
        f'L96,164 L70,150 Z" fill="{ORANGE}" {STROKE} stroke-width="6"/>'
        f'<path d="M130,108 C138,128 182,128 190,108" fill="{ORANGE_DARK}" {STROKE} stroke-width="4"/>'
        + eyes(160, 180, 24, 9, 12) + smile(160, 208, 24, 18, 6) + highlight(120, 150, 14, 22))
    svg("menu_facepaint", "Home activity: face paint, an easel with a painted face, palette and brush (world art).", 320, 320,
        f'<circle cx="160" cy="160" r="150" fill="{NIGHT_MID}" {STROKE} stroke-width="6" opacity="0.9"/>'
        f'<circle cx="160" cy="160" r="136" fill="none" stroke="{STAR}" stroke-width="6" stroke-dasharray="2 18" stroke-linecap="round"/>'
        f'<path d="M110,290 L150,100 M210,290 L170,100 M160,110 L160,296" {STROKE} stroke-width="14" fill="none"/>'
        f'<path d="M110,290 L150,100 M210,290 L170,100 M160,110 L160,296" stroke="{BROWN}" stroke-width="8" fill="none" stroke-linecap="round"/>'
        f'<rect x="78" y="50" width="164" height="150" rx="30" fill="{MOON}" {STROKE} stroke-width="6"/>'
        f'<circle cx="160" cy="124" r="52" fill="{SKIN}" {STROKE} stroke-width="5"/>'
        f'<path d="M120,104 L134,84 L148,104 Z M172,104 L186,84 L200,104 Z" fill="{SLIME}" {STROKE} stroke-width="3"/>'
        + eyes(160, 120, 20, 7, 9) + cheeks(160, 140, 32, 10) + smile(160, 146, 18, 14, 5)
        + f'<path d="M40,214 C40,186 76,176 110,184 C140,192 142,216 122,222 C108,226 112,244 96,250 C68,258 40,244 40,214 Z" '
        f'fill="{MOON}" {STROKE} stroke-width="5"/>'
        f'<circle cx="66" cy="204" r="10" fill="{RED}" {STROKE} stroke-width="3"/>'
        f'<circle cx="92" cy="196" r="10" fill="{STAR}" {STROKE} stroke-width="3"/>'
        f'<circle cx="62" cy="232" r="10" fill="{SLIME}" {STROKE} stroke-width="3"/>'
        f'<circle cx="88" cy="236" r="10" fill="{PURPLE_LIGHT}" {STROKE} stroke-width="3"/>'
        f'<path d="M270,170 L218,240" {STROKE} stroke-width="16"/><path d="M270,170 L218,240" stroke="{ORANGE}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M222,232 L206,256 C200,264 210,270 216,262 L228,242 Z" fill="{PINK}" {STROKE} stroke-width="4"/>')

    # The character selection popup: a cream card with a purple band, and a round-cornered button per character.
    svg("selection_frame", "Character selection popup frame: cream card, orange border, purple top band.", 1500, 860,
        f'<rect x="10" y="16" width="1480" height="836" rx="70" fill="{PLUM}" opacity="0.35"/>'
        f'<rect x="8" y="8" width="1484" height="836" rx="70" fill="{ORANGE}" {STROKE} stroke-width="6"/>'
        f'<rect x="32" y="32" width="1436" height="788" rx="52" fill="{MOON}" {STROKE} stroke-width="6"/>'
        f'<path d="M32,110 L32,84 C32,56 56,32 84,32 L1416,32 C1444,32 1468,56 1468,84 L1468,110 Z" fill="{PURPLE}"/>'
        + "".join(f'<circle cx="{120 + i * 140}" cy="72" r="12" fill="{STAR}" {STROKE} stroke-width="3"/>' for i in range(10)))
    svg("selection_button", "Character selection: one character's button (picture above, name below).", 300, 330,
        f'<rect x="6" y="10" width="288" height="314" rx="60" fill="{PLUM}" opacity="0.35"/>'
        f'<rect x="6" y="6" width="288" height="312" rx="60" fill="#FFFFFF" {STROKE} stroke-width="6"/>'
        f'<rect x="22" y="22" width="256" height="216" rx="48" fill="{PURPLE_LIGHT}" opacity="0.45"/>'
        f'<rect x="30" y="254" width="240" height="54" rx="27" fill="{ORANGE_LIGHT}"/>')

    # The tutorial's pointing hand: the fingertip at the picture's top left area (pivot 0.3, 1.0).
    svg("pointing_hand", "Tutorial: a pointing hand, the fingertip at (54, 6).", 180, 200,
        f'<path d="M40,24 C40,8 68,8 68,24 L68,92 L84,88 C96,86 104,92 104,100 L120,96 C132,94 140,102 140,110 L150,108 '
        f'C164,106 172,116 170,130 L164,166 C160,186 140,196 118,196 L84,196 C62,196 46,182 40,162 L26,118 '
        f'C22,104 34,96 44,102 L40,110 Z" fill="#FFFFFF" {STROKE} stroke-width="6"/>'
        f'<path d="M68,92 L68,128 M104,100 L104,132 M140,110 L140,134" {STROKE} stroke-width="4" fill="none"/>'
        + highlight(54, 34, 7, 12))


# --- Rigs --------------------------------------------------------------------------------------------------

def keys(kind, *points, curve="smooth"):
    out = []
    for p in points:
        if kind == "rotate":
            out.append({"time": p[0], "value": p[1], "curve": curve})
        else:
            out.append({"time": p[0], "x": p[1], "y": p[2], "curve": curve})
    return out


def colour_keys(times_colours, curve="linear"):
    return [{"time": t, "color": c, "curve": curve} for t, c in times_colours]


def part(slot, picture, x=0, y=0, w=None, h=None, **extra):
    a = {"slot": slot, "name": slot, "picture": "art/home/" + picture, "x": x, "y": y}
    if w:
        a["width"], a["height"] = w, h
    a.update(extra)
    return a


def write_rig(name, bones, slots, attachments, animations):
    rig = {"name": name, "version": 1, "bones": bones,
           "slots": [{"name": s[0], "bone": s[1], "attachment": s[0], **({"color": s[2]} if len(s) > 2 else {})} for s in slots],
           "skins": [{"name": "default", "attachments": attachments}], "events": [], "animations": animations}
    with open(os.path.join(RIGS, name + ".json"), "w") as f:
        json.dump(rig, f, indent=1)
        f.write("\n")


def skull():
    bones = [{"name": "root"}, {"name": "head", "parent": "root", "y": 30}, {"name": "jaw", "parent": "head", "y": 6}]
    slots = [("jaw", "jaw"), ("head", "head")]
    att = [part("head", "skull_head", 0, 46, 110, 96), part("jaw", "skull_jaw", 0, -10, 78, 36)]
    anims = [
        {"name": "Idle", "duration": 2, "bones": [
            {"bone": "head", "rotate": keys("rotate", (0, 0), (0.5, 4), (1.5, -4), (2, 0))},
            {"bone": "jaw", "translate": keys("translate", (0, 0, 0), (1, 0, -4), (2, 0, 0))}]},
        {"name": "Click", "duration": 0.9, "bones": [
            {"bone": "jaw", "translate": keys("translate", *[(i * 0.15, 0, -12 if i % 2 else 0) for i in range(7)])},
            {"bone": "head", "rotate": keys("rotate", (0, 0), (0.2, 12), (0.45, -12), (0.7, 8), (0.9, 0)),
             "translate": keys("translate", (0, 0, 0), (0.3, 0, 30), (0.6, 0, 0), (0.9, 0, 0))}]},
        {"name": "Dance", "duration": 1.2, "bones": [
            {"bone": "root", "translate": keys("translate", (0, 0, 0), (0.3, 0, 24), (0.6, 0, 0), (0.9, 0, 24), (1.2, 0, 0))},
            {"bone": "head", "rotate": keys("rotate", (0, -10), (0.6, 10), (1.2, -10))},
            {"bone": "jaw", "translate": keys("translate", (0, 0, 0), (0.3, 0, -8), (0.6, 0, 0), (0.9, 0, -8), (1.2, 0, 0))}]},
    ]
    write_rig("skull", bones, slots, att, anims)


def ghost():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 20},
             {"name": "arm_left", "parent": "body", "x": -62, "y": 86, "rotation": 30},
             {"name": "arm_right", "parent": "body", "x": 62, "y": 86, "rotation": -30}]
    slots = [("arm_left", "arm_left"), ("arm_right", "arm_right"), ("body", "body")]
    att = [part("body", "ghost_body", 0, 88, 150, 176), part("arm_left", "ghost_arm", 0, -22, 44, 64),
           part("arm_right", "ghost_arm", 0, -22, 44, 64, scaleX=-1)]
    anims = [
        {"name": "Idle", "duration": 2.4, "bones": [
            {"bone": "body", "translate": keys("translate", (0, 0, 0), (1.2, 0, 18), (2.4, 0, 0))},
            {"bone": "arm_left", "rotate": keys("rotate", (0, 0), (1.2, -12), (2.4, 0))},
            {"bone": "arm_right", "rotate": keys("rotate", (0, 0), (1.2, 12), (2.4, 0))}]},
        {"name": "Click", "duration": 1.0, "bones": [
            {"bone": "body", "scale": keys("translate", (0, 1, 1), (0.25, 1.3, 1.3), (0.6, 1.3, 1.3), (1.0, 1, 1)),
             "rotate": keys("rotate", (0, 0), (0.25, 8), (0.45, -8), (0.6, 0), (1.0, 0))},
            {"bone": "arm_left", "rotate": keys("rotate", (0, 0), (0.25, -110), (0.6, -110), (1.0, 0))},
            {"bone": "arm_right", "rotate": keys("rotate", (0, 0), (0.25, 110), (0.6, 110), (1.0, 0))}]},
        {"name": "Dance", "duration": 1.6, "bones": [
            {"bone": "body", "rotate": keys("rotate", (0, -14), (0.8, 14), (1.6, -14)),
             "translate": keys("translate", (0, -24, 0), (0.4, 0, 24), (0.8, 24, 0), (1.2, 0, 24), (1.6, -24, 0))},
            {"bone": "arm_left", "rotate": keys("rotate", (0, -40), (0.4, -120), (0.8, -40), (1.2, -120), (1.6, -40))},
            {"bone": "arm_right", "rotate": keys("rotate", (0, 120), (0.4, 40), (0.8, 120), (1.2, 40), (1.6, 120))}]},
    ]
    write_rig("ghost", bones, slots, att, anims)


def pumpkin():
    bones = [{"name": "root"}, {"name": "body", "parent": "root"}]
    slots = [("body", "body")]
    att = [part("body", "pumpkin", 0, 62, 132, 124)]
    squash = lambda t: (t, 1.15, 0.85)
    anims = [
        {"name": "Idle", "duration": 2, "bones": [
            {"bone": "body", "scale": keys("translate", (0, 1, 1), (1, 1.04, 0.95), (2, 1, 1))}]},
        {"name": "Click1", "duration": 1.1, "bones": [  # the long jump
            {"bone": "body", "translate": keys("translate", (0, 0, 0), (0.15, 0, 0), (0.55, 0, 150), (0.95, 0, 0), (1.1, 0, 0)),
             "scale": keys("translate", (0, 1, 1), squash(0.15), (0.3, 0.9, 1.12), (0.9, 1, 1), squash(0.98), (1.1, 1, 1)),
             "rotate": keys("rotate", (0, 0), (0.55, 360), (0.95, 360))}]},
        {"name": "Click2", "duration": 1.0, "bones": [  # the double jump
            {"bone": "body", "translate": keys("translate", (0, 0, 0), (0.25, 0, 70), (0.5, 0, 0), (0.75, 0, 70), (1.0, 0, 0)),
             "scale": keys("translate", (0, 1.12, 0.88), (0.25, 0.92, 1.1), (0.5, 1.12, 0.88), (0.75, 0.92, 1.1), (1.0, 1, 1))}]},
        {"name": "Click3", "duration": 0.8, "bones": [  # a silent wobble
            {"bone": "body", "rotate": keys("rotate", (0, 0), (0.2, 16), (0.4, -16), (0.6, 10), (0.8, 0))}]},
        {"name": "Dance", "duration": 1.0, "bones": [
            {"bone": "body", "translate": keys("translate", (0, 0, 0), (0.25, 0, 40), (0.5, 0, 0), (0.75, 0, 40), (1.0, 0, 0)),
             "rotate": keys("rotate", (0, -12), (0.5, 12), (1.0, -12)),
             "scale": keys("translate", (0, 1.1, 0.9), (0.25, 0.95, 1.05), (0.5, 1.1, 0.9), (0.75, 0.95, 1.05), (1.0, 1.1, 0.9))}]},
    ]
    write_rig("pumpkin", bones, slots, att, anims)


BULB_COLOURS = ["FF7BACFF", "FFE066FF", "7BC950FF", "9B6BD3FF", "FFB04CFF"]


def stage():
    bones = [{"name": "root"}, {"name": "floor", "parent": "root"}]
    slots = [("floor", "floor")]
    att = [part("floor", "stage_floor", 0, 75, 580, 150)]
    count = 9
    for i in range(count):
        bone = f"bulb{i}"
        bones.append({"name": bone, "parent": "floor", "x": -256 + i * 64, "y": 118})
        slots.append((bone, bone, BULB_COLOURS[i % 5]))
        att.append(part(bone, "stage_bulb", 0, 0, 34, 34))

    def bulbs(duration, steps, dim):
        out = []
        for i in range(count):
            seq = []
            for s in range(steps + 1):
                on = (s + i) % 2 == 0
                c = BULB_COLOURS[(i + s) % 5]
                seq.append((duration * s / steps, c if on else c[:6] + dim))
            out.append({"slot": f"bulb{i}", "color": colour_keys(seq, "stepped")})
        return out

    anims = [
        {"name": "Idle", "duration": 2, "slots": bulbs(2, 2, "80"),
         "bones": [{"bone": "floor", "scale": keys("translate", (0, 1, 1), (2, 1, 1))}]},
        # A tap is answered at a glance: the boards hop and squash, and a wave of swelling bulbs runs across.
        {"name": "Click", "duration": 0.6, "slots": bulbs(0.6, 6, "30"),
         "bones": [{"bone": "floor",
                    "translate": keys("translate", (0, 0, 0), (0.12, 0, 26), (0.3, 0, 0), (0.42, 0, 14), (0.6, 0, 0)),
                    "scale": keys("translate", (0, 1.06, 0.92), (0.12, 0.97, 1.05), (0.3, 1.05, 0.94), (0.42, 1, 1),
                                  (0.6, 1, 1))}]
                  + [{"bone": f"bulb{i}", "scale": keys("translate", *([(0, 1, 1)] if i else []), (i * 0.035, 1, 1),
                                                        (i * 0.035 + 0.1, 1.7, 1.7), (i * 0.035 + 0.24, 1, 1), (0.6, 1, 1))}
                     for i in range(count)]},
        {"name": "Dance", "duration": 1.2, "slots": bulbs(1.2, 8, "40"),
         "bones": [{"bone": "floor", "scale": keys("translate", (0, 1, 1), (0.3, 1.02, 0.96), (0.6, 1, 1), (0.9, 1.02, 0.96), (1.2, 1, 1))}]},
    ]
    write_rig("stage", bones, slots, att, anims)


def jukebox():
    bones = [{"name": "root"}, {"name": "cabinet", "parent": "root"},
             {"name": "disc", "parent": "cabinet", "y": 218}]
    slots = [("cabinet", "cabinet"), ("disc", "disc")]
    att = [part("cabinet", "jukebox_cabinet", 0, 160, 220, 320), part("disc", "jukebox_disc", 0, 0, 96, 96)]
    places = [(-96, 40), (-100, 120), (-72, 200), (0, 244), (72, 200), (100, 120), (96, 40)]
    for i, (x, y) in enumerate(places):
        bone = f"light{i}"
        bones.append({"name": bone, "parent": "cabinet", "x": x, "y": y})
        slots.append((bone, bone, BULB_COLOURS[i % 5]))
        att.append(part(bone, "jukebox_bulb", 0, 0, 30, 30))

    def lights(duration, steps, dim):
        out = []
        for i in range(len(places)):
            seq = []
            for s in range(steps + 1):
                c = BULB_COLOURS[(i + s) % 5]
                seq.append((duration * s / steps, c if (s + i) % 3 else c[:6] + dim))
            out.append({"slot": f"light{i}", "color": colour_keys(seq, "stepped")})
        return out

    anims = [
        {"name": "Idle", "duration": 3, "slots": lights(3, 3, "90"), "bones": [
            {"bone": "cabinet", "scale": keys("translate", (0, 1, 1), (1.5, 1.01, 0.99), (3, 1, 1))}]},
        {"name": "Dance", "duration": 0.8, "slots": lights(0.8, 8, "30"), "bones": [
            {"bone": "cabinet", "scale": keys("translate", (0, 1.06, 0.94), (0.2, 0.96, 1.06), (0.4, 1.06, 0.94), (0.6, 0.96, 1.06), (0.8, 1.06, 0.94)),
             "rotate": keys("rotate", (0, -5), (0.4, 5), (0.8, -5))},
            {"bone": "disc", "rotate": keys("rotate", (0, 0), (0.4, -180), (0.8, -360), curve="linear")}]},
    ]
    write_rig("jukebox", bones, slots, att, anims)


def hand_animator():
    controller = {
        "name": "PointingHand", "defaultState": "Tap",
        "states": [{"name": "Tap", "clip": "tap"}],
        "clips": [{"name": "tap", "length": 1.0, "loop": True, "tracks": [
            {"property": "scale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.3, "value": [0.85, 0.85]},
                                           {"time": 0.45, "value": [1, 1]}, {"time": 1.0, "value": [1, 1]}]},
            {"property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": -8}, {"time": 0.6, "value": 0}]}]}]}
    with open(os.path.join(ANIMATORS, "pointing_hand.json"), "w") as f:
        json.dump(controller, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    os.makedirs(ART, exist_ok=True)
    os.makedirs(RIGS, exist_ok=True)
    draw_pictures()
    skull()
    ghost()
    pumpkin()
    stage()
    jukebox()
    hand_animator()
