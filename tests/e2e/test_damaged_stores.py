"""Damaged, hand-edited and unwritable stores, each started in a real process: the game
starts (or shows the game over where the stored values end the game), does not crash while
it is played, and where it cannot save it tells the player once and plays on, leaving the
saved game as it was. A store that cannot be read at all is not taken for a new game: the
player is told once, the program ends, and the file is left as it was."""
import configparser
import os
import random
import shutil
import subprocess
import sys
import time

import pimdriver
from pimdriver import K, S

MAIN = " Pimbleton"
OVER = " Game Over"
REFUSED = "the start is refused"
NOBODY = (65534, 65534)

NUMERIC = [K.Time, K.TimeLft, K.Days, K.RentDays, K.Funds, K.FOOD, K.Happiness, K.Rating, K.Score, K.Complete,
           K.Cleanliness, K.Solution, K.HomeServ, K.Rent, K.RentAmt, K.BankAmt, K.Loans, K.LoanPayment,
           K.InterestRte, K.WrkTme, K.Interview]
TEXTS = [K.Washer, K.Fridge, K.Computer, K.Job]


def section(name):
    return b"[%s]\n" % name.encode()


def entry(key, value):
    """One line of the file: a key and its value as raw bytes."""
    return b"%s=%s\n" % (key.encode(), value)


HEALTHY = (section(S.Startup) + entry(K.Mode, b"Easy") + entry(K.RunValue, b"12")
           + section(S.Statistics)
           + b"".join(entry(k, v) for k, v in [
               (K.Time, b"3600"), (K.TimeLft, b"17"), (K.Days, b"16"), (K.RentDays, b"5"), (K.Funds, b"312"),
               (K.FOOD, b"4"), (K.Happiness, b"80"), (K.Rating, b"8"), (K.Score, b"140"), (K.Complete, b"40"),
               (K.Cleanliness, b"70"), (K.Job, b"STORE"), (K.WrkTme, b"12"), (K.Interview, b"2"),
               (K.BankAmt, b"150"), (K.Rent, b"340")]))


def every_key(value, texts=False):
    """The same value in every key of the game (the title's free text aside)."""
    out = section(S.Startup) + entry(K.RunValue, value) + entry(K.Left, value) + entry(K.Top, value)
    if texts:
        out += entry(K.Mode, value)
    out += section(S.Statistics) + b"".join(entry(k, value) for k in NUMERIC)
    if texts:
        out += b"".join(entry(k, value) for k in TEXTS)
    return out


def random_bytes(count, seed):
    return bytes(random.Random(seed).getrandbits(8) for _ in range(count))


# name, file content, how it lies on the disk, the caption of the window the start leads to
ROWS = [
    ("healthy", HEALTHY, "file", MAIN),
    ("empty", b"", "file", MAIN),
    ("random bytes", random_bytes(4096, 7), "file", MAIN),
    ("random bytes in a section", section(S.Statistics) + random_bytes(4096, 11), "file", MAIN),
    ("truncated in a key", HEALTHY[:HEALTHY.index(K.Funds.encode()) + 3], "file", MAIN),
    ("truncated in a section name", HEALTHY[:HEALTHY.index(section(S.Statistics)) + 5], "file", MAIN),
    ("words", every_key(b"abc", texts=True), "file", MAIN),
    ("empty values", every_key(b"", texts=True), "file", MAIN),
    ("1e308", every_key(b"1e308"), "file", MAIN),
    ("-1e308", every_key(b"-1e308"), "file", MAIN),
    ("nan", every_key(b"nan", texts=True), "file", MAIN),
    ("-Infinity", every_key(b"-Infinity", texts=True), "file", MAIN),
    ("300 digits", every_key(b"9" * 300), "file", MAIN),
    ("tiny fraction", every_key(b"0." + b"0" * 300 + b"1"), "file", MAIN),
    ("minus one everywhere ends the game", every_key(b"-1"), "file", OVER),
    ("negative days", HEALTHY + entry(K.Days, b"-5"), "file", MAIN),
    ("1 MB title", section(S.Startup) + entry(K.Title, b"x" * (1 << 20)), "file", "x" * (1 << 20)),
    # The game's keys outside their sections: before any section, in one the game does not
    # have, in the other one, and in a section whose name differs only in case.
    ("keys in the wrong section",
     entry(K.Funds, b"-50") + entry(K.Mode, b"Hard") + b"[General]\n" + entry(K.Funds, b"-50")
     + section(S.Startup) + entry(K.Funds, b"-50") + entry(K.Days, b"365")
     + section(S.Statistics) + entry(K.Mode, b"Hard") + entry(K.Title, b"nan") + entry(K.RunValue, b"nan")
     + section(S.Statistics.lower()) + entry(K.Funds, b"-50"), "file", MAIN),
    ("duplicate keys",
     HEALTHY + entry(K.Funds, b"abc") + entry(K.Funds, b"99") + section(S.Statistics) + entry(K.Funds, b"nan"),
     "file", MAIN),
    ("NUL in values",
     section(S.Startup) + entry(K.Title, b"My\0Pimble") + section(S.Statistics) + entry(K.Funds, b"12\x0034")
     + entry(K.Days, b"\0"), "file", "My"),
    ("typed values",
     section(S.Startup) + entry(K.Left, b"@Rect(1 2 3 4)")
     + section(S.Statistics) + entry(K.Funds, b"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3)")
     + entry(K.Days, b"@ByteArray(12)") + entry(K.FOOD, b"1,2,3") + entry(K.Happiness, b"\"80")
     # lists that claim billions of items
     + entry(K.Rent, b"@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xff)")
     + entry(K.BankAmt, b"@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)"),
     "file", MAIN),
    ("byte-order mark and CR LF", b"\xef\xbb\xbf" + HEALTHY.replace(b"\n", b"\r\n"), "file", MAIN),
    ("store is a folder", None, "store is a folder", REFUSED),
    ("folder is a file", HEALTHY, "folder is a file", MAIN),
    ("read-only file", HEALTHY, "read-only file", MAIN),
    ("unreadable file", HEALTHY, "unreadable file", REFUSED),
    ("read-only folder", HEALTHY, "read-only folder", MAIN),
]
# Only the owner of the file is kept out by its permissions.
UNPRIVILEGED = {"read-only file", "unreadable file", "read-only folder"}


def lay(g, content, how):
    folder = os.path.dirname(g.store_path)
    if how == "folder is a file":
        shutil.rmtree(folder)
        with open(folder, "wb") as f:
            f.write(content)
        return
    if how == "store is a folder":
        os.makedirs(g.store_path)
        return
    with open(g.store_path, "wb") as f:
        f.write(content)
    if g.user:
        os.chown(g.store_path, *g.user)
    mode = {"read-only file": 0o444, "unreadable file": 0o000}.get(how)
    if mode is not None:
        os.chmod(g.store_path, mode)
    if how == "read-only folder":
        os.chmod(folder, 0o555)


def message_boxes(g):
    return [wid for wid, name in g.windows().items() if name == "Pimbleton" and not g.is_splash(wid)]


def wait_caption(g, captions, timeout=20.0):
    """Clicks the splash away and returns the caption of the first window among those named."""
    g.click_splash()
    deadline = time.time() + timeout
    while time.time() < deadline:
        names = set(g.windows().values())
        for caption in captions:
            if caption in names:
                return caption
        time.sleep(0.2)
    raise pimdriver.E2EError(f"none of {[c[:20] for c in captions]} came; visible: {[n[:40] for n in names]}")


def refused(name, g):
    """One message, then the program ends by itself."""
    g.click_splash()
    g.dismiss_message(15)
    g.processes[0].wait(5)
    time.sleep(0.5)
    assert not message_boxes(g), f"{name}: more than one message"


def run(name, content, how, caption, user):
    cannot_save = how != "file"
    with pimdriver.Game(user=user) as g:
        if user:
            g.executable = copy_for(g)
        lay(g, content, how)
        g.start()
        if caption == REFUSED:
            refused(name, g)
            if how == "store is a folder":
                assert os.path.isdir(g.store_path) and not os.listdir(g.store_path), f"{name}: the folder changed"
            else:
                os.chmod(g.store_path, 0o644)
                with open(g.store_path, "rb") as f:
                    assert f.read() == content, f"{name}: the saved game was changed"
            return
        came = wait_caption(g, [caption, OVER] if caption != OVER else [OVER])
        assert came == caption, f"{name}: {came!r} instead of {caption[:20]!r}"
        told = 0
        deadline = time.time() + 3.0
        while time.time() < deadline:
            assert g.processes[0].poll() is None, f"{name}: the game ended ({g.processes[0].returncode})"
            for box in message_boxes(g):
                # Its text and style are checked in process (tests/core/test_damaged_store.cpp):
                # the box's text cannot be read from outside.
                assert cannot_save, f"{name}: an unexpected message"
                told += 1
                g.key(box, "Return")
                # Once only, and the game goes on.
                deadline = time.time() + 3.0
            time.sleep(0.2)
        assert told == (1 if cannot_save else 0), f"{name}: told {told} times that the game cannot be saved"
        # Ended by the desktop: what can be written is written.
        g.processes[0].terminate()
        g.processes[0].wait(10)
        if how in UNPRIVILEGED:
            os.chmod(os.path.dirname(g.store_path), 0o755)
            os.chmod(g.store_path, 0o644)
            with open(g.store_path, "rb") as f:
                assert f.read() == content, f"{name}: the saved game was changed"
        elif how == "file":
            parser = configparser.ConfigParser(interpolation=None, strict=True)
            parser.optionxform = str
            parser.read(g.store_path)  # raises on a damaged file
            assert (S.Statistics in parser) == (caption != OVER), f"{name}: {dict(parser)}"


def copy_for(g):
    """The game's executable where the unprivileged player can reach it."""
    path = os.path.join(g.dir, "pimbleton")
    shutil.copy2(pimdriver.EXECUTABLE, path)
    os.chown(path, *g.user)
    return path


def can_drop_privileges():
    if not shutil.which("setpriv"):
        return "setpriv is missing"
    r = subprocess.run(["setpriv", f"--reuid={NOBODY[0]}", f"--regid={NOBODY[1]}", "--clear-groups", "true"],
                       capture_output=True, text=True)
    return None if r.returncode == 0 else f"setpriv cannot drop privileges: {r.stderr.strip()}"


def test():
    root = os.geteuid() == 0
    why_not = can_drop_privileges() if root else None
    skipped = []
    for name, content, how, caption in ROWS:
        if how in UNPRIVILEGED and root:
            if why_not:
                skipped.append(name)
                continue
            run(name, content, how, caption, NOBODY)
        else:
            run(name, content, how, caption, None)
    if skipped:
        print(f"SKIP: {', '.join(skipped)}: root ignores file permissions, and {why_not}")
        sys.exit(77)


if __name__ == "__main__":
    pimdriver.main(test)
