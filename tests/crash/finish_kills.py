#!/usr/bin/env python3
"""Kills a real finishing run of the game and checks what the store kept.

A headless run plays a small level to its finish (five tokens, a trick, the level-complete menu).
It is killed with SIGKILL at each of its writes to the disk in turn (strace stops it at its N-th
pwrite64, before the write happens) and at random moments. After each kill the saved game must be
a sound SQLite database, every tamper hash must match the value beside it (no row torn from its
hash), and the finish must be wholly there or wholly absent: completion, unlock, best score,
achievements, banked tokens and the next level all together, or none of them.

    finish_kills.py --binary ridgeline --fixtures tests/fixtures --salt S --device-id D
                    [--every-write | --writes N] [--random N] [--jobs J] [--keep DIR] [--report FILE]

The exit status is 1 when any kill left a damaged store, a torn hash or half a finish.
"""

import argparse
import hashlib
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

FRAMES = 480  # 8 s: the finish at about 7 s, then the level-complete menu
LEVEL = "levels/finish_tokens.txt"
INPUT = "input/finish_next.txt"
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy",
           ASAN_OPTIONS="detect_leaks=0")


def game_command(args, data):
    return [args.binary, "--headless", "--no-ads", "--frames", str(FRAMES), "--data-dir", data,
            "--level-file", os.path.join(args.fixtures, LEVEL), "--input", os.path.join(args.fixtures, INPUT)]


def seed_store(args, folder):
    """A data folder of a player who has launched once and seen the push tip."""
    data = os.path.join(folder, "data")
    subprocess.run([args.binary, "--headless", "--no-ads", "--frames", "1", "--data-dir", data],
                   env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    db = sqlite3.connect(os.path.join(data, "preferences.db"))
    db.execute("INSERT OR REPLACE INTO prefs (key, type, value) VALUES ('PUSH_TRICK_TIP', 'int', 1)")
    db.commit()
    db.close()
    return data


def hash_of(args, text):
    return hashlib.md5((text + args.salt + args.device_id).encode()).hexdigest()


def score_text(value):
    # The run score's hashed text: seven significant digits, exponent form from 10 000 000 up.
    text = "{:.7G}".format(float(value))
    if "E" in text:
        mantissa, exponent = text.split("E")
        if "." in mantissa:
            mantissa = mantissa.rstrip("0").rstrip(".")
        text = mantissa + "E" + exponent[0] + exponent[1:].rjust(2, "0")
    return text


def inspect(args, data):
    """What a kill left: 'damaged', 'torn' or the finish as 'whole', 'absent' or 'partial'."""
    path = os.path.join(data, "preferences.db")
    if not os.path.exists(path):
        return {"outcome": "absent", "why": "no store yet"}
    try:
        db = sqlite3.connect(path)
        check = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = {k: v for k, _, v in db.execute("SELECT key, type, value FROM prefs")}
        db.close()
    except sqlite3.Error as e:
        return {"outcome": "damaged", "why": str(e)}
    if check != "ok":
        return {"outcome": "damaged", "why": check}

    torn = []
    for n in range(1, 5):
        for row in ("SCORES_%d" % n, "ACHIEVEMENTS_%d" % n):
            if row in rows and rows.get(row + "_HASH") != hash_of(args, rows[row]):
                torn.append(row)
    if "LSCSCH" in rows and rows["LSCSCH"] != hash_of(args, score_text(rows.get("LEVEL_SELECT_CURRENT_SCORE", 0))):
        torn.append("LEVEL_SELECT_CURRENT_SCORE")
    if "LSNLVH" in rows and rows["LSNLVH"] != hash_of(args, str(rows.get("LEVEL_SELECT_NUMBER_OF_LIVES", 0))):
        torn.append("LEVEL_SELECT_NUMBER_OF_LIVES")
    if torn:
        return {"outcome": "torn", "why": torn}

    # What the finish writes, each read as "there" or "not there".
    first = lambda row: rows.get(row, "").split("_")[0]
    facts = {
        "completed": rows.get("LEVELS_COMPLETED_1", 0) >= 1,
        "next level unlocked": rows.get("LEVELS_UNLOCKED_1", 0) >= 2,
        "best score": first("SCORES_1") == "100",
        "achievements": first("ACHIEVEMENTS_1") == "5",
        "tokens banked": rows.get("LEVEL_SELECT_TOKENS_TOTAL", 0) == 5,
        "on to the next level": rows.get("LEVEL_SELECT_CURRENT_LEVEL", 0) == 2,
    }
    if all(facts.values()):
        return {"outcome": "whole"}
    if not any(facts.values()):
        return {"outcome": "absent"}
    return {"outcome": "partial", "why": sorted(k for k, v in facts.items() if v)}


def run_killed_at_write(args, seed, n):
    folder = tempfile.mkdtemp(prefix="ridgeline-kill-")
    try:
        data = os.path.join(folder, "data")
        shutil.copytree(seed, data)
        done = subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null",
                               "-e", "trace=pwrite64", "-e", "inject=pwrite64:signal=SIGKILL:when=%d" % n]
                              + game_command(args, data), env=ENV, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
        result = inspect(args, data)
        result.update(kill="write %d" % n, killed=done.returncode != 0)
        keep(args, result, data)
        return result
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_killed_at(args, seed, delay):
    folder = tempfile.mkdtemp(prefix="ridgeline-kill-")
    try:
        data = os.path.join(folder, "data")
        shutil.copytree(seed, data)
        game = subprocess.Popen(game_command(args, data), env=ENV, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(delay)
        killed = game.poll() is None
        if killed:
            game.send_signal(signal.SIGKILL)
        game.wait()
        result = inspect(args, data)
        result.update(kill="%.3f s" % delay, killed=killed)
        keep(args, result, data)
        return result
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def keep(args, result, data):
    if args.keep and result["outcome"] not in ("whole", "absent"):
        shutil.copytree(data, os.path.join(args.keep, result["kill"].replace(" ", "-")), dirs_exist_ok=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--binary", required=True)
    p.add_argument("--fixtures", required=True)
    p.add_argument("--salt", required=True)
    p.add_argument("--device-id", required=True)
    p.add_argument("--writes", type=int, default=0, help="kill at the first N writes only (0: every write)")
    p.add_argument("--random", type=int, default=20, help="kills at random moments")
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--seed", type=int, default=None)
    p.add_argument("--keep", help="folder for the stores of failed kills")
    p.add_argument("--report", help="JSON file for the figures")
    args = p.parse_args()
    rng = random.Random(args.seed)

    work = tempfile.mkdtemp(prefix="ridgeline-crash-")
    try:
        seed = seed_store(args, work)
        # The unkilled run: how many writes it makes, how long it takes, and that it finishes.
        reference = os.path.join(work, "reference")
        shutil.copytree(seed, reference)
        trace = os.path.join(work, "trace")
        start = time.monotonic()
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=pwrite64", "-o", trace]
                       + game_command(args, reference), env=ENV, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        with open(trace) as f:
            writes = sum(1 for line in f if "pwrite64(" in line)
        start = time.monotonic()
        subprocess.run(game_command(args, os.path.join(work, "timed")), env=ENV, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True)
        duration = time.monotonic() - start
        ref = inspect(args, reference)
        if ref["outcome"] != "whole":
            print("the unkilled run does not finish the level whole: %s" % ref, file=sys.stderr)
            return 1

        points = list(range(1, (min(args.writes, writes) if args.writes else writes) + 1))
        delays = [rng.uniform(0, duration * 1.1) for _ in range(args.random)]
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda n: run_killed_at_write(args, seed, n), points))
            results += list(pool.map(lambda d: run_killed_at(args, seed, d), delays))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    counts = {}
    for r in results:
        counts[r["outcome"]] = counts.get(r["outcome"], 0) + 1
    kills = sum(1 for r in results if r["killed"])
    bad = [r for r in results if r["outcome"] not in ("whole", "absent")]
    figures = {"writes in a run": writes, "run seconds": round(duration, 3), "kills at a write": len(points),
               "kills at a random moment": sum(1 for r in results[len(points):] if r["killed"]),
               "runs killed": kills, "outcomes": counts,
               "partial finishes": counts.get("partial", 0), "torn hashes": counts.get("torn", 0),
               "damaged stores": counts.get("damaged", 0)}
    print(json.dumps(figures, indent=1))
    for r in bad:
        print("after the kill at %s: %s %s" % (r["kill"], r["outcome"], r.get("why", "")), file=sys.stderr)
    if args.report:
        with open(args.report, "w") as f:
            json.dump({"figures": figures, "runs": results}, f, indent=1)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
