"""Every ending of a game is on the disk the moment its window shows: a kill then starts a new
game next time. A window left open through an ending cannot act in the next game."""
import signal
import time

import pimdriver
from pimdriver import K, S

GAME_OVER = " Game Over"
MAIN = " Pimbleton"
BANK = " Welcome to the LOCAL BANK"
MAIN_CLIENT_HEIGHT = 5820  # twips
OLD_GAME = {K.Days: "40", K.Score: "500", K.Job: "BANK", K.WrkTme: "30", K.Funds: "250"}


def centre(left, top, width, height):
    return left + width / 2, top + height / 2


def sleep_now(g, main):
    """Presses Sleep on the main window."""
    g.click_twips(main, *centre(90, 2790, 765, 855), offset_y=g.menu_height(main, MAIN_CLIENT_HEIGHT))


def kill_when_game_over(g, timeout):
    """SIGKILL the moment the game-over window is there (no pause to let it paint)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        if g.find_window(GAME_OVER):
            g.processes[-1].send_signal(signal.SIGKILL)
            g.processes[-1].wait()
            return
        time.sleep(0.02)
    raise pimdriver.E2EError(f"no game-over window within {timeout}s")


def next_start_is_a_new_game(g, ending):
    store = g.read_store()
    assert S.Statistics not in store, f"{ending}: the ended game is still on the disk: {store}"
    g.start_and_enter()
    store = g.wait_store(lambda s: s.get(S.Statistics, {}).get(K.Funds) == "0")
    for key in (K.Days, K.Score, K.Job, K.WrkTme):
        assert store[S.Statistics].get(key, "0") in ("0", None), f"{ending}: {key} of the old game: {store}"
    g.processes[-1].send_signal(signal.SIGTERM)
    g.processes[-1].wait()


def negative_cash():
    with pimdriver.Game(store={S.Statistics: {**OLD_GAME, K.Funds: "-5"}}) as g:
        g.start()
        g.click_splash()
        kill_when_game_over(g, 15)
        next_start_is_a_new_game(g, "negative cash")


def eviction():
    with pimdriver.Game(store={S.Statistics: {**OLD_GAME, K.RentAmt: "5", K.RentDays: "0"}}) as g:
        g.start()
        g.click_splash()
        g.dismiss_message()
        kill_when_game_over(g, 15)
        next_start_is_a_new_game(g, "eviction")


def seizure_with_the_bank_open():
    """The bank stays open through the seizure: it goes with the game, and the restarted game
    is untouched by it."""
    stored = {**OLD_GAME, K.LoanPayment: "20000", K.TimeLft: "0"}
    with pimdriver.Game(store={S.Statistics: stored}) as g:
        g.env["PIMBLETON_OPEN"] = "frmBank"
        main = g.start_and_enter()
        bank = g.wait_window(BANK)
        g.xdotool("windowmove", bank, 0, 0)  # beside the main window, whose Sleep is pressed
        time.sleep(0.3)
        sleep_now(g, main)
        g.dismiss_message()
        g.wait_window(GAME_OVER)
        assert g.find_window(BANK) is None, "the bank outlived its game"
        end = g.find_window(GAME_OVER)
        g.click_twips(end, *centre(2520, 4080, 1215, 375))  # Restart, under the line that says why
        g.click_splash()
        main = g.wait_window(MAIN)
        store = g.wait_store(lambda s: s.get(S.Statistics, {}).get(K.Funds) == "0")
        time.sleep(2)
        store = g.read_store()[S.Statistics]
        assert K.WrkTme not in store and K.Job not in store, store
        assert store[K.Funds] == "0" and store.get(K.TimeLft, "24") in ("24", "23"), store
    with pimdriver.Game(store={S.Statistics: stored}) as g:
        main = g.start_and_enter()
        sleep_now(g, main)
        g.dismiss_message()
        kill_when_game_over(g, 15)
        next_start_is_a_new_game(g, "seizure")


def neglect():
    # A game started in Hard mode begins unhappy and ends 50 seconds later.
    with pimdriver.Game(store={S.Startup: {K.Mode: "Hard"}, S.Statistics: OLD_GAME}) as g:
        g.start_and_enter()
        kill_when_game_over(g, 70)
        next_start_is_a_new_game(g, "neglect")


def test():
    negative_cash()
    eviction()
    seizure_with_the_bank_open()
    neglect()


if __name__ == "__main__":
    pimdriver.main(test)
