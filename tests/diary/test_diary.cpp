#include "GameFixture.h"

#include "windows/main/frmMain.h"
#include "rules/diary/Diary.h"
#include "windows/diary/frmDiary.h"

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QRegularExpression>
#include <QTableView>

// Pimble's diary: what it records and when, in a virtual-time game; its file brought up to
// date; a diary that cannot be written never changes the game; and its window.
namespace {

QString diaryPath(GameFixture& f)
{
    return f.folder() + QStringLiteral("/data/Pimbleton/diary.sqlite");
}

// The file read on its own, as another program would: each row of a query as one text,
// its columns joined by "|".
QStringList rows(const QString& path, const QString& sql)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            out << QStringLiteral("<cannot open: %1>").arg(db.lastError().text());
        QSqlQuery q(db);
        if (!q.exec(sql))
            out << QStringLiteral("<%1>").arg(q.lastError().text());
        while (q.next()) {
            QStringList columns;
            for (int c = 0; c < q.record().count(); ++c)
                columns << q.value(c).toString();
            out << columns.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return out;
}

QStringList games(GameFixture& f)
{
    return rows(diaryPath(f), QStringLiteral("SELECT hard, days, best_job, score, complete, ending, ended IS NOT NULL"
                                             " FROM games ORDER BY id"));
}

QStringList nights(GameFixture& f)
{
    return rows(diaryPath(f), QStringLiteral("SELECT game, day, funds, happiness, food, cleanliness, score, job, bank,"
                                             " debt FROM days ORDER BY game, day"));
}

// The day's hours are used up and the player presses Sleep.
void sleepOnce(GameFixture& f)
{
    f.game().lblTime->setText(QStringLiteral("0"));
    f.click(Window::frmMain, QStringLiteral("cmdSleep"));
}

// Everything the settings store holds, section by section.
QStringList everythingStored(GameFixture& f)
{
    QStringList out;
    for (const QLatin1String section : {Section::Startup, Section::Statistics})
        for (const QString& key : f.store().keys(section))
            out << section + QLatin1Char('/') + key + QLatin1Char('=') + f.store().GetSetting(section, key);
    return out;
}

QStringList diaryMessages(GameFixture& f)
{
    return f.dialogs().texts().filter(QStringLiteral("diary"));
}

// A file made by hand, statement by statement; an empty text when all went well.
QString makeFile(const QString& path, const QStringList& statements)
{
    QString failed;
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(path);
        if (!db.open())
            failed = db.lastError().text();
        QSqlQuery q(db);
        for (const QString& sql : statements)
            if (failed.isEmpty() && !q.exec(sql))
                failed = sql + QStringLiteral(": ") + q.lastError().text();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
    return failed;
}

// The diary's tables as the game writes them today, as one would make them by hand; and the
// first layout of the file.
const QString gamesTable = QStringLiteral(
    "CREATE TABLE games (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, started TEXT NOT NULL, ended TEXT,"
    " hard INTEGER NOT NULL DEFAULT 0, days INTEGER NOT NULL DEFAULT 0, best_job INTEGER NOT NULL DEFAULT 0,"
    " score INTEGER NOT NULL DEFAULT 0, complete INTEGER NOT NULL DEFAULT 0, ending TEXT NOT NULL DEFAULT 'running',"
    " updated TEXT)");
const QString daysTable = QStringLiteral(
    "CREATE TABLE days (game INTEGER NOT NULL, day INTEGER NOT NULL, funds INTEGER NOT NULL,"
    " happiness INTEGER NOT NULL, food INTEGER NOT NULL, cleanliness INTEGER NOT NULL, score INTEGER NOT NULL,"
    " job INTEGER NOT NULL, bank REAL NOT NULL DEFAULT 0, debt REAL NOT NULL DEFAULT 0,"
    " PRIMARY KEY (game, day)) WITHOUT ROWID");
const QString gamesTable1 = QStringLiteral(
    "CREATE TABLE games (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, started TEXT NOT NULL, ended TEXT,"
    " hard INTEGER NOT NULL DEFAULT 0, days INTEGER NOT NULL DEFAULT 0, best_job INTEGER NOT NULL DEFAULT 0,"
    " score INTEGER NOT NULL DEFAULT 0, complete INTEGER NOT NULL DEFAULT 0, ending TEXT NOT NULL DEFAULT 'running')");
const QString daysTable1 = QStringLiteral(
    "CREATE TABLE days (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE, day INTEGER NOT NULL,"
    " funds INTEGER NOT NULL, happiness INTEGER NOT NULL, food INTEGER NOT NULL, cleanliness INTEGER NOT NULL,"
    " score INTEGER NOT NULL, job INTEGER NOT NULL, PRIMARY KEY (game, day)) WITHOUT ROWID");

QString replaced(QString text, const QString& what, const QString& with)
{
    return text.replace(what, with);
}

// The nights of the game the diary has running.
QStringList runningNights(GameFixture& f)
{
    return rows(diaryPath(f), QStringLiteral("SELECT day FROM days WHERE game ="
                                             " (SELECT id FROM games WHERE ending = 'running') ORDER BY day"));
}

QStringList setAsideFiles(GameFixture& f)
{
    return QDir(QFileInfo(diaryPath(f)).absolutePath())
        .entryList({QStringLiteral("diary.sqlite.damaged-*")}, QDir::Files)
        .filter(QRegularExpression(QStringLiteral("damaged-[-0-9]+$")));
}


} // namespace

class DiaryTest : public QObject {
    Q_OBJECT
private slots:
    // A new game is a page of its own at once; each night adds a row with that night's
    // figures, and nothing else does (not time passing, not a meal).
    void nightsAreWrittenAtSleep()
    {
        GameFixture f;
        f.seed({{Key::Funds, "150"}, {Key::Happiness, "70"}, {Key::Score, "40"}, {Key::Cleanliness, "64"},
                {Key::Job, "STORE"}, {Key::BankAmt, "300.5"}, {Key::LoanPayment, "1000"}, {Key::Complete, "24"},
                {Key::FOOD, "3"}});
        f.startGame();
        QCOMPARE(games(f), QStringList{"0|0|2|40|24|running|0"});
        QCOMPARE(nights(f), QStringList());
        f.advance(30000); // hunger grows meanwhile: the food meter falls to 21 of 25
        QCOMPARE(nights(f), QStringList());
        sleepOnce(f);
        // Interest makes the debt 1070, the night is worth 3 points, fed 21 of 25 is 84 % and the
        // home lost 2 points twice.
        QCOMPARE(nights(f), QStringList{"1|1|150|70|84|60|43|2|300.5|1070"});
        f.game().earn(20);
        sleepOnce(f);
        QCOMPARE(nights(f).size(), 2);
        QCOMPARE(nights(f).last(), QStringLiteral("1|2|170|70|84|60|46|2|300.5|1144"));
        QCOMPARE(games(f), QStringList{"0|2|2|46|24|running|0"});
        QCOMPARE(diaryMessages(f), QStringList());
    }

    // Each way a game ends is kept with the game's last figures; the game-over window says in
    // one line what ended it, and its diary button opens the diary at that game; Restart
    // begins a new game in the diary.
    void endingsAndRestart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("ended");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown"); // the diary's first row: score and how it ended
        QTest::newRow("hunger")      << "tmrFoodEX"  << Stored{}                                           << "0|4|5|57|38|food|1"
                                     << "Pimble went hungry for too long: he had nothing to eat." << "57|Went hungry";
        QTest::newRow("unhappiness") << "tmrUnhappy" << Stored{}                                           << "0|4|5|57|38|happiness|1"
                                     << "Pimble was unhappy for too long: nothing cheered him up." << "57|Too unhappy";
        QTest::newRow("dirt")        << "tmrCleanEX" << Stored{}                                           << "0|4|5|57|38|cleanliness|1"
                                     << "Pimble's home stayed dirty for too long: nobody cleaned it." << "57|Home too dirty";
        QTest::newRow("eviction")    << "sleep"      << Stored{{Key::RentDays, "1"}, {Key::RentAmt, "20"}} << "0|4|5|60|38|eviction|1"
                                     << "Pimble was evicted: the rent was not paid in time." << "60|Evicted for rent";
        QTest::newRow("seizure")     << "sleep"      << Stored{{Key::LoanPayment, "20000"}}                << "0|5|5|60|38|seizure|1"
                                     << "The LOCAL BANK seized everything: Pimble owed it more than $10000."
                                     << "60|Seized by the bank";
        QTest::newRow("cash")        << "cash"       << Stored{}                                           << "0|4|5|57|38|cash|1"
                                     << "Pimble ran out of cash: his funds fell below $0." << "57|Ran out of cash";
    }
    void endingsAndRestart()
    {
        QFETCH(QString, how);
        QFETCH(Stored, stored);
        GameFixture f;
        f.seed({{Key::Days, "4"}, {Key::Score, "57"}, {Key::Job, "BANK"}, {Key::Complete, "38"}});
        f.seed(stored);
        f.startGame();
        if (how == QLatin1String("sleep"))
            sleepOnce(f);
        else if (how == QLatin1String("cash"))
            f.game().lblFunds->setText(QStringLiteral("-0.5"));
        else {
            f.game().findChild<GameTimer*>(how)->setEnabled(true);
            f.advance(50000);
        }
        QVERIFY(f.isOpen(Window::frmEnd));
        QTEST(games(f).value(0), "ended");
        QCOMPARE(games(f).size(), 1);

        QTEST(f.text(Window::frmEnd, QStringLiteral("lblEnding")), "line");
        f.click(Window::frmEnd, QStringLiteral("cmdDiary"));
        QVERIFY(f.isOpen(Window::frmDiary));
        auto* table = f.control<QTableView>(Window::frmDiary, QStringLiteral("grdGames"));
        QVERIFY(table);
        QTEST(table->model()->index(0, 0).data().toString() + QLatin1Char('|') +
                  table->model()->index(0, 7).data().toString(),
              "shown");
        // Back from the diary, the game-over window is still there.
        f.click(Window::frmDiary, QStringLiteral("Command1"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmDiary));
        QVERIFY(f.isOpen(Window::frmEnd));

        f.click(Window::frmEnd, QStringLiteral("Command2")); // Restart
        f.settle();
        f.startGame(); // the splash's click
        QCOMPARE(games(f).size(), 2);
        QTEST(games(f).value(0), "ended");
        QCOMPARE(games(f).value(1), QStringLiteral("0|0|0|0|0|running|0"));
        sleepOnce(f);
        QCOMPARE(rows(diaryPath(f), QStringLiteral("SELECT game, day FROM days WHERE game = 2")), QStringList{"2|1"});
    }

    // The next run goes on with the game the diary has running; a game reset is closed at once,
    // as completed where it was complete.
    void theNextRun_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the game goes on")   << "nothing" << "38"  << QStringList{"0|3|0|9|38|running|0"};
        QTest::newRow("reset")              << "reset"   << "38"  << QStringList{"0|2|0|6|38|reset|1", "0|0|0|0|0|running|0"};
        QTest::newRow("reset when complete") << "reset"  << "100" << QStringList{"0|2|0|6|100|completed|1", "0|0|0|0|0|running|0"};
    }
    void theNextRun()
    {
        QFETCH(QString, between);
        QFETCH(QString, complete);
        QFETCH(QStringList, expected);
        GameFixture f;
        f.seed({{Key::Complete, complete.toUtf8().constData()}});
        f.startGame();
        sleepOnce(f);
        sleepOnce(f);
        if (between == QLatin1String("reset")) {
            f.open(Window::frmReset);
            f.click(Window::frmReset, QStringLiteral("Command1")); // Yes
            QCOMPARE(games(f), QStringList{expected.first()});
        }
        f.window(Window::frmMain)->close();
        f.settle();
        QVERIFY(!f.isOpen(Window::frmMain));
        f.startGame();
        if (between == QLatin1String("nothing"))
            sleepOnce(f);
        QCOMPARE(games(f), expected);
        QCOMPARE(rows(diaryPath(f), QStringLiteral("SELECT game, day FROM days ORDER BY day")),
                 (QStringList{"1|1", "1|2"} + (between == QLatin1String("nothing") ? QStringList{"1|3"} : QStringList{})));
    }

    // A diary written by the first layout is brought up to date when the game opens it: its
    // games and nights are kept, and the new figures are written from then on.
    void migratesFromVersion1()
    {
        GameFixture f;
        QDir().mkpath(QFileInfo(diaryPath(f)).absolutePath());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
            db.setDatabaseName(diaryPath(f));
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char* sql : {
                     "CREATE TABLE games (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, started TEXT NOT NULL,"
                     " ended TEXT, hard INTEGER NOT NULL DEFAULT 0, days INTEGER NOT NULL DEFAULT 0,"
                     " best_job INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0,"
                     " complete INTEGER NOT NULL DEFAULT 0, ending TEXT NOT NULL DEFAULT 'running')",
                     "CREATE TABLE days (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
                     " day INTEGER NOT NULL, funds INTEGER NOT NULL, happiness INTEGER NOT NULL,"
                     " food INTEGER NOT NULL, cleanliness INTEGER NOT NULL, score INTEGER NOT NULL,"
                     " job INTEGER NOT NULL, PRIMARY KEY (game, day)) WITHOUT ROWID",
                     "INSERT INTO games VALUES (1, 'old', '2026-01-02T10:00:00.000Z', '2026-01-05T11:00:00.000Z',"
                     " 1, 2, 3, 250, 52, 'eviction')",
                     "INSERT INTO days VALUES (1, 1, 500, 80, 100, 90, 240, 3)",
                     "INSERT INTO days VALUES (1, 2, 650, 75, 96, 88, 250, 3)",
                     "PRAGMA user_version = 1"})
                QVERIFY2(q.exec(QLatin1String(sql)), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("v1"));

        f.seed({{Key::BankAmt, "75"}});
        f.startGame();
        // It is brought up to date off the game's thread; the night waits for it.
        sleepOnce(f);
        QTRY_COMPARE(games(f), (QStringList{"1|2|3|250|52|eviction|1", "0|1|0|3|0|running|0"}));
        QCOMPARE(rows(diaryPath(f), QStringLiteral("PRAGMA user_version")), QStringList{"3"});
        QCOMPARE(rows(diaryPath(f), QStringLiteral("SELECT updated FROM games WHERE key = 'old'")),
                 QStringList{"2026-01-05T11:00:00.000Z"});
        QCOMPARE(nights(f), (QStringList{"1|1|500|80|100|90|240|3|0|0", "1|2|650|75|96|88|250|3|0|0",
                                         "2|1|0|50|100|100|3|0|75|0"}));
        QCOMPARE(diaryMessages(f), QStringList());
    }

    // A diary that cannot be used: the game plays exactly as it would with a working one
    // (the same store, the same messages), and the player is told once. A damaged file is
    // put aside unchanged and a new diary begins; a lock that goes away lets the diary go on.
    void aDiaryInTrouble_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("told");
        QTest::newRow("damaged")       << "damaged"   << "Pimble's diary was damaged. It has been put aside as";
        QTest::newRow("not sqlite")    << "garbage"   << "Pimble's diary was damaged. It has been put aside as";
        QTest::newRow("read-only")     << "read-only" << "is read-only";
        QTest::newRow("locked")        << "locked"    << "another program is using the file";
        QTest::newRow("folder is a file") << "folder" << "cannot be made";
    }
    void aDiaryInTrouble()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, told);
        // The same game twice: with a working diary, then with the trouble.
        auto play = [](GameFixture& f, const std::function<void()>& midway) {
            f.seed({{Key::Funds, "90"}, {Key::FOOD, "2"}, {Key::RentDays, "3"}});
            f.startGame();
            f.settle();
            for (int night = 1; night <= 4; ++night) {
                f.advance(20000);
                if (f.game().tmrFoodEX->isEnabled())
                    f.game().eat();
                sleepOnce(f);
                f.settle();
                if (night == 2 && midway)
                    midway();
            }
            f.store().flush();
        };
        GameFixture working;
        play(working, {});
        QCOMPARE(diaryMessages(working), QStringList());
        QCOMPARE(nights(working).size(), 4);

        GameFixture f;
        const QString path = diaryPath(f);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray before;
        if (trouble == QLatin1String("damaged") || trouble == QLatin1String("read-only")) {
            // A diary with a game in it, written by an earlier run.
            {
                Diary earlier(path);
                earlier.beginGame(true, DiaryGame{});
                earlier.recordDay(DiaryGame{}, DiaryDay{1});
            }
            if (trouble == QLatin1String("read-only")) {
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            } else {
                // Pages of it overwritten.
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadWrite));
                file.seek(4096);
                file.write(QByteArray(4096, 'x'));
            }
        } else if (trouble == QLatin1String("garbage")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[Statistics]\nDays=12\n").repeated(300));
        } else if (trouble == QLatin1String("folder")) {
            QDir(QFileInfo(path).absolutePath()).removeRecursively();
            QFile file(QFileInfo(path).absolutePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                before = file.readAll();
        }

        // Locked: another program holds the diary's write lock from the second night on, and
        // lets go after the third.
        std::unique_ptr<QSqlDatabase> locker;
        int lockedNights = 0;
        std::function<void()> midway;
        if (trouble == QLatin1String("locked")) {
            midway = [&] {
                locker = std::make_unique<QSqlDatabase>(
                    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker")));
                locker->setDatabaseName(path);
                QVERIFY(locker->open());
                QVERIFY(QSqlQuery(*locker).exec(QStringLiteral("BEGIN IMMEDIATE")));
                QVERIFY(QSqlQuery(*locker).exec(QStringLiteral("INSERT INTO games (key, started) VALUES ('x', 'y')")));
                QObject::connect(f.game().findChild<StatusField*>(QStringLiteral("lblDays")), &StatusField::changed,
                                 [&](const QString& days) {
                                     if (days == QLatin1String("4") && locker) {
                                         QSqlQuery(*locker).exec(QStringLiteral("ROLLBACK"));
                                         locker->close();
                                         locker.reset();
                                         QSqlDatabase::removeDatabase(QStringLiteral("locker"));
                                     } else if (locker) {
                                         ++lockedNights;
                                     }
                                 });
            };
        }
        play(f, midway);

        QCOMPARE(f.game().lblDays->text(), QStringLiteral("4"));
        QCOMPARE(everythingStored(f), everythingStored(working));
        QStringList without = f.dialogs().texts();
        QCOMPARE(diaryMessages(f).size(), 1);
        QVERIFY2(diaryMessages(f).first().contains(told), qPrintable(diaryMessages(f).first()));
        without.removeAll(diaryMessages(f).first());
        QCOMPARE(without, working.dialogs().texts());
        for (const auto& m : f.dialogs().messages)
            if (m.text.contains(QLatin1String("diary")))
                QCOMPARE(m.style, int(Dialogs::Exclamation));

        if (trouble == QLatin1String("damaged") || trouble == QLatin1String("garbage")) {
            const QStringList aside = setAsideFiles(f);
            QCOMPARE(aside.size(), 1);
            QFile file(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            // The new diary has this game from its first night.
            QCOMPARE(rows(path, QStringLiteral("SELECT day FROM days")), (QStringList{"1", "2", "3", "4"}));
        } else if (trouble == QLatin1String("read-only")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        } else if (trouble == QLatin1String("locked")) {
            QCOMPARE(lockedNights, 1);
            // The night under the lock is missing; the one after it is there again.
            QCOMPARE(rows(path, QStringLiteral("SELECT day FROM days")), (QStringList{"1", "2", "4"}));
        }
    }

    // A file the diary cannot write into as it expects is set aside as it was found, a new
    // diary begins with the game being played, and the player is told once, in the game's
    // words. A bad row in a file laid out as the diary keeps it never stops the nights.
    void aFileNotAsTheDiaryKeepsIt_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<bool>("asFound"); // set aside byte for byte as it was
        const QString v1 = QStringLiteral("PRAGMA user_version = 1");
        const QString v3 = QStringLiteral("PRAGMA user_version = 3");
        const QString running = QStringLiteral(
            "INSERT INTO games (id, key, started, updated, days) VALUES (1, 'earlier', '2026-01-02T10:00:00.000Z',"
            " '2026-01-02T10:00:00.000Z', 1)");
        const QString night = QStringLiteral("INSERT INTO days VALUES (1, 1, 50, 50, 100, 100, 3, 0, 0, 0)");
        QTest::newRow("as the game keeps it") << QStringList{gamesTable, daysTable, running, night, v3} << false << false;
        QTest::newRow("games numbered by text")
            << QStringList{replaced(gamesTable, "id INTEGER PRIMARY KEY", "id TEXT PRIMARY KEY"), daysTable, v3} << true << true;
        QTest::newRow("a night's funds typed as text")
            << QStringList{gamesTable, replaced(daysTable, "funds INTEGER", "funds TEXT"), running, night, v3} << true << true;
        QTest::newRow("a column missing")
            << QStringList{gamesTable, replaced(daysTable, " bank REAL NOT NULL DEFAULT 0,", ""), v3} << true << true;
        QTest::newRow("a column the diary never fills")
            << QStringList{gamesTable, replaced(daysTable, " job INTEGER NOT NULL,", " job INTEGER NOT NULL, mood INTEGER NOT NULL,"), v3}
            << true << true;
        QTest::newRow("games' keys not unique")
            << QStringList{replaced(gamesTable, "key TEXT NOT NULL UNIQUE", "key TEXT NOT NULL"), daysTable, v3} << true << true;
        QTest::newRow("a view for the nights")
            << QStringList{gamesTable, replaced(daysTable, "TABLE days", "TABLE nights"),
                           "CREATE VIEW days AS SELECT * FROM nights", v3}
            << true << true;
        QTest::newRow("nights refused")
            << QStringList{gamesTable, daysTable, running, night,
                           "CREATE TRIGGER refuse BEFORE INSERT ON days BEGIN SELECT RAISE(ABORT, 'no more nights'); END", v3}
            << true << false;
        QTest::newRow("tables without a version") << QStringList{gamesTable, daysTable} << true << true;
        QTest::newRow("an older diary missing a column")
            << QStringList{gamesTable1, replaced(daysTable1, " job INTEGER NOT NULL,", ""), v1} << true << true;
        QTest::newRow("an older diary with a newer column")
            << QStringList{gamesTable1, replaced(daysTable1, " job INTEGER NOT NULL,", " job INTEGER NOT NULL, bank REAL,"), v1}
            << true << true;
        QTest::newRow("a start that is not a time")
            << QStringList{gamesTable, daysTable, replaced(running, "'2026-01-02T10:00:00.000Z', '2026", "'last Tuesday', '2026"),
                           night, v3}
            << false << false;
        QTest::newRow("an older diary with a start that is not a time")
            << QStringList{gamesTable1, daysTable1,
                           "INSERT INTO games (id, key, started, days) VALUES (1, 'earlier', 'last Tuesday', 1)",
                           "INSERT INTO days VALUES (1, 1, 50, 50, 100, 100, 3, 0)", v1}
            << false << false;
        QTest::newRow("numbers that are text")
            << QStringList{gamesTable, daysTable,
                           "INSERT INTO games (id, key, started, hard, days, best_job, score, complete) VALUES"
                           " (1, 'earlier', '2026-01-02T10:00:00.000Z', 'yes', 'many', 'top', 'lots', 'half')",
                           "INSERT INTO days VALUES (1, 1, 'plenty', 'some', 'full', 'clean', 'lots', 'boss', 'much', 'none')",
                           v3}
            << false << false;
        QTest::newRow("a night that is not a number")
            << QStringList{gamesTable, daysTable, running, night,
                           "INSERT INTO days VALUES (1, 'the first', 50, 50, 100, 100, 3, 0, 0, 0)", v3}
            << false << false;
    }
    void aFileNotAsTheDiaryKeepsIt()
    {
        QFETCH(QStringList, file);
        QFETCH(bool, setAside);
        QFETCH(bool, asFound);
        GameFixture f;
        const QString path = diaryPath(f);
        QCOMPARE(makeFile(path, file), QString());
        QFile made(path);
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray bytes = made.readAll();
        made.close();
        const QString everything = QStringLiteral("SELECT * FROM games UNION ALL SELECT 'nights', count(*), NULL, NULL,"
                                                  " NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM days");
        const QStringList before = rows(path, everything);

        // A game of one night goes on for three more.
        f.seed({{Key::Days, "1"}, {Key::Funds, "50"}});
        f.startGame();
        for (int night = 0; night < 3; ++night)
            sleepOnce(f);
        QTRY_COMPARE(runningNights(f).filter(QRegularExpression(QStringLiteral("^[0-9]+$"))),
                     (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(rows(path, QStringLiteral("SELECT days FROM games WHERE ending = 'running'")), QStringList{"4"});
        f.settle();

        QCOMPARE(setAsideFiles(f).size(), setAside ? 1 : 0);
        if (setAside) {
            const QString aside = QFileInfo(path).absolutePath() + QLatin1Char('/') + setAsideFiles(f).first();
            QCOMPARE(rows(aside, everything), before);
            if (asFound) {
                QFile file(aside);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), bytes);
            }
            QCOMPARE(diaryMessages(f).size(), 1);
            QVERIFY2(diaryMessages(f).first().startsWith(QStringLiteral(
                         "Pimble's diary could not be written the way Pimbleton keeps it. It has been put aside as ")),
                     qPrintable(diaryMessages(f).first()));
        } else {
            QCOMPARE(diaryMessages(f), QStringList());
        }
        if (file.join(QLatin1Char(' ')).contains(QLatin1String("last Tuesday")))
            QCOMPARE(rows(path, QStringLiteral("SELECT started FROM games WHERE key = 'earlier'")),
                     QStringList{"last Tuesday"});

        // The window shows the game being played as it stands.
        f.open(Window::frmDiary);
        auto* table = f.control<QTableView>(Window::frmDiary, QStringLiteral("grdGames"));
        QVERIFY(table);
        QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("4"));
        QCOMPARE(table->model()->index(0, 7).data().toString(), QStringLiteral("Still playing"));
        auto* chart = f.control<QChartView>(Window::frmDiary, QStringLiteral("chtDiary"));
        const QList<QPointF> funds = static_cast<QLineSeries*>(chart->chart()->series().first())->points();
        QVERIFY(!funds.isEmpty());
        QCOMPARE(funds.last().x(), 4.0);
    }

    // The next run agrees with the store, whichever of the two a kill caught first: nights
    // the store lost are dropped from the diary (they are lived again), the store's latest
    // night is recorded where the diary missed it, and no night is ever there twice.
    void theNextRunAgreesWithTheStore_data()
    {
        QTest::addColumn<QString>("storeDays");
        QTest::addColumn<QString>("storeFunds");
        QTest::addColumn<QStringList>("atStart");
        QTest::newRow("both kept the night")        << "2" << "65" << QStringList{"1|40", "2|65"};
        QTest::newRow("the store lost the night")   << "1" << "40" << QStringList{"1|40"};
        QTest::newRow("the diary missed the night") << "3" << "80" << QStringList{"1|40", "2|65", "3|80"};
    }
    void theNextRunAgreesWithTheStore()
    {
        QFETCH(QString, storeDays);
        QFETCH(QString, storeFunds);
        QFETCH(QStringList, atStart);
        GameFixture f;
        f.seed({{Key::Funds, "0"}});
        f.startGame();
        f.game().earn(40);
        sleepOnce(f);
        f.game().earn(25);
        sleepOnce(f);
        f.window(Window::frmMain)->close();
        f.settle();

        f.seed({{Key::Days, storeDays.toUtf8().constData()}, {Key::Funds, storeFunds.toUtf8().constData()}});
        f.startGame();
        const QString nightsSql = QStringLiteral("SELECT day, funds FROM days ORDER BY day");
        QCOMPARE(rows(diaryPath(f), nightsSql), atStart);
        QCOMPARE(rows(diaryPath(f), QStringLiteral("SELECT days FROM games")), QStringList{storeDays});
        sleepOnce(f);
        const int next = storeDays.toInt() + 1;
        QCOMPARE(rows(diaryPath(f), nightsSql), atStart + QStringList{QStringLiteral("%1|%2").arg(next).arg(storeFunds)});
        QCOMPARE(diaryMessages(f), QStringList());
    }

    // A lifetime in the window: the hall of fame is read a page at a time in the order the
    // player picks (the game being played first), and a long game is drawn with a few hundred
    // points, each the average of its nights, followed night by night.
    void aLifetimeInTheWindow()
    {
        GameFixture f;
        const QString path = diaryPath(f);
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            Diary made(path); // the file as the game makes it, with its indexes
            QCOMPARE(made.gameCount(), 0);
        }
        QCOMPARE(makeFile(path, {
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1999)"
            " INSERT INTO games (id, key, started, ended, hard, days, best_job, score, complete, ending, updated)"
            " SELECT i, 'old-' || i, '2026-01-01T00:00:00.000Z', '2026-01-02T00:00:00.000Z', i % 2, i % 37, i % 7,"
            " (i * 7919) % 1000, i % 101, 'food', '2026-01-02T00:00:00.000Z' FROM n",
            "INSERT INTO games (id, key, started, updated, days, score) VALUES (2000, 'long',"
            " '2026-02-01T00:00:00.000Z', '2026-02-01T00:00:00.000Z', 5000, 15000)",
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
            " INSERT INTO days SELECT 2000, i, i * 2, 50, 100, 100, i * 3, 0, 0, 0 FROM n"}), QString());
        f.seed({{Key::Days, "5000"}, {Key::Score, "15000"}});
        f.startGame();
        f.open(Window::frmDiary);

        auto* table = f.control<QTableView>(Window::frmDiary, QStringLiteral("grdGames"));
        const QAbstractItemModel* m = table->model();
        QCOMPARE(m->rowCount(), 2000);
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("5000"));
        auto expected = [&](const QString& order, int offset) {
            return rows(path, QStringLiteral("SELECT score, days FROM games WHERE key != 'long' ORDER BY %1 LIMIT 1 OFFSET %2")
                                  .arg(order)
                                  .arg(offset))
                .value(0);
        };
        auto shown = [&](int row) {
            return m->index(row, 0).data().toString() + QLatin1Char('|') + m->index(row, 1).data().toString();
        };
        for (int row : {1, 150, 1999, 700})
            QCOMPARE(shown(row), expected(QStringLiteral("score DESC, id ASC"), row - 1));
        table->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
        QCOMPARE(shown(0), QStringLiteral("15000|5000"));
        for (int row : {1, 1999, 1000})
            QCOMPARE(shown(row), expected(QStringLiteral("days ASC, id ASC"), row - 1));

        // 5000 nights, 16 to a point: 313 points, the last of nights 4993 to 5000.
        auto* chart = f.control<QChartView>(Window::frmDiary, QStringLiteral("chtDiary"));
        auto funds = [&] { return static_cast<QLineSeries*>(chart->chart()->series().first())->points(); };
        QCOMPARE(funds().size(), 313);
        QCOMPARE(funds().first(), QPointF(16, 17));
        QCOMPARE(funds().last(), QPointF(5000, 9993));
        QVERIFY(funds().size() <= frmDiary::ChartPoints);

        // A night while it is open joins the last point.
        f.game().lblFunds->setText(QStringLiteral("10056"));
        sleepOnce(f);
        QCOMPARE(funds().size(), 313);
        QCOMPARE(funds().last(), QPointF(5001, 10000));
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("5001"));
        QCOMPARE(m->rowCount(), 2000);
    }

    // Between nights the running game's row keeps up with the game: a purchase that raised
    // the score shows at once in the open diary, while the file keeps the game as of its last
    // night until the next one.
    void theRunningRowKeepsUp_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");     // score|days|best job
        QTest::addColumn<QString>("written"); // the game in the file after the next night
        QTest::newRow("lollies at the store") << QString(Window::frmStore) << "Label6" << "36|1|Line Supervisor"
                                              << "0|2|3|39|0|running|0";
        QTest::newRow("a magazine at the store") << QString(Window::frmStore) << "Label3" << "33|1|Line Supervisor"
                                                 << "0|2|3|36|0|running|0";
        QTest::newRow("the circus") << QString(Window::frmCircus) << "Label2" << "34|1|Line Supervisor"
                                    << "0|2|3|37|0|running|0";
    }
    void theRunningRowKeepsUp()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        GameFixture f;
        f.seed({{Key::Score, "21"}, {Key::Funds, "500"}, {Key::Job, "FACTORY"}});
        f.startGame();
        sleepOnce(f);
        f.click(Window::frmMain, QStringLiteral("mnuDiary"));
        auto* table = f.control<QTableView>(Window::frmDiary, QStringLiteral("grdGames"));
        QVERIFY(table);
        auto firstRow = [table] {
            const QAbstractItemModel* m = table->model();
            return QStringList{m->index(0, 0).data().toString(), m->index(0, 1).data().toString(),
                               m->index(0, 2).data().toString()}
                .join(QLatin1Char('|'));
        };
        QCOMPARE(firstRow(), QStringLiteral("24|1|Line Supervisor"));

        f.open(window);
        f.click(window, item);
        QTEST(firstRow(), "row");
        QCOMPARE(games(f), QStringList{"0|1|3|24|0|running|0"});
        // The next night writes what the row showed.
        sleepOnce(f);
        QTEST(games(f).value(0), "written");
        QCOMPARE(firstRow().section(QLatin1Char('|'), 0, 1), games(f).value(0).section(QLatin1Char('|'), 3, 3) +
                                                                 QStringLiteral("|2"));
    }

    // A lone night is drawn as a point, and the hint of what the chart will show stays until
    // the second night draws a line.
    void aLoneNight()
    {
        GameFixture f;
        f.seed({{Key::Funds, "500"}});
        f.startGame();
        f.click(Window::frmMain, QStringLiteral("mnuDiary"));
        auto* chart = f.control<QChartView>(Window::frmDiary, QStringLiteral("chtDiary"));
        QVERIFY(chart);
        auto* funds = static_cast<QLineSeries*>(chart->chart()->series().first());
        const QString hint = chart->chart()->title();
        QVERIFY(!hint.isEmpty());
        QVERIFY(funds->points().isEmpty());

        sleepOnce(f);
        QCOMPARE(funds->points(), (QList<QPointF>{{1, 500}}));
        QVERIFY(funds->pointsVisible());
        QCOMPARE(chart->chart()->title(), hint);

        sleepOnce(f);
        QCOMPARE(funds->points().size(), 2);
        QVERIFY(!funds->pointsVisible());
        QVERIFY(chart->chart()->title().isEmpty());
    }

    // The window: the running game night by night in the chart, and every game in the hall
    // of fame, the game being played first and then the best score first, sortable, how each
    // ended in words; it follows the diary while open and goes back to the main window.
    void theDiaryWindow()
    {
        GameFixture f;
        f.seed({{Key::Score, "120"}, {Key::Funds, "500"}, {Key::Job, "FACTORY"}});
        auto playAndLose = [&f](int nights) {
            f.startGame();
            for (int night = 0; night < nights; ++night)
                sleepOnce(f);
            f.game().lblFunds->setText(QStringLiteral("-3"));
            f.click(Window::frmEnd, QStringLiteral("Command2"));
            f.settle();
        };
        playAndLose(1);
        playAndLose(3);
        f.startGame();
        f.game().earn(40);
        sleepOnce(f);
        f.game().earn(25);
        sleepOnce(f);

        f.click(Window::frmMain, QStringLiteral("mnuDiary"));
        QVERIFY(f.isOpen(Window::frmDiary));
        QCOMPARE(f.window(Window::frmDiary)->windowTitle(), QStringLiteral(" Pimble's Diary"));
        auto* chart = f.control<QChartView>(Window::frmDiary, QStringLiteral("chtDiary"));
        QVERIFY(chart);
        auto line = [&](const QString& name) {
            for (QAbstractSeries* s : chart->chart()->series())
                if (s->name() == name)
                    return static_cast<QLineSeries*>(s)->points();
            return QList<QPointF>{};
        };
        QCOMPARE(line(QStringLiteral("Funds")), (QList<QPointF>{{1, 40}, {2, 65}}));
        QCOMPARE(line(QStringLiteral("Happiness")), (QList<QPointF>{{1, 50}, {2, 50}}));
        QCOMPARE(line(QStringLiteral("Food")).size(), 2);
        QCOMPARE(line(QStringLiteral("Cleanliness")).size(), 2);

        auto* table = f.control<QTableView>(Window::frmDiary, QStringLiteral("grdGames"));
        QVERIFY(table);
        auto shownRows = [&] {
            QStringList out;
            const QAbstractItemModel* m = table->model();
            for (int r = 0; r < m->rowCount(); ++r)
                out << QStringList{m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                                   m->index(r, 2).data().toString(), m->index(r, 4).data().toString(),
                                   m->index(r, 7).data().toString()}
                           .join(QLatin1Char('|'));
            return out;
        };
        QCOMPARE(shownRows(), (QStringList{"6|2|UNEMPLOYED|Easy|Still playing", "123|1|Line Supervisor|Easy|Ran out of cash",
                                           "9|3|UNEMPLOYED|Easy|Ran out of cash"}));
        QVERIFY(table->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!table->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
        // By days lived, most first: the game being played stays first.
        table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        QCOMPARE(shownRows(), (QStringList{"6|2|UNEMPLOYED|Easy|Still playing", "9|3|UNEMPLOYED|Easy|Ran out of cash",
                                           "123|1|Line Supervisor|Easy|Ran out of cash"}));

        // Another night while it is open.
        sleepOnce(f);
        QCOMPARE(line(QStringLiteral("Funds")).size(), 3);
        QCOMPARE(shownRows().first(), QStringLiteral("9|3|UNEMPLOYED|Easy|Still playing"));
        QCOMPARE(shownRows().size(), 3);

        f.click(Window::frmDiary, QStringLiteral("Command1"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmDiary));
        QVERIFY(f.isOpen(Window::frmMain));
    }
};

QTEST_MAIN(DiaryTest)
#include "test_diary.moc"
