#!/usr/bin/env python3
"""Prints the figures of every mission that has a solution, and with --check
fails unless the tree keeps the limits it has reached.

    tools/mission_figures.py --build BUILD [--missions DIR] [--variants N]
                             [--jobs N] [--check]
    (or --replay TOOL --worlds DIR --figures FILE instead of --build)

Per mission:
  path      the cells the hero's centre passes through while the solution plays
  frames    the frames of the solution up to its win
  creatures what walks, swims, flies or lies in wait (from the compiler's figures)
  secrets   treasures and eggs marked as hidden off the main path
  fall      the frames of the longest fall that ends in a death (void or lava)
  margin    the share of variants that still win when every line of the
            solution is made one frame shorter, kept or made one frame longer,
            chosen at random (a line is never made shorter than one frame, and
            a button's release stays one step long)

Everything is played by torvel_replay; the same tree always prints the same table.
"""

import argparse
import concurrent.futures
import os
import random
import re
import statistics
import subprocess
import sys

# The limits the tree keeps. Raise them as missions are reworked; never lower one
# to let a change through.
LONGEST_DEADLY_FALL = 30
LOWEST_MARGIN = 0.40  # every mission: share of variants that win
WORLD_MARGIN = {1: 0.90}  # world: share of variants that win, for its least forgiving mission
MISSION_MARGIN = {11: 0.90}  # mission: share of variants that win
TRAINING_FRAMES = {11: 1200}  # mission: frames of perfect play
MIN_PATH = {}  # world: cells

HEADER_OPTIONS = ("doors", "lives", "last-world", "expect")


def parse_args():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", help="build folder holding the replay tool, the compiled worlds and their figures")
    p.add_argument("--replay", help="the torvel_replay tool")
    p.add_argument("--worlds", help="the folder of the compiled world files")
    p.add_argument("--figures", help="the figures the mission compiler wrote")
    p.add_argument("--missions", default=os.path.join(here, "..", "content", "missions"))
    p.add_argument("--variants", type=int, default=50)
    p.add_argument("--jobs", type=int, default=int(os.environ.get("TORVEL_JOBS", "4")))
    p.add_argument("--check", action="store_true", help="fail when a limit is not kept")
    args = p.parse_args()
    if args.build:
        args.replay = args.replay or find_file(args.build, "tools/replay/torvel_replay")
        args.worlds = args.worlds or find_file(args.build, "game/worlds")
        args.figures = args.figures or find_file(args.build, "mission-figures.tsv")
    if not (args.replay and args.worlds and args.figures):
        p.error("give --build, or --replay, --worlds and --figures")
    return args


def find_file(build, *names):
    for name in names:
        path = os.path.join(build, name)
        if os.path.exists(path):
            return path
    sys.exit("mission_figures: none of %s in %s" % (", ".join(names), build))


def read_compiler_figures(path):
    figures = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, creatures, secrets, fall, name = line.rstrip("\n").split("\t", 4)
            figures[int(number)] = {"creatures": int(creatures), "secrets": int(secrets), "fall": int(fall), "name": name}
    return figures


def read_script(path):
    """The script's lines, and the replay options its comment header asks for."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    options = []
    for line in lines:
        m = re.match(r"^# (%s): (.*)$" % "|".join(HEADER_OPTIONS), line)
        if m and m.group(1) != "expect":
            options += ["--" + m.group(1), m.group(2).strip()]
    return lines, options


def vary(lines, rng):
    """The script with every run of frames one frame shorter, the same or longer."""
    out = []
    for line in lines:
        m = re.match(r"^(\s*)(\d+)(\s.*)?$", line)
        if not m:
            out.append(line)
            continue
        shift = rng.choice((-1, 0, 1))
        if re.search(r"\b(action|press=)", m.group(3) or ""):
            # A button is let go once, on one step: its moment moves with the lines
            # before it, its length cannot.
            shift = 0
        count = max(1, int(m.group(2)) + shift)
        out.append("%s%d%s" % (m.group(1), count, m.group(3) or ""))
    return "\n".join(out)


def replay(tool, world, script_text, options, every=False):
    args = [tool, "--seed", "0", "--expect", "win"] + options
    if every:
        args += ["--every", "1"]
    args += [world, "/dev/stdin"]
    return subprocess.run(args, input=script_text, capture_output=True, text=True)


def measure(job):
    number, tool, world, script, variants = job
    lines, options = read_script(script)
    run = replay(tool, world, "\n".join(lines), options, every=True)
    cells = set()
    frames = 0
    for line in run.stdout.splitlines():
        m = re.match(r"^step=(\d+) pos=(-?\d+),(-?\d+) ", line)
        if m:
            frames = int(m.group(1))
            x, y = int(m.group(2)), int(m.group(3))
            cells.add(((x + 30) // 64, (y + 32) // 64))
    won = run.returncode == 0
    wins = 0
    for v in range(variants):
        rng = random.Random(number * 1000 + v)
        if replay(tool, world, vary(lines, rng), options).returncode == 0:
            wins += 1
    return number, {"path": len(cells), "frames": frames, "won": won, "margin": wins / variants if variants else 1.0}


def main():
    args = parse_args()
    tool = args.replay
    figures = read_compiler_figures(args.figures)
    worlds = args.worlds
    jobs = []
    for name in sorted(os.listdir(args.missions)):
        m = re.match(r"^world(\d{3})\.solution$", name)
        if m:
            number = int(m.group(1))
            jobs.append((number, tool, os.path.join(worlds, "world%03d.txt" % number),
                         os.path.join(args.missions, name), args.variants))
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for number, result in pool.map(measure, jobs):
            results[number] = result

    print("%-7s %-5s %-28s %5s %6s %9s %7s %4s %6s" %
          ("mission", "world", "name", "path", "frames", "creatures", "secrets", "fall", "margin"))
    for number in sorted(results):
        r, f = results[number], figures.get(number, {"creatures": 0, "secrets": 0, "fall": 0, "name": "?"})
        print("%-7d %-5d %-28s %5d %6d %9d %7d %4d %5.0f%%%s" %
              (number, number // 10, f["name"][:28], r["path"], r["frames"], f["creatures"], f["secrets"],
               f["fall"], 100 * r["margin"], "" if r["won"] else "  (the solution does not win)"))
    missions = sorted(results)
    if missions:
        print("median creatures %.1f, missions with a secret %d of %d, median path %d cells" %
              (statistics.median(figures[n]["creatures"] for n in missions if n in figures),
               sum(1 for n in missions if figures.get(n, {}).get("secrets", 0) > 0), len(missions),
               statistics.median(results[n]["path"] for n in missions)))
        for world in sorted({n // 10 for n in missions}):
            margins = [results[n]["margin"] for n in missions if n // 10 == world]
            print("world %2d: lowest margin %3.0f%%, frames %s" %
                  (world, 100 * min(margins), " ".join(str(results[n]["frames"]) for n in missions if n // 10 == world)))

    if not args.check:
        return 0
    failures = []
    for number, f in sorted(figures.items()):
        if f["fall"] > LONGEST_DEADLY_FALL:
            failures.append("mission %d: a deadly fall of %d frames" % (number, f["fall"]))
    for number, r in sorted(results.items()):
        if not r["won"]:
            failures.append("mission %d: its solution does not win" % number)
        limit = MISSION_MARGIN.get(number, WORLD_MARGIN.get(number // 10, LOWEST_MARGIN))
        if limit is not None and r["margin"] < limit:
            failures.append("mission %d: timing margin %.0f%% below %.0f%%" % (number, 100 * r["margin"], 100 * limit))
        frames = TRAINING_FRAMES.get(number)
        if frames is not None and r["frames"] > frames:
            failures.append("mission %d: %d frames of perfect play, more than %d" % (number, r["frames"], frames))
        path = MIN_PATH.get(number // 10)
        if path is not None and r["path"] < path:
            failures.append("mission %d: a path of %d cells, fewer than %d" % (number, r["path"], path))
    for failure in failures:
        print("mission_figures: " + failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
