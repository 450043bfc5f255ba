"""Pimble's mood on the real executable.

A fresh game whose pet turns hungry shows the hungry picture beside him: a photograph of the
play strip then differs from the content one taken at the start, and the content face's
yellow has gone from beside the pet.
"""
import os
import subprocess
import time

import pimdriver
from pimdriver import K, S

MAIN_HEIGHT = 5820  # the main window's client area, twips
STRIP = (0, 1980, 5160, 720)  # the play strip: left, top, width, height, twips
FACE_YELLOW = "#FFCC4D"  # the content face beside the pet (the chick has it too)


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
    # Happy, clean and with food in the cupboard: nothing but hunger changes his mood. A
    # fresh game is full for 25 ticks of the food timer (175 s in Easy mode).
    store = {S.Statistics: {K.Happiness: "80", K.Cleanliness: "100", K.FOOD: "3", K.Funds: "100"}}
    with pimdriver.Game(store=store) as g:
        main = g.start_and_enter()
        started = time.time()
        time.sleep(1.0)
        shots = os.path.join(g.dir, "shots")
        os.makedirs(shots)
        content = photograph_strip(g, main, os.path.join(shots, "content.png"))
        # The status shows "Hungry!" half a second after the 25th tick at the latest.
        time.sleep(max(0.0, started + 177 - time.time()))
        hungry = photograph_strip(g, main, os.path.join(shots, "hungry.png"))
        assert g.processes[0].poll() is None, "the game ended"
        assert differ(content, hungry), "the hungry play strip looks like the content one"
        before, after = yellow_pixels(content), yellow_pixels(hungry)
        # The face is 18 pixels across: well over a hundred of its yellow pixels go.
        assert before - after > 80, f"the content face is still there ({before} yellow pixels, then {after})"
        print(f"face yellow beside the pet: {before:.0f} pixels content, {after:.0f} hungry")


def test():
    hungry_picture()


if __name__ == "__main__":
    pimdriver.main(test)
