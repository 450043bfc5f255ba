// Pimble's diary at the size of a long-loved game: 100 games of a year each. Prints what a
// night's write costs, how many bytes a year of nights takes, and how long the diary's
// window takes to read it: the diary alone on a fresh connection, and the whole window
// (chart and hall of fame) opened offscreen.
#include "GameFixture.h"

#include "rules/diary/Diary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Games = 100;
constexpr int Nights = 365;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A year of nights as a game might have them.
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("does not support raise")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    GameFixture f;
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
                writes.push_back(clock.nsecsElapsed() / 1e6);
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
    // as the game has it open; and the same on a fresh connection, the file opened and
    // checked first (the first moment of a run).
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
        coldReads.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        const QList<DiaryGame> games = diary.games();
        const QList<DiaryDay> days = diary.days(*diary.currentGame());
        reads.push_back(clock.nsecsElapsed() / 1e6);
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
        windows.push_back(clock.nsecsElapsed() / 1e6);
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
