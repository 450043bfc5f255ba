"""A Hard game with no stored game begins unhappy and is over about 50 s after the splash."""
import time

import pimdriver
from pimdriver import K, S


def test():
    with pimdriver.Game(store={S.Startup: {K.Mode: "Hard"}}) as g:
        g.start_and_enter()
        entered = time.time()
        g.wait_window(" Game Over", timeout=70)
        waited = time.time() - entered
        assert 45 <= waited <= 60, f"game over after {waited:.1f}s"
        store = g.wait_store(lambda s: S.Statistics not in s, timeout=3)
        assert store[S.Startup][K.Mode] == "Hard", store
        assert g.find_window(" Pimbleton") is None


if __name__ == "__main__":
    pimdriver.main(test)
