#!/usr/bin/env python3
"""Writes the game's interface sounds and music as 16-bit mono WAVs into a folder.

Every sound is synthesised here from sine partials, envelopes and filtered noise, so
the sounds are ours and the repository holds only this recipe:

    generate_sounds.py OUTPUT_DIR
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, release):
    """Linear attack and exponential release, in samples."""
    out = []
    for i in range(n):
        a = min(1.0, i / attack) if attack > 0 else 1.0
        r = math.exp(-max(0, i - attack) / release) if release > 0 else 1.0
        out.append(a * r)
    return out


def tone(freq, seconds, partials=(1.0,), attack=0.005, release=0.2, glide=0.0):
    """A note of a few harmonics; glide bends the pitch by that ratio over the note."""
    n = int(seconds * RATE)
    env = envelope(n, int(attack * RATE), release * RATE)
    out, phase = [], 0.0
    for i in range(n):
        f = freq * (1 + glide * i / n)
        phase += 2 * math.pi * f / RATE
        s = sum(amp * math.sin(phase * (k + 1)) for k, amp in enumerate(partials))
        out.append(s * env[i])
    return out


def noise(seconds, seed, cutoff, attack=0.01, release=0.2):
    """Low-passed noise with an envelope (cutoff in Hz, one pole)."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, int(attack * RATE), release * RATE)
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for i in range(n):
        y += k * (rng.uniform(-1, 1) - y)
        out.append(y * env[i])
    return out


def mix(*parts):
    """Sums (offset seconds, samples, gain) parts into one buffer."""
    length = max(int(off * RATE) + len(s) for off, s, _ in parts)
    out = [0.0] * length
    for off, samples, gain in parts:
        start = int(off * RATE)
        for i, v in enumerate(samples):
            out[start + i] += v * gain
    return out


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0,
             "A#": 1, "B": 2}
    return 440.0 * 2 ** ((names[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


def write(folder, name, samples, peak=0.8):
    top = max(1e-6, max(abs(v) for v in samples))
    with wave.open(str(folder / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(v / top * peak * 32767)) for v in samples))


def menu_theme(chords, bass, seed, bars=8, bpm=112):
    """A looping menu piece: a soft chord pad, a walking bass, a bell melody and light brushes."""
    beat = 60 / bpm
    rng = random.Random(seed)
    parts = []
    for bar in range(bars):
        chord = chords[bar % len(chords)]
        t0 = bar * 4 * beat
        for pitch in chord:
            parts.append((t0, tone(note(pitch), 4 * beat, (0.6, 0.25, 0.1), attack=0.25, release=1.6), 0.16))
        for b in range(4):
            root = bass[bar % len(bass)]
            parts.append((t0 + b * beat, tone(note(root) / (1 if b % 2 == 0 else 0.75), beat * 0.9,
                                                (1.0, 0.35), attack=0.01, release=0.25), 0.35))
            parts.append((t0 + b * beat + beat / 2, noise(0.12, seed + bar * 8 + b, 5000, 0.002, 0.03), 0.10))
            if b in (1, 3):
                parts.append((t0 + b * beat, noise(0.2, seed + 99 + bar * 8 + b, 2500, 0.002, 0.06), 0.22))
        for step in range(8):
            if rng.random() < 0.55:
                pitch = rng.choice(chord)
                parts.append((t0 + step * beat / 2,
                              tone(note(pitch[:-1] + str(int(pitch[-1]) + 1)), beat * 1.5, (1.0, 0.0, 0.2),
                                   attack=0.003, release=0.35), 0.16))
    out = mix(*parts)
    return out[: int(bars * 4 * beat * RATE)]


def crowd(seconds, seed):
    """A murmuring crowd: several bands of noise that swell and fall."""
    rng = random.Random(seed)
    base = noise(seconds, seed, 900, 0.5, 1e9)
    n = len(base)
    swell = [0.6 + 0.4 * math.sin(2 * math.pi * i / RATE / 3.7 + rng.random()) for i in range(n)]
    hiss = noise(seconds, seed + 1, 3000, 0.5, 1e9)
    return [base[i] * swell[i] + 0.3 * hiss[i] for i in range(n)]


def cheer(seconds, seed):
    body = crowd(seconds, seed)
    env = envelope(len(body), int(0.15 * RATE), 0.6 * RATE)
    return [v * e for v, e in zip(body, env)]


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write(folder, "button", mix((0, tone(1400, 0.06, (1.0, 0.3), 0.001, 0.018), 1.0),
                                (0, noise(0.02, 1, 6000, 0.001, 0.005), 0.4)), 0.6)
    write(folder, "popup", tone(660, 0.22, (1.0, 0.4, 0.1), 0.004, 0.07, glide=0.5), 0.6)
    write(folder, "screen_swipe", noise(0.32, 2, 1800, 0.12, 0.06), 0.55)
    write(folder, "tab_switch", mix((0, tone(990, 0.05, (1.0,), 0.001, 0.015), 1.0),
                                    (0.04, tone(1320, 0.06, (1.0,), 0.001, 0.02), 0.8)), 0.5)
    write(folder, "charming_sfx", mix(*[(i * 0.07, tone(note(p), 0.6, (1.0, 0.0, 0.3), 0.002, 0.25), 1.0)
                                       for i, p in enumerate(["C6", "E6", "G6", "C7"])]), 0.6)
    write(folder, "winning", mix(*[(i * 0.16, tone(note(p), 0.5 if i < 3 else 1.2, (1.0, 0.5, 0.3, 0.2), 0.01, 0.4),
                                    1.0) for i, p in enumerate(["G4", "C5", "E5", "G5"])]), 0.7)
    write(folder, "match_finished", mix(*[(i * 0.22, tone(note(p), 0.9, (1.0, 0.5, 0.25), 0.01, 0.5), 1.0)
                                          for i, p in enumerate(["E5", "C5", "G4"])]), 0.7)
    write(folder, "bat_hit", mix((0, noise(0.08, 3, 4000, 0.0005, 0.015), 1.0),
                                 (0, tone(480, 0.12, (1.0, 0.5), 0.0005, 0.03), 0.8)), 0.85)
    write(folder, "stumped", mix((0, noise(0.1, 4, 3000, 0.0005, 0.02), 1.0),
                                 *[(0.02 * i, tone(1800 + 300 * i, 0.25, (1.0,), 0.0005, 0.06), 0.4)
                                   for i in range(3)]), 0.8)
    write(folder, "cheer_up", cheer(2.5, 5), 0.7)
    write(folder, "cheer_up_6_runs", cheer(3.5, 6), 0.8)
    write(folder, "cheer_down", [v * e for v, e in zip(noise(1.6, 7, 500, 0.1, 0.6), envelope(int(1.6 * RATE), 1, 1e9))],
          0.5)
    write(folder, "crowd_cheering_long", crowd(12, 8), 0.35)
    write(folder, "trophy_sound", mix(*[(i * 0.25, tone(note(p), 1.0 if i < 4 else 2.5, (1.0, 0.6, 0.4, 0.2), 0.02,
                                                       0.8), 1.0)
                                        for i, p in enumerate(["C4", "E4", "G4", "C5", "G4"])],
                                      (1.0, tone(note("C5"), 2.5, (1.0, 0.6, 0.4), 0.05, 1.2), 0.6),
                                      (1.0, tone(note("E5"), 2.5, (1.0, 0.6, 0.4), 0.05, 1.2), 0.5)), 0.75)
    write(folder, "menu_theme_a", menu_theme([["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"],
                                              ["G3", "B3", "D4"]], ["C2", "A1", "F1", "G1"], 11), 0.6)
    write(folder, "menu_theme_b", menu_theme([["D4", "F#4", "A4"], ["B3", "D4", "F#4"], ["G3", "B3", "D4"],
                                              ["A3", "C#4", "E4"]], ["D2", "B1", "G1", "A1"], 23), 0.6)
    return 0


if __name__ == "__main__":
    sys.exit(main())
