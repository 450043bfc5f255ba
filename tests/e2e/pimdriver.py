"""Drives the real pimbleton executable under Xvfb, as a player would.

Each Game has its own X server, temporary home, settings store and runtime folder, so tests
can run side by side. Windows are found by their exact captions; clicks go to positions
inside a window; the store is read from the file on disk. Sections and keys of the store are
named as the game names them, by the constants of src/rules/core/StoreKeys.h: S.Statistics,
K.Funds (a name the game does not have is an AttributeError).
"""
import configparser
import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

BUILD = os.environ.get("PIMBLETON_BUILD", os.path.join(os.path.dirname(__file__), "..", "..", "build"))
EXECUTABLE = os.path.abspath(os.path.join(BUILD, "pimbleton"))
# The same game with the tests' ways to look on (PIMBLETON_OPEN, PIMBLETON_CHAT_LOG,
# PIMBLETON_SHOWN_CLOCK: see tests/hooked/main.cpp); the game a player installs reads none.
HOOKED = os.path.abspath(os.path.join(BUILD, "tests", "pimbleton-hooked"))
HOOKS = ("PIMBLETON_OPEN", "PIMBLETON_CHAT_LOG", "PIMBLETON_SHOWN_CLOCK")
STORE_KEYS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "rules", "core",
                                           "StoreKeys.h"))


class StoreNames:
    """The constants of one namespace of StoreKeys.h, as attributes; nothing can be added."""

    def __init__(self, namespace, names):
        self._namespace = namespace
        self._names = dict(names)

    def __getattr__(self, name):
        try:
            return self.__dict__["_names"][name]
        except KeyError:
            raise AttributeError(f"{self.__dict__['_namespace']}::{name} is not in {STORE_KEYS}") from None

    def __setattr__(self, name, value):
        if name.startswith("_"):
            return super().__setattr__(name, value)
        raise AttributeError(f"{name}: the store's names come from {STORE_KEYS} only")

    def __iter__(self):
        return iter(self._names.values())


FAKETIME = next(iter(glob.glob("/usr/lib/*/faketime/libfaketimeMT.so.1")), None)


def faster_clock(speed):
    """What makes the game's time run speed times as fast (libfaketime), and the speed it will
    run at: its own pace where libfaketime is not installed."""
    if not FAKETIME:
        print("note: libfaketime is not installed; game time runs at its own pace")
        return {}, 1
    return {"LD_PRELOAD": FAKETIME, "FAKETIME": f"+0 x{speed}", "FAKETIME_DONT_FAKE_MONOTONIC": "0"}, speed


def parse_store_keys(path=STORE_KEYS):
    """{"Section": {...}, "Key": {...}}: every `inline constexpr QLatin1String X{"text"};` of the
    header's two namespaces. Raises when the header is missing or does not read as expected."""
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"//[^\n]*", "", f.read())
    found = {}
    constant = re.compile(r'inline\s+constexpr\s+QLatin1String\s+(\w+)\s*\{\s*"([^"\\]*)"\s*\}')
    for m in re.finditer(r"namespace\s+(\w+)\s*\{(.*?)\}\s*(?=namespace\b|$)", text, re.S):
        names = {}
        for statement in filter(None, (part.strip() for part in m.group(2).split(";"))):
            c = constant.fullmatch(statement)
            if not c:
                raise ImportError(f"{path}: namespace {m.group(1)} holds something else than a QLatin1String "
                                  f"constant: {statement!r}")
            if c.group(1) in names:
                raise ImportError(f"{path}: namespace {m.group(1)} names {c.group(1)} twice")
            names[c.group(1)] = c.group(2)
        found[m.group(1)] = names
    for namespace in ("Section", "Key"):
        if not found.get(namespace):
            raise ImportError(f"{path}: no constants of namespace {namespace} found")
    return found


_store_keys = parse_store_keys()
S = StoreNames("Section", _store_keys["Section"])
K = StoreNames("Key", _store_keys["Key"])


class E2EError(AssertionError):
    pass


class Game:
    def __init__(self, store=None, scale=1, width=1280, height=800, home=None, user=None, wayland=None,
                 welcomed=True):
        """user: (uid, gid) of an unprivileged player to run the game as (root ignores file
        permissions); the temporary home becomes theirs and the X server lets them in.
        wayland: a desktop of wayland.py to run the game on, instead of an X server of its own.
        welcomed: the player has met the first start's welcome already, so that it does not
        stand beside the main window of a new game."""
        self.dir = home or tempfile.mkdtemp(prefix="pimbleton-e2e-")
        self.config = os.path.join(self.dir, "config")
        self.runtime = os.path.join(self.dir, "run")
        os.makedirs(os.path.join(self.config, "Pimbleton"), exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.store_path = os.path.join(self.config, "Pimbleton", "Pimbleton.conf")
        self.welcome_mark = os.path.join(self.dir, ".local", "share", "Pimbleton", "welcomed")
        if welcomed:
            os.makedirs(os.path.dirname(self.welcome_mark), exist_ok=True)
            open(self.welcome_mark, "w").close()
        if store:
            self.write_store(store)
        self.user = user
        self.executable = EXECUTABLE
        if user:
            for folder, dirs, files in os.walk(self.dir):
                for name in [folder] + [os.path.join(folder, n) for n in dirs + files]:
                    os.chown(name, *user)
        self.scale = scale
        self.entered_after = None
        self.env = dict(os.environ)
        self.env.update({
            "XDG_CONFIG_HOME": self.config,
            "XDG_RUNTIME_DIR": self.runtime,
            "HOME": self.dir,
            "QT_SCALE_FACTOR": str(scale),
            # The game in English, whatever the machine's language; a test may ask for another.
            "LANGUAGE": "en",
        })
        self.env.pop("QT_LOGGING_RULES", None)
        self.processes = []
        self.xvfb = None
        if wayland:
            self.env.pop("DISPLAY", None)
            self.env.update(wayland.client_env())
            self.env["QT_QPA_PLATFORM"] = "wayland"
            return
        # Xvfb picks a free display itself and tells it once it accepts clients.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"]
            + (["-ac"] if user else []),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            line = announced.readline().strip()
        if not line:
            raise E2EError("Xvfb did not start")
        self.display = int(line)
        self.env.update({"DISPLAY": f":{self.display}", "QT_QPA_PLATFORM": "xcb"})

    # -- the game -------------------------------------------------------------------------
    def start(self, env=None):
        """env: variables that differ for this start only."""
        log = open(os.path.join(self.dir, f"pimbleton-{len(self.processes)}.log"), "w")
        env = {**self.env, **(env or {})}
        executable = self.executable
        if executable == EXECUTABLE and any(env.get(h) for h in HOOKS):
            executable = HOOKED
        command = [executable]
        if self.user:
            command = ["setpriv", f"--reuid={self.user[0]}", f"--regid={self.user[1]}", "--clear-groups"] + command
        p = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(p)
        return p

    def close(self):
        for p in self.processes:
            if p.poll() is None:
                p.kill()
                p.wait()
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(5)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
        if not os.environ.get("PIMBLETON_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # -- X ----------------------------------------------------------------------------------
    def xdotool(self, *args, check=True):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        if check and r.returncode != 0:
            raise E2EError(f"xdotool {' '.join(map(str, args))}: {r.stderr.strip()}")
        return r.stdout.rstrip("\n")

    def windows(self):
        """Every visible window as {id: caption}."""
        out = self.xdotool("search", "--onlyvisible", "--name", "", check=False)
        result = {}
        for wid in out.split():
            name = self.xdotool("getwindowname", wid, check=False)
            result[wid] = name
        return result

    def find_window(self, caption):
        for wid, name in self.windows().items():
            if name == caption:
                return wid
        return None

    def wait_window(self, caption, timeout=15.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            wid = self.find_window(caption)
            if wid:
                time.sleep(0.2)  # let it finish painting
                return wid
            time.sleep(0.1)
        raise E2EError(f"no window {caption!r} within {timeout}s; visible: {sorted(set(self.windows().values()))}")

    def menu_height(self, wid, client_height_twips):
        """How far below the window's top its client area begins (the menu bar), pixels."""
        return self.geometry(wid)[3] - round(client_height_twips / 15 * self.scale)

    def wait_gone(self, caption, timeout=10.0):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if not self.find_window(caption):
                return
            time.sleep(0.1)
        raise E2EError(f"window {caption!r} still open after {timeout}s")

    def geometry(self, wid):
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        g = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def click(self, wid, x, y):
        """A left click at (x, y) device pixels inside the window."""
        self.xdotool("mousemove", "--window", wid, int(x), int(y))
        time.sleep(0.05)
        self.xdotool("click", "1")
        time.sleep(0.15)

    def click_twips(self, wid, left, top, offset_y=0):
        """A click at a position given in twips of the window's client area."""
        self.click(wid, left / 15 * self.scale, top / 15 * self.scale + offset_y)

    def focus(self, wid):
        self.xdotool("windowfocus", "--sync", wid, check=False)
        time.sleep(0.1)

    def key(self, wid, *keys):
        self.focus(wid)
        for k in keys:
            self.xdotool("key", "--clearmodifiers", k)
            time.sleep(0.1)

    def type(self, wid, text):
        self.focus(wid)
        self.xdotool("type", "--delay", "20", text)

    def is_splash(self, wid):
        try:
            x, y, w, h = self.geometry(wid)
        except E2EError:  # gone meanwhile
            return False
        return abs(w - 433 * self.scale) <= 2 * self.scale and abs(h - 313 * self.scale) <= 2 * self.scale

    def wait_message(self, timeout=10.0):
        """The next message box (titled "Pimbleton", unlike the splash in size)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            for wid, name in self.windows().items():
                if name == "Pimbleton" and not self.is_splash(wid):
                    time.sleep(0.2)
                    return wid
            time.sleep(0.1)
        raise E2EError(f"no message box within {timeout}s; visible: {sorted(set(self.windows().values()))}")

    def dismiss_message(self, timeout=10.0):
        """Presses OK on the next message box and returns its id."""
        wid = self.wait_message(timeout)
        self.key(wid, "Return")
        return wid

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)

    # -- the store --------------------------------------------------------------------------
    def write_store(self, sections):
        lines = []
        for section, keys in sections.items():
            lines.append(f"[{section}]")
            lines += [f"{k}={v}" for k, v in keys.items()]
            lines.append("")
        with open(self.store_path, "w") as f:
            f.write("\n".join(lines))

    def read_store(self):
        parser = configparser.ConfigParser(interpolation=None, strict=False)
        parser.optionxform = str
        if os.path.exists(self.store_path):
            parser.read(self.store_path)
        return {s: dict(parser[s]) for s in parser.sections()}

    def wait_store(self, predicate, timeout=5.0):
        deadline = time.time() + timeout
        store = {}
        while time.time() < deadline:
            try:
                store = self.read_store()
                if predicate(store):
                    return store
            except configparser.Error:
                pass
            time.sleep(0.1)
        raise E2EError(f"store never matched; last: {store}")

    # -- common steps -----------------------------------------------------------------------
    def wait_splash(self, timeout=15.0, exclude=()):
        """The splash has no caption of its own (the desktop shows the program's name)."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            for wid, name in self.windows().items():
                if name in ("", "Pimbleton") and wid not in exclude and self.is_splash(wid):
                    time.sleep(0.2)
                    return wid
            time.sleep(0.1)
        raise E2EError("no splash window")

    def click_splash(self, exclude=()):
        """Clicks the (next) splash window until it goes away."""
        splash = self.wait_splash(exclude=exclude)
        x, y, w, h = self.geometry(splash)
        for _ in range(6):
            self.click(splash, w // 2, h // 2)
            gone = time.time() + 3
            while time.time() < gone:
                if splash not in self.windows():
                    return
                time.sleep(0.1)

    def start_and_enter(self, env=None):
        """Starts the game (env: variables that differ for this start only), clicks the splash
        and returns the main window's id. The game began between self.entered_after (the
        last click on the splash) and the moment this returns."""
        self.start(env)
        splash = self.wait_splash()
        x, y, w, h = self.geometry(splash)
        # A click that comes before the new window takes input is lost: click again while
        # the splash is still there.
        deadline = time.time() + 20
        while time.time() < deadline:
            self.entered_after = time.time()
            self.click(splash, w // 2, h // 2)
            clicked = time.time()
            while time.time() < clicked + 3:
                if self.find_window(" Pimbleton"):
                    return self.wait_window(" Pimbleton")
                time.sleep(0.1)
            if splash not in self.windows():
                break
        return self.wait_window(" Pimbleton")


def main(test):
    """Runs one test function, printing a clear verdict for ctest."""
    import sys
    import traceback
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        print("SKIP: Xvfb and xdotool are needed")
        sys.exit(77)
    try:
        test()
    except Exception:
        traceback.print_exc()
        sys.exit(1)
    print("PASS")
