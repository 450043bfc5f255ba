"""A visit to town on the real executable: the map from the menu by its mnemonics, the
cleaner's place and its interview, and the lake that is closed to the public."""
import time

import pimdriver
from pimdriver import K, S

TOWN = " Welcome to the Town Centre"
CLEANER = " Welcome to EZI CLEANING SERVICE"


def centre(left, top, width, height):
    return left + width / 2, top + height / 2


def hours(g):
    return g.read_store().get(S.Statistics, {}).get(K.TimeLft)


def just_after_an_hour(g, timeout=10.0):
    """Waits for the next game hour to pass, so that the next few seconds have no tick."""
    before = hours(g)
    g.wait_store(lambda s: s.get(S.Statistics, {}).get(K.TimeLft) not in (None, before), timeout=timeout)
    return hours(g)


def test():
    with pimdriver.Game() as g:
        main = g.start_and_enter()
        g.wait_store(lambda s: K.TimeLft in s.get(S.Statistics, {}))

        # Actions, then T&own Map: both by their mnemonics.
        g.key(main, "alt+a", "o")
        town = g.wait_window(TOWN)

        # The cleaner's place: its hotspot lies over the picture.
        g.click_twips(town, *centre(120, 2160, 735, 855))
        cleaner = g.wait_window(CLEANER)
        g.wait_gone(TOWN)

        # The interview costs an hour and hires: clicked just after an hour has passed, so
        # that the game's own clock does not take one meanwhile.
        before = just_after_an_hour(g)
        started = time.time()
        g.click_twips(cleaner, *centre(120, 2160, 1335, 375))
        g.wait_message()
        store = g.wait_store(lambda s: s[S.Statistics].get(K.TimeLft) != before, timeout=3)
        assert time.time() - started < 4.0, "an hour of the game's clock may have passed meanwhile"
        assert int(store[S.Statistics][K.TimeLft]) == int(before) - 1, (before, store)
        g.dismiss_message()
        store = g.wait_store(lambda s: s[S.Statistics].get(K.Job) == "CLEANER")
        assert store[S.Statistics][K.Complete] == "7", store

        # Back in town, the lake only answers with a notice.
        g.click_twips(cleaner, *centre(3000, 2160, 1335, 375))
        town = g.wait_window(TOWN)
        just_after_an_hour(g)
        before = g.read_store()
        g.click_twips(town, *centre(1440, 1920, 2295, 1455))
        box = g.wait_message()
        assert g.windows()[box] == "Pimbleton"
        g.key(box, "Return")
        g.wait_gone("Pimbleton")
        after = g.read_store()
        # Only the playing time, counted in seconds, goes on.
        for s in (before, after):
            s[S.Statistics].pop(K.Time, None)
        assert before == after, (before, after)
        assert g.find_window(TOWN) == town, "the town went away"
        assert {name for name in g.windows().values() if name.startswith(" Welcome")} == {TOWN}


if __name__ == "__main__":
    pimdriver.main(test)
