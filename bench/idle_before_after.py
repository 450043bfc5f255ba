#!/usr/bin/env python3
"""Idle CPU and store rewrites of the running main window: two builds side by side.

Both games run at the same time, each under its own Xvfb with a fresh store, after the
splash; for each round the CPU seconds (utime + stime from /proc) and the atomic replaces
of the settings file (a new inode each) are counted over the same stretch of time. The
rounds' figures are added up (and the median round is shown), so both builds see the same
machine load; the store's one-second coalescing makes a round's rewrites either about one or
about a half a second, by the phase of its timers, so only many rounds tell.

Usage: python3 bench/idle_before_after.py BEFORE-BUILD AFTER-BUILD [rounds] [seconds]
(BEFORE-BUILD: a build of the code before the change, e.g. of main.)
"""
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import pimdriver  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def inode(path):
    try:
        return os.stat(path).st_ino
    except FileNotFoundError:
        return None


def round_of(builds, seconds):
    """CPU seconds and store rewrites of each build over the same `seconds`."""
    games = []
    try:
        for build in builds:
            g = pimdriver.Game()
            g.executable = os.path.abspath(os.path.join(build, "pimbleton"))
            games.append(g)
            g.start_and_enter()
        time.sleep(3)
        pids = [g.processes[-1].pid for g in games]
        start = [cpu_seconds(p) for p in pids]
        last = [inode(g.store_path) for g in games]
        rewrites = [0 for _ in games]
        end = time.time() + seconds
        while time.time() < end:
            for i, g in enumerate(games):
                now = inode(g.store_path)
                if now is not None and now != last[i]:
                    rewrites[i] += 1
                    last[i] = now
            time.sleep(0.01)
        cpu = [cpu_seconds(p) - s for p, s in zip(pids, start)]
        for g in games:
            assert g.processes[-1].poll() is None, "a game ended while it was measured"
        return cpu, rewrites
    finally:
        for g in games:
            g.close()


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        sys.exit(2)
    builds = [sys.argv[1], sys.argv[2]]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 60
    cpu = [0.0, 0.0]
    rewrites = [0, 0]
    per_round = [[], []]  # CPU share of a core, round by round
    for r in range(rounds):
        # The order of starting alternates between rounds.
        order = [0, 1] if r % 2 == 0 else [1, 0]
        c, w = round_of([builds[i] for i in order], seconds)
        for k, i in enumerate(order):
            cpu[i] += c[k]
            rewrites[i] += w[k]
            per_round[i].append(c[k] / seconds)
        by_build = sorted(zip(order, c, w))
        print(f"round {r + 1}: CPU s before {by_build[0][1]:.2f}, after {by_build[1][1]:.2f}; "
              f"rewrites before {by_build[0][2]}, after {by_build[1][2]}", flush=True)
    total = rounds * seconds
    rows = [("idle CPU (share of a core)", cpu[0] / total, cpu[1] / total, "{:.4f}"),
            ("idle CPU, median round", statistics.median(per_round[0]), statistics.median(per_round[1]), "{:.4f}"),
            ("store rewrites per second", rewrites[0] / total, rewrites[1] / total, "{:.2f}")]
    print(f"{rounds} rounds of {seconds:.0f} s, both builds running at the same time")
    print(f"{'measure':<28}  {'before':>8}  {'after':>8}  after/before")
    for name, before, after, fmt in rows:
        ratio = f"{after / before:.2f}" if before else "-"
        print(f"{name:<28}  {fmt.format(before):>8}  {fmt.format(after):>8}  {ratio}")


if __name__ == "__main__":
    main()
