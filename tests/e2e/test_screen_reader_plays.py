"""A screen-reader user plays on X11 by presses on the accessibility bus alone: the splash's
start, a night's sleep, the map, a place of the town, a purchase in a shop. The main window
opens where the store says it stood, and where the player leaves it is stored at the exit.

The test runs under a session bus of its own with the accessibility bus on it (a11y.py);
where the bus cannot start it skips, saying why.
"""
import os
import shutil
import time

import a11y
import pimdriver
from pimdriver import K, S

INSIDE = "PIMBLETON_A11Y_SESSION"
DAYS = 4
STORE = {S.Startup: {K.Left: "15000", K.Top: "7500"},
         S.Statistics: {K.TimeLft: "0", K.Days: str(DAYS), K.Funds: "100", K.FOOD: "3", K.Happiness: "60",
                        K.Cleanliness: "100"}}


def play():
    bus = a11y.start_accessibility_bus()
    try:
        with pimdriver.Game(store=STORE) as g:
            g.env.update(a11y.GAME_ENV)
            game = g.start()
            a11y.start_from_splash()
            main = g.wait_window(a11y.MAIN)
            # 15000 and 7500 twips: 1000 and 500 pixels.
            assert g.geometry(main)[:2] == (1000, 500), f"the main window stands at {g.geometry(main)[:2]}"
            a11y.sleep_and_shop(g, DAYS)
            # The player moves the window and leaves by the menu.
            g.xdotool("windowmove", main, 300, 200)
            deadline = time.time() + 5
            while g.geometry(main)[:2] != (300, 200) and time.time() < deadline:
                time.sleep(0.1)
            g.key(main, "alt+f")
            g.key(main, "x")
            a11y.answer_message("Thankyou for using Pimbleton!")
            game.wait(15)
            startup = g.read_store()[S.Startup]
            assert (startup[K.Left], startup[K.Top]) == ("4500", "3000"), startup
    finally:
        bus.terminate()
        bus.wait(5)


if __name__ == "__main__":
    if os.environ.get(INSIDE) != "1" and (not shutil.which("Xvfb") or not shutil.which("xdotool")):
        a11y.skip("Xvfb and xdotool are needed")
    a11y.run_inside_own_session(__file__, INSIDE)
    pimdriver.main(play)
