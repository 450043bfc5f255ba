"""Stored games that meet a milestone or an ending at start-up, on the real executable."""
import time

import pimdriver
from pimdriver import K, S


def year_gift():
    with pimdriver.Game(store={S.Statistics: {K.Days: "365", K.Funds: "250", K.Happiness: "80"}}) as g:
        g.start_and_enter()
        g.wait_window(" One year milestone...")
        store = g.wait_store(lambda s: s[S.Statistics].get(K.Score) == "24")
        assert store[S.Statistics][K.Funds] == "5250", store


def finish():
    with pimdriver.Game(store={S.Statistics: {K.Complete: "99", K.RentDays: "3", K.Happiness: "80"}}) as g:
        g.start_and_enter()
        entered = time.time()
        g.wait_window(" Congratulations...", timeout=20)
        waited = time.time() - entered
        assert 8 <= waited <= 14, f"finish window after {waited:.1f}s"
        assert g.read_store()[S.Statistics][K.Complete] == "100"


def eviction():
    with pimdriver.Game(store={S.Statistics: {K.RentAmt: "5", K.RentDays: "0"}}) as g:
        g.start()
        g.click_splash()
        box = g.wait_message()
        assert g.find_window(" Game Over") is None, "game over before the eviction message"
        g.key(box, "Return")
        g.wait_window(" Game Over")
        g.wait_store(lambda s: S.Statistics not in s)
        assert g.processes[0].poll() is None, "the program ended with the game"


def test():
    year_gift()
    finish()
    eviction()


if __name__ == "__main__":
    pimdriver.main(test)
