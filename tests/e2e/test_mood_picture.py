"""Pimble's mood on the real executable.

A stored game whose pet turns hungry shows the hungry picture beside him when the food timer
empties him, not before: a photograph of the play strip then differs from the content one
taken at the start, and the face's yellow, still there a few seconds earlier, has gone from
beside the pet.

Game time runs four times as fast (libfaketime, Debian's faketime package), so that hunger
comes 44 seconds after the start instead of three minutes; without libfaketime it runs at its
own pace.
"""
import os
import subprocess
import time

import pimdriver
from pimdriver import K, S

MAIN_HEIGHT = 5820  # the main window's client area, twips
STRIP = (0, 1980, 5160, 720)  # the play strip: left, top, width, height, twips
FACE_YELLOW = "#FFCC4D"  # the content face beside the pet (the chick has it too)
# Fullness starts at 25 servings' worth at every start; the 25th tick of the food timer (every
# 7 s of game time in Easy mode) empties it.
EMPTY = 25 * 7.0
SPEED = 4


def photograph_strip(g, main, path):
    """The play strip of the main window."""
    offset = g.menu_height(main, MAIN_HEIGHT)
    left, top, width, height = (round(v / 15 * g.scale) for v in STRIP)
    whole = path + ".whole.png"
    subprocess.run(["import", "-window", main, whole], env=g.env, check=True, capture_output=True)
    subprocess.run(["convert", whole, "-crop", f"{width}x{height}+{left}+{top + offset}", "+repage", path],
                   check=True, capture_output=True)
    return path


def yellow_pixels(path):
    """Pixels of the face yellow, give or take the anti-aliasing."""
    out = subprocess.run(["convert", path, "-fuzz", "6%", "-fill", "black", "+opaque", FACE_YELLOW,
                          "-fill", "white", "-opaque", FACE_YELLOW, "-format", "%[fx:mean*w*h]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return float(out)


def differ(a, b):
    r = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True, text=True)
    return float(r.stderr.split()[0]) > 0


def hungry_picture():
    # Happy, clean and with food in the cupboard: nothing but hunger changes his mood (and the
    # end of his day's hours, after 108 s, which shows him tired: a yellow face too).
    store = {S.Statistics: {K.Happiness: "80", K.Cleanliness: "100", K.FOOD: "3", K.Funds: "100"}}
    with pimdriver.Game(store=store) as g:
        faster, speed = pimdriver.faster_clock(SPEED)
        main = g.start_and_enter(env=faster)
        # The game's clocks started after the last click on the splash and before its main
        # window was found: a moment after the one is at most that much game time, a moment
        # after the other at least.
        clicked, started = g.entered_after, time.time()
        time.sleep(1.0)
        shots = os.path.join(g.dir, "shots")
        os.makedirs(shots)
        content = photograph_strip(g, main, os.path.join(shots, "content.png"))
        # Three seconds before the 25th tick at the latest, he is not hungry yet.
        time.sleep(max(0.0, clicked + (EMPTY - 3) / speed - time.time()))
        before = photograph_strip(g, main, os.path.join(shots, "before.png"))
        # The status shows "Hungry!" half a second after the 25th tick at the latest.
        time.sleep(max(0.0, started + (EMPTY + 2) / speed - time.time()))
        hungry = photograph_strip(g, main, os.path.join(shots, "hungry.png"))
        assert g.processes[0].poll() is None, "the game ended"
        assert differ(content, hungry), "the hungry play strip looks like the content one"
        face, late, gone = yellow_pixels(content), yellow_pixels(before), yellow_pixels(hungry)
        # The face is 18 pixels across: well over a hundred of its yellow pixels go.
        assert face - gone > 80, f"the content face is still there ({face} yellow pixels, then {gone})"
        assert late - gone > 80, f"hungry before the food ran out ({late} yellow pixels, then {gone})"
        print(f"face yellow beside the pet: {face:.0f} pixels content, {late:.0f} just before the food ran out,"
              f" {gone:.0f} hungry; {time.time() - started:.0f}s of real time from the start")


def test():
    hungry_picture()


if __name__ == "__main__":
    pimdriver.main(test)
