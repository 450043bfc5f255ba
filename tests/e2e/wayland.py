"""A Wayland desktop for the end-to-end tests: Debian's sway on its headless backend, with no
screen, no input device and no X server. The game connects to it with QT_QPA_PLATFORM=wayland;
swaymsg changes workspaces and closes windows, grim takes screenshots, wtype presses keys.

Sway refuses to run as root: a test run by root starts it as the unprivileged user "nobody"
(the game and the tools, being root, may still use its sockets).
"""
import glob
import json
import os
import pwd
import shutil
import subprocess
import tempfile
import time


class Unavailable(Exception):
    """The compositor cannot start here; the message says why."""


CONFIG = """\
output HEADLESS-1 resolution {width}x{height} position 0 0
xwayland disable
focus_follows_mouse no
default_border normal
workspace 1
"""


class Sway:
    def __init__(self, width=1280, height=800):
        for tool in ("sway", "swaymsg"):
            if not shutil.which(tool):
                raise Unavailable(f"{tool} is needed (Debian's sway package)")
        self.dir = tempfile.mkdtemp(prefix="pimbleton-sway-")
        self.runtime = os.path.join(self.dir, "run")
        os.makedirs(self.runtime, mode=0o700)
        config = os.path.join(self.dir, "config")
        with open(config, "w") as f:
            f.write(CONFIG.format(width=width, height=height))
        command = ["sway", "-c", config]
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.runtime, nobody.pw_uid, nobody.pw_gid)
            os.chmod(self.dir, 0o755)
            os.chmod(config, 0o644)
            command = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}", "--clear-groups"] + command
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.dir, "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log_path = os.path.join(self.dir, "sway.log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT, cwd=self.dir)
        deadline = time.time() + 20
        self.display = self.ipc = None
        while time.time() < deadline:
            displays = [p for p in glob.glob(os.path.join(self.runtime, "wayland-*")) if not p.endswith(".lock")]
            ipcs = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            if displays and ipcs and self.msg("-t", "get_version", check=False).returncode == 0:
                self.display, self.ipc = displays[0], ipcs[0]
                break
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        if not self.display:
            self.close()
            raise Unavailable("sway did not start: " + self.log_tail())

    def log_tail(self, lines=8):
        try:
            with open(self.log_path) as f:
                return " | ".join(f.read().strip().splitlines()[-lines:])
        except OSError:
            return ""

    def client_env(self):
        """What a Wayland client (the game, grim, wtype) needs to find this desktop."""
        return {"WAYLAND_DISPLAY": self.display, "SWAYSOCK": self.ipc or ""}

    def msg(self, *args, check=True):
        ipcs = [self.ipc] if getattr(self, "ipc", None) else glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
        if not ipcs:
            return subprocess.CompletedProcess(args, 1, "", "no IPC socket yet")
        r = subprocess.run(["swaymsg", "-s", ipcs[0], *args], capture_output=True, text=True)
        if check and r.returncode != 0:
            raise AssertionError(f"swaymsg {' '.join(args)}: {r.stdout}{r.stderr}")
        return r

    def windows(self):
        """Every window (Wayland surface of a client) as dicts of the tree: name, focused, workspace."""
        tree = json.loads(self.msg("-t", "get_tree").stdout)
        found = []

        def walk(node, workspace):
            if node.get("type") == "workspace":
                workspace = node.get("name")
            if node.get("pid") and node.get("type") in ("con", "floating_con"):
                found.append({"name": node.get("name"), "focused": node.get("focused"), "workspace": workspace,
                              "rect": node.get("rect")})
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child, workspace)
        walk(tree, None)
        return found

    def wait_window(self, name, timeout=10.0):
        """The window of that title, once the compositor shows it."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            for w in self.windows():
                if w["name"] == name:
                    return w
            time.sleep(0.1)
        raise AssertionError(f"no window {name!r} on the Wayland desktop; there are "
                             f"{[w['name'] for w in self.windows()]}")

    def wait_focused(self, name, timeout=10.0):
        """Waits until the window of that title has the keyboard."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if [w for w in self.windows() if w["name"] == name and w["focused"]]:
                return
            time.sleep(0.05)
        raise AssertionError(f"{name!r} does not have the keyboard; the windows are {self.windows()}")

    def focused_workspace(self):
        for w in json.loads(self.msg("-t", "get_workspaces").stdout):
            if w.get("focused"):
                return w.get("name")
        return None

    def key(self, name):
        """A key pressed on the focused window (wtype). The headless desktop has no keyboard:
        wtype brings a virtual one, which the game takes up before the key comes."""
        subprocess.run(["wtype", "-s", "700", "-k", name], env={**os.environ, **self.client_env()}, check=True)

    def screenshot(self, path):
        subprocess.run(["grim", path], env={**os.environ, **self.client_env()}, check=True, capture_output=True)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        if not os.environ.get("PIMBLETON_KEEP_E2E"):
            shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
