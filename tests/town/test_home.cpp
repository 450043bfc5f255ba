#include "RuleFixture.h"

#include "rules/town/Home.h"

#include <QTest>

#include <memory>

// Pimble's home's rules, without its window: cleaning with solution or by the service,
// relaxing, and the values the home shows.
namespace {

const QString NoTimeToClean = QStringLiteral("You don't have time left to clean!");
const QString NoSolution =
    QStringLiteral("You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some.");
const QString Cleaned = QStringLiteral("Wow! What a difference a little cleaning solution does!");
const QString NoService =
    QStringLiteral("You haven't ordered the cleaning service, please visit EZI CLEANING SERVICE.");

} // namespace

class HomeTest : public QObject {
    Q_OBJECT
private slots:
    // A bottle adds 25 (at most 100) for two hours; the hours are checked before the stock.
    void clean_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cleanliness");
        QTest::addColumn<QString>("bottles");
        QTest::addColumn<QString>("hours");
        // 80 plus 25 is 105, kept at 100; the only bottle is used, and the hours left drop from
        // the day's 24 to 22.
        QTest::newRow("80 and a bottle") << Stored{{Key::Cleanliness, "80"}, {Key::Solution, "1"}} << Cleaned << "100"
                                         << "0" << "22";
        QTest::newRow("50 and two bottles")
            << Stored{{Key::Cleanliness, "50"}, {Key::Solution, "2"}} << Cleaned << "75" << "1" << "22";
        // With exactly two hours left, cleaning is still allowed and leaves 0.
        QTest::newRow("exactly two hours")
            << Stored{{Key::Cleanliness, "50"}, {Key::Solution, "1"}, {Key::TimeLft, "2"}} << Cleaned << "75" << "0"
            << "0";
        QTest::newRow("one hour") << Stored{{Key::Cleanliness, "50"}, {Key::Solution, "1"}, {Key::TimeLft, "1"}}
                                  << NoTimeToClean << "50" << "1" << "1";
        QTest::newRow("no solution") << Stored{{Key::Cleanliness, "50"}} << NoSolution << "50" << "<none>" << "24";
        // Both checks fail, and the time message wins because the hours are checked before the
        // stock.
        QTest::newRow("no time and no solution")
            << Stored{{Key::Cleanliness, "50"}, {Key::TimeLft, "1"}} << NoTimeToClean << "50" << "<none>" << "1";
    }
    void clean()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, message);
        QFETCH(QString, bottles);
        WindowlessGame g(stored);
        // The home was left dirty: the countdown to the end runs.
        g.state->tmrClean->setEnabled(false);
        g.state->tmrCleanEX->setEnabled(true);
        Home home(g.services(), *g.state);
        QCOMPARE(home.clean().text, message);
        QTEST(g.f.stat(Key::Cleanliness), "cleanliness");
        QTEST(home.cleanliness(), "cleanliness");
        QCOMPARE(g.f.stat(Key::Solution), bottles);
        QCOMPARE(home.solution(), bottles == QLatin1String("<none>") ? QStringLiteral("0") : bottles);
        QTEST(g.state->lblTime->text(), "hours");
        const bool cleaned = message == Cleaned;
        QCOMPARE(g.state->tmrCleanEX->isEnabled(), !cleaned);
        QCOMPARE(g.state->tmrClean->isEnabled(), cleaned);
    }

    // CLEAN works on the stock and the cleanliness as the home showed them at its last look,
    // not on what was stored since.
    void cleanWorksOnTheValuesShown()
    {
        // Home reads cleanliness 40 and stock 0 here, so the seed that follows is not seen.
        WindowlessGame g({{Key::Cleanliness, "40"}, {Key::Solution, "0"}});
        Home home(g.services(), *g.state);
        g.f.seed({{Key::Solution, "1"}, {Key::Cleanliness, "60"}});
        // The clean is refused on the stock of 0 read at construction, and the stored stock of 1
        // stays untouched.
        QCOMPARE(home.clean().text, NoSolution);
        QCOMPARE(g.f.stat(Key::Solution), QStringLiteral("1"));

        g.f.seed({{Key::Solution, "0"}});
        // look() reads the stock of 0, so seeding 3 right after is not seen by the next clean.
        home.look();
        g.f.seed({{Key::Solution, "3"}});
        QCOMPARE(home.clean().text, NoSolution);
        // This look() reads 3 bottles and cleanliness 60, so the clean gives 60 + 25 = 85 and
        // leaves 2 bottles.
        home.look();
        QCOMPARE(home.clean().text, Cleaned);
        QCOMPARE(g.f.stat(Key::Solution), QStringLiteral("2"));
        QCOMPARE(g.f.stat(Key::Cleanliness), QStringLiteral("85"));
        // The stored 10 is ignored: the home goes on from its own 85, and 85 + 25 = 110 is kept at
        // 100, with one more bottle used.
        g.f.seed({{Key::Cleanliness, "10"}});
        QCOMPARE(home.clean().text, Cleaned);
        QCOMPARE(g.f.stat(Key::Cleanliness), QStringLiteral("100"));
        QCOMPARE(g.f.stat(Key::Solution), QStringLiteral("1"));
    }

    // The service costs no time, brings the home to 100 and uses one order.
    void cleaningService_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("cleanliness");
        // No hours are left, yet the service works because it costs no time: 2 orders become 1 and
        // cleanliness goes from 10 to 100.
        QTest::newRow("two orders") << Stored{{Key::HomeServ, "2"}, {Key::Cleanliness, "10"}, {Key::TimeLft, "0"}}
                                    << "Wow! They did a fantastic job!" << "1" << "100";
        QTest::newRow("never ordered") << Stored{{Key::Cleanliness, "10"}} << NoService << "<none>" << "10";
        // A stored count of 0 is refused in the same way as a service never ordered, and the 0 is
        // left as it was.
        QTest::newRow("all used") << Stored{{Key::HomeServ, "0"}, {Key::Cleanliness, "10"}} << NoService << "0"
                                  << "10";
    }
    void cleaningService()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, message);
        WindowlessGame g(stored);
        g.state->tmrClean->setEnabled(false);
        g.state->tmrCleanEX->setEnabled(true);
        // The hours are read before the action so the test can show that the service leaves them
        // unchanged.
        const QString hours = g.state->lblTime->text();
        Home home(g.services(), *g.state);
        QCOMPARE(home.useCleaningService().text, message);
        QTEST(g.f.stat(Key::HomeServ), "orders");
        QTEST(g.f.stat(Key::Cleanliness), "cleanliness");
        QTEST(home.cleanliness(), "cleanliness");
        QCOMPARE(g.state->lblTime->text(), hours);
        const bool cleaned = message != NoService;
        QCOMPARE(g.state->tmrCleanEX->isEnabled(), !cleaned);
        QCOMPARE(g.state->tmrClean->isEnabled(), cleaned);
    }

    // Two hours of rest: five points of happiness, stored before the main window keeps it
    // within 100, the unhappiness countdown stopped, and 94 per cent complete becomes 98.
    void relax_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // the happiness shown by the main window, in turn
        QTest::addColumn<QString>("happiness");
        QTest::addColumn<QString>("complete");
        QTest::addColumn<QString>("hours");
        const QString relaxed = QStringLiteral("Ahhhh....that's much better");
        // 98 + 5 = 103 is first shown by the main window, which then brings it down to 100, so two
        // changes are recorded.
        QTest::newRow("from 98") << Stored{{Key::Happiness, "98"}} << relaxed << QStringList{"103", "100"} << "100"
                                 << "<none>" << "22";
        QTest::newRow("from 40") << Stored{{Key::Happiness, "40"}} << relaxed << QStringList{"45"} << "45" << "<none>"
                                 << "22";
        QTest::newRow("from unhappy") << Stored{{Key::Happiness, "0"}} << relaxed << QStringList{"5"} << "5"
                                      << "<none>" << "22";
        // Completion moves only from exactly 94 to 98; the 89 and 98 rows leave it where it was.
        QTest::newRow("94 complete") << Stored{{Key::Happiness, "40"}, {Key::Complete, "94"}} << relaxed
                                     << QStringList{"45"} << "45" << "98" << "22";
        QTest::newRow("89 complete") << Stored{{Key::Happiness, "40"}, {Key::Complete, "89"}} << relaxed
                                     << QStringList{"45"} << "45" << "89" << "22";
        QTest::newRow("98 complete") << Stored{{Key::Happiness, "40"}, {Key::Complete, "98"}} << relaxed
                                     << QStringList{"45"} << "45" << "98" << "22";
        QTest::newRow("exactly two hours") << Stored{{Key::Happiness, "40"}, {Key::TimeLft, "2"}} << relaxed
                                           << QStringList{"45"} << "45" << "<none>" << "0";
        // One hour is not enough to relax, so nothing is shown, happiness stays at 40 and
        // completion stays at 94.
        QTest::newRow("one hour") << Stored{{Key::Happiness, "40"}, {Key::TimeLft, "1"}, {Key::Complete, "94"}}
                                  << "You don't have time to relax!" << QStringList{} << "40" << "94" << "1";
    }
    void relax()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, message);
        WindowlessGame g(stored);
        GameState& state = *g.state;
        // The game starts unhappy, so the test can see relax() switch the status to Good and stop
        // the countdown.
        state.lblStatus->setText(QStringLiteral("Unhappy"));
        state.tmrUnhappy->setEnabled(true);
        QStringList shown;
        // Each changed signal from the happiness field is recorded in order, which shows the
        // unclamped value before the clamped one.
        connect(state.lblHappiness, &StatusField::changed, this, [&](const QString& text) { shown << text; });
        QCOMPARE(Home(g.services(), *g.state).relax().text, message);
        QTEST(shown, "shown");
        QTEST(state.lblHappiness->text(), "happiness");
        QTEST(g.f.stat(Key::Happiness), "happiness");
        QTEST(g.f.stat(Key::Complete), "complete");
        QTEST(state.lblTime->text(), "hours");
        // Whether relax() took effect is judged by whether any happiness change was shown.
        const bool relaxed = !shown.isEmpty();
        QCOMPARE(state.tmrUnhappy->isEnabled(), !relaxed);
        QCOMPARE(state.lblStatus->text(), relaxed ? QStringLiteral("Good") : QStringLiteral("Unhappy"));
    }

    // Once the game has ended the home does nothing and says nothing.
    void nothingAfterTheGame()
    {
        WindowlessGame g({{Key::Solution, "2"}, {Key::HomeServ, "1"}, {Key::Cleanliness, "30"}, {Key::Happiness, "40"}});
        Home home(g.services(), *g.state);
        // stop() ends the game before any action, so every call after this must leave the store
        // and the home's figures as they were.
        g.state->stop();
        QVERIFY(home.clean().text.isEmpty());
        QVERIFY(home.useCleaningService().text.isEmpty());
        QVERIFY(home.relax().text.isEmpty());
        QCOMPARE(home.solution(), QStringLiteral("2"));
        QCOMPARE(home.cleanliness(), QStringLiteral("30"));
        QCOMPARE(g.f.stat(Key::HomeServ), QStringLiteral("1"));
        QCOMPARE(g.f.stat(Key::Happiness), QStringLiteral("40"));
    }
};

// GUI-less main, because the rules run without any window.
QTEST_GUILESS_MAIN(HomeTest)
#include "test_home.moc"
