"""SIGKILL at random moments of play never leaves a store that fails to load, and loses
at most about two seconds of play."""
import configparser
import os
import random
import signal
import time

import pimdriver
from pimdriver import K, S

MOMENTS = int(os.environ.get("PIMBLETON_KILLS", "50"))


def test():
    rng = random.Random(20261212)
    with pimdriver.Game() as g:
        stored_time = 0
        for n in range(MOMENTS):
            g.start_and_enter()
            entered = time.time()
            time.sleep(rng.uniform(0.0, 3.0))
            g.processes[-1].send_signal(signal.SIGKILL)
            played = time.time() - entered
            g.processes[-1].wait()
            parser = configparser.ConfigParser(interpolation=None, strict=True)
            parser.optionxform = str
            parser.read(g.store_path)  # raises on a damaged file
            store = g.read_store()
            now = int(store.get(S.Statistics, {}).get(K.Time, "0"))
            lost = stored_time + played - now
            assert lost <= 2.2, f"kill {n}: {lost:.1f}s of play lost ({stored_time} + {played:.1f} -> {now})"
            stored_time = now
            # The running copy's lock stays behind a kill, and a kill in the middle of a write
            # may leave the writer's lock; nothing else may pile up beside the store.
            assert leftovers(g) <= {"Pimbleton.lock", "Pimbleton.conf.lock"}, leftovers(g)
        # The next copy takes both locks over at once, and a copy that ends normally leaves
        # nothing.
        g.start_and_enter()
        g.wait_store(lambda store: int(store.get(S.Statistics, {}).get(K.Time, "0")) > stored_time)
        g.processes[-1].send_signal(signal.SIGTERM)
        g.processes[-1].wait()
        assert leftovers(g) == set(), leftovers(g)


def leftovers(g):
    folder = os.path.dirname(g.store_path)
    return {name for name in os.listdir(folder) if name != "Pimbleton.conf"}


if __name__ == "__main__":
    pimdriver.main(test)
