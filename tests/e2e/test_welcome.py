"""A new player's very first start: after the splash, the welcome stands beside the main window
with three first steps, the game runs on, and a screen reader can press its button. The next
start brings no welcome; the settings store holds nothing of it.

The test runs itself again under a session bus of its own with the desktop's accessibility
bus (python3-pyatspi, dbus-run-session); where that cannot be had it skips, saying why."""
import os
import shutil
import time

import a11y
import pimdriver
from pimdriver import K, S

INSIDE = "PIMBLETON_A11Y_SESSION"
WELCOME = " Welcome to Pimbleton"


def keys(store):
    return sorted((section, key) for section, values in store.items() for key in values)


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def stored_keys_when_welcomed():
    with pimdriver.Game() as g:
        g.start_and_enter()
        g.wait_store(lambda s: s.get(S.Statistics, {}).get(K.Funds) == "0", timeout=5)
        time.sleep(2)
        assert g.find_window(WELCOME) is None, "a player who has met the welcome meets it again"
        return keys(g.read_store())


def test():
    welcomed_keys = stored_keys_when_welcomed()
    bus = a11y.start_accessibility_bus()
    try:
        with pimdriver.Game(welcomed=False) as g:
            g.env.update(a11y.GAME_ENV)
            main = g.start_and_enter()
            welcome = g.wait_window(WELCOME, timeout=10)
            assert not overlap(g.geometry(welcome), g.geometry(main)), \
                f"the welcome {g.geometry(welcome)} lies over the main window {g.geometry(main)}"
            names = [name for _, name in a11y.heard(a11y.window(WELCOME), [])]
            for words in ("EZI CLEANING SERVICE", "LOCAL STORE", "LOCAL BANK lends you $1000"):
                assert any(words in n for n in names), f"no step with {words!r}; heard: {names}"
            # The game runs on while it is open.
            g.wait_store(lambda s: int(s.get(S.Statistics, {}).get(K.Time, "0")) >= 2, timeout=10)
            a11y.press_named("push button", "Let's go!", WELCOME)
            g.wait_gone(WELCOME)
            assert g.find_window(" Pimbleton") == main
            assert os.path.exists(g.welcome_mark), "the welcome was not marked seen in the data folder"
            time.sleep(1.5)
            assert keys(g.read_store()) == welcomed_keys, (keys(g.read_store()), welcomed_keys)

            # The next start, even of a new game: no welcome.
            first = g.processes[0]
            first.terminate()
            first.wait(10)
            with open(g.store_path, "w"):
                pass
            g.start_and_enter()
            time.sleep(3)
            assert g.find_window(WELCOME) is None, "the welcome came again"
    finally:
        bus.terminate()
        bus.wait(5)


if __name__ == "__main__":
    if os.environ.get(INSIDE) != "1" and (not shutil.which("Xvfb") or not shutil.which("xdotool")):
        a11y.skip("Xvfb and xdotool are needed")
    a11y.run_inside_own_session(__file__, INSIDE)
    pimdriver.main(test)
