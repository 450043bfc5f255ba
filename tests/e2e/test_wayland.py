"""Pimble on a Wayland desktop (headless sway), played by presses on the accessibility bus
alone, with a notification server of the test's own on the session bus:

- the splash's start, a night's sleep, the map, the LOCAL STORE and a purchase there;
- the player turns to another workspace; when the hunger grace period begins, one critical
  notice that mentions Pimble reaches the notification server within a second, with the
  game's icon and desktop entry and the time left; a meal withdraws it;
- the position the store holds (Left=15000, Top=7500) is neither used nor overwritten.

Game time runs ten times as fast (libfaketime, Debian's faketime package), so that hunger
comes 18 seconds after the start instead of three minutes; without libfaketime it runs at
its own pace. The test skips, saying why, only where the compositor or the buses cannot start.
"""
import json
import os
import subprocess
import sys
import time

import a11y
import pimdriver
import wayland
from pimdriver import K, S

INSIDE = "PIMBLETON_WAYLAND_SESSION"
APP_ID = os.environ.get("PIMBLETON_APP_ID")
DAYS = 4
STORE = {S.Startup: {K.Left: "15000", K.Top: "7500"},
         S.Statistics: {K.TimeLft: "0", K.Days: str(DAYS), K.Funds: "100", K.FOOD: "3", K.Happiness: "60",
                        K.Cleanliness: "100"}}
# Fullness starts at 25 servings' worth at every start; the 26th tick of the food timer (every
# 7 s of game time in Easy mode) begins the hunger grace period.
HUNGER_BEGINS = 26 * 7.0
SPEED = 10


class NotificationServer:
    """notification_server.py on the session bus; what it received, from its log."""

    def __init__(self, folder):
        self.log = os.path.join(folder, "notifications.log")
        python = a11y.python_with("dbus", "gi")
        self.process = subprocess.Popen([python, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                              "notification_server.py"), self.log],
                                        stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise pimdriver.E2EError("the test's notification server did not start")

    def calls(self, name):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as f:
            return [e for e in map(json.loads, filter(None, f.read().splitlines())) if e["call"] == name]

    def wait(self, name, predicate=lambda e: True, timeout=10.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = [e for e in self.calls(name) if predicate(e)]
            if found:
                return found[0]
            time.sleep(0.05)
        raise pimdriver.E2EError(f"no {name} within {timeout}s; received: {self.calls('Notify')}, "
                                 f"{self.calls('CloseNotification')}")

    def close(self):
        self.process.terminate()
        self.process.wait(5)


def play(sway):
    bus = a11y.start_accessibility_bus()
    server = NotificationServer(sway.dir)
    try:
        with pimdriver.Game(store=STORE, wayland=sway) as g:
            g.env.update(a11y.GAME_ENV)
            faster, speed = pimdriver.faster_clock(SPEED)
            game = g.start(env=faster)
            a11y.start_from_splash()
            # The game started its clocks just before its main window came on the bus.
            started = time.time()
            hunger = started + HUNGER_BEGINS / speed
            sway.wait_window(a11y.MAIN)
            shot = os.path.join(g.dir, "wayland.png")
            sway.screenshot(shot)
            colours = int(subprocess.run(["convert", shot, "-format", "%k", "info:"], capture_output=True,
                                         text=True, check=True).stdout)
            assert colours > 100, f"the Wayland desktop shows {colours} colours: is the game drawn? ({shot})"
            a11y.sleep_and_shop(g, DAYS)
            # Keys as the compositor delivers them: Escape leaves the shop for the town, and the
            # town for the main window.
            for leaving, to in ((a11y.SHOP, a11y.TOWN), (a11y.TOWN, a11y.MAIN)):
                sway.wait_focused(leaving)
                sway.key("Escape")
                sway.wait_focused(to)
            print(f"from the splash to the shop and back in {time.time() - started:.1f}s")
            assert time.time() < hunger - 2, "the presses took too long: hunger came before the player left"

            # The player turns to other work.
            sway.msg("workspace", "2")
            assert not [w for w in sway.windows() if w["focused"]], "a window of the game still has the focus"
            notice = server.wait("Notify", timeout=hunger + 10 - time.time())
            late = notice["at"] - hunger
            print(f"the notice came {late:+.2f}s after the hunger grace period began")
            assert -1.0 <= late <= 1.0, f"the notice came {late:+.2f}s after hunger began"
            assert "Pimble" in notice["summary"] and "seconds left" in notice["summary"], notice
            assert notice["hints"].get("urgency") == 2, notice
            assert notice["hints"].get("desktop-entry") == APP_ID, notice
            assert notice["app_icon"] == APP_ID, notice
            assert "default" in notice["actions"][::2], notice
            assert server.calls("CloseNotification") == [], "withdrawn before the need was met"

            # A meal: the notice goes.
            a11y.press_named("push button", "Eat", a11y.MAIN)
            a11y.answer_message("MMM Yum! Thankyou!")
            closed = server.wait("CloseNotification", lambda e: e["id"] == notice["id"], timeout=5)
            critical = [n for n in server.calls("Notify") if n["hints"].get("urgency") == 2]
            assert len(critical) == 1, f"{len(critical)} critical notices: {critical}"
            print(f"withdrawn {closed['at'] - notice['at']:.1f}s after it came")

            # The player closes the main window; the store keeps the position of another desktop.
            sway.msg("workspace", "1")
            sway.msg(f'[title="^{a11y.MAIN}$"]', "kill")
            a11y.answer_message("Thankyou for using Pimbleton!")
            game.wait(15)
            startup = g.read_store()[S.Startup]
            assert (startup.get(K.Left), startup.get(K.Top)) == ("15000", "7500"), startup
            assert game.returncode == 0, f"the game ended with {game.returncode}"
    finally:
        server.close()
        bus.terminate()
        bus.wait(5)


def test():
    if not APP_ID:
        raise SystemExit("PIMBLETON_APP_ID is not set: run this test through ctest")
    try:
        sway = wayland.Sway()
    except wayland.Unavailable as e:
        a11y.skip(f"no Wayland compositor could start here: {e}")
    with sway:
        play(sway)


if __name__ == "__main__":
    a11y.run_inside_own_session(__file__, INSIDE, modules=("pyatspi", "dbus", "gi"))
    try:
        test()
    except SystemExit:
        raise
    except Exception:
        import traceback
        traceback.print_exc()
        sys.exit(1)
    print("PASS")
