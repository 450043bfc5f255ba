"""The pause on the real executable.

Ctrl+P stands game time still: 20 s in the pause window leave "Time" and "TimeLft" as they
were, the store file is not rewritten meanwhile, and "Play on" (the default button, pressed
with Return) runs the game on from there. Ended by the desktop while paused, the game is
stored as it stood.
"""
import os
import signal
import time

import pimdriver
from pimdriver import K, S


def store_file(g):
    """The store file's time and inode: each rewrite replaces the file."""
    return os.stat(g.store_path).st_mtime_ns, os.stat(g.store_path).st_ino


def pause_stands_time_still():
    with pimdriver.Game(store={S.Statistics: {K.Happiness: "80", K.FOOD: "3", K.Time: "100"}}) as g:
        main = g.start_and_enter()
        time.sleep(6)  # an hour has passed: the clock runs
        g.key(main, "ctrl+p")
        paused = g.wait_window(" Paused")
        time.sleep(1.5)  # what changed before the pause reaches the disk
        before = g.read_store()[S.Statistics]
        file_before = store_file(g)
        assert before[K.TimeLft] != "24", f"no hour passed before the pause: {before}"
        time.sleep(20)
        during = g.read_store()[S.Statistics]
        for key in (K.Time, K.TimeLft):
            assert during[key] == before[key], f"{key} moved while paused: {before[key]} -> {during[key]}"
        assert store_file(g) == file_before, "the store file was rewritten while paused"
        g.key(paused, "Return")  # "Play on" is the default button
        g.wait_gone(" Paused")
        time.sleep(1.5)
        after = g.read_store()[S.Statistics]
        assert int(after[K.Time]) - int(before[K.Time]) <= 2, f"Time jumped: {before[K.Time]} -> {after[K.Time]}"
        assert int(before[K.TimeLft]) - int(after[K.TimeLft]) <= 1, \
            f"TimeLft jumped: {before[K.TimeLft]} -> {after[K.TimeLft]}"
        # The game runs on.
        g.wait_store(lambda s: int(s[S.Statistics][K.Time]) >= int(after[K.Time]) + 2, timeout=5)
        assert g.processes[0].poll() is None, "the game ended"

        # Ended by the desktop while paused: the game is stored as it stood.
        g.key(main, "ctrl+p")
        g.wait_window(" Paused")
        time.sleep(1.5)
        stood = g.read_store()[S.Statistics]
        g.processes[0].send_signal(signal.SIGTERM)
        g.processes[0].wait(10)
        ended = g.read_store()[S.Statistics]
        for key in (K.Time, K.TimeLft, K.Funds, K.Happiness):
            assert ended.get(key) == stood.get(key), f"{key}: {stood.get(key)} while paused, {ended.get(key)} stored"


def test():
    pause_stands_time_still()


if __name__ == "__main__":
    pimdriver.main(test)
