"""A first start with an empty store: the splash, a click, the main window, the store."""
import os
import time

import pimdriver
from pimdriver import K, S


def test():
    with pimdriver.Game() as g:
        main = g.start_and_enter()
        store = g.wait_store(lambda s: s.get(S.Statistics, {}).get(K.Funds) == "0", timeout=5)
        assert store[S.Startup][K.RunValue] == "1", store
        assert store[S.Statistics][K.Rating] == "5", store
        assert store[S.Statistics][K.Happiness] == "50", store
        assert K.Mode not in store[S.Startup], store
        # Time passes: the play-time counter is stored while playing.
        time.sleep(2.5)
        assert int(g.read_store()[S.Statistics].get(K.Time, "0")) >= 1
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
        assert after[S.Startup][K.RunValue] == before[S.Startup][K.RunValue], (before, after)
        # So is a copy that shares the store but not the runtime folder.
        other_runtime = os.path.join(g.dir, "other-run")
        os.makedirs(other_runtime, mode=0o700)
        third = g.start(env={"XDG_RUNTIME_DIR": other_runtime})
        g.click_splash()
        box = g.wait_message()
        assert g.windows()[box] == "Pimbleton"
        g.key(box, "Return")
        third.wait(10)
        assert third.returncode == 0
        assert g.processes[0].poll() is None, "the first copy ended"
        assert g.read_store()[S.Startup][K.RunValue] == before[S.Startup][K.RunValue]


if __name__ == "__main__":
    pimdriver.main(test)
