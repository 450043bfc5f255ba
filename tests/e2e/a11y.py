"""The desktop's accessibility bus (AT-SPI) for the end-to-end tests: a session bus of the
test's own, the accessibility bus on it, and the game read and pressed as a screen reader
does, with pyatspi (Debian's python3-pyatspi, which lives beside Debian's own python3).

A test calls run_inside_own_session(__file__, marker) first: it runs the file again under
dbus-run-session, and skips (exit 77) saying why where the bus cannot be had.
"""
import math
import os
import shutil
import subprocess
import sys
import time

import pimdriver

# What the game needs to speak on the bus, whatever the desktop's settings say.
GAME_ENV = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(77)


def python_with(*modules):
    """A python that can import the modules: this one, or Debian's own."""
    check = "; ".join(f"import {m}" for m in modules)
    for python in (sys.executable, "/usr/bin/python3"):
        if python and os.path.exists(python) and subprocess.run(
                [python, "-c", check], capture_output=True).returncode == 0:
            return python
    return None


def run_inside_own_session(path, marker, modules=("pyatspi",)):
    """Runs the test file again under its own session bus, with a python that has the modules;
    returns at once when already inside."""
    if os.environ.get(marker) == "1":
        return
    if not shutil.which("dbus-run-session"):
        skip("dbus-run-session is needed (Debian's dbus package)")
    python = python_with(*modules)
    if not python:
        skip(f"python modules {', '.join(modules)} are needed (Debian's python3-pyatspi, python3-dbus, python3-gi)")
    env = dict(os.environ, **{marker: "1"})
    env["PYTHONPATH"] = os.path.dirname(os.path.abspath(path))
    r = subprocess.run(["dbus-run-session", "--", python, "-u", os.path.abspath(path)], env=env)
    sys.exit(r.returncode)


def start_accessibility_bus():
    # A socket of this test's own: beside another test's bus in ~/.cache it would go with that
    # test's end.
    if not os.environ.get("XDG_RUNTIME_DIR"):
        import tempfile
        os.environ["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="pimbleton-a11y-")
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


def game_windows():
    """The top-level windows the game shows on the bus, newest last."""
    import pyatspi
    windows = []
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.name.lower() != "pimbleton":
                continue
            windows += [w for w in app if w is not None]
        except Exception:
            continue
    return windows


def window(caption, timeout=20):
    """The game's window with that caption."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in game_windows():
            try:
                if w.name == caption:
                    return w
            except Exception:
                continue
        time.sleep(0.2)
    names = []
    for w in game_windows():
        try:
            names.append(w.name)
        except Exception:
            pass
    raise pimdriver.E2EError(f"no accessible window {caption!r} on the bus; there are {names}")


def find(node, role, name, depth=0):
    """The first control below node with that role name ("push button") and name."""
    if node is None or depth > 40:
        return None
    try:
        if node.getRoleName() == role and (node.name or "") == name:
            return node
        count = node.childCount
    except Exception:
        return None
    for i in range(count):
        try:
            found = find(node.getChildAtIndex(i), role, name, depth + 1)
        except Exception:
            continue
        if found is not None:
            return found
    return None


def control(role, name, caption=None, timeout=20):
    """A control of the game's window with that caption (of any of its windows when None)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in ([window(caption, timeout)] if caption is not None else game_windows()):
            found = find(w, role, name)
            if found is not None:
                return found
        time.sleep(0.2)
    raise pimdriver.E2EError(f"no {role} {name!r} in {caption if caption is not None else 'any window'!r}")


def actions(node):
    a = node.queryAction()
    return [a.getName(i) for i in range(a.nActions)]


def press(node):
    """Presses the control as a screen reader does, by its press action."""
    a = node.queryAction()
    names = [a.getName(i).lower() for i in range(a.nActions)]
    if "press" not in names:
        raise pimdriver.E2EError(f"{node.getRoleName()} {node.name!r} offers no press, only {names}")
    a.doAction(names.index("press"))


def press_named(role, name, caption=None, timeout=20):
    press(control(role, name, caption, timeout))


def answer_message(text, button="OK", timeout=20):
    """Presses the button of the game's message box that says text."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for w in game_windows():
            try:
                if find(w, "label", text) is not None:
                    press(find(w, "push button", button))
                    return
            except Exception:
                continue
        time.sleep(0.2)
    raise pimdriver.E2EError(f"no message {text!r}")


# The game's words the presses below look for.
MAIN = " Pimbleton"
TOWN = " Welcome to the Town Centre"
SHOP = " Welcome to the LOCAL STORE"
MAGAZINE = "Purchase Magazine @"
BOUGHT = "Pimble purchased a magazine."


def start_from_splash():
    """Presses the splash's start and waits for the main window."""
    press_named("push button", "Start Pimbleton")
    return window(MAIN)


def sleep_and_shop(g, days):
    """From the main window to a purchase at the LOCAL STORE by presses alone, as a
    screen-reader user plays: a night's sleep (the stored game has no hours left), the map,
    the store, a magazine. days: the days the stored game has lived."""
    from pimdriver import K, S
    press_named("push button", "Sleep", MAIN)
    g.wait_store(lambda s: s.get(S.Statistics, {}).get(K.Days) == str(days + 1))
    press_named("push button", "Map", MAIN)
    press_named("push button", "STORE", TOWN)
    funds = float(g.read_store()[S.Statistics][K.Funds])
    press_named("push button", MAGAZINE, SHOP)
    answer_message(BOUGHT)
    # $3.95, and the cents of the funds are cut off.
    g.wait_store(lambda s: float(s[S.Statistics][K.Funds]) == math.floor(funds - 3.95))
