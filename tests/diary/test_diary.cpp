#include "GameFixture.h"

#include "windows/main/frmMain.h"
#include "rules/diary/Diary.h"

#include <QChartView>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineSeries>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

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

    // Each way a game ends is kept with the game's last figures, and Restart begins a new
    // game in the diary.
    void endingsAndRestart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("ended");
        QTest::newRow("hunger")      << "tmrFoodEX"  << Stored{}                                           << "0|4|5|57|38|food|1";
        QTest::newRow("unhappiness") << "tmrUnhappy" << Stored{}                                           << "0|4|5|57|38|happiness|1";
        QTest::newRow("dirt")        << "tmrCleanEX" << Stored{}                                           << "0|4|5|57|38|cleanliness|1";
        QTest::newRow("eviction")    << "sleep"      << Stored{{Key::RentDays, "1"}, {Key::RentAmt, "20"}} << "0|4|5|60|38|eviction|1";
        QTest::newRow("seizure")     << "sleep"      << Stored{{Key::LoanPayment, "20000"}}                << "0|5|5|60|38|seizure|1";
        QTest::newRow("cash")        << "cash"       << Stored{}                                           << "0|4|5|57|38|cash|1";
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
        sleepOnce(f);
        QCOMPARE(rows(diaryPath(f), QStringLiteral("PRAGMA user_version")), QStringList{"2"});
        QCOMPARE(games(f), (QStringList{"1|2|3|250|52|eviction|1", "0|1|0|3|0|running|0"}));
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
        QTest::newRow("locked")        << "locked"    << "cannot be written";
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
            const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                          .entryList({QStringLiteral("diary.sqlite.damaged-*")}, QDir::Files);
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

    // The window: the running game night by night in the chart, and every game in the hall
    // of fame, best score first, sortable, how each ended in words; it follows the diary
    // while open and goes back to the main window.
    void theDiaryWindow()
    {
        GameFixture f;
        f.seed({{Key::Score, "120"}, {Key::Funds, "500"}, {Key::Job, "FACTORY"}});
        f.startGame();
        sleepOnce(f);
        f.game().lblFunds->setText(QStringLiteral("-3"));
        f.click(Window::frmEnd, QStringLiteral("Command2"));
        f.settle();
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

        auto* table = f.control<QTableWidget>(Window::frmDiary, QStringLiteral("grdGames"));
        QVERIFY(table);
        auto shownRows = [&] {
            QStringList out;
            for (int r = 0; r < table->rowCount(); ++r)
                out << QStringList{table->item(r, 0)->text(), table->item(r, 1)->text(), table->item(r, 2)->text(),
                                   table->item(r, 4)->text(), table->item(r, 7)->text()}
                           .join(QLatin1Char('|'));
            return out;
        };
        QCOMPARE(shownRows(), (QStringList{"123|1|Line Supervisor|Easy|Ran out of cash",
                                           "6|2|UNEMPLOYED|Easy|Still playing"}));
        // By days lived, most first.
        table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
        QCOMPARE(shownRows().first(), QStringLiteral("6|2|UNEMPLOYED|Easy|Still playing"));

        // Another night while it is open.
        sleepOnce(f);
        QCOMPARE(line(QStringLiteral("Funds")).size(), 3);
        QCOMPARE(shownRows().first(), QStringLiteral("9|3|UNEMPLOYED|Easy|Still playing"));

        f.click(Window::frmDiary, QStringLiteral("Command1"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmDiary));
        QVERIFY(f.isOpen(Window::frmMain));
    }
};

QTEST_MAIN(DiaryTest)
#include "test_diary.moc"
