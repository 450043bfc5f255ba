"""Two Pimbles chat across a network: two real pimbleton processes, each in a network
namespace of its own, joined by a virtual cable (a veth pair).

Both players type their names and each other's ID and press Connect at about the same
moment; they must meet within 15 s; each sends a line the other shows; then one disconnects
and the other goes back to idle. What each window does is read from the file its
PIMBLETON_CHAT_LOG names (frmTalk writes its state changes and transcript there).

Making namespaces needs root (CAP_NET_ADMIN); where they cannot be made the test is skipped.
Namespaces and processes are cleaned up whatever happens, and ones left by an earlier run
that was killed are removed at the start.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

import pimdriver
from pimdriver import K, S

ADDRESSES = ("10.213.0.1", "10.213.0.2")
TALK = " Pimble Communication"
PREFIX = "pimchat-"


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


def ip(*args, check=True):
    r = subprocess.run(["ip", *args], capture_output=True, text=True)
    if check and r.returncode != 0:
        raise subprocess.CalledProcessError(r.returncode, ["ip", *args], r.stdout, r.stderr)
    return r.stdout


def kill_namespace(name):
    """Ends what an earlier run of this test left running in the namespace, then removes it."""
    for pid in ip("netns", "pids", name, check=False).split():
        try:
            os.kill(int(pid), signal.SIGKILL)
        except (ProcessLookupError, ValueError):
            pass
    ip("netns", "del", name, check=False)


def remove_stale_namespaces():
    for line in ip("netns", "list", check=False).splitlines():
        name = line.split()[0] if line.split() else ""
        m = re.fullmatch(PREFIX + r"(\d+)-[ab]", name)
        if m and not os.path.exists(f"/proc/{m.group(1)}"):
            kill_namespace(name)


class Network:
    """Two namespaces, each with one end of a veth pair and an address on 10.213.0.0/24."""

    def __init__(self):
        tag = f"{os.getpid()}"
        self.names = (f"{PREFIX}{tag}-a", f"{PREFIX}{tag}-b")
        self.links = (f"pcv{tag}a", f"pcv{tag}b")
        self.made = []

    def __enter__(self):
        if os.geteuid() != 0:
            skip("network namespaces need root")
        if not shutil.which("ip"):
            skip("the ip command (iproute2) is needed")
        remove_stale_namespaces()
        try:
            for name in self.names:
                ip("netns", "add", name)
                self.made.append(name)
            ip("link", "add", self.links[0], "type", "veth", "peer", "name", self.links[1])
            for name, link, address in zip(self.names, self.links, ADDRESSES):
                ip("link", "set", link, "netns", name)
                ip("-n", name, "addr", "add", f"{address}/24", "dev", link)
                ip("-n", name, "link", "set", "lo", "up")
                ip("-n", name, "link", "set", link, "up")
        except subprocess.CalledProcessError as e:
            self.close()
            skip(f"cannot make network namespaces here: {' '.join(e.cmd)}: {e.stderr.strip()}")
        return self

    def close(self):
        # Removing a namespace removes its end of the pair, and the pair with it.
        for name in self.made:
            kill_namespace(name)
        self.made = []
        ip("link", "del", self.links[0], check=False)

    def __exit__(self, *exc):
        self.close()


class NetGame(pimdriver.Game):
    """A game whose program runs in a network namespace; its X server stays outside (the
    program reaches it through the socket file)."""

    def __init__(self, namespace, name):
        super().__init__(store={S.Statistics: {K.Computer: "Yes"}})
        self.namespace = namespace
        self.name = name
        self.chat_log = os.path.join(self.dir, "chat.log")
        self.env["PIMBLETON_CHAT_LOG"] = self.chat_log

    def start(self, *extra_env):
        log = open(os.path.join(self.dir, f"pimbleton-{len(self.processes)}.log"), "w")
        p = subprocess.Popen(["ip", "netns", "exec", self.namespace, pimdriver.HOOKED],
                             env=self.env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(p)
        return p

    def log(self):
        try:
            with open(self.chat_log, encoding="utf-8") as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def wait_log(self, line, after=0, timeout=10.0):
        """Waits for the line to appear in the chat log at or after index `after`."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            lines = self.log()
            if line in lines[after:]:
                return lines[after:].index(line) + after
            time.sleep(0.1)
        raise pimdriver.E2EError(f"{self.name}: no {line!r} within {timeout}s; log: {self.log()}")

    # The window's controls, at the centres of their places (twips).
    def click_control(self, wid, left, top, width, height):
        self.click_twips(wid, left + width // 2, top + height // 2)

    def fill(self, wid, box, text):
        self.click_control(wid, *box)
        self.key(wid, "ctrl+a")
        self.type(wid, text)


TXT_NAME = (1260, 1065, 2520, 315)
TXT_HOST = (1260, 1485, 2520, 315)
CMD_C = (120, 1980, 1155, 375)
CMD_D = (1380, 1980, 1215, 375)
TXT_SEND = (120, 5640, 7920, 315)


def test():
    with Network() as net, NetGame(net.names[0], "Ann") as ann, NetGame(net.names[1], "Bob") as bob:
        try:
            talk = {}
            for g in (ann, bob):
                main = g.start_and_enter()
                g.key(main, "alt+a", "t")
                talk[g] = g.wait_window(TALK)
            ann.wait_log(f"id {ADDRESSES[0]}")
            bob.wait_log(f"id {ADDRESSES[1]}")

            for g, other in ((ann, ADDRESSES[1]), (bob, ADDRESSES[0])):
                g.fill(talk[g], TXT_NAME, g.name)
                g.fill(talk[g], TXT_HOST, other)

            # Both press Connect at about the same moment.
            presses = [threading.Thread(target=g.click_control, args=(talk[g], *CMD_C)) for g in (ann, bob)]
            for t in presses:
                t.start()
            for t in presses:
                t.join()
            started = time.time()
            for g in (ann, bob):
                g.wait_log("state connecting", timeout=5)
            for g in (ann, bob):
                g.wait_log("state open", timeout=max(0.1, 15 - (time.time() - started)))
            print(f"met after {time.time() - started:.1f} s")
            ann.wait_log(r"heard Bob has entered your Pimbleton Chat Session.\r\n", timeout=2)
            bob.wait_log(r"heard Ann has entered your Pimbleton Chat Session.\r\n", timeout=2)

            # Each sends a line, which the other shows.
            for g, other in ((ann, bob), (bob, ann)):
                text = f"Hello from {g.name}"
                g.fill(talk[g], TXT_SEND, text)
                g.key(talk[g], "Return")
                g.wait_log(rf"sent {g.name}: {text}\r\n", timeout=5)
                other.wait_log(rf"heard {g.name}: {text}\r\n", timeout=5)

            # Ann disconnects; Bob hears her leave and goes back to idle.
            mark_ann, mark_bob = len(ann.log()), len(bob.log())
            ann.click_control(talk[ann], *CMD_D)
            ann.wait_log("state idle", after=mark_ann, timeout=5)
            bob.wait_log("heard Ann has exited your Pimbleton Chat Session.", after=mark_bob, timeout=5)
            bob.wait_log("state idle", after=mark_bob, timeout=5)
            for g in (ann, bob):
                assert g.find_window(TALK), f"{g.name}'s window closed"
                assert all(p.poll() is None for p in g.processes), f"{g.name}'s game ended"
        except BaseException:
            for g in (ann, bob):
                print(f"--- {g.name}'s chat log:", *g.log(), sep="\n  ")
                print(f"--- {g.name}'s windows: {sorted(set(g.windows().values()))}")
                shot = os.path.join("/tmp", f"pimbleton-chat-e2e-{g.name}.png")
                try:
                    g.screenshot(shot)
                    print(f"--- {g.name}'s screen: {shot}")
                except Exception:
                    pass
            raise


def on_signal(signum, frame):
    # Ended from outside (ctest's time limit, Ctrl+C): unwind, so that everything is cleaned.
    raise SystemExit(1)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    pimdriver.main(test)
