#!/usr/bin/env python3
"""Compares the text-to-speech voices Debian offers on the game's own voice script, by what can be measured
without a listener: how many words a speech recogniser (pocketsphinx, US English model) gets back from each
line, the speaking rate, and the voice's median pitch.

  voice_survey.py            -> writes tools/voice_survey.md, which `sound_tables.py docs` puts at the end of
                                docs/sounds.md

Needs the packages of scripts/packages-voices.txt (`scripts/setup.sh packages-voices.txt` installs them). Word accuracy is 1 - (word edit distance / words of the
line), over the whole script; the recogniser's dictionary lacks the characters' names, so every voice loses
the same few words there, which keeps the comparison fair but lowers every figure a little.
"""
import json
import math
import re
import statistics
import struct
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCRIPT = json.loads((ROOT / "assets/audio/voice_lines.json").read_text())

# (label, engine, settings). espeak-ng takes words per minute, pitch 0-99 and a word gap in 10 ms units.
VOICES = [
    ("espeak-ng en-us+f3 (the voice before)", "espeak", ["-v", "en-us+f3", "-s", "128", "-p", "58", "-g", "3"]),
    ("espeak-ng en-us+f2", "espeak", ["-v", "en-us+f2", "-s", "128", "-p", "58", "-g", "3"]),
    ("espeak-ng en-us+f4", "espeak", ["-v", "en-us+f4", "-s", "128", "-p", "58", "-g", "3"]),
    ("espeak-ng en-gb+f3", "espeak", ["-v", "en-gb+f3", "-s", "128", "-p", "58", "-g", "3"]),
    ("flite slt", "flite", ["-voice", "slt"]),
    ("flite slt, slower", "flite", ["-voice", "slt", "--setf", "duration_stretch=1.15"]),
    ("flite rms", "flite", ["-voice", "rms"]),
    ("flite awb", "flite", ["-voice", "awb"]),
    ("flite kal16", "flite", ["-voice", "kal16"]),
    ("festival cmu_us_slt_arctic_hts", "festival", ["(voice_cmu_us_slt_arctic_hts)"]),
    ("festival cmu_us_slt_arctic_hts, rate 0.68", "festival", ["(voice_cmu_us_slt_arctic_hts)", "0.68", "0"]),
    ("festival cmu_us_slt_arctic_hts, rate 0.75 (chosen)", "festival", ["(voice_cmu_us_slt_arctic_hts)", "0.75", "0"]),
    ("festival cmu_us_slt_arctic_hts, rate 0.8", "festival", ["(voice_cmu_us_slt_arctic_hts)", "0.8", "0"]),
    ("festival kal_diphone", "festival", ["(voice_kal_diphone)"]),
]


INTRO = """Nobody here can listen, so the voices Debian offers were compared by what can be measured, over every line of
`assets/audio/voice_lines.json` (`tools/voice_survey.py`): word accuracy is how many of each line's words the
speech recogniser pocketsphinx (US English model) gets back, 1 - word edit distance / words; the rate is words a
minute of speech with the silence at both ends cut; the pitch is the median of the voiced frames of three short
lines. The recogniser knows none of the characters' names, so every voice loses those words alike. espeak-ng's
lines came back as other words (its negative figures: more words inserted than the lines hold). The game speaks
with festival's HTS voice slowed to about 150 words a minute (rate 0.75), within the pace of speech to young
children: it stays within five points of the clearest voice, which is flite's rms, a low male voice at almost 180
words a minute, and it is the only clear one with a natural female pitch. Slowing it further, to the 128 words a
minute of the old voice, costs a little more, so the few lines that were slower on purpose keep their own rate.
Loudness is levelled after synthesis as before (-16 dBFS RMS).
"""


def words_of(text):
    return re.findall(r"[a-z']+", text.lower().replace("-", " "))


def edit_distance(a, b):
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        prev, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (x != y))
    return row[len(b)]


def synthesise(engine, settings, text, out):
    raw = out.with_suffix(".raw.wav")
    if engine == "espeak":
        subprocess.run(["espeak-ng", *settings, "-w", str(raw), text], check=True)
    elif engine == "flite":
        subprocess.run(["flite", *settings, "-t", text, "-o", str(raw)], check=True)
    else:
        command = ["text2wave", "-eval", settings[0]]
        if len(settings) == 3:  # the HTS engine's speaking rate (1 = as trained) and a shift in semitones
            command += ["-eval", f'(set! hts_engine_params (append hts_engine_params \'(("-r" {settings[1]}) ("-fm" {settings[2]}))))']
        subprocess.run([*command, "-o", str(raw)], input=text, text=True, check=True)
    # The recogniser's model wants 16 kHz mono; leading and trailing silence is cut for the rate.
    subprocess.run(["sox", str(raw), "-r", "16000", "-c", "1", "-b", "16", str(out),
                    "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse"], check=True)


def recognise(path):
    done = subprocess.run(["pocketsphinx_continuous", "-infile", str(path), "-logfn", "/dev/null"],
                          capture_output=True, text=True)
    return done.stdout.strip()


def samples(path):
    with wave.open(str(path)) as w:
        frames = w.readframes(w.getnframes())
        return [s / 32768 for s in struct.unpack(f"<{len(frames) // 2}h", frames)], w.getframerate()


def median_pitch(path):
    """Median fundamental frequency of the voiced 40 ms frames, by autocorrelation at 8 kHz (60-500 Hz)."""
    signal, rate = samples(path)
    signal = signal[::2]
    rate //= 2
    size, found = int(0.04 * rate), []
    for start in range(0, len(signal) - size, size):
        frame = signal[start:start + size]
        energy = sum(v * v for v in frame)
        if energy < 0.01 * size * 0.01:
            continue
        best, best_lag = 0.0, 0
        for lag in range(rate // 500, rate // 60):
            c = sum(frame[i] * frame[i + lag] for i in range(size - lag))
            if c > best:
                best, best_lag = c, lag
        if best_lag and best > 0.3 * energy:
            found.append(rate / best_lag)
    return statistics.median(found) if found else float("nan")


def duration(path):
    with wave.open(str(path)) as w:
        return w.getnframes() / w.getframerate()


def survey(voice, folder):
    label, engine, settings = voice
    total_words = errors = 0
    seconds = 0.0
    pitch_lines = []
    for n, (name, line) in enumerate(SCRIPT["lines"].items()):
        text = line if isinstance(line, str) else line["words"]
        out = folder / f"{abs(hash(label))}_{n}.wav"
        synthesise(engine, settings, text, out)
        said, heard = words_of(text), words_of(recognise(out))
        total_words += len(said)
        errors += edit_distance(said, heard)
        seconds += duration(out)
        if name in ("HappyHalloween", "VeryGood", "ILoveFacePaint"):
            pitch_lines.append(median_pitch(out))
    return label, 1 - errors / total_words, 60 * total_words / seconds, statistics.median(pitch_lines)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        with ThreadPoolExecutor() as pool:
            rows = list(pool.map(lambda v: survey(v, Path(tmp)), VOICES))
    lines = ["| voice | word accuracy | words per minute | median pitch (Hz) |", "|---|---|---|---|"]
    for label, accuracy, wpm, pitch in sorted(rows, key=lambda r: -r[1]):
        lines.append(f"| {label} | {accuracy:.1%} | {wpm:.0f} | {pitch:.0f} |")
    text = INTRO + "\n" + "\n".join(lines) + "\n"
    (ROOT / "tools/voice_survey.md").write_text(text)
    print(text, end="")


if __name__ == "__main__":
    main()
