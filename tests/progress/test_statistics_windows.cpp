#include "GameFixture.h"

#include <QTest>

// The statistics and game information windows: what they show, and that they keep up with
// the game while they stay open.
namespace {

const QString Statistics = QStringLiteral("frmStatistics");
const QString Info = QStringLiteral("frmInfo");

using Figures = QList<std::pair<const char*, const char*>>;

void compareFigures(GameFixture& f, const QString& window, const Figures& expected)
{
    for (const auto& [name, text] : expected)
        QCOMPARE(f.text(window, QLatin1String(name)), QLatin1String(text));
}

} // namespace

class StatisticsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // With nothing stored, each figure shows its default.
    void defaultsWithNothingStored()
    {
        GameFixture f;
        f.open(Info);
        QCOMPARE(f.window(Info)->windowTitle(), QStringLiteral(" Information..."));
        compareFigures(f, Info,
                       {{"lblScore", "0"}, {"lblTime", "0"}, {"lblRating", "1"}, {"lblComplete", "0"}, {"lblRun", "0"}});
        f.open(Statistics);
        QCOMPARE(f.window(Statistics)->windowTitle(), QStringLiteral(" Pimble Statistics"));
        compareFigures(f, Statistics,
                       {{"Label28", "0"}, {"Label13", "0"}, {"Label23", "0"}, {"lblRentOwe", "0"}, {"lblRentPW", "240"}});
        f.startGame();
        f.advance(100);
        compareFigures(f, Statistics,
                       {{"lblTime", "24"}, {"lblDays", "0"}, {"lblFood", "0"}, {"lblFunds", "0"}, {"lblStatus", "Good"},
                        {"lblHappiness", "50"}, {"Label6", "UNEMPLOYED"}, {"Label28", "0"}, {"Label13", "0"},
                        {"Label23", "0"}, {"lblRentOwe", "0"}, {"lblRentPW", "240"}});
    }

    // Every figure of the statistics window follows its source within 100 ms, as stored by
    // another window or as the main window shows it.
    void statisticsFollowTheGame_data()
    {
        QTest::addColumn<QString>("source"); // a stored key, or a field of the main window (".name")
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::newRow("hours") << ".lblTime" << "lblTime" << "7";
        QTest::newRow("days") << ".lblDays" << "lblDays" << "12";
        QTest::newRow("food") << ".lblFood" << "lblFood" << "3";
        QTest::newRow("funds") << ".lblFunds" << "lblFunds" << "1234";
        QTest::newRow("status") << ".lblStatus" << "lblStatus" << "Hungry!";
        QTest::newRow("happiness") << ".lblHappiness" << "lblHappiness" << "73";
        QTest::newRow("job") << ".Label6" << "Label6" << "Bank Manager";
        QTest::newRow("bank account") << "BankAmt" << "Label28" << "900";
        QTest::newRow("loans") << "Loans" << "Label13" << "3";
        QTest::newRow("amount owing") << "LoanPayment" << "Label23" << "3210";
        QTest::newRow("rent owing") << "RentAmt" << "lblRentOwe" << "240";
        QTest::newRow("rent per week") << "Rent" << "lblRentPW" << "540";
    }
    void statisticsFollowTheGame()
    {
        QFETCH(QString, source);
        QFETCH(QString, control);
        QFETCH(QString, value);
        GameFixture f;
        f.startGame();
        f.open(Statistics);
        f.advance(50);
        if (source.startsWith(QLatin1Char('.')))
            f.game().findChild<StatusField*>(source.mid(1))->setText(value);
        else
            f.set(source, value);
        QVERIFY(f.text(Statistics, control) != value);
        f.advance(50);
        QCOMPARE(f.text(Statistics, control), value);
    }

    // The bank's loan shows on the open statistics page without reopening it.
    void aLoanShowsOnTheOpenPage()
    {
        GameFixture f;
        f.startGame();
        f.open(Statistics);
        f.open(QStringLiteral("frmBank"));
        f.click(QStringLiteral("frmBank"), QStringLiteral("Label7"));
        f.advance(100);
        compareFigures(f, Statistics, {{"Label13", "1"}, {"Label23", "1000"}, {"lblFunds", "1000"}});
    }

    // The information window follows the store every half second, but counts the starts once.
    void informationFollowsTheStore()
    {
        GameFixture f;
        f.startGame();
        f.open(Info);
        compareFigures(f, Info, {{"lblRun", "1"}, {"lblRating", "5"}});
        f.set(QStringLiteral("Score"), QStringLiteral("57"));
        f.set(QStringLiteral("Complete"), QStringLiteral("24"));
        f.setStartup(QStringLiteral("RunValue"), QStringLiteral("9"));
        f.game().lblHappiness->setText(QStringLiteral("83"));
        f.advance(500);
        compareFigures(f, Info,
                       {{"lblScore", "57"}, {"lblTime", "0"}, {"lblRating", "8"}, {"lblComplete", "24"}, {"lblRun", "1"}});
        f.advance(1000);
        QCOMPARE(f.text(Info, QStringLiteral("lblTime")), f.stat(QStringLiteral("Time")));
        QVERIFY(f.stat(QStringLiteral("Time")) != QLatin1String("0"));
    }

    // Return, and for the statistics also the explanation of the rent owing, close the window
    // and show the main window.
    void returnShowsTheMainWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("statistics, Return") << Statistics << "Command1";
        QTest::newRow("statistics, rent owing explained") << Statistics << "Label30";
        QTest::newRow("information, Return") << Info << "Command1";
    }
    void returnShowsTheMainWindow()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        GameFixture f;
        f.startGame();
        f.open(window);
        QCOMPARE(f.text(window, control), control == QLatin1String("Label30")
                                              ? QStringLiteral("Amount of interest owing.")
                                              : QStringLiteral("&Return..."));
        f.click(window, control);
        f.settle();
        QVERIFY(!f.isOpen(window));
        QVERIFY(f.isOpen(QStringLiteral("frmMain")));
    }

    // The main window's menu opens both.
    void menuOpensThem_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::newRow("Pimble Statistics") << "mnuStatistics" << Statistics;
        QTest::newRow("Game Information") << "mnuInfo" << Info;
    }
    void menuOpensThem()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        GameFixture f;
        f.startGame();
        f.click(QStringLiteral("frmMain"), entry);
        QVERIFY(f.isOpen(window));
    }
};

QTEST_MAIN(StatisticsWindowsTest)
#include "test_statistics_windows.moc"
