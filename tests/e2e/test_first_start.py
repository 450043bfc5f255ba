"""A first start with an empty store: the splash, a click, the main window, the store."""
import time

import pimdriver


def test():
    with pimdriver.Game() as g:
        main = g.start_and_enter()
        store = g.wait_store(lambda s: s.get("Statistics", {}).get("Funds") == "0", timeout=5)
        assert store["Startup"]["RunValue"] == "1", store
        assert store["Statistics"]["Rating"] == "5", store
        assert store["Statistics"]["Happiness"] == "50", store
        assert "Mode" not in store["Startup"], store
        # Time passes: the play-time counter is stored while playing.
        time.sleep(2.5)
        assert int(g.read_store()["Statistics"].get("Time", "0")) >= 1
        # A second copy is refused and leaves the first and the store alone.
        before = g.read_store()
        second = g.start()
        g.click_splash()
        g.dismiss_message()
        second.wait(10)
        assert second.returncode == 0
        assert g.processes[0].poll() is None, "the first copy ended"
        assert g.find_window(" Pimbleton") == main
        after = g.read_store()
        assert after["Startup"]["RunValue"] == before["Startup"]["RunValue"], (before, after)


if __name__ == "__main__":
    pimdriver.main(test)
