"""Pimble's diary on the real executable: a game played over two runs to a game over and
restarted shows two games in the diary window, at 100 % and at 200 %; SIGKILL at any moment
of play (the nights' writes among them) leaves a diary that opens whole and agrees with the
store; and SIGKILL while an old diary is brought up to date loses nothing of it."""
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
MIGRATION_KILLS = int(os.environ.get("PIMBLETON_DIARY_MIGRATION_KILLS", "8"))
OLD_GAMES = 100000  # enough that bringing the diary up to date takes a while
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
        # The new diary begins with the store's latest night, as the store had it at the start.
        nights = query(g, "SELECT day, funds FROM days ORDER BY day")
        assert nights == [(3, 80), (4, 80)], nights

        # The next run: the rent is owed and the night evicts Pimble.
        store = g.read_store()
        store[S.Statistics].update({K.TimeLft: "0", K.RentDays: "1", K.RentAmt: "5"})
        g.write_store(store)
        main = g.start_and_enter()
        sleep_until(g, main, lambda: any(name == "Pimbleton" and not g.is_splash(wid)
                                         for wid, name in g.windows().items()), "told of the eviction")
        g.dismiss_message()
        end = g.wait_window(GAME_OVER)
        g.click_twips(end, *centre(2520, 4080, 1215, 375))  # Restart, under the line that says why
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
            os.makedirs(os.path.dirname(diary_path(big)), exist_ok=True)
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


def running_nights(g):
    return [day for (day,) in query(g, "SELECT day FROM days WHERE game ="
                                       " (SELECT id FROM games WHERE ending = 'running') ORDER BY day")]


def store_days(g):
    return int(g.read_store().get(S.Statistics, {}).get(K.Days, "0"))


def agrees(g, ahead=0):
    """The diary's running game has each of the store's nights once and no other; with ahead=1
    it may have the next night too (the store writes a night up to a second after the diary)."""
    days, nights = store_days(g), running_nights(g)
    return any(nights == list(range(1, days + 1 + more)) for more in range(ahead + 1))


def wait_for(done, what, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if done():
            return
        time.sleep(0.1)
    raise pimdriver.E2EError(what)


def kills_leave_a_diary_that_opens():
    rng = random.Random(20261213)
    with pimdriver.Game(store={S.Statistics: {K.TimeLft: "0", K.Funds: "50"}}) as g:
        ahead = 0
        for n in range(MOMENTS):
            main = g.start_and_enter()
            # Whatever the kill before caught, the start makes the diary agree with the store.
            wait_for(lambda: agrees(g), f"run {n}: the store has {store_days(g)} nights, the diary {running_nights(g)}")
            sleep_now(g, main)
            # Anywhere from before the night's write to well after it.
            time.sleep(rng.uniform(0.0, 0.4))
            g.processes[-1].send_signal(signal.SIGKILL)
            g.processes[-1].wait()
            assert agrees(g, ahead=1), f"kill {n}: the store has {store_days(g)} nights, the diary {running_nights(g)}"
            ahead += not agrees(g)
            # The next run begins where the day's hours are used up again, the rent paid and a
            # week to go before it falls due (its message would hold up the next night).
            store = g.read_store()
            store.setdefault(S.Statistics, {}).update({K.TimeLft: "0", K.RentAmt: "0", K.RentDays: "7"})
            g.write_store(store)
        print(f"{ahead} of {MOMENTS} kills left the diary a night ahead of the store")
        assert store_days(g) > 0, "no night was ever kept"
        # A run that ends normally after all that still writes its nights.
        main = g.start_and_enter()
        sleep_until(g, main, lambda: g.read_store().get(S.Statistics, {}).get(K.TimeLft) == "24", "began a day")
        store = g.read_store()
        stop(g)
        day = int(store[S.Statistics][K.Days])
        assert agrees(g), (day, running_nights(g))
        running = query(g, "SELECT days FROM games WHERE ending = 'running'")
        assert running == [(day,)], (running, day)


def an_old_diary(path):
    """A diary of the first layout: OLD_GAMES games of a night each, and a running game of three."""
    db = sqlite3.connect(path)
    db.executescript(f"""
        CREATE TABLE games (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, started TEXT NOT NULL, ended TEXT,
            hard INTEGER NOT NULL DEFAULT 0, days INTEGER NOT NULL DEFAULT 0, best_job INTEGER NOT NULL DEFAULT 0,
            score INTEGER NOT NULL DEFAULT 0, complete INTEGER NOT NULL DEFAULT 0,
            ending TEXT NOT NULL DEFAULT 'running');
        CREATE TABLE days (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, day INTEGER NOT NULL,
            funds INTEGER NOT NULL, happiness INTEGER NOT NULL, food INTEGER NOT NULL,
            cleanliness INTEGER NOT NULL, score INTEGER NOT NULL, job INTEGER NOT NULL,
            PRIMARY KEY (game, day)) WITHOUT ROWID;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {OLD_GAMES})
            INSERT INTO games SELECT i, 'old-' || i, '2026-01-01T10:00:00.000Z', '2026-01-01T11:00:00.000Z',
                i % 2, 1, i % 7, i % 1000, i % 100, 'food' FROM n;
        INSERT INTO days SELECT id, 1, 50, 50, 100, 100, 3, 0 FROM games;
        INSERT INTO games VALUES ({OLD_GAMES + 1}, 'running', '2026-02-01T10:00:00.000Z', NULL, 0, 3, 0, 9, 0,
            'running');
        INSERT INTO days VALUES ({OLD_GAMES + 1}, 1, 50, 50, 100, 100, 3, 0), ({OLD_GAMES + 1}, 2, 50, 50, 100, 100, 6, 0),
            ({OLD_GAMES + 1}, 3, 50, 50, 100, 100, 9, 0);
        PRAGMA user_version = 1;
    """)
    db.commit()
    db.close()


def journal_written(path):
    """The diary's rollback journal holds a change begun and not finished."""
    try:
        return os.path.getsize(path + "-journal") > 0
    except OSError:
        return False


def log_begun(path):
    """The diary has begun to write: its rollback journal or its write-ahead log holds something."""
    for log in ("-journal", "-wal"):
        try:
            if os.path.getsize(path + log) > 0:
                return True
        except OSError:
            pass
    return False


def version_of(path):
    db = sqlite3.connect(path)
    try:
        return db.execute("PRAGMA user_version").fetchone()[0]
    finally:
        db.close()


def kills_during_a_migration():
    """An old diary is brought up to date off the game's thread: a kill at any moment leaves it
    as it was or up to date, every game and night kept, and the next run goes on with it."""
    rng = random.Random(20261214)
    store = {S.Statistics: {K.Days: "3", K.TimeLft: "0", K.Funds: "50", K.RentDays: "7", K.RentAmt: "0"}}
    with pimdriver.Game(store=store) as g:
        path = diary_path(g)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        pristine = os.path.join(g.dir, "old-diary.sqlite")
        an_old_diary(pristine)
        counts = "SELECT (SELECT count(*) FROM games), (SELECT count(*) FROM days)"
        during = 0
        old_layout_kept = 0
        for n in range(MIGRATION_KILLS):
            for name in os.listdir(os.path.dirname(path)):
                os.remove(os.path.join(os.path.dirname(path), name))
            shutil.copy(pristine, path)
            g.write_store(store)
            if n % 2:
                # Half the kills at a moment of chance of the game's first seconds...
                g.start_and_enter()
                time.sleep(rng.uniform(0.0, 0.5))
            else:
                # ...and half as soon as the change has begun to be written, however fast this
                # machine brings the diary up to date (it begins as the program starts).
                g.start()
                deadline = time.monotonic() + 5
                while time.monotonic() < deadline and not log_begun(path):
                    time.sleep(0.0005)
            g.processes[-1].send_signal(signal.SIGKILL)
            g.processes[-1].wait()
            # A rollback journal left behind: the kill came in the middle of the change. (Once the
            # file keeps a write-ahead log, the moment cannot be told from outside.)
            during += journal_written(path)
            old_layout_kept += version_of(path) == 1
            db = sqlite3.connect(path)  # what the next run does first: a half-done change is rolled back
            try:
                assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok", n
                version = db.execute("PRAGMA user_version").fetchone()[0]
                assert version in (1, 3), (n, version)
                assert db.execute(counts).fetchone() == (OLD_GAMES + 1, OLD_GAMES + 3), n
                nights = db.execute(f"SELECT day FROM days WHERE game = {OLD_GAMES + 1} ORDER BY day").fetchall()
                assert nights == [(1,), (2,), (3,)], (n, nights)
            finally:
                db.close()
        print(f"{during} of {MIGRATION_KILLS} kills came while the diary was brought up to date in its "
              f"rollback journal; {old_layout_kept} left the old layout, the others the new")
        # The next run brings it up to date and goes on with the running game.
        main = g.start_and_enter()
        sleep_until(g, main, lambda: store_days(g) == 4, "counted the night")
        stop(g)
        assert query(g, "PRAGMA user_version") == [(3,)]
        assert query(g, counts) == [(OLD_GAMES + 1, OLD_GAMES + 4)]
        assert agrees(g), running_nights(g)


def test():
    a_game_over_and_a_restart()
    kills_leave_a_diary_that_opens()
    kills_during_a_migration()


if __name__ == "__main__":
    pimdriver.main(test)
