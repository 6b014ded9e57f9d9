#!/usr/bin/env python3
"""Writes the two tables that follow from the voice script and the synthesis recipes.

  sound_tables.py binder SFX_TOOL            -> assets/data/audio_clips.json (every clip name -> its file)
  sound_tables.py docs SFX_TOOL BUILT_ASSETS -> docs/sounds.md (every clip, its words or recipe, its length)

SFX_TOOL is the built mooncap_sfx (its `list` command gives the recipes); BUILT_ASSETS is the built asset
folder (build/src/assets), whose Ogg Vorbis files give the lengths and sizes.
"""
import json
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
VOICE_SCRIPT = ROOT / "assets/audio/voice_lines.json"
BINDER = ROOT / "assets/data/audio_clips.json"
DOCS = ROOT / "docs/sounds.md"
SURVEY = ROOT / "tools/voice_survey.md"  # written by tools/voice_survey.py


def voice_lines():
    script = json.loads(VOICE_SCRIPT.read_text())
    for name, line in script["lines"].items():
        words = line if isinstance(line, str) else line["words"]
        yield name, words


def recipes(tool):
    out = subprocess.run([tool, "list"], check=True, capture_output=True, text=True).stdout
    for row in out.splitlines():
        name, kind, about = row.split("\t")
        yield name, kind, about


def clips(tool):
    """(name, kind, description, file) in the order the sound list shows them: music, voice-overs, effects."""
    synth = list(recipes(tool))
    rows = [(n, k, a, f"audio/music/{n}.ogg") for n, k, a in synth if k in ("music", "tune")]
    rows += [(n, "voice", w, f"audio/vo/{n.replace('/', '_')}.ogg") for n, w in voice_lines()]
    rows += [(n, k, a, f"audio/sfx/{n}.ogg") for n, k, a in synth if k in ("effect", "loop")]
    return rows


def write_binder(tool):
    bindings = [{"Name": n, "Discription": d, "audioClip": f} for n, _, d, f in clips(tool)]
    BINDER.write_text(json.dumps({"name": "GameAudioClips", "m_ClipBindings": bindings}, indent=2) + "\n")
    print(f"{BINDER.relative_to(ROOT)}: {len(bindings)} clips")


def ogg_frames(path):
    """(frames, sample rate, channels) of an Ogg Vorbis file: the last page's sample position, and the rate and
    channels of the identification header on the first page."""
    data = Path(path).read_bytes()
    first = 27 + data[26]  # the first packet follows the page header and its segment table
    if data[:4] != b"OggS" or data[first:first + 7] != b"\x01vorbis":
        raise SystemExit(f"{path}: not an Ogg Vorbis file")
    channels = data[first + 11]
    rate = int.from_bytes(data[first + 12:first + 16], "little")
    last = data.rfind(b"OggS")
    return int.from_bytes(data[last + 6:last + 14], "little"), rate, channels


def length(path):
    frames, rate, _ = ogg_frames(path)
    return frames / rate


def megabytes(n):
    return f"{n / 1e6:.1f} MB"


def size_table(rows, built):
    """What each kind of clip weighs shipped, against the 16-bit WAV files it is made from."""
    kinds = {"music": "music", "tune": "music", "voice": "voice-overs", "effect": "effects", "loop": "effects"}
    sizes = {}
    for _, kind, _, file in rows:
        frames, _, channels = ogg_frames(Path(built) / file)
        wav, ogg = sizes.setdefault(kinds[kind], [0, 0])
        sizes[kinds[kind]] = [wav + 44 + 2 * channels * frames, ogg + (Path(built) / file).stat().st_size]
    lines = ["| Kind | As WAV | As Ogg Vorbis |", "|---|---|---|"]
    for kind, (wav, ogg) in sizes.items():
        lines.append(f"| {kind} | {megabytes(wav)} | {megabytes(ogg)} |")
    wav = sum(w for w, _ in sizes.values())
    ogg = sum(o for _, o in sizes.values())
    lines.append(f"| all | {megabytes(wav)} | {megabytes(ogg)} |")
    return lines


def write_docs(tool, built):
    rows = clips(tool)
    kinds = {"music": "music loop", "tune": "music, once", "voice": "voice-over", "effect": "effect", "loop": "effect loop"}
    lines = [
        "# Sounds",
        "",
        "Every clip name the game plays, what it is and how long it lasts. Voice-overs are spoken by festival's HTS",
        "voice `cmu_us_slt_arctic_hts` (chosen by measurement, see the end of this file) from",
        "`assets/audio/voice_lines.json`; effects and music are made by `tools/sfx` from the recipes named here. All",
        "are made as 16-bit mono WAV at 44.1 kHz, levelled to the same loudness per kind (effects and voices -16 dBFS RMS,",
        "loops -20, background music -21, the dance tune -18) and never above -1 dBFS, and shipped as mono Ogg Vorbis",
        "of quality 4 (about 64 kbit/s; `oggenc` at asset build time, see `assets/CMakeLists.txt`). The game tells a",
        "file's format by its first bytes, so WAV files (old data folders, tests) still play. This file is written by",
        "`tools/sound_tables.py docs`; do not edit it by hand.",
        "",
        f"{len(rows)} clips.",
        "",
        *size_table(rows, built),
        "",
        "| Clip name | Kind | Words or recipe | Seconds | File |",
        "|---|---|---|---|---|",
    ]
    for name, kind, about, file in rows:
        words = f"\"{about}\"" if kind == "voice" else about
        words = words.replace("|", "\\|")
        lines.append(f"| `{name}` | {kinds[kind]} | {words} | {length(Path(built) / file):.2f} | `{file}` |")
    if SURVEY.exists():
        lines += ["", "## How the voice was chosen", "", SURVEY.read_text().rstrip()]
    DOCS.write_text("\n".join(lines) + "\n")
    print(f"{DOCS.relative_to(ROOT)}: {len(rows)} clips")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "binder":
        write_binder(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "docs":
        write_docs(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
