#!/usr/bin/env python3
"""Pictures of the action replays of an exhibition, driven by touch through `playtest drive`.

The bot plays; whenever a replay comes up it is left to play for a while, scrubbed back
and forward on its slider and to the moment that the bat met the ball, resumed with its
play button and left to hand the match back. A picture is taken at each step, and a line
says what the replay was of and where the match went on.

    scripts/replay_pictures.py [--seed N] [--size WxH] [--replays K] DIR
"""

import argparse
import json
import os
import subprocess
import sys

PLAYTEST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "debug", "bin", "playtest")
# Sub-states between a ball's end and its replay, in which the bot is held back so that it
# does not skip the replay the moment it starts.
AFTER_BALL = {"INGAME_SetBallResult", "GameDecision_ValidateResult", "GameDecision_OUTVFX", "INGAME_OUT"}
HOLD_SECONDS = 10
# Frames a second of the game's clock (playtest's default).
FPS = 60
# The replay panel's slider is this wide on the 1920-unit canvas.
SLIDER_UNITS = 1032


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--seed", default="4")
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--replays", type=int, default=3)
    parser.add_argument("--minutes", type=float, default=15, help="game time to give up after")
    parser.add_argument("--playtest", default=PLAYTEST)
    args = parser.parse_args()
    os.makedirs(args.dir, exist_ok=True)
    width = int(args.size.split("x")[0])
    game = subprocess.Popen([args.playtest, "drive", "--offline", "--seed", args.seed, "--size", args.size],
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                            stderr=open(os.path.join(args.dir, "log.txt"), "w"))

    def command(line):
        game.stdin.write(line + "\n")
        game.stdin.flush()
        return json.loads(game.stdout.readline())

    def wait(seconds):
        command(f"wait {seconds}")
        return seconds

    def picture(replay, step, tag):
        command("shot " + os.path.join(args.dir, f"replay{replay}_{step:02}_{tag}.png"))

    played, held, replays = 0.0, 0.0, 0
    while played < args.minutes * 60 and replays < args.replays:
        sub = command("look").get("subState") or ""
        if sub == "GameDecision_Replay":
            replays += 1
            step = 0
            for _ in range(5):
                picture(replays, step, "play")
                step += 1
                played += wait(0.5)
            seen = command("look")
            replay = seen.get("replay", {})
            panel = {t["name"]: t for t in seen["targets"]}
            bar, play = panel.get("Progress"), panel.get("Play")
            contact, length = replay.get("contactAt", -1), replay.get("length", 0)
            if bar:
                span = SLIDER_UNITS * width / 1920
                shares = [0.2, 0.7]
                # Just before the bat met the ball, from where play runs on to the contact.
                if contact >= 0 and length > 0:
                    shares.append(max(0.0, contact - 0.4) / length)
                for share in shares:
                    command(f"tap {bar['x'] - span / 2 + share * span} {bar['y']}")
                    wait(0.5)
                    picture(replays, step, f"scrub{int(share * 100)}")
                    step += 1
            if play:
                command(f"tap {play['x']} {play['y']}")
                if contact >= 0:
                    # Frame by frame to the one that shows the contact.
                    frame = 1 / FPS
                    for _ in range(int(2 * FPS)):
                        shown = command("look").get("replay", {})
                        if shown.get("status") != "PLAYING" or shown.get("position", 0) - frame >= contact - 1e-4:
                            break
                        wait(frame)
                    picture(replays, step, "contact")
                    step += 1
                wait(0.5)
                picture(replays, step, "resumed")
                step += 1
            waited = 0.0
            while (command("look").get("subState") or "") == "GameDecision_Replay" and waited < 20:
                waited += wait(0.5)
            picture(replays, step, "after")
            print(json.dumps({"replay": replays, "of": replay.get("event"),
                              "handedBackTo": command("look").get("subState"), "secondsAfterResume": waited}),
                  flush=True)
            played += waited
            continue
        if sub in AFTER_BALL and held < HOLD_SECONDS:
            held += wait(0.25)
            played += 0.25
            continue
        held = 0.0
        # Each spell of the bot starts afresh: in the menus it needs a few seconds to go
        # through a set-up, in a match half a second so that no replay goes by unseen.
        spell = 0.5 if command("look").get("screen") == "INGAME_HUD" else 5
        answer = command(f"bot average {spell}")
        played += spell
        if not answer.get("ok"):
            print(json.dumps({"bot": answer}), flush=True)
            break
    game.stdin.close()
    game.wait()
    return 0 if replays >= args.replays else 1


if __name__ == "__main__":
    sys.exit(main())
