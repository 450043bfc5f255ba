"""The main window as a screen reader hears it, through the desktop's real accessibility bus
(AT-SPI): the five actions, each figure of the status panel as one phrase with its current
value, the pet with his mood, and none of the decorations or loose words around the figures.

The test runs itself again under a session bus of its own (dbus-run-session), starts the
accessibility bus there and reads the game with pyatspi (Debian's python3-pyatspi, which
lives beside Debian's own python3). Where the bus cannot start it skips, saying why.
"""
import os
import shutil
import time

import a11y
import pimdriver
from pimdriver import K, S

INSIDE = "PIMBLETON_A11Y_SESSION"
STORE = {S.Statistics: {K.Funds: "240", K.FOOD: "3", K.Happiness: "55", K.Days: "4"}}


def read_game():
    bus = a11y.start_accessibility_bus()
    try:
        with pimdriver.Game(store=STORE) as g:
            g.env.update(a11y.GAME_ENV)
            g.start_and_enter()
            window = a11y.window(" Pimbleton")
            time.sleep(1.0)
            hours = g.read_store()[S.Statistics].get(K.TimeLft, "24")
            nodes = a11y.heard(window, [])
            names = [name for _, name in nodes]
            print(f"{len(nodes)} accessible objects in the main window")

            buttons = {name for role, name in nodes if role == "push button"}
            for action in ("Sleep", "Eat", "Talk", "Map", "Play"):
                assert action in buttons, f"no action {action!r}; buttons heard: {sorted(buttons)}"
            for phrase in ("Days: 4", "Food: 3 servings", "Funds: $240", "Status: Good", "Happiness: 55%",
                           "Job: UNEMPLOYED", "Note: No current messages."):
                assert phrase in names, f"no phrase {phrase!r}; heard: {names}"
            # The hours move every 4.5 s: the phrase follows the stored value.
            clock = [n for n in names if n.startswith("Time left: ")]
            assert clock and clock[0].endswith(" hours"), f"no hours phrase; heard: {names}"
            shown = int(clock[0].split()[2])
            assert abs(shown - int(hours)) <= 1, f"{clock[0]!r} while the store says {hours} hours"
            assert "Pimble is content" in names, f"the pet is not heard with his mood; heard: {names}"
            for loose in ("Time Left:", "hours", "Food:", "servings.", "Funds: $", "%", "The sun", "A cloud",
                          "A flower", "A mushroom", "A herb", "Pimble's house"):
                assert loose not in names, f"{loose!r} is heard on its own"
            assert g.processes[0].poll() is None, "the game ended"
    finally:
        bus.terminate()
        bus.wait(5)


if __name__ == "__main__":
    if os.environ.get(INSIDE) != "1" and (not shutil.which("Xvfb") or not shutil.which("xdotool")):
        a11y.skip("Xvfb and xdotool are needed")
    a11y.run_inside_own_session(__file__, INSIDE)
    pimdriver.main(read_game)
