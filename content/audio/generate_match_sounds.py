#!/usr/bin/env python3
"""Writes the match's own sound effects as 16-bit mono WAVs into OUTPUT_DIR/match/:

    generate_match_sounds.py OUTPUT_DIR

Built from the same partials, envelopes and filtered noise as the interface sounds
(generate_sounds.py beside this file): the bat's three contacts, stumps, the keeper's
gloves, a fielder's pick-up, the coin, calls, whistles, claps and the crowd's hum.
"""
import random
import sys
from pathlib import Path

from generate_sounds import RATE, cheer, crowd, envelope, mix, noise, note, tone, write


def knock(freq, seconds, seed, brightness, gain=1.0):
    """A hollow wooden knock: a short noise burst over a quickly dying tone."""
    return mix((0, noise(0.03, seed, brightness, 0.0005, 0.008), 1.0 * gain),
               (0, tone(freq, seconds, (1.0, 0.45, 0.2), 0.0005, seconds / 4), 0.8 * gain))


def call(vowel_freq, seconds, seed, glide=0.0):
    """A shouted syllable: a voiced tone with formant-like partials and breath."""
    return mix((0, tone(vowel_freq, seconds, (1.0, 0.7, 0.5, 0.35, 0.2), 0.02, seconds / 2, glide), 1.0),
               (0, noise(seconds, seed, 2200, 0.02, seconds / 2), 0.25))


def claps(seconds, seed, rate_per_second=14):
    """Many hands: short bright bursts at random moments under a soft envelope."""
    rng = random.Random(seed)
    parts = []
    t = 0.0
    while t < seconds:
        parts.append((t, noise(0.025, rng.randrange(1 << 20), 5000 + rng.uniform(-1500, 1500), 0.0005, 0.006),
                      rng.uniform(0.4, 1.0)))
        t += rng.expovariate(rate_per_second)
    body = mix(*parts)
    env = envelope(len(body), int(0.1 * RATE), seconds * 0.5 * RATE)
    return [v * e for v, e in zip(body, env)]


def whistle(freq, seconds):
    return mix((0, tone(freq, seconds, (1.0, 0.1), 0.01, seconds), 1.0),
               (0, tone(freq * 1.02, seconds, (1.0,), 0.01, seconds), 0.4))


def main():
    folder = Path(sys.argv[1]) / "match"
    folder.mkdir(parents=True, exist_ok=True)
    # The bat: a clean middle rings; an early or late one is duller; an edge is a thin click.
    write(folder, "perfect_shot", mix((0, knock(520, 0.22, 1, 6000), 1.0), (0.0, tone(1040, 0.12, (1.0,), 0.0005, 0.04),
                                                                            0.3)), 0.9)
    write(folder, "early_late_shot", knock(330, 0.14, 2, 2500, 0.9), 0.75)
    write(folder, "edge_shot", mix((0, noise(0.02, 3, 7000, 0.0002, 0.004), 1.0),
                                   (0, tone(1500, 0.06, (1.0, 0.3), 0.0002, 0.015), 0.5)), 0.6)
    write(folder, "bowled", mix((0, knock(900, 0.3, 4, 5000), 1.0),
                                *[(0.03 + 0.05 * i, tone(2100 + 250 * i, 0.2, (1.0,), 0.0005, 0.05), 0.35)
                                  for i in range(3)]), 0.85)
    write(folder, "catch", mix((0, noise(0.05, 5, 1200, 0.0005, 0.02), 1.0),
                               (0, tone(180, 0.1, (1.0, 0.4), 0.0005, 0.03), 0.6)), 0.7)
    write(folder, "collect", mix((0, noise(0.04, 6, 1500, 0.0005, 0.015), 1.0),
                                 (0, tone(220, 0.08, (1.0,), 0.0005, 0.02), 0.4)), 0.6)
    write(folder, "throw", noise(0.35, 7, 900, 0.12, 0.08), 0.45)
    write(folder, "miss", mix((0, noise(0.06, 8, 1000, 0.0005, 0.02), 1.0),
                              (0, tone(150, 0.12, (1.0, 0.3), 0.0005, 0.04), 0.7)), 0.65)
    write(folder, "safe", mix((0, claps(1.2, 9, 8), 0.6), (0, noise(1.2, 10, 700, 0.2, 0.5), 0.5)), 0.5)
    write(folder, "toss_coin", mix(*[(0.05 * i, tone(4200 - 120 * i, 0.05, (1.0, 0.5), 0.0002, 0.012), 0.6 - 0.04 * i)
                                     for i in range(12)],
                                   (0.75, tone(3100, 0.35, (1.0, 0.6, 0.3), 0.0002, 0.08), 0.9)), 0.6)
    write(folder, "lbw_appeal", mix((0, call(290, 0.9, 11, -0.15), 1.0), (0.05, call(350, 0.85, 12, -0.12), 0.8),
                                    (0.1, call(240, 0.8, 13, -0.1), 0.7)), 0.8)
    write(folder, "run_call", call(330, 0.35, 14, 0.05), 0.6)
    write(folder, "cancel_run", mix((0, call(300, 0.25, 15, -0.1), 1.0), (0.3, call(260, 0.35, 16, -0.15), 1.0)), 0.6)
    write(folder, "run_out", mix((0, knock(900, 0.3, 17, 5000), 1.0), (0.15, cheer(1.8, 18), 0.7)), 0.8)
    write(folder, "wide", mix((0, noise(1.0, 19, 600, 0.2, 0.4), 0.6), (0.1, call(210, 0.6, 20, -0.2), 0.5)), 0.45)
    write(folder, "no_ball", mix((0, whistle(note("A5"), 0.25), 1.0), (0.3, whistle(note("A5"), 0.25), 1.0)), 0.5)
    write(folder, "free_hit", mix(*[(0.12 * i, tone(note(p), 0.4, (1.0, 0.5, 0.25), 0.005, 0.2), 1.0)
                                    for i, p in enumerate(["C5", "E5", "G5", "C6"])]), 0.6)
    write(folder, "innings_break", mix(*[(0.3 * i, tone(note(p), 1.2, (1.0, 0.6, 0.3), 0.03, 0.6), 1.0)
                                         for i, p in enumerate(["G4", "D5", "B4", "G5"])],
                                       (0, crowd(3.0, 21), 0.4)), 0.6)
    write(folder, "drinks_break", mix((0, crowd(4.0, 22), 0.5),
                                      *[(0.4 * i, tone(note(p), 0.9, (1.0, 0.4), 0.02, 0.5), 0.8)
                                        for i, p in enumerate(["E4", "G4", "C5"])]), 0.5)
    write(folder, "clap", claps(2.2, 23), 0.7)
    write(folder, "crowd_hum", crowd(6.0, 24), 0.3)
    return 0


if __name__ == "__main__":
    sys.exit(main())
