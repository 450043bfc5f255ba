/*
 * Checks the names heardNames collects from the statistics and information windows. The store is
 * seeded with one figure per phrase, a game is started, and the window is opened and given time to
 * refresh. Each expected phrase must then appear as a single name that joins the caption to its
 * value. The bare captions, units and values in the unheard list must not appear alone.
 */
#include "GameFixture.h"
#include "Heard.h"

// The statistics and information windows are heard figure by figure, each as one phrase
// that follows the value, without the loose words around it.
class ProgressHeardTest : public QObject {
    Q_OBJECT

private slots:
    void figuresAsPhrases_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<QStringList>("unheard");
        QTest::newRow("statistics") << QString(Window::frmStatistics)
                                    << QStringList{"Time left: 20 hours", "Days: 4", "Happiness: 55%",
                                                   "Food: 3 servings", "Job: UNEMPLOYED", "Status: Good",
                                                   "Funds: $240", "Bank account: $1200", "Loans: 2",
                                                   "Amount owing: $700", "Rent owing: $0", "Rent per week: $340"}
                                    << QStringList{"Time Left:", "hours", "servings.", "Bank Account: $", "1200"};
        QTest::newRow("information") << QString(Window::frmInfo)
                                     << QStringList{"Score: 37", "Playing time: 5000 seconds", "Rating: 5",
                                                    "Percent complete: 40%", "Open times: 1"}
                                     << QStringList{"Score:", "Playing Time:", "37", "Percent Complete:"};
    }
    void figuresAsPhrases()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, phrases);
        QFETCH(QStringList, unheard);
        GameFixture f;
        // The figures make each phrase traceable: Rent 340 is heard as "Rent per week: $340" and
        // BankAmt 1200 as "Bank account: $1200". The stored Time of 4999 is expected to be heard
        // as 5000 seconds after the advance below.
        f.seed(Stored{{Key::Funds, "240"}, {Key::FOOD, "3"}, {Key::Happiness, "55"}, {Key::Days, "4"},
                      {Key::TimeLft, "20"}, {Key::BankAmt, "1200"}, {Key::Loans, "2"}, {Key::LoanPayment, "700"},
                      {Key::Rent, "340"}, {Key::Score, "37"}, {Key::Time, "4999"}, {Key::Rating, "5"},
                      {Key::Complete, "40"}});
        f.startGame();
        QWidget* w = f.open(window);
        // Advancing 1000 ms lets the windows' timers refresh their figures from the store before
        // the names are read.
        f.advance(1000);
        const QStringList names = heardNames(w);
        for (const QString& phrase : phrases)
            QVERIFY2(names.contains(phrase), qPrintable(phrase + " in " + names.join(" | ")));
        for (const QString& word : unheard)
            QVERIFY2(!names.contains(word), qPrintable(word));
    }
};

QTEST_MAIN(ProgressHeardTest)
#include "test_progress_heard.moc"
