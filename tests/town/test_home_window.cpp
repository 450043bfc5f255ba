#include "GameFixture.h"

#include <QTest>

// Pimble's home: cleaning with solution or by the service, relaxing, and the values it shows.
namespace {

const QString Home = QStringLiteral("frmHome");
const QString NoTimeToClean = QStringLiteral("You don't have time left to clean!");
const QString NoSolution =
    QStringLiteral("You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.");
const QString Cleaned = QStringLiteral("Wow! What a difference a little cleaning solution does!");

void openHome(GameFixture& f, const QString& stored)
{
    if (!stored.isEmpty())
        for (const QString& pair : stored.split(QLatin1Char(';')))
            f.set(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    f.startGame();
    f.open(Home);
    f.dialogs().clear();
}

} // namespace

class HomeWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The three values are read at opening and follow the store within half a second.
    void showsAndFollowsTheStore()
    {
        GameFixture f;
        openHome(f, {});
        QCOMPARE(f.window(Home)->windowTitle(), QStringLiteral(" Welcome HOME Pimble"));
        QCOMPARE(f.text(Home, "Label8"), QStringLiteral("0"));
        QCOMPARE(f.text(Home, "Label3"), QStringLiteral("100"));
        QCOMPARE(f.text(Home, "Label11"), QStringLiteral("240"));
        f.game().tmrClean->setEnabled(false);
        f.set(QStringLiteral("Solution"), QStringLiteral("3"));
        f.set(QStringLiteral("Cleanliness"), QStringLiteral("42"));
        f.set(QStringLiteral("Rent"), QStringLiteral("340"));
        f.advance(500);
        QCOMPARE(f.text(Home, "Label8"), QStringLiteral("3"));
        QCOMPARE(f.text(Home, "Label3"), QStringLiteral("42"));
        QCOMPARE(f.text(Home, "Label11"), QStringLiteral("340"));
    }

    // A bottle adds 25 (at most 100) for two hours; the hours are checked before the stock.
    void clean_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cleanliness");
        QTest::addColumn<QString>("bottles");
        QTest::addColumn<QString>("hours");
        QTest::newRow("80 and a bottle") << "Cleanliness=80;Solution=1" << Cleaned << "100" << "0" << "22";
        QTest::newRow("50 and two bottles") << "Cleanliness=50;Solution=2" << Cleaned << "75" << "1" << "22";
        QTest::newRow("exactly two hours") << "Cleanliness=50;Solution=1;TimeLft=2" << Cleaned << "75" << "0" << "0";
        QTest::newRow("one hour") << "Cleanliness=50;Solution=1;TimeLft=1" << NoTimeToClean << "50" << "1" << "1";
        QTest::newRow("no solution") << "Cleanliness=50" << NoSolution << "50" << "<none>" << "24";
        QTest::newRow("no time and no solution")
            << "Cleanliness=50;TimeLft=1" << NoTimeToClean << "50" << "<none>" << "1";
    }
    void clean()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QFETCH(QString, bottles);
        GameFixture f;
        openHome(f, stored);
        // The home was left dirty: the countdown to the end runs.
        f.game().tmrClean->setEnabled(false);
        f.game().tmrCleanEX->setEnabled(true);
        f.click(Home, "Label5");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages.last().style, 64);
        QTEST(f.stat(QStringLiteral("Cleanliness")), "cleanliness");
        QTEST(f.text(Home, "Label3"), "cleanliness");
        QCOMPARE(f.stat(QStringLiteral("Solution")), bottles);
        QTEST(f.game().lblTime->text(), "hours");
        const bool cleaned = message == Cleaned;
        QCOMPARE(f.game().tmrCleanEX->isEnabled(), !cleaned);
        QCOMPARE(f.game().tmrClean->isEnabled(), cleaned);
    }

    // The service costs no time, brings the home to 100 and uses one order.
    void cleaningService_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("cleanliness");
        QTest::newRow("two orders") << "HomeServ=2;Cleanliness=10;TimeLft=0" << "Wow! They did a fantastic job!"
                                    << "1" << "100";
        QTest::newRow("never ordered")
            << "Cleanliness=10" << "You haven't ordered the cleaning service, please visit EZI CLEANING SERVICE."
            << "<none>" << "10";
        QTest::newRow("all used")
            << "HomeServ=0;Cleanliness=10" << "You haven't ordered the cleaning service, please visit EZI CLEANING SERVICE."
            << "0" << "10";
    }
    void cleaningService()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        GameFixture f;
        openHome(f, stored);
        f.game().tmrClean->setEnabled(false);
        f.game().tmrCleanEX->setEnabled(true);
        const QString hours = f.game().lblTime->text();
        f.click(Home, "Label6");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QTEST(f.stat(QStringLiteral("HomeServ")), "orders");
        QTEST(f.stat(QStringLiteral("Cleanliness")), "cleanliness");
        QTEST(f.text(Home, "Label3"), "cleanliness");
        QCOMPARE(f.game().lblTime->text(), hours);
        const bool cleaned = message.startsWith(QLatin1String("Wow"));
        QCOMPARE(f.game().tmrCleanEX->isEnabled(), !cleaned);
        QCOMPARE(f.game().tmrClean->isEnabled(), cleaned);
    }

    // Two hours of rest: five points of happiness, stored before the main window keeps it
    // within 100, the unhappiness countdown stopped, and 94 per cent complete becomes 98.
    void relax_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // the happiness shown by the main window, in turn
        QTest::addColumn<QString>("happiness");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QString>("hours");
        const QString relaxed = QStringLiteral("Ahhhh....that's much better");
        QTest::newRow("from 98") << "Happiness=98" << relaxed << QStringList{"103", "100"} << "100" << "<none>"
                                 << "22";
        QTest::newRow("from 40") << "Happiness=40" << relaxed << QStringList{"45"} << "45" << "<none>" << "22";
        QTest::newRow("from unhappy") << "Happiness=0" << relaxed << QStringList{"5"} << "5" << "<none>" << "22";
        QTest::newRow("94 complete") << "Happiness=40;Complete=94" << relaxed << QStringList{"45"} << "45" << "98"
                                     << "22";
        QTest::newRow("89 complete") << "Happiness=40;Complete=89" << relaxed << QStringList{"45"} << "45" << "89"
                                     << "22";
        QTest::newRow("98 complete") << "Happiness=40;Complete=98" << relaxed << QStringList{"45"} << "45" << "98"
                                     << "22";
        QTest::newRow("exactly two hours") << "Happiness=40;TimeLft=2" << relaxed << QStringList{"45"} << "45"
                                           << "<none>" << "0";
        QTest::newRow("one hour") << "Happiness=40;TimeLft=1;Complete=94" << "You don't have time to relax!"
                                  << QStringList{} << "40" << "94" << "1";
    }
    void relax()
    {
        QFETCH(QString, stored);
        QFETCH(QString, message);
        GameFixture f;
        openHome(f, stored);
        GameState& g = f.game();
        g.lblStatus->setText(QStringLiteral("Unhappy"));
        g.tmrUnhappy->setEnabled(true);
        QStringList shown;
        connect(g.lblHappiness, &StatusField::changed, this, [&](const QString& text) { shown << text; });
        f.click(Home, "Command3");
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QTEST(shown, "shown");
        QTEST(g.lblHappiness->text(), "happiness");
        QTEST(f.stat(QStringLiteral("Happiness")), "happiness");
        QTEST(f.stat(QStringLiteral("Complete")), "complete");
        QTEST(g.lblTime->text(), "hours");
        const bool relaxed = !shown.isEmpty();
        QCOMPARE(g.tmrUnhappy->isEnabled(), !relaxed);
        QCOMPARE(g.lblStatus->text(), relaxed ? QStringLiteral("Good") : QStringLiteral("Unhappy"));
    }

    // Relaxing in time saves a pet that was about to die of unhappiness.
    void relaxStopsTheUnhappyCountdown()
    {
        GameFixture f;
        openHome(f, QStringLiteral("Happiness=0"));
        f.advance(100);
        QVERIFY(f.game().tmrUnhappy->isEnabled());
        f.advance(40000);
        f.click(Home, "Command3");
        f.advance(20000);
        QVERIFY(f.services().game());
        QVERIFY(f.isOpen(QStringLiteral("frmMain")));
    }

    void returnShowsTheMainWindow()
    {
        GameFixture f;
        openHome(f, {});
        f.click(Home, "Command2");
        f.settle();
        QVERIFY(!f.isOpen(Home));
        QVERIFY(f.isOpen(QStringLiteral("frmMain")));
    }

    void menuOpensTheHome()
    {
        GameFixture f;
        f.startGame();
        f.click(QStringLiteral("frmMain"), QStringLiteral("mnuHome"));
        QVERIFY(f.isOpen(Home));
    }
};

QTEST_MAIN(HomeWindowTest)
#include "test_home_window.moc"
