"""Damaged, hand-edited and unwritable stores, each started in a real process: the game
starts (or shows the game over where the stored values end the game), does not crash while
it is played, and where it cannot save it tells the player once and plays on, leaving the
saved game as it was."""
import configparser
import os
import random
import shutil
import subprocess
import sys
import time

import pimdriver

MAIN = " Pimbleton"
OVER = " Game Over"
NOBODY = (65534, 65534)

NUMERIC = ["Time", "TimeLft", "Days", "RentDays", "Funds", "FOOD", "Happiness", "Rating", "Score", "Complete",
           "Cleanliness", "Solution", "HomeServ", "Rent", "RentAmt", "BankAmt", "Loans", "LoanPayment",
           "InterestRte", "WrkTme", "Interview"]
TEXTS = ["Washer", "Fridge", "Computer", "Job"]

HEALTHY = (b"[Startup]\nMode=Easy\nRunValue=12\n"
           b"[Statistics]\nTime=3600\nTimeLft=17\nDays=16\nRentDays=5\nFunds=312\nFOOD=4\nHappiness=80\n"
           b"Rating=8\nScore=140\nComplete=40\nCleanliness=70\nJob=STORE\nWrkTme=12\nInterview=2\n"
           b"BankAmt=150\nRent=340\n")


def every_key(value, texts=False):
    """The same value in every key of the game (the title's free text aside)."""
    out = b"[Startup]\nRunValue=%s\nLeft=%s\nTop=%s\n" % (value, value, value)
    if texts:
        out += b"Mode=%s\n" % value
    out += b"[Statistics]\n" + b"".join(b"%s=%s\n" % (k.encode(), value) for k in NUMERIC)
    if texts:
        out += b"".join(b"%s=%s\n" % (k.encode(), value) for k in TEXTS)
    return out


def random_bytes(count, seed):
    return bytes(random.Random(seed).getrandbits(8) for _ in range(count))


# name, file content, how it lies on the disk, the caption of the window the start leads to
ROWS = [
    ("healthy", HEALTHY, "file", MAIN),
    ("empty", b"", "file", MAIN),
    ("random bytes", random_bytes(4096, 7), "file", MAIN),
    ("random bytes in a section", b"[Statistics]\n" + random_bytes(4096, 11), "file", MAIN),
    ("truncated in a key", HEALTHY[:HEALTHY.index(b"Funds") + 3], "file", MAIN),
    ("truncated in a section name", HEALTHY[:HEALTHY.index(b"[Statistics]") + 5], "file", MAIN),
    ("words", every_key(b"abc", texts=True), "file", MAIN),
    ("empty values", every_key(b"", texts=True), "file", MAIN),
    ("1e308", every_key(b"1e308"), "file", MAIN),
    ("-1e308", every_key(b"-1e308"), "file", MAIN),
    ("nan", every_key(b"nan", texts=True), "file", MAIN),
    ("-Infinity", every_key(b"-Infinity", texts=True), "file", MAIN),
    ("300 digits", every_key(b"9" * 300), "file", MAIN),
    ("tiny fraction", every_key(b"0." + b"0" * 300 + b"1"), "file", MAIN),
    ("minus one everywhere ends the game", every_key(b"-1"), "file", OVER),
    ("negative days", HEALTHY + b"Days=-5\n", "file", MAIN),
    ("1 MB title", b"[Startup]\nTitle=" + b"x" * (1 << 20) + b"\n", "file", "x" * (1 << 20)),
    ("keys in the wrong section",
     b"Funds=-50\nMode=Hard\n[General]\nFunds=-50\n[Startup]\nFunds=-50\nDays=365\n"
     b"[Statistics]\nMode=Hard\nTitle=nan\nRunValue=nan\n[statistics]\nFunds=-50\n", "file", MAIN),
    ("duplicate keys", HEALTHY + b"Funds=abc\nFunds=99\n[Statistics]\nFunds=nan\n", "file", MAIN),
    ("NUL in values", b"[Startup]\nTitle=My\0Pimble\n[Statistics]\nFunds=12\x0034\nDays=\0\n", "file", "My"),
    ("typed values", b"[Startup]\nLeft=@Rect(1 2 3 4)\n[Statistics]\nFunds=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3)\n"
                     b"Days=@ByteArray(12)\nFOOD=1,2,3\nHappiness=\"80\n"
                     # lists that claim billions of items
                     b"Rent=@Variant(\\0\\0\\0\\v\\xff\\xff\\xff\\xff)\nBankAmt=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n",
                     "file", MAIN),
    ("byte-order mark and CR LF", b"\xef\xbb\xbf" + HEALTHY.replace(b"\n", b"\r\n"), "file", MAIN),
    ("store is a folder", None, "store is a folder", MAIN),
    ("folder is a file", HEALTHY, "folder is a file", MAIN),
    ("read-only file", HEALTHY, "read-only file", MAIN),
    ("unreadable file", HEALTHY, "unreadable file", MAIN),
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


def run(name, content, how, caption, user):
    cannot_save = how != "file"
    with pimdriver.Game(user=user) as g:
        if user:
            g.executable = copy_for(g)
        lay(g, content, how)
        g.start()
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
            assert ("Statistics" in parser) == (caption != OVER), f"{name}: {dict(parser)}"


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
