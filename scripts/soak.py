#!/usr/bin/env python3
"""Soaks the game: random input over every level and every ride, headless, under the sanitizers.

    scripts/soak.py [--minutes M] [--jobs J] [--binary build-asan/ridgeline] [--out DIR] [--seed S]

Runs keep starting until the time is up, each on a level and ride taken in turn (every level the
game has, with all six rides; one run in ten starts at the splash screen instead), a frame step between 1/120 and 1/25 s, a random stretch of play
(10 s to 2 min of game time) and a random timeline of taps, swipes, keys and pauses. One data folder
carries over from run to run, so the saves pile up as a player's would; every tenth run starts with
an empty one. Each run's resident memory is sampled every 0.1 s (with the address sanitizer's
quarantine of freed memory kept small, so the samples measure the game). A run fails when it does not end
with status 0, when a sanitizer speaks, or when it prints no final state. Failed runs keep their
timeline, command and output in OUT/failures (default build-asan/soak), with a summary in
OUT/soak.json. The exit status is 1 when any run failed.
"""

import argparse
import glob
import json
import os
import random
import re
import shutil
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

RIDES = ["snowboard", "sled", "ski", "snowskate", "dazezedi", "bmx"]
KEYS = ["space", "left_shift", "x", "up", "down", "left", "right", "w", "a", "s", "d", "p", "escape",
        "return", "pad_a", "pad_x", "pad_b", "pad_start", "pad_up", "pad_down", "pad_left", "pad_right"]
SANITIZER = re.compile(r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehavior")


def levels(root):
    found = []
    for path in glob.glob(os.path.join(root, "assets", "Levels", "Location*", "Level*.txt")):
        m = re.search(r"Location(\d+)/Level(\d+)\.txt$", path)
        if m:
            found.append("%s-%s" % (m.group(1), m.group(2)))
    return sorted(found, key=lambda s: tuple(int(x) for x in s.split("-")))


def timeline(rng, seconds, width, height):
    """Random play: taps on either half, swipes, key presses, now and then a pause."""
    lines = ["# random soak input"]
    t = rng.uniform(0.2, 2.0)
    while t < seconds:
        kind = rng.random()
        if kind < 0.45:  # a tap, mostly where the push and jump halves are
            x = rng.uniform(0, width)
            y = rng.uniform(0, height)
            hold = rng.uniform(0.02, 0.4)
            lines += ["%.3f down 0 %.1f %.1f" % (t, x, y), "%.3f up 0 %.1f %.1f" % (t + hold, x, y)]
            t += hold
        elif kind < 0.7:  # a swipe (a trick in the manual scheme)
            x, y = rng.uniform(width / 2, width), rng.uniform(0, height)
            lines.append("%.3f down 1 %.1f %.1f" % (t, x, y))
            for _ in range(rng.randint(1, 4)):
                t += rng.uniform(0.01, 0.06)
                x = min(max(x + rng.uniform(-200, 200), 0), width)
                y = min(max(y + rng.uniform(-200, 200), 0), height)
                lines.append("%.3f move 1 %.1f %.1f" % (t, x, y))
            t += rng.uniform(0.01, 0.05)
            lines.append("%.3f up 1 %.1f %.1f" % (t, x, y))
        elif kind < 0.97:  # a key
            key = rng.choice(KEYS)
            hold = rng.uniform(0.02, 0.5)
            lines += ["%.3f key %s down" % (t, key), "%.3f key %s up" % (t + hold, key)]
            t += hold
        else:  # the application is paused and comes back
            back = rng.uniform(0.1, 2)
            lines += ["%.3f pause" % t, "%.3f resume" % (t + back)]
            t += back
        t += rng.expovariate(2.5)
    return "\n".join(lines) + "\n"


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--minutes", type=float, default=10)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--binary", default=os.path.join(root, "build-asan", "ridgeline"))
    p.add_argument("--out", default=os.path.join(root, "build-asan", "soak"))
    p.add_argument("--seed", type=int, default=int(time.time()))
    args = p.parse_args()
    rng = random.Random(args.seed)
    all_levels = levels(root)
    if not all_levels:
        print("no levels under %s/assets/Levels" % root, file=sys.stderr)
        return 2
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(os.path.join(args.out, "failures"))
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy",
               # A small quarantine of freed memory: the default one (256 MB) fills up over a long run and
               # would hide the game's own memory behind the sanitizer's.
               ASAN_OPTIONS="abort_on_error=1:quarantine_size_mb=16",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")

    deadline = time.monotonic() + args.minutes * 60
    lock = threading.Lock()
    counter = [0]
    runs = []

    def one(job):
        data = os.path.join(args.out, "data-%d" % job)
        while time.monotonic() < deadline:
            with lock:
                n = counter[0]
                counter[0] += 1
                r = random.Random(rng.random())
            level = all_levels[n % len(all_levels)]
            ride = RIDES[(n // len(all_levels)) % len(RIDES)]
            dt = r.uniform(1 / 120, 1 / 25)
            seconds = r.uniform(10, 120)
            frames = int(seconds / dt)
            width, height = r.choice([(1280, 720), (960, 640), (1024, 768), (2048, 1536), (2560, 1080)])
            if n % 10 == 0:
                shutil.rmtree(data, ignore_errors=True)
            run_dir = os.path.join(args.out, "run-%d" % n)
            os.makedirs(run_dir)
            inputs = os.path.join(run_dir, "input.txt")
            with open(inputs, "w") as f:
                f.write(timeline(r, seconds, width, height))
            # Now and then from the splash screen, along the menus' roads into play.
            chosen = ["--level", level, "--ride", ride] if r.random() < 0.9 else []
            if not chosen:
                level, ride = "splash", "stored"
            command = [args.binary, "--headless", "--state"] + chosen + ["--frames", str(frames), "--dt", "%.6f" % dt, "--screen", "%dx%d" % (width, height),
                       "--data-dir", data, "--input", inputs] + (["--no-ads"] if r.random() < 0.5 else [])
            out_path, err_path = os.path.join(run_dir, "stdout"), os.path.join(run_dir, "stderr")
            started = time.monotonic()
            with open(out_path, "w") as out, open(err_path, "w") as err:
                game = subprocess.Popen(command, env=env, stdout=out, stderr=err)
                samples = []
                while game.poll() is None:
                    samples.append(rss_kb(game.pid))
                    time.sleep(0.1)
            seconds_taken = time.monotonic() - started
            with open(err_path, errors="replace") as f:
                err_text = f.read()
            with open(out_path, errors="replace") as f:
                state = f.read().strip().splitlines()
            problems = []
            if game.returncode != 0:
                problems.append("exit status %d" % game.returncode)
            if SANITIZER.search(err_text):
                problems.append("a sanitizer reported")
            if not state or not state[-1].startswith("{"):
                problems.append("no final state")
            samples = [s for s in samples if s > 0]
            record = {"run": n, "level": level, "ride": ride, "frames": frames, "dt": round(dt, 5),
                      "screen": "%dx%d" % (width, height), "seconds": round(seconds_taken, 2),
                      "peak_rss_mb": round(max(samples) / 1024, 1) if samples else None,
                      "last_rss_mb": round(samples[-1] / 1024, 1) if samples else None,
                      # From a quarter of the run to its end: what the run kept gaining.
                      "rss_growth_mb": round((samples[-1] - samples[len(samples) // 4]) / 1024, 1)
                      if len(samples) >= 8 else None,
                      "samples": len(samples), "problems": problems,
                      "state": json.loads(state[-1]) if state and state[-1].startswith("{") else None}
            if problems:
                with open(os.path.join(run_dir, "command"), "w") as f:
                    f.write(" ".join(command) + "\n")
                shutil.move(run_dir, os.path.join(args.out, "failures", "run-%d" % n))
            else:
                shutil.rmtree(run_dir)
            with lock:
                runs.append(record)
                if problems:
                    print("run %d (%s, %s) failed: %s" % (n, level, ride, ", ".join(problems)), file=sys.stderr)

    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        list(pool.map(one, range(args.jobs)))

    failed = [r for r in runs if r["problems"]]
    peaks = sorted(r["peak_rss_mb"] for r in runs if r["peak_rss_mb"])
    long_runs = [r for r in runs if r["frames"] >= 3000 and r["peak_rss_mb"]]
    growth = sorted(r["rss_growth_mb"] for r in long_runs if r["rss_growth_mb"] is not None)
    summary = {
        "seed": args.seed, "minutes": args.minutes, "runs": len(runs), "failed runs": len(failed),
        "frames": sum(r["frames"] for r in runs), "levels": all_levels, "rides": RIDES,
        "runs per ride": {ride: sum(1 for r in runs if r["ride"] == ride) for ride in RIDES},
        "runs per level": {lv: sum(1 for r in runs if r["level"] == lv) for lv in all_levels},
        "finishes": sum(1 for r in runs if r["state"] and r["state"].get("state") == 4),
        "game overs": sum(1 for r in runs if r["state"] and r["state"].get("menu") == 8),
        "peak rss mb": {"min": peaks[0] if peaks else None, "median": peaks[len(peaks) // 2] if peaks else None,
                        "max": peaks[-1] if peaks else None},
        "long runs (3000+ frames)": len(long_runs),
        "rss growth mb over the last 3/4 of long runs": {
            "median": growth[len(growth) // 2] if growth else None, "max": growth[-1] if growth else None},
    }
    with open(os.path.join(args.out, "soak.json"), "w") as f:
        json.dump({"summary": summary, "runs": sorted(runs, key=lambda r: r["run"])}, f, indent=1)
    print(json.dumps(summary, indent=1))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
