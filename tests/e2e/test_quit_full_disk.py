"""Quitting is always safe, even on a full disk.

The player's store lies on a 64 KiB disk of its own (a tmpfs) that fills up while the game
runs, so the game tells once that it cannot save. Ended by the desktop then (SIGTERM as a
log-out sends it, SIGINT, SIGHUP), with that message still open, with an input box open, or
paused with the chat open, the game is gone in under 5 seconds and opens no message box on the
way out. Exit through the menu shows the one thank-you: two messages in all. The game stored
before the disk filled is still whole and loads once there is room again.

Mounting the tmpfs takes root; elsewhere the test is skipped.
"""
import configparser
import os
import signal
import subprocess
import sys
import time

import pimdriver
from pimdriver import K, S

ENDS_WITHIN = 5.0
BANK = " Welcome to the LOCAL BANK"
RENT_INPUT = "Pay money into rent account..."

PLAYED = {
    S.Startup: {K.RunValue: "4"},
    S.Statistics: {K.Days: "16", K.Funds: "312", K.FOOD: "4", K.Happiness: "80", K.Score: "140",
                   K.Computer: "Yes", K.RentAmt: "240", K.RentDays: "6"},
}


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(77)


def mount_small_disk(folder):
    """A 64 KiB tmpfs over the folder, or the reason there cannot be one."""
    if os.geteuid() != 0:
        return "mounting a 64 KiB tmpfs for the store takes root"
    r = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k,mode=0755", "tmpfs", folder],
                       capture_output=True, text=True)
    return None if r.returncode == 0 else f"cannot mount a tmpfs: {r.stderr.strip()}"


def fill(folder):
    """Writes a file until the disk has no room left; returns its path."""
    path = os.path.join(folder, "filler")
    fd = os.open(path, os.O_WRONLY | os.O_CREAT, 0o644)
    try:
        while True:
            os.write(fd, b"x" * 4096)
    except OSError:
        pass
    try:
        while True:  # the last few bytes of the last page
            os.write(fd, b"x")
    except OSError:
        pass
    os.close(fd)
    return path


def boxes(g):
    """The game's message boxes (titled "Pimbleton", unlike the splash in size) and input boxes."""
    return {wid for wid, name in g.windows().items()
            if (name == "Pimbleton" and not g.is_splash(wid)) or name == RENT_INPUT}


class Watch:
    """Every box the game shows, by window id, from the start of the game to its end."""

    def __init__(self, g):
        self.g = g
        self.seen = set()

    def look(self):
        self.seen |= boxes(self.g)
        return self.seen

    def wait_box(self, timeout=15.0):
        deadline = time.time() + timeout
        before = set(self.seen)
        while time.time() < deadline:
            new = self.look() - before
            if new:
                time.sleep(0.3)
                return new.pop()
            time.sleep(0.1)
        raise pimdriver.E2EError(f"no message within {timeout}s; visible: {sorted(set(self.g.windows().values()))}")

    def wait_end(self, process, since):
        """Seconds from `since` until the process ended, watching for boxes meanwhile."""
        while process.poll() is None:
            if time.time() - since > ENDS_WITHIN + 5:
                raise pimdriver.E2EError(f"still running {ENDS_WITHIN + 5:.0f}s after being told to end; "
                                         f"{len(self.look())} boxes shown")
            self.look()
            time.sleep(0.05)
        return time.time() - since


def strict_store(g):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    with open(g.store_path, encoding="utf-8") as f:
        parser.read_file(f)  # raises on a damaged file
    return {s: dict(parser[s]) for s in parser.sections()}


def played_until_full(g, env=None):
    """Starts the stored game, lets its first write land, then fills the disk. Returns the
    main window, the store as it stood when the disk filled, and the box watch."""
    watch = Watch(g)
    g.start(env)
    g.click_splash()
    main = g.wait_window(" Pimbleton")
    g.wait_store(lambda s: s.get(S.Startup, {}).get(K.RunValue) == "5", timeout=10)
    fill(g.config)
    return main, strict_store(g), watch


OPEN_FIRST = {"input box": "frmBank", "paused, chat open": "frmTalk"}


def ended_by_signal(g, sig, state):
    opened = OPEN_FIRST.get(state)
    main, before, watch = played_until_full(g, {"PIMBLETON_OPEN": opened} if opened else None)
    # Every second the game tries again; the player is told once.
    told = watch.wait_box()
    if state == "input box":
        g.key(told, "Return")
        bank = g.wait_window(BANK)
        g.click_twips(bank, 240 + 120, 2880 + 90)
        g.wait_window(RENT_INPUT)
    elif state == "paused, chat open":
        g.key(told, "Return")
        g.key(main, "ctrl+p")
        g.wait_window(" Paused")
    time.sleep(1.5)  # a write or two more fail meanwhile
    shown = len(watch.look())
    p = g.processes[-1]
    sent = time.time()
    p.send_signal(sig)
    took = watch.wait_end(p, sent)
    name = signal.Signals(sig).name
    print(f"{name} with {state}: ended after {took:.2f}s, {len(watch.seen)} box(es) shown in all")
    assert took < ENDS_WITHIN, f"{name} with {state}: the game ended only after {took:.1f}s"
    assert len(watch.seen) == shown, \
        f"{name} with {state}: {len(watch.seen) - shown} box(es) opened on the way out"
    assert len(watch.seen) <= 2, f"{name} with {state}: {len(watch.seen)} boxes shown"
    # Nothing written over the game that was stored before the disk filled.
    assert strict_store(g) == before, f"{name} with {state}: the store changed: {strict_store(g)} != {before}"
    return took, len(watch.seen)


def exit_through_the_menu(g):
    main, before, watch = played_until_full(g)
    g.key(watch.wait_box(), "Return")
    g.key(main, "alt+f", "x")
    thanks = watch.wait_box()
    p = g.processes[-1]
    g.key(thanks, "Return")
    took = watch.wait_end(p, time.time())
    print(f"exit through the menu: ended {took:.2f}s after the thank-you, {len(watch.seen)} boxes shown in all")
    assert took < ENDS_WITHIN, f"exit through the menu: the game ended only after {took:.1f}s"
    assert len(watch.seen) == 2, f"exit through the menu: {len(watch.seen)} boxes shown, not the two expected"
    assert strict_store(g) == before, "exit through the menu: the store changed"


def loads_once_there_is_room(g, filler):
    os.remove(filler)
    g.start()
    g.click_splash()
    g.wait_window(" Pimbleton")
    store = g.wait_store(lambda s: s.get(S.Startup, {}).get(K.RunValue) == "5", timeout=10)
    assert store[S.Statistics][K.Days] == PLAYED[S.Statistics][K.Days], store
    g.processes[-1].send_signal(signal.SIGTERM)
    g.processes[-1].wait(ENDS_WITHIN)


def case(run):
    with pimdriver.Game() as g:
        why_not = mount_small_disk(g.config)
        if why_not:
            skip(why_not)
        try:
            os.makedirs(os.path.dirname(g.store_path), exist_ok=True)
            g.write_store(PLAYED)
            result = run(g)
            loads_once_there_is_room(g, os.path.join(g.config, "filler"))
            return result
        finally:
            for p in g.processes:
                if p.poll() is None:
                    p.kill()
                    p.wait()
            subprocess.run(["umount", "-l", g.config], capture_output=True)


def test():
    figures = []
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        figures.append(case(lambda g, sig=sig: ended_by_signal(g, sig, "the cannot-save message open")))
    figures.append(case(lambda g: ended_by_signal(g, signal.SIGTERM, "input box")))
    figures.append(case(lambda g: ended_by_signal(g, signal.SIGTERM, "paused, chat open")))
    case(exit_through_the_menu)
    print(f"slowest end: {max(t for t, _ in figures):.2f}s; most boxes: {max(n for _, n in figures)}")


if __name__ == "__main__":
    pimdriver.main(test)
