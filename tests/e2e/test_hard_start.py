"""A Hard game with no stored game begins unhappy and is over about 50 s after the splash.

Where the desktop's accessibility bus can be had (python3-pyatspi, dbus-run-session), the test
runs itself again under a session bus of its own and reads the game-over window as a screen
reader does: the designed notice, the line that says unhappiness ended the game, and the
diary's button."""
import os
import shutil
import time

import a11y
import pimdriver
from pimdriver import K, S

INSIDE = "PIMBLETON_A11Y_SESSION"
NOTICE = ("You have neglected Pimble and because of this he has gone to find a new owner. If you really want him "
          "to come back to you, click 'RESTART' and he will give you another chance. If you wish to return to "
          "Windows, click 'EXIT'")
WHY = "Pimble was unhappy for too long: nothing cheered him up."


def test():
    inside = os.environ.get(INSIDE) == "1"
    bus = a11y.start_accessibility_bus() if inside else None
    try:
        with pimdriver.Game(store={S.Startup: {K.Mode: "Hard"}}) as g:
            if inside:
                g.env.update(a11y.GAME_ENV)
            g.start_and_enter()
            entered = time.time()
            g.wait_window(" Game Over", timeout=70)
            waited = time.time() - entered
            assert 45 <= waited <= 60, f"game over after {waited:.1f}s"
            store = g.wait_store(lambda s: S.Statistics not in s, timeout=3)
            assert store[S.Startup][K.Mode] == "Hard", store
            assert g.find_window(" Pimbleton") is None
            if inside:
                over = a11y.window(" Game Over")
                names = [name for _, name in a11y.heard(over, [])]
                assert NOTICE in names, f"the designed notice is not heard; heard: {names}"
                assert WHY in names, f"no line naming unhappiness; heard: {names}"
                a11y.control("push button", "Pimble's Diary", " Game Over")
                assert g.read_store() == store, "the store changed under the game-over window"
    finally:
        if bus:
            bus.terminate()
            bus.wait(5)


if __name__ == "__main__":
    if os.environ.get(INSIDE) != "1" and shutil.which("dbus-run-session") and a11y.python_with("pyatspi"):
        a11y.run_inside_own_session(__file__, INSIDE)
    pimdriver.main(test)
