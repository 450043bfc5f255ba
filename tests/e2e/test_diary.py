"""Pimble's diary on the real executable: a game played over two runs to a game over and
restarted shows two games in the diary window, at 100 % and at 200 %; and SIGKILL at any
moment of play (the nights' writes among them) leaves a diary that opens whole."""
import os
import random
import shutil
import signal
import sqlite3
import time

import pimdriver
from pimdriver import K, S

MAIN = " Pimbleton"
DIARY = " Pimble's Diary"
GAME_OVER = " Game Over"
MAIN_CLIENT_HEIGHT = 5820  # twips
DIARY_SIZE = (10800, 6660)  # twips
MOMENTS = int(os.environ.get("PIMBLETON_DIARY_KILLS", "20"))
SHOTS = os.environ.get("PIMBLETON_DIARY_SHOTS")  # a folder to keep the screenshots in


def diary_path(g):
    return os.path.join(g.dir, ".local", "share", "Pimbleton", "diary.sqlite")


def query(g, sql):
    """The diary read as another program would; raises when it does not open whole."""
    db = sqlite3.connect(f"file:{diary_path(g)}?mode=ro", uri=True)
    try:
        assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
        return db.execute(sql).fetchall()
    finally:
        db.close()


def centre(left, top, width, height):
    return left + width / 2, top + height / 2


def sleep_now(g, main):
    g.click_twips(main, *centre(90, 2790, 765, 855), offset_y=g.menu_height(main, MAIN_CLIENT_HEIGHT))


def sleep_until(g, main, done, what):
    """Presses Sleep until done() holds: a click that comes before the window takes input is lost."""
    for _ in range(4):
        sleep_now(g, main)
        deadline = time.time() + 5
        while time.time() < deadline:
            if done():
                return
            time.sleep(0.1)
    raise pimdriver.E2EError(f"Sleep never {what}")


def stop(g):
    g.processes[-1].send_signal(signal.SIGTERM)
    g.processes[-1].wait()


def shot(g, name):
    path = os.path.join(SHOTS or g.dir, name)
    g.screenshot(path)
    return path


def a_game_over_and_a_restart():
    with pimdriver.Game(store={S.Statistics: {K.Days: "3", K.Score: "120", K.Job: "STORE", K.TimeLft: "0",
                                              K.Funds: "80"}}) as g:
        # The first run: a night, and the game goes on to the next run.
        main = g.start_and_enter()
        sleep_until(g, main, lambda: g.read_store().get(S.Statistics, {}).get(K.Days) == "4", "counted the night")
        stop(g)
        games = query(g, "SELECT days, score, ending FROM games")
        assert games == [(4, 123, "running")], games
        nights = query(g, "SELECT day, funds FROM days")
        assert nights == [(4, 80)], nights

        # The next run: the rent is owed and the night evicts Pimble.
        store = g.read_store()
        store[S.Statistics].update({K.TimeLft: "0", K.RentDays: "1", K.RentAmt: "5"})
        g.write_store(store)
        main = g.start_and_enter()
        sleep_until(g, main, lambda: any(name == "Pimbleton" and not g.is_splash(wid)
                                         for wid, name in g.windows().items()), "told of the eviction")
        g.dismiss_message()
        end = g.wait_window(GAME_OVER)
        g.click_twips(end, *centre(2520, 3540, 1215, 375))  # Restart
        g.click_splash()
        main = g.wait_window(MAIN)
        for _ in range(3):  # the menu by its mnemonics, again if the keys came too early
            g.key(main, "alt+a", "d")
            try:
                diary = g.wait_window(DIARY, timeout=5)
                break
            except pimdriver.E2EError:
                g.key(main, "Escape", "Escape")
        else:
            raise pimdriver.E2EError("the diary never opened from the Actions menu")
        x, y, w, h = g.geometry(diary)
        assert (w, h) == (round(DIARY_SIZE[0] / 15), round(DIARY_SIZE[1] / 15)), (w, h)
        time.sleep(0.5)
        shot(g, "diary-100.png")
        games = query(g, "SELECT days, score, best_job, ending FROM games ORDER BY id")
        assert games == [(4, 126, 2, "eviction"), (0, 0, 0, "running")], games
        stop(g)

        # The same diary at 200 %, opened right after the start.
        with pimdriver.Game(scale=2, width=2000, height=1500) as big:
            os.makedirs(os.path.dirname(diary_path(big)))
            for log in ("", "-wal"):  # the night's log may not be folded into the file yet
                if os.path.exists(diary_path(g) + log):
                    shutil.copy(diary_path(g) + log, diary_path(big) + log)
            big.env["PIMBLETON_OPEN"] = "frmDiary"
            big.start_and_enter()
            diary = big.wait_window(DIARY)
            x, y, w, h = big.geometry(diary)
            assert (w, h) == (2 * round(DIARY_SIZE[0] / 15), 2 * round(DIARY_SIZE[1] / 15)), (w, h)
            time.sleep(0.5)
            shot(big, "diary-200.png")
            stop(big)


def kills_leave_a_diary_that_opens():
    rng = random.Random(20261213)
    with pimdriver.Game(store={S.Statistics: {K.TimeLft: "0", K.Funds: "50"}}) as g:
        nights = 0
        for n in range(MOMENTS):
            main = g.start_and_enter()
            sleep_now(g, main)
            # Anywhere from before the night's write to well after it.
            time.sleep(rng.uniform(0.0, 0.4))
            g.processes[-1].send_signal(signal.SIGKILL)
            g.processes[-1].wait()
            kept = query(g, "SELECT count(*) FROM days")[0][0]
            assert kept >= nights, f"kill {n}: {nights} nights kept before, {kept} now"
            nights = kept
            # The next run begins where the day's hours are used up again, the rent paid and a
            # week to go before it falls due (its message would hold up the next night).
            store = g.read_store()
            store.setdefault(S.Statistics, {}).update({K.TimeLft: "0", K.RentAmt: "0", K.RentDays: "7"})
            g.write_store(store)
        assert nights > 0, "no night was ever written"
        # A run that ends normally after all that still writes its nights.
        main = g.start_and_enter()
        sleep_until(g, main, lambda: g.read_store().get(S.Statistics, {}).get(K.TimeLft) == "24", "began a day")
        store = g.read_store()
        stop(g)
        day = int(store[S.Statistics][K.Days])
        assert query(g, "SELECT count(*) FROM days WHERE day = ?".replace("?", str(day)))[0][0] == 1, day
        running = query(g, "SELECT days FROM games WHERE ending = 'running'")
        assert running == [(day,)], (running, day)


def test():
    a_game_over_and_a_restart()
    kills_leave_a_diary_that_opens()


if __name__ == "__main__":
    pimdriver.main(test)
