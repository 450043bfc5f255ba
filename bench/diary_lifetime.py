#!/usr/bin/env python3
"""Pimble's diary at a lifetime (100,000 games, 1,000,000 nights): two builds side by side.

One diary of the first layout is generated (bench_diary generate: one transaction, prepared
statements), each build brings a copy of it up to its own layout (bench_diary upgrade), and
then, round after round and build after build, each case is measured in a fresh process
(bench_diary measure): the game started on a fresh diary, on the lifetime diary, and on the
lifetime diary of the first layout (brought up to date at that start). Each measure gives
the start's wait, how long the diary took to be ready (off the game's thread), the diary
window opened and painted, nights slept with the window open and closed, and memory (RSS).

Usage: python3 bench/diary_lifetime.py BEFORE-BUILD AFTER-BUILD [rounds]
(BEFORE-BUILD: a build of bench_diary against the code before the change, e.g. of main with
this bench/bench_diary.cpp; "-" leaves it out.) PIMBLETON_BENCH_NIGHTS sets the nights per
measure (9; the builds before the change take seconds a night with the window open).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(build, *args):
    exe = os.path.join(build, "bench", "bench_diary")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_LOGGING_RULES="qt.qpa.*=false")
    out = subprocess.run([exe, *args], capture_output=True, text=True, env=env)
    if out.returncode != 0:
        sys.exit(f"{exe} {' '.join(args)} failed:\n{out.stdout}\n{out.stderr}")
    return {k: float(v) for k, v in (line.split("=", 1) for line in out.stdout.split() if "=" in line)}


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    builds = {name: path for name, path in (("before", sys.argv[1]), ("after", sys.argv[2])) if path != "-"}
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    with tempfile.TemporaryDirectory(prefix="diary-lifetime-") as tmp:
        first_layout = os.path.join(tmp, "lifetime-v1.sqlite")
        made = run(builds["after"], "generate", first_layout)
        print(f"generated {int(made['games'])} games, {int(made['nights'])} nights,"
              f" {made['bytes'] / 1e6:.1f} MB in {made['generate_ms'] / 1000:.1f} s")
        current = {}
        for name, build in builds.items():
            current[name] = os.path.join(tmp, f"lifetime-{name}.sqlite")
            up = run(build, "upgrade", first_layout, current[name])
            print(f"{name}: brought up to layout {int(up['version'])} in {up['upgrade_ms'] / 1000:.1f} s")
        cases = {"fresh": lambda name: [], "lifetime": lambda name: [current[name]],
                 "first layout": lambda name: [first_layout]}
        got = {(name, case): [] for name in builds for case in cases}
        for r in range(rounds):
            for case, file in cases.items():
                for name, build in builds.items():
                    started = time.time()
                    got[(name, case)].append(run(build, "measure", *file(name)))
                    print(f"round {r + 1}: {name}, {case}: {time.time() - started:.0f} s", file=sys.stderr)

    def value(name, case, key):
        return statistics.median(m[key] for m in got[(name, case)])

    rows = [
        ("start of the game, fresh diary (ms)", "fresh", "start_ms", 1),
        ("start of the game, lifetime diary (ms)", "lifetime", "start_ms", 1),
        ("  the same, first layout (ms)", "first layout", "start_ms", 1),
        ("diary ready, off the start (ms)", "lifetime", "ready_ms", 1),
        ("  the same, first layout (ms)", "first layout", "ready_ms", 1),
        ("window opened and painted, first (ms)", "lifetime", "open_first_ms", 1),
        ("window opened and painted, median (ms)", "lifetime", "open_median_ms", 1),
        ("  the same, first layout, first (ms)", "first layout", "open_first_ms", 1),
        ("  the same, fresh diary, median (ms)", "fresh", "open_median_ms", 1),
        ("a night, window open, median (ms)", "lifetime", "night_open_median_ms", 1),
        ("a night, window open, slowest (ms)", "lifetime", "night_open_max_ms", 1),
        ("  the same, fresh diary, median (ms)", "fresh", "night_open_median_ms", 1),
        ("a night, window closed, median (ms)", "lifetime", "night_closed_median_ms", 1),
        ("memory with the window open (MiB)", "lifetime", "rss_open_kb", 1024),
        ("  the same, fresh diary (MiB)", "fresh", "rss_open_kb", 1024),
        ("memory, highest (MiB)", "lifetime", "rss_peak_kb", 1024),
        ("  the same, fresh diary (MiB)", "fresh", "rss_peak_kb", 1024),
    ]
    names = list(builds)
    print(f"{'measure':44}" + "".join(f"{n:>10}" for n in names))
    for label, case, key, unit in rows:
        print(f"{label:44}" + "".join(f"{value(n, case, key) / unit:10.1f}" for n in names))
    for n in names:
        wait = value(n, "lifetime", "start_ms") - value(n, "fresh", "start_ms")
        more = (value(n, "lifetime", "rss_peak_kb") - value(n, "fresh", "rss_peak_kb")) / 1024
        print(f"{n}: the start waits {wait:.0f} ms more on the lifetime diary; memory {more:.0f} MiB above a fresh start")


if __name__ == "__main__":
    main()
