#!/usr/bin/env python3
"""Batting figures of `playtest match` output, for each side, against the bands of real
twenty-over cricket, and the wides and no-balls that each side bowled an innings.

    scripts/match_stats.py RUN.jsonl [RUN.jsonl ...]     (or the lines on standard input)

Each file is one run of `playtest match`; its matches are told apart by file and match number.
The exit status is 1 when a figure lies outside its band."""

import json
import sys

# name, real figure, low, high, unit
BANDS = [
    ("runs an over", 7.98, 7.0, 9.5, ""),
    ("legal balls without a run off the bat", 39, 30, 48, "%"),
    ("fours", 11.6, 9, 16, "%"),
    ("sixes", 4.4, 3, 8, "%"),
    ("balls a wicket", 19.6, 15, 27, ""),
    ("of the wickets: caught", 62, 45, 75, "%"),
    ("bowled", 19, 10, 32, "%"),
    ("run out", 10, 0, 18, "%"),
    ("leg before", 6, 1, 12, "%"),
]

# The computer's extras an innings, against a professional side's (about 4 wides and well under one
# no-ball): name, real figure, most allowed. The bot's own follow from its skill and have no limit.
EXTRAS = [
    ("wides an innings", 4, 5),
    ("no-balls an innings", 0.5, 1),
]


class Side:
    def __init__(self):
        self.runs = self.legal = self.dots = self.fours = self.sixes = 0
        self.wides = self.noballs = 0
        self.wickets = {"caught": 0, "bowled": 0, "runout": 0, "lbw": 0}
        self.innings = set()

    def add(self, key, ball):
        self.innings.add(key)
        self.runs += ball["runs"]
        if ball["wicket"] != "none":
            self.wickets[ball["wicket"]] = self.wickets.get(ball["wicket"], 0) + 1
        self.wides += ball["extra"] == "wide"
        self.noballs += ball["extra"] == "noball"
        if ball["extra"] != "none":
            return
        self.legal += 1
        # A legal ball's runs are the bat's unless it went for byes, which the line does not tell apart.
        self.dots += ball["runs"] == 0
        self.fours += ball["boundary"] == 4
        self.sixes += ball["boundary"] == 6

    def figures(self):
        out = sum(self.wickets.values())
        pct = lambda n, d: 100.0 * n / d if d else float("nan")
        return [
            6.0 * self.runs / self.legal if self.legal else float("nan"),
            pct(self.dots, self.legal),
            pct(self.fours, self.legal),
            pct(self.sixes, self.legal),
            self.legal / out if out else float("inf"),
            pct(self.wickets["caught"], out),
            pct(self.wickets["bowled"], out),
            pct(self.wickets["runout"], out),
            pct(self.wickets["lbw"], out),
        ]

    def extras(self):
        n = len(self.innings)
        return [self.wides / n, self.noballs / n] if n else [float("nan")] * 2


def read(paths):
    sides = {"user": Side(), "computer": Side()}
    results = {}
    sources = [(p, open(p)) for p in paths] if paths else [("-", sys.stdin)]
    for name, f in sources:
        for line in f:
            line = line.strip()
            if not line.startswith("{"):
                continue
            try:
                j = json.loads(line)
            except json.JSONDecodeError:
                continue
            if j.get("type") == "ball":
                sides[j["batting"]].add((name, j["match"], j["innings"]), j)
            elif j.get("type") == "match":
                results[j["result"]] = results.get(j["result"], 0) + 1
    return sides, results


def main():
    sides, results = read(sys.argv[1:])
    outside = 0
    print(f"{'':40}{'real':>7}{'band':>10}{'user':>9}{'computer':>11}")
    figures = {k: s.figures() for k, s in sides.items()}
    for i, (name, real, low, high, unit) in enumerate(BANDS):
        band = f"{low:g}-{high:g}" if low else f"<={high:g}"
        row = f"{name:40}{real:>6g}{unit:1}{band:>10}"
        for side in ("user", "computer"):
            v = figures[side][i]
            ok = low <= v <= high
            outside += not ok
            row += f"{v:>8.1f}{' ' if ok else '!'}" + ("  " if side == "user" else "")
        print(row)
    # The extras of the user's innings are the computer's, and the other way round.
    print(f"{'bowled an innings':40}{'':7}{'most':>10}{'user':>9}{'computer':>11}")
    bowled = {"user": sides["computer"].extras(), "computer": sides["user"].extras()}
    for i, (name, real, most) in enumerate(EXTRAS):
        row = f"{name:40}{real:>6g}{'':1}{most:>10g}"
        for side in ("user", "computer"):
            v = bowled[side][i]
            ok = side == "user" or v <= most
            outside += not ok
            row += f"{v:>8.2f}{' ' if ok else '!'}" + ("  " if side == "user" else "")
        print(row)
    for side in ("user", "computer"):
        s = sides[side]
        print(f"{side}: {len(s.innings)} innings, {s.legal} legal balls, {s.runs} runs, wickets {s.wickets}")
    total = sum(results.values())
    if total:
        print("results: " + ", ".join(f"{k} {v}" for k, v in sorted(results.items())) +
              f" (the user wins {100.0 * results.get('win', 0) / total:.0f} %)")
    return 1 if outside else 0


if __name__ == "__main__":
    sys.exit(main())
