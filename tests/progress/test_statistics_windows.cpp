#include "GameFixture.h"

#include <QTest>

// The statistics and game information windows: what they show, and that they keep up with
// the game while they stay open.
namespace {

using Figures = QList<std::pair<QString, QString>>;

// What the window shows for each figure named in `expected`, to compare with it.
Figures shown(GameFixture& f, const QString& window, const Figures& expected)
{
    Figures texts;
    for (const auto& [name, text] : expected)
        texts.append({name, f.text(window, name)});
    return texts;
}

} // namespace

class StatisticsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // With nothing stored, each figure shows its default.
    void defaultsWithNothingStored()
    {
        GameFixture f;
        f.open(Window::frmInfo);
        QCOMPARE(f.window(Window::frmInfo)->windowTitle(), QStringLiteral(" Information..."));
        const Figures information = {{"lblScore", "0"}, {"lblTime", "0"}, {"lblRating", "1"}, {"lblComplete", "0"},
                                     {"lblRun", "0"}};
        QCOMPARE(shown(f, Window::frmInfo, information), information);
        // The statistics are a game's: they open once it has begun.
        f.startGame();
        f.open(Window::frmStatistics);
        QCOMPARE(f.window(Window::frmStatistics)->windowTitle(), QStringLiteral(" Pimble Statistics"));
        const Figures money = {{"Label28", "0"}, {"Label13", "0"}, {"Label23", "0"}, {"lblRentOwe", "0"},
                               {"lblRentPW", "240"}};
        QCOMPARE(shown(f, Window::frmStatistics, money), money);
        f.advance(100);
        const Figures all = {{"lblTime", "24"}, {"lblDays", "0"}, {"lblFood", "0"}, {"lblFunds", "0"},
                             {"lblStatus", "Good"}, {"lblHappiness", "50"}, {"Label6", "UNEMPLOYED"},
                             {"Label28", "0"}, {"Label13", "0"}, {"Label23", "0"}, {"lblRentOwe", "0"},
                             {"lblRentPW", "240"}};
        QCOMPARE(shown(f, Window::frmStatistics, all), all);
    }

    // Every figure of the statistics window follows its source within 100 ms, as stored by
    // another window or as the main window shows it.
    void statisticsFollowTheGame_data()
    {
        QTest::addColumn<QString>("field"); // a field of the main window that shows the value, or none
        QTest::addColumn<Stored>("stored"); // or the value as another window stores it
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::newRow("hours")         << "lblTime"      << Stored{}                           << "lblTime"      << "7";
        QTest::newRow("days")          << "lblDays"      << Stored{}                           << "lblDays"      << "12";
        QTest::newRow("food")          << "lblFood"      << Stored{}                           << "lblFood"      << "3";
        QTest::newRow("funds")         << "lblFunds"     << Stored{}                           << "lblFunds"     << "1234";
        QTest::newRow("status")        << "lblStatus"    << Stored{}                           << "lblStatus"    << "Hungry!";
        QTest::newRow("happiness")     << "lblHappiness" << Stored{}                           << "lblHappiness" << "73";
        QTest::newRow("job")           << "Label6"       << Stored{}                           << "Label6"       << "Bank Manager";
        QTest::newRow("bank account")  << ""             << Stored{{Key::BankAmt, "900"}}      << "Label28"      << "900";
        QTest::newRow("loans")         << ""             << Stored{{Key::Loans, "3"}}          << "Label13"      << "3";
        QTest::newRow("amount owing")  << ""             << Stored{{Key::LoanPayment, "3210"}} << "Label23"      << "3210";
        QTest::newRow("rent owing")    << ""             << Stored{{Key::RentAmt, "240"}}      << "lblRentOwe"   << "240";
        QTest::newRow("rent per week") << ""             << Stored{{Key::Rent, "540"}}         << "lblRentPW"    << "540";
    }
    void statisticsFollowTheGame()
    {
        QFETCH(QString, field);
        QFETCH(Stored, stored);
        QFETCH(QString, control);
        QFETCH(QString, value);
        GameFixture f;
        f.startGame();
        f.open(Window::frmStatistics);
        f.advance(50);
        if (!field.isEmpty())
            f.game().findChild<StatusField*>(field)->setText(value);
        else
            f.seed(stored);
        QVERIFY(f.text(Window::frmStatistics, control) != value);
        f.advance(50);
        QCOMPARE(f.text(Window::frmStatistics, control), value);
    }

    // The bank's loan shows on the open statistics page without reopening it.
    void aLoanShowsOnTheOpenPage()
    {
        GameFixture f;
        f.startGame();
        f.open(Window::frmStatistics);
        f.open(Window::frmBank);
        f.click(Window::frmBank, QStringLiteral("Label7"));
        f.advance(100);
        const Figures loan = {{"Label13", "1"}, {"Label23", "1000"}, {"lblFunds", "1000"}};
        QCOMPARE(shown(f, Window::frmStatistics, loan), loan);
    }

    // The information window follows the store every half second, but counts the starts once.
    void informationFollowsTheStore()
    {
        GameFixture f;
        f.startGame();
        f.open(Window::frmInfo);
        const Figures opened = {{"lblRun", "1"}, {"lblRating", "5"}};
        QCOMPARE(shown(f, Window::frmInfo, opened), opened);
        f.seed({{Key::Score, "57"}, {Key::Complete, "24"}});
        f.setStartup(Key::RunValue, QStringLiteral("9"));
        f.game().lblHappiness->setText(QStringLiteral("83"));
        f.advance(500);
        const Figures followed = {{"lblScore", "57"}, {"lblTime", "0"}, {"lblRating", "8"}, {"lblComplete", "24"},
                                  {"lblRun", "1"}};
        QCOMPARE(shown(f, Window::frmInfo, followed), followed);
        f.advance(1000);
        QCOMPARE(f.text(Window::frmInfo, QStringLiteral("lblTime")), f.stat(Key::Time));
        QVERIFY(f.stat(Key::Time) != QLatin1String("0"));
    }

    // Return, and for the statistics also the explanation of the rent owing, close the window
    // and show the main window; with no game running (only the information opens then) there is
    // none to show, and none is opened.
    void returnShowsTheMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("gameRunning");
        QTest::newRow("statistics, Return")               << QString(Window::frmStatistics) << "Command1" << true;
        QTest::newRow("statistics, rent owing explained") << QString(Window::frmStatistics) << "Label30"  << true;
        QTest::newRow("information, Return")              << QString(Window::frmInfo)       << "Command1" << true;
        QTest::newRow("information, Return, no game")     << QString(Window::frmInfo)       << "Command1" << false;
    }
    void returnShowsTheMainWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, gameRunning);
        GameFixture f;
        if (gameRunning)
            f.startGame();
        f.open(window);
        QCOMPARE(f.text(window, control), control == QLatin1String("Label30")
                                              ? QStringLiteral("Amount of interest owing.")
                                              : QStringLiteral("&Return..."));
        f.click(window, control);
        f.settle();
        QVERIFY(!f.isOpen(window));
        QCOMPARE(f.isOpen(Window::frmMain), gameRunning);
    }

    // The main window's menu opens both.
    void menuOpensThem_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("Pimble Statistics") << "mnuStatistics" << QString(Window::frmStatistics);
        QTest::newRow("Game Information")  << "mnuInfo"       << QString(Window::frmInfo);
    }
    void menuOpensThem()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        GameFixture f;
        f.startGame();
        f.click(Window::frmMain, entry);
        QVERIFY(f.isOpen(window));
    }
};

QTEST_MAIN(StatisticsWindowsTest)
#include "test_statistics_windows.moc"
