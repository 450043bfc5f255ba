"""Every window of the game opened once at 100% and 200%, in English, German and French,
photographed into the build folder.

Each window must show up with its caption (in German and French as the translation gives it)
and a picture that is not blank; a window that does not show, or that the game does not have,
fails the test. The pictures are kept in <build>/screenshots/<scale>/<window>.png (English) and
<build>/screenshots/<language>/<scale>/<window>.png for looking at.
"""
import os
import subprocess
import time
import xml.etree.ElementTree as ET

import pimdriver
from pimdriver import K, S

# Every window of the game with its caption. frmWeb and frmMaker share the makers' name as
# caption; their client sizes (twips) tell them apart.
WINDOWS = [
    ("frmSplash", None, None),
    ("frmMain", " Pimbleton", None),
    ("frmWork", " Welcome to the Town Centre", None),
    ("frmCleaner", " Welcome to EZI CLEANING SERVICE", None),
    ("frmStore", " Welcome to the LOCAL STORE", None),
    ("frmFactory", " Welcome to THE FACTORY", None),
    ("frmElectric", " Welcome to DISCOUNT ELECTRIC", None),
    ("frmCircus", " Welcome to LILYPILY CIRCUS", None),
    ("frmBank", " Welcome to the LOCAL BANK", None),
    ("frmHome", " Welcome HOME Pimble", None),
    ("frmStatistics", " Pimble Statistics", None),
    ("frmInfo", " Information...", None),
    ("frmYear", " One year milestone...", None),
    ("frmWOW", " Congratulations!", None),
    ("frmRob", " Oh No!   You've been robbed!", None),
    ("frmFinish", " Congratulations...", None),
    ("frmEnd", " Game Over", None),
    ("frmReset", " Reset Pimble?", None),
    ("frmTalk", " Pimble Communication", None),
    ("frmPlay", " Pimble Playtime!", None),
    ("frmOptions", " Pimbleton Options", None),
    ("frmAbout", " About Pimbleton", None),
    ("frmHelp", " Pimble Help...", None),
    ("frmWeb", " The Pimbleton developers", (5295, 4335)),
    ("frmMaker", " The Pimbleton developers", (6015, 3840)),
    ("frmDiary", " Pimble's Diary", None),
    ("frmWelcome", " Welcome to Pimbleton", None),
]

# A well-fed, happy pet in a clean home: nothing ends the game while the windows are looked at.
STORE = {S.Statistics: {K.Happiness: "90", K.Cleanliness: "100", K.FOOD: "5", K.Funds: "500", K.Computer: "Yes"}}

SHOTS = os.path.join(os.path.abspath(pimdriver.BUILD), "screenshots")
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def translated_captions(language):
    """English text -> its translation, from the game's .ts file of that language."""
    if language == "en":
        return {}
    root = ET.parse(os.path.join(TRANSLATIONS, f"pimbleton_{language}.ts")).getroot()
    return {m.findtext("source"): m.findtext("translation") for m in root.iter("message")}


def picture_figures(path):
    """The number of colours and the standard deviation (0..1) of a picture."""
    out = subprocess.run(["identify", "-format", "%k %[fx:standard_deviation]", path],
                         capture_output=True, text=True, check=True).stdout.split()
    return int(out[0]), float(out[1])


def photograph(g, wid, name, language="en"):
    folder = os.path.join(SHOTS, *([] if language == "en" else [language]), str(g.scale))
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"{name}.png")
    # Without a window manager every window keeps its place; the one in front is photographed.
    g.xdotool("windowraise", wid, check=False)
    time.sleep(0.4)
    subprocess.run(["import", "-window", wid, path], env=g.env, check=True, capture_output=True)
    colours, deviation = picture_figures(path)
    assert colours > 16 and deviation > 0.05, f"{name} looks blank ({colours} colours, deviation {deviation:.3f})"
    return path


def missing_windows(g):
    """Windows the game says it does not have (PIMBLETON_OPEN notes them in its log)."""
    with open(os.path.join(g.dir, "pimbleton-0.log")) as log:
        return {line.split()[-1] for line in log if line.startswith("PIMBLETON_OPEN: no window")}


def windows_with_caption(g, caption):
    return [wid for wid, name in g.windows().items() if name == caption]


def find(g, name, caption, size, timeout):
    """The window with that caption (and, where given, that client size in twips)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        for wid in windows_with_caption(g, caption):
            if size is None:
                return wid
            x, y, w, h = g.geometry(wid)
            if abs(w - size[0] / 15 * g.scale) <= 2 * g.scale and abs(h - size[1] / 15 * g.scale) <= 2 * g.scale:
                return wid
        if name in missing_windows(g):
            raise pimdriver.E2EError(f"{name}: the game has no such window")
        time.sleep(0.2)
    raise pimdriver.E2EError(f"{name}: no window {caption!r}; visible: {sorted(set(g.windows().values()))}")


def at_scale(scale, language="en"):
    names = [n for n, _, _ in WINDOWS if n not in ("frmSplash", "frmMain")]
    captions = translated_captions(language)
    with pimdriver.Game(store=STORE, scale=scale, width=1280 * scale, height=800 * scale) as g:
        g.env["PIMBLETON_OPEN"] = ",".join(names)
        g.env["LANGUAGE"] = language
        g.start()
        splash = g.wait_splash()
        time.sleep(0.5)
        photograph(g, splash, "frmSplash", language)
        g.click_splash()
        for name, caption, size in WINDOWS[1:]:
            photograph(g, find(g, name, captions.get(caption, caption), size, timeout=20), name, language)
        print(f"{language}, scale {scale}: {len(WINDOWS)} windows photographed")
        assert g.processes[0].poll() is None, "the game ended while its windows were looked at"


def test():
    # One language a run (ctest starts one run per language); all of them when run by hand.
    wanted = os.environ.get("PIMBLETON_SHOT_LANGUAGE")
    languages = [wanted] if wanted else ["en"] + os.environ.get("PIMBLETON_LANGUAGES", "de,fr").split(",")
    for language in languages:
        at_scale(1, language)
        at_scale(2, language)


if __name__ == "__main__":
    pimdriver.main(test)
