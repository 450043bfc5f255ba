#!/usr/bin/env python3
"""Runs every benchmark side by side on this machine and prints one table.

- launch: from exec to the first expose of the first window, which each program reports on
  its own (PIMBLETON_SHOWN_CLOCK), pimbleton against a minimal Qt Widgets program (median of
  interleaved runs);
- running CPU and memory: the main window of a game running for a while, against the
  minimal program repainting a label every 100 ms, measured at the same time;
- store rewrites per second while playing (each atomic replace gives the file a new inode);
- game years on the virtual scheduler (bench_year), to see the cost and its growth.

Usage: python3 bench/run.py [build-dir]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build"))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
os.environ["PIMBLETON_BUILD"] = BUILD
import pimdriver  # noqa: E402

# The game as the player runs it, with the first expose reported (tests/hooked/main.cpp): the
# installed game reads no such hook.
GAME = pimdriver.HOOKED
MINIMAL = os.path.join(BUILD, "bench", "bench_minimal_qt")
TICKS = os.sysconf("SC_CLK_TCK")
LAUNCHES = 41


def spread_ms(samples):
    """The middle half of the runs: first to third quartile, in milliseconds."""
    q = statistics.quantiles(samples, n=4)
    return f"{q[0] * 1000:.1f}-{q[2] * 1000:.1f}"


def first_window_seconds(g, command):
    """From just before the exec to the first expose of the program's first window, read from
    the program itself: with PIMBLETON_SHOWN_CLOCK set it writes "shown <ns>" to stderr, on
    the same monotonic clock as time.monotonic_ns()."""
    env = {**g.env, "PIMBLETON_SHOWN_CLOCK": "1"}
    start = time.monotonic_ns()
    p = subprocess.Popen([command], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    watchdog = threading.Timer(30, p.kill)  # a program that never shows ends, and so does its stderr
    watchdog.start()
    try:
        for line in p.stderr:
            if line.startswith("shown "):
                return (int(line.split()[1]) - start) / 1e9
        raise RuntimeError(f"{command} showed no window within 30 s")
    finally:
        watchdog.cancel()
        p.kill()
        p.wait()
        p.stderr.close()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def memory_kib(pid):
    """Proportional set size: shared libraries count by their share."""
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1])
    return 0


def main():
    rows = []
    with pimdriver.Game() as g:
        # Warm the caches once, then interleave.
        first_window_seconds(g, MINIMAL)
        first_window_seconds(g, GAME)
        base, game = [], []
        for _ in range(LAUNCHES):
            base.append(first_window_seconds(g, MINIMAL))
            game.append(first_window_seconds(g, GAME))
        b, m = statistics.median(base), statistics.median(game)
        rows.append(("launch to first window (ms)", f"{m * 1000:.1f}", f"{b * 1000:.1f}", f"{m / b:.2f}"))
        # How far the runs scatter, and the fastest of each, which a busy machine disturbs least.
        rows.append(("  launch, middle half of the runs (ms)", spread_ms(game), spread_ms(base), "-"))
        rows.append(("  launch, fastest run (ms)", f"{min(game) * 1000:.1f}", f"{min(base) * 1000:.1f}",
                     f"{min(game) / min(base):.2f}"))

    with pimdriver.Game() as g:
        g.start_and_enter()
        game_pid = g.processes[-1].pid
        minimal = subprocess.Popen([MINIMAL], env=g.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(3)
        seconds = 30
        c0, m0 = cpu_seconds(game_pid), cpu_seconds(minimal.pid)
        inode = os.stat(g.store_path).st_ino
        rewrites = 0
        end = time.time() + seconds
        while time.time() < end:
            try:
                now = os.stat(g.store_path).st_ino
            except FileNotFoundError:
                now = inode
            if now != inode:
                rewrites += 1
                inode = now
            time.sleep(0.01)
        c1, m1 = cpu_seconds(game_pid), cpu_seconds(minimal.pid)
        game_cpu, base_cpu = (c1 - c0) / seconds, (m1 - m0) / seconds
        rows.append(("running CPU (share of a core)", f"{game_cpu:.4f}", f"{base_cpu:.4f}",
                     f"{game_cpu / base_cpu:.2f}" if base_cpu else "-"))
        gm, bm = memory_kib(game_pid), memory_kib(minimal.pid)
        rows.append(("running memory, PSS (MiB)", f"{gm / 1024:.1f}", f"{bm / 1024:.1f}", f"{gm / bm:.2f}"))
        rows.append(("store rewrites per second", f"{rewrites / seconds:.2f}", "-", "-"))
        minimal.kill()
        minimal.wait()

    out = subprocess.run([os.path.join(BUILD, "bench", "bench_year")], capture_output=True, text=True).stdout
    years = {}
    for line in out.splitlines():
        f = dict(kv.split("=") for kv in line.split())
        years[int(f["years"])] = float(f["wall_ms"])
    for n, ms in sorted(years.items()):
        rows.append((f"{n} Easy game year(s), virtual time (ms)", f"{ms:.0f}", "-",
                     f"{ms / years[1]:.2f} x one year"))

    width = max(len(r[0]) for r in rows)
    print(f"{'measure':<{width}}  {'pimbleton':>10}  {'baseline':>10}  ratio")
    for r in rows:
        print(f"{r[0]:<{width}}  {r[1]:>10}  {r[2]:>10}  {r[3]}")


if __name__ == "__main__":
    main()
