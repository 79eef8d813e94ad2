#!/usr/bin/env python3
"""Plays seeded computer-against-computer frames through the headless binary and summarises them.

  scripts/bench/ai_levels.py BINARY --levels hard,easy [--frames 100] [--reds 6] [--timeout 300] [--jobs 1]

Player 1 plays at the first level, player 2 at the second. Reported: each level's share of frames
won, mean frame score and highest break; how many different courses the frames took (two seeds may
play the same frame); the longest frame in shots; frames that did not end within the timeout; game
seconds per wall second and wall seconds per frame (median), and the same per CPU second, which a
busy machine does not skew.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import statistics
import subprocess
import tempfile
import threading


def play(binary, levels, reds, seed, timeout):
    """The run's event lines and the CPU seconds it took, or None when it did not end in time."""
    with tempfile.TemporaryDirectory() as data:
        command = [binary, "--headless", "--demo", "--json", "--level", levels, "--reds", str(reds),
                   "--seed", str(seed), "--data-dir", data]
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as run:
            timer = threading.Timer(timeout, run.kill)
            timer.start()
            output = run.stdout.read()
            _, status, usage = os.wait4(run.pid, 0)
            run.returncode = os.waitstatus_to_exitcode(status)
            timer.cancel()
    if run.returncode != 0:
        return None
    events = [json.loads(line) for line in output.splitlines() if line.startswith("{")]
    return events, usage.ru_utime + usage.ru_stime


def summarise(events):
    end = next((e for e in events if e["event"] == "frame-end"), None)
    exit_event = events[-1]
    shots = sum(1 for e in events if e["event"] == "shot")
    best = [0, 0]
    for e in events:
        if e["event"] == "settled":
            striker = e["player"] - 1
            best[striker] = max(best[striker], e["break"])
    return end, exit_event, shots, best


def course(events):
    """What a frame's play was, without its timing: two seeds that played the same frame agree."""
    played = [e for e in events if e["event"] in ("shot", "settled")]
    return hashlib.sha256(json.dumps(played, sort_keys=True).encode()).hexdigest()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--levels", default="hard,easy")
    parser.add_argument("--frames", type=int, default=100)
    parser.add_argument("--reds", type=int, default=6)
    parser.add_argument("--timeout", type=float, default=300.0)
    parser.add_argument("--first-seed", type=int, default=1)
    # Runs at the same time; the wall figures are per run, so keep this within the free cores.
    parser.add_argument("--jobs", type=int, default=1)
    args = parser.parse_args()
    seeds = range(args.first_seed, args.first_seed + args.frames)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = list(pool.map(lambda seed: play(args.binary, args.levels, args.reds, seed, args.timeout), seeds))

    wins, scores, breaks = [0, 0], [[], []], [0, 0]
    longest, unfinished, speeds, walls, cpu_speeds, cpus = 0, 0, [], [], [], []
    courses = set()
    for run in runs:
        if not run:
            unfinished += 1
            continue
        events, cpu = run
        end, exit_event, shots, best = summarise(events)
        longest = max(longest, shots)
        if end is None:
            unfinished += 1
            continue
        courses.add(course(events))
        wins[end["winner"] - 1] += 1
        for player in (0, 1):
            scores[player].append(end["scores"][player])
            breaks[player] = max(breaks[player], best[player])
        speeds.append(exit_event["gameSeconds"] / exit_event["wallSeconds"])
        walls.append(exit_event["wallSeconds"])
        cpu_speeds.append(exit_event["gameSeconds"] / cpu)
        cpus.append(cpu)

    finished = sum(wins)
    names = args.levels.split(",") * 2
    print(f"{args.frames} frames of {args.reds} reds, {args.levels}: {finished} ended, {unfinished} did not; "
          f"{len(courses)} different courses")
    for player in (0, 1):
        share = 100.0 * wins[player] / finished if finished else 0.0
        mean = statistics.mean(scores[player]) if scores[player] else 0.0
        print(f"  player {player + 1} ({names[player]}): won {wins[player]} ({share:.1f} %), "
              f"mean score {mean:.1f}, highest break {breaks[player]}")
    print(f"  longest frame: {longest} shots")
    if speeds:
        print(f"  median {statistics.median(speeds):.0f} game seconds per wall second, "
              f"{statistics.median(walls):.2f} wall seconds per frame")
        print(f"  median {statistics.median(cpu_speeds):.0f} game seconds per CPU second, "
              f"{statistics.median(cpus):.2f} CPU seconds per frame")

if __name__ == "__main__":
    main()
