"""The main window as a screen reader hears it, through the desktop's real accessibility bus
(AT-SPI): the five actions, each figure of the status panel as one phrase with its current
value, the pet with his mood, and none of the decorations or loose words around the figures.

The test runs itself again under a session bus of its own (dbus-run-session), starts the
accessibility bus there and reads the game with pyatspi (Debian's python3-pyatspi, which
lives beside Debian's own python3). Where the bus cannot start it skips, saying why.
"""
import os
import shutil
import subprocess
import sys
import time

import pimdriver
from pimdriver import K, S

INSIDE = "PIMBLETON_A11Y_SESSION"
STORE = {S.Statistics: {K.Funds: "240", K.FOOD: "3", K.Happiness: "55", K.Days: "4"}}


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(77)


def python_with_pyatspi():
    for python in (sys.executable, "/usr/bin/python3"):
        if python and os.path.exists(python) and subprocess.run(
                [python, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return python
    return None


def run_inside_own_session():
    """Runs this file again under its own session bus, with a python that has pyatspi."""
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is needed (Debian's dbus package)")
    python = python_with_pyatspi()
    if not python:
        skip("pyatspi is needed (Debian's python3-pyatspi package)")
    env = dict(os.environ, **{INSIDE: "1"})
    env["PYTHONPATH"] = os.path.dirname(os.path.abspath(__file__))
    r = subprocess.run(["dbus-run-session", "--", python, "-u", os.path.abspath(__file__)], env=env)
    sys.exit(r.returncode)


def start_accessibility_bus():
    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.path.exists(p)), None)
    if not launcher:
        skip("at-spi-bus-launcher is needed (Debian's at-spi2-core package)")
    bus = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.time() + 10
    while time.time() < deadline:
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                            "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
        if r.returncode == 0 and "unix:" in r.stdout:
            return bus
        if bus.poll() is not None:
            break
        time.sleep(0.2)
    bus.kill()
    skip("the accessibility bus did not start")


def heard(node, found, depth=0):
    """Every (role, name) below node."""
    if node is None or depth > 40:
        return found
    try:
        found.append((node.getRoleName(), node.name or ""))
        count = node.childCount
    except Exception:
        return found
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        heard(child, found, depth + 1)
    return found


def main_window(pyatspi, caption, timeout=20):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for window in app:
                if window is not None and window.name == caption:
                    return window
        time.sleep(0.5)
    raise pimdriver.E2EError(f"no accessible window {caption!r} on the bus")


def read_game():
    import pyatspi
    bus = start_accessibility_bus()
    try:
        with pimdriver.Game(store=STORE) as g:
            g.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            g.env["QT_ACCESSIBILITY"] = "1"
            g.start_and_enter()
            window = main_window(pyatspi, " Pimbleton")
            time.sleep(1.0)
            hours = g.read_store()[S.Statistics].get(K.TimeLft, "24")
            nodes = heard(window, [])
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
    if os.environ.get(INSIDE) != "1":
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            skip("Xvfb and xdotool are needed")
        run_inside_own_session()
    pimdriver.main(read_game)
