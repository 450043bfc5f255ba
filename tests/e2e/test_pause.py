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


def store_file(g):
    """The store file's time and inode: each rewrite replaces the file."""
    return os.stat(g.store_path).st_mtime_ns, os.stat(g.store_path).st_ino


def pause_stands_time_still():
    with pimdriver.Game(store={"Statistics": {"Happiness": "80", "FOOD": "3", "Time": "100"}}) as g:
        main = g.start_and_enter()
        time.sleep(6)  # an hour has passed: the clock runs
        g.key(main, "ctrl+p")
        paused = g.wait_window(" Paused")
        time.sleep(1.5)  # what changed before the pause reaches the disk
        before = g.read_store()["Statistics"]
        file_before = store_file(g)
        assert before["TimeLft"] != "24", f"no hour passed before the pause: {before}"
        time.sleep(20)
        during = g.read_store()["Statistics"]
        for key in ("Time", "TimeLft"):
            assert during[key] == before[key], f"{key} moved while paused: {before[key]} -> {during[key]}"
        assert store_file(g) == file_before, "the store file was rewritten while paused"
        g.key(paused, "Return")  # "Play on" is the default button
        g.wait_gone(" Paused")
        time.sleep(1.5)
        after = g.read_store()["Statistics"]
        assert int(after["Time"]) - int(before["Time"]) <= 2, f"Time jumped: {before['Time']} -> {after['Time']}"
        assert int(before["TimeLft"]) - int(after["TimeLft"]) <= 1, \
            f"TimeLft jumped: {before['TimeLft']} -> {after['TimeLft']}"
        # The game runs on.
        g.wait_store(lambda s: int(s["Statistics"]["Time"]) >= int(after["Time"]) + 2, timeout=5)
        assert g.processes[0].poll() is None, "the game ended"

        # Ended by the desktop while paused: the game is stored as it stood.
        g.key(main, "ctrl+p")
        g.wait_window(" Paused")
        time.sleep(1.5)
        stood = g.read_store()["Statistics"]
        g.processes[0].send_signal(signal.SIGTERM)
        g.processes[0].wait(10)
        ended = g.read_store()["Statistics"]
        for key in ("Time", "TimeLft", "Funds", "Happiness"):
            assert ended.get(key) == stood.get(key), f"{key}: {stood.get(key)} while paused, {ended.get(key)} stored"


def test():
    pause_stands_time_still()


if __name__ == "__main__":
    pimdriver.main(test)
