// Pimble's diary, measured two ways.
//
//   bench_diary                      100 games of a year each, filled as the game fills it: what
//                                    a night's write costs, the bytes a year takes, how long the
//                                    window takes to read it.
//   bench_diary generate FILE        a lifetime in the diary's first layout: 100,000 games and
//                                    1,000,000 nights, the last game still running with
//                                    LongestGame of them; one transaction, prepared statements.
//   bench_diary upgrade OLD NEW      NEW: OLD brought to this build's layout by the diary itself.
//   bench_diary measure [FILE]       the game started on FILE (none: a fresh start) in a fresh
//                                    process: the start's wait, the window opened and painted,
//                                    nights with the window open and without, memory.
//
// bench/diary_lifetime.py runs the last three for two builds side by side. Only what every
// build of the diary offers is used here, so the same source measures the code before a change.
#include "GameFixture.h"

#include "rules/diary/Diary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Games = 100;
constexpr int Nights = 365;

constexpr int LifetimeGames = 100000;
constexpr int LifetimeNights = 1000000;
// The running game's nights: a game of about 270 years, so that the chart has far more nights
// than it has room for points.
constexpr int LongestGame = 100000;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// A night as a game might have it.
DiaryDay night(int game, int day)
{
    DiaryDay d;
    d.day = day;
    d.funds = (game * 37 + day * 53) % 4000;
    d.happiness = (day * 7) % 101;
    d.food = 100 - (day * 4) % 101;
    d.cleanliness = 100 - (day * 2) % 90;
    d.score = day * 3 + game;
    d.job = std::min(6, day / 60);
    d.bank = (day * 11) % 2500;
    d.debt = (day % 30) * 100;
    return d;
}

// One line of /proc/self/status, in its own unit (kB for memory).
long procStatus(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The user_version of a diary file, read on a connection of its own.
int fileVersion(const QString& path)
{
    int version = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-version"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                version = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-version"));
    return version;
}

// Whether a thread of the diary runs (it names its threads "diary check").
bool diaryThreadRuns()
{
    for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "diary check")
            return true;
    }
    return false;
}

// Until the diary is up to date and no thread of it runs, events processed.
double waitForDiary(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000 && (fileVersion(path) != Diary::SchemaVersion || diaryThreadRuns())) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();
    return msSince(clock);
}

void sleepOnce(GameFixture& f)
{
    f.game().lblTime->setText(QStringLiteral("0"));
    f.click(Window::frmMain, QStringLiteral("cmdSleep"));
    QCoreApplication::processEvents(); // the window follows, laid out and painted
}

// 100 games of a year each.
int years(GameFixture& f)
{
    const QString path = f.folder() + QStringLiteral("/data/Pimbleton/diary.sqlite");

    // The diary is filled as the game fills it: a transaction a night. The last game is
    // still running.
    std::vector<double> writes;
    {
        Diary diary(path);
        QElapsedTimer clock;
        for (int g = 0; g < Games; ++g) {
            DiaryGame now;
            diary.beginGame(true, now);
            for (int day = 1; day <= Nights; ++day) {
                now.days = day;
                now.score = day * 3 + g;
                now.bestJob = std::min(6, day / 60);
                now.complete = std::min(100, day / 3);
                clock.start();
                diary.recordDay(now, night(g, day));
                writes.push_back(msSince(clock));
            }
            if (g < Games - 1) {
                now.ending = DiaryGame::Ending::Food;
                diary.endGame(now);
            }
        }
    }
    std::sort(writes.begin(), writes.end());
    const double bytesPerYear = double(QFileInfo(path).size()) / Games;

    // What the window reads: the hall of fame and the running game's nights, from the diary
    // as the game has it open; and the same on a fresh connection (the first moment of a run).
    std::vector<double> reads;
    std::vector<double> coldReads;
    qsizetype shown = 0;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer clock;
        clock.start();
        Diary diary(path);
        diary.beginGame(false, DiaryGame{});
        diary.games();
        diary.days(*diary.currentGame());
        coldReads.push_back(msSince(clock));
        clock.start();
        const QList<DiaryGame> games = diary.games();
        const QList<DiaryDay> days = diary.days(*diary.currentGame());
        reads.push_back(msSince(clock));
        shown = games.size() + days.size();
    }

    // The whole window, in the game, with the running game loaded.
    f.seed({{Key::Days, "365"}});
    f.startGame();
    std::vector<double> windows;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer clock;
        clock.start();
        QWidget* w = f.open(Window::frmDiary);
        QCoreApplication::processEvents(); // laid out and painted once
        windows.push_back(msSince(clock));
        w->close();
        f.settle();
    }

    std::printf("diary of %d games of %d nights (%lld rows read)\n", Games, Nights, static_cast<long long>(shown));
    std::printf("measure                                   value\n");
    std::printf("a night's write, median (ms)           %8.3f\n", writes[writes.size() / 2]);
    std::printf("a night's write, 99th percentile (ms)  %8.3f\n", writes[writes.size() * 99 / 100]);
    std::printf("bytes per game-year in the file        %8.0f\n", bytesPerYear);
    std::printf("read for the window, median (ms)       %8.2f\n", median(reads));
    std::printf("the same, file opened first, median (ms)%7.2f\n", median(coldReads));
    std::printf("window opened and painted, median (ms) %8.2f\n", median(windows));
    return 0;
}

// A lifetime in the first layout of the file, written in one transaction with prepared
// statements.
int generate(const QString& path)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QElapsedTimer clock;
    clock.start();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("generate"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        auto run = [&](const QString& sql) {
            if (ok && !q.exec(sql)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
                ok = false;
            }
        };
        run(QStringLiteral("PRAGMA journal_mode=OFF"));
        run(QStringLiteral("PRAGMA synchronous=OFF"));
        run(QStringLiteral(
            "CREATE TABLE games (id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, started TEXT NOT NULL,"
            " ended TEXT, hard INTEGER NOT NULL DEFAULT 0, days INTEGER NOT NULL DEFAULT 0,"
            " best_job INTEGER NOT NULL DEFAULT 0, score INTEGER NOT NULL DEFAULT 0,"
            " complete INTEGER NOT NULL DEFAULT 0, ending TEXT NOT NULL DEFAULT 'running')"));
        run(QStringLiteral("CREATE TABLE days (game INTEGER NOT NULL REFERENCES games(id) ON DELETE CASCADE,"
                           " day INTEGER NOT NULL, funds INTEGER NOT NULL, happiness INTEGER NOT NULL,"
                           " food INTEGER NOT NULL, cleanliness INTEGER NOT NULL, score INTEGER NOT NULL,"
                           " job INTEGER NOT NULL, PRIMARY KEY (game, day)) WITHOUT ROWID"));
        run(QStringLiteral("BEGIN"));
        QSqlQuery game(db);
        QSqlQuery day(db);
        ok = ok && game.prepare(QStringLiteral("INSERT INTO games VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
             day.prepare(QStringLiteral("INSERT INTO days VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        const char* endings[] = {"food",    "happiness", "cleanliness", "eviction",
                                 "seizure", "cash",      "reset",       "completed"};
        const QDateTime first(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
        // The nights not of the running game, spread over the others: 9 each, and one more for
        // every ninth game.
        const int others = LifetimeGames - 1;
        const int rest = LifetimeNights - LongestGame;
        qint64 written = 0;
        for (int g = 1; ok && g <= LifetimeGames; ++g) {
            const bool running = g == LifetimeGames;
            const int nights = running ? LongestGame : rest / others + (g <= rest % others ? 1 : 0);
            const QDateTime started = first.addSecs(qint64(g) * 3600);
            game.bindValue(0, g);
            game.bindValue(1, QStringLiteral("lifetime-%1").arg(g));
            game.bindValue(2, started.toString(Qt::ISODateWithMs));
            game.bindValue(3, running ? QVariant() : started.addSecs(nights * 108).toString(Qt::ISODateWithMs));
            game.bindValue(4, g % 5 == 0 ? 1 : 0);
            game.bindValue(5, nights);
            game.bindValue(6, std::min(6, g % 7));
            game.bindValue(7, nights * 3 + (g * 7919) % 1000);
            game.bindValue(8, std::min(100, (g * 13) % 101));
            game.bindValue(9, QLatin1String(running ? "running" : endings[g % 8]));
            ok = game.exec();
            for (int n = 1; ok && n <= nights; ++n) {
                const DiaryDay d = night(g, n);
                day.bindValue(0, g);
                day.bindValue(1, d.day);
                day.bindValue(2, qlonglong(d.funds));
                day.bindValue(3, d.happiness);
                day.bindValue(4, d.food);
                day.bindValue(5, d.cleanliness);
                day.bindValue(6, qlonglong(d.score));
                day.bindValue(7, d.job);
                ok = day.exec();
                ++written;
            }
        }
        if (!ok)
            std::fprintf(stderr, "generating: %s %s\n", qPrintable(game.lastError().text()),
                         qPrintable(day.lastError().text()));
        run(QStringLiteral("COMMIT"));
        run(QStringLiteral("PRAGMA user_version = 1"));
        std::printf("games=%d\nnights=%lld\n", LifetimeGames, static_cast<long long>(written));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("generate"));
    std::printf("generate_ms=%.0f\nbytes=%lld\n", msSince(clock), static_cast<long long>(QFileInfo(path).size()));
    return ok ? 0 : 1;
}

// The old file brought up to date by the diary, as a first run of this build would.
int upgrade(const QString& from, const QString& to)
{
    QFile::remove(to);
    for (const char* log : {"-wal", "-shm"})
        QFile::remove(to + QLatin1String(log));
    if (!QFile::copy(from, to))
        return 1;
    QElapsedTimer clock;
    clock.start();
    {
        Diary diary(to);
        diary.beginGame(false, DiaryGame{});
        waitForDiary(to);
    }
    std::printf("upgrade_ms=%.0f\nversion=%d\n", msSince(clock), fileVersion(to));
    return fileVersion(to) == Diary::SchemaVersion ? 0 : 1;
}

// The game on a copy of the file (or on none): figures as name=value lines.
int measure(const QString& file, int nights)
{
    GameFixture f;
    const QString path = f.folder() + QStringLiteral("/data/Pimbleton/diary.sqlite");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!file.isEmpty() && !QFile::copy(file, path))
        return 1;
    // The store knows as many nights as the diary's running game has.
    f.seed({{Key::Days, file.isEmpty() ? "0" : QByteArray::number(LongestGame).constData()},
            {Key::RentDays, "99"},
            {Key::FOOD, "1000"},
            {Key::Funds, "500"}});
    std::printf("rss_before_kb=%ld\n", procStatus("VmRSS:"));

    QElapsedTimer clock;
    clock.start();
    f.startGame();
    std::printf("start_ms=%.2f\n", msSince(clock));
    std::printf("ready_ms=%.0f\n", waitForDiary(path));
    std::printf("rss_started_kb=%ld\n", procStatus("VmRSS:"));

    std::vector<double> opens;
    for (int run = 0; run < 3; ++run) {
        clock.start();
        QWidget* w = f.open(Window::frmDiary);
        QCoreApplication::processEvents(); // laid out and painted once
        opens.push_back(msSince(clock));
        if (run < 2) {
            w->close();
            f.settle();
        }
    }
    std::printf("open_first_ms=%.1f\nopen_median_ms=%.1f\n", opens.front(), median(opens));

    std::vector<double> open;
    for (int n = 0; n < nights; ++n) {
        clock.start();
        sleepOnce(f);
        open.push_back(msSince(clock));
    }
    std::printf("night_open_median_ms=%.2f\nnight_open_max_ms=%.2f\n", median(open),
                *std::max_element(open.begin(), open.end()));
    std::printf("rss_open_kb=%ld\n", procStatus("VmRSS:"));

    f.window(Window::frmDiary)->close();
    f.settle();
    std::vector<double> closed;
    for (int n = 0; n < nights; ++n) {
        clock.start();
        sleepOnce(f);
        closed.push_back(msSince(clock));
    }
    std::printf("night_closed_median_ms=%.2f\n", median(closed));
    std::printf("rss_end_kb=%ld\nrss_peak_kb=%ld\n", procStatus("VmRSS:"), procStatus("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("does not support raise")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    if (mode == QLatin1String("generate") && args.size() == 2)
        return generate(args[1]);
    if (mode == QLatin1String("upgrade") && args.size() == 3)
        return upgrade(args[1], args[2]);
    if (mode == QLatin1String("measure"))
        return measure(args.value(1), qEnvironmentVariableIntValue("PIMBLETON_BENCH_NIGHTS") > 0
                                          ? qEnvironmentVariableIntValue("PIMBLETON_BENCH_NIGHTS")
                                          : 9);
    if (!mode.isEmpty()) {
        std::fprintf(stderr, "usage: bench_diary [generate FILE | upgrade OLD NEW | measure [FILE]]\n");
        return 2;
    }
    GameFixture f;
    return years(f);
}
