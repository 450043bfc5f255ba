"""SIGKILL at random moments of play never leaves a store that fails to load, and loses
at most about two seconds of play. Nor does SIGKILL inside the store's write itself: strace
stops the game at the system calls that put the new file in place (linking the written file
into the folder, renaming it over the old one) and kills it there."""
import configparser
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

import pimdriver
from pimdriver import K, S

MOMENTS = int(os.environ.get("PIMBLETON_KILLS", "50"))
# Each write links the written file into the folder twice (its own name is taken, then a
# temporary one) and renames the temporary one over the store: (system call, its n-th call).
IN_THE_WRITE = [("linkat", n) for n in (1, 2, 3, 4, 7, 8)] + [("rename", n) for n in (1, 2, 3, 4)]
# The temporary name the writer gives the new file until it replaces the old one.
WRITERS_FILE = re.compile(r"^Pimbleton\.conf\.[A-Za-z0-9]{6}$")


def random_moments():
    rng = random.Random(20261212)
    with pimdriver.Game() as g:
        stored_time = 0
        for n in range(MOMENTS):
            g.start_and_enter()
            entered = time.time()
            time.sleep(rng.uniform(0.0, 3.0))
            g.processes[-1].send_signal(signal.SIGKILL)
            played = time.time() - entered
            g.processes[-1].wait()
            parser = configparser.ConfigParser(interpolation=None, strict=True)
            parser.optionxform = str
            parser.read(g.store_path)  # raises on a damaged file
            store = g.read_store()
            now = int(store.get(S.Statistics, {}).get(K.Time, "0"))
            lost = stored_time + played - now
            assert lost <= 2.2, f"kill {n}: {lost:.1f}s of play lost ({stored_time} + {played:.1f} -> {now})"
            stored_time = now
            # The running copy's lock stays behind a kill, and a kill in the middle of a write
            # may leave the writer's lock; nothing else may pile up beside the store.
            assert leftovers(g) <= {"Pimbleton.lock", "Pimbleton.conf.lock"}, leftovers(g)
        # The next copy takes both locks over at once, and a copy that ends normally leaves
        # nothing.
        g.start_and_enter()
        g.wait_store(lambda store: int(store.get(S.Statistics, {}).get(K.Time, "0")) > stored_time)
        g.processes[-1].send_signal(signal.SIGTERM)
        g.processes[-1].wait()
        assert leftovers(g) == set(), leftovers(g)


def strace_cannot_run():
    if not shutil.which("strace"):
        return "strace is missing"
    r = subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True, text=True)
    return None if r.returncode == 0 else f"strace cannot trace here: {r.stderr.strip()}"


def killed_in_the_write(g, syscall, n):
    """Starts the game under strace, which kills it as it enters the n-th such system call;
    returns the last call on the store that the game made."""
    log = os.path.join(g.dir, "strace.log")
    p = subprocess.Popen(["strace", "-f", "-o", log, "-e", "trace=linkat,rename,renameat,renameat2",
                          "-e", f"inject={syscall}:signal=KILL:when={n}", g.executable],
                         env=g.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    g.processes.append(p)
    g.click_splash()
    p.wait(30)
    assert p.returncode == -signal.SIGKILL, f"{syscall} #{n}: the game ended with {p.returncode}, not killed"
    with open(log) as f:
        calls = [line for line in f if "Pimbleton.conf" in line]
    assert calls, f"{syscall} #{n}: the game never wrote its store"
    return calls[-1].strip()


def kills_during_the_write():
    with pimdriver.Game(store={S.Statistics: {K.Time: "100", K.Funds: "250"}}) as g:
        runs = 0
        time_played = 100
        for syscall, n in IN_THE_WRITE:
            last = killed_in_the_write(g, syscall, n)
            assert last.split()[1].startswith(syscall) and ("<unfinished" in last or last.endswith("= ?")), \
                f"{syscall} #{n}: not killed inside the store's write; its last call: {last}"
            # The store is the one before the write that was cut short: whole, and nothing of
            # it older than that.
            store = strict_store(g)  # raises on a damaged file
            started = int(store.get(S.Startup, {}).get(K.RunValue, "0"))
            assert started in (runs, runs + 1), f"{syscall} #{n}: {runs} starts before, {started} stored"
            runs = started
            played = int(store[S.Statistics][K.Time])
            assert played >= time_played, f"{syscall} #{n}: Time went back from {time_played} to {played}"
            time_played = played
            assert store[S.Statistics][K.Funds] == "250", f"{syscall} #{n}: {store}"
            # A kill between linking the new file and renaming it leaves it under its temporary
            # name (whole, and never read); nothing else but the locks stays behind.
            others = {name for name in leftovers(g) if not WRITERS_FILE.match(name)}
            assert others <= {"Pimbleton.lock", "Pimbleton.conf.lock"}, others
        kept = {name for name in leftovers(g) if WRITERS_FILE.match(name)}
        assert len(kept) <= sum(1 for syscall, _ in IN_THE_WRITE if syscall == "rename"), kept
        # The next copy starts from the store and writes it as ever.
        g.start_and_enter()
        g.wait_store(lambda store: store.get(S.Startup, {}).get(K.RunValue) == str(runs + 1))
        g.processes[-1].send_signal(signal.SIGTERM)
        g.processes[-1].wait()
        assert leftovers(g) == kept, leftovers(g)
        print(f"{len(IN_THE_WRITE)} kills inside the store's write: the store loaded after each; "
              f"{len(kept)} written file(s) left under a temporary name")


def test():
    random_moments()
    why_not = strace_cannot_run()
    if why_not:
        print(f"SKIP: the kills inside the store's write need strace: {why_not}")
        sys.exit(77)
    kills_during_the_write()


def strict_store(g):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    with open(g.store_path, encoding="utf-8") as f:
        parser.read_file(f)
    return {s: dict(parser[s]) for s in parser.sections()}


def leftovers(g):
    folder = os.path.dirname(g.store_path)
    return {name for name in os.listdir(folder) if name != "Pimbleton.conf"}


if __name__ == "__main__":
    pimdriver.main(test)
