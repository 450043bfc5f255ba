// Plays whole Easy game years on the virtual scheduler with the real windows offscreen: the
// player waits, sleeps every night, eats when hungry, keeps the home clean and pays the rent.
// Prints the time taken for one, two and four years, so that the growth can be seen.
#include "GameFixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

double playYears(int years)
{
    GameFixture f;
    f.seed({{Key::FOOD, "100000"}, {Key::Happiness, "80"}});
    f.startGame();
    QElapsedTimer clock;
    clock.start();
    for (int day = 0; day < 365 * years; ++day) {
        // A day of waiting: 24 game hours, then the night.
        for (int second = 0; second < 108; ++second) {
            f.advance(1000);
            if (f.game().tmrFoodEX->isEnabled())
                f.game().eat();
        }
        // What the player does at the bank and at home, without the windows' clicks.
        f.set(Key::RentAmt, QStringLiteral("0"));
        f.set(Key::Cleanliness, QStringLiteral("100"));
        f.game().tmrCleanEX->setEnabled(false);
        f.game().tmrClean->setEnabled(true);
        f.game().tmrUnhappy->setEnabled(false);
        f.game().lblHappiness->setText(QStringLiteral("80"));
        f.game().sleep();
        f.settle();
        for (const QLatin1String w : {Window::frmRob, Window::frmYear, Window::frmFinish})
            if (QWidget* open = f.window(w))
                open->close();
        if (!f.gameRunning()) {
            std::fprintf(stderr, "the game ended on day %d\n", day);
            return -1;
        }
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (f.stat(Key::Days) != QString::number(365 * years))
        std::fprintf(stderr, "played %s days\n", qPrintable(f.stat(Key::Days)));
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform cannot raise windows and says so every time.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("does not support raise")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    for (int years : {1, 2, 4}) {
        const double ms = playYears(years);
        std::printf("years=%d game_seconds=%d wall_ms=%.1f ms_per_year=%.1f\n", years, 39420 * years, ms, ms / years);
    }
    return 0;
}
