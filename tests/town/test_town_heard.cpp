/*
 * Opens the bank and home windows of a started game and reads the names heardNames collects from
 * each. Every figure must be one phrase of caption, value and unit, and its loose caption, unit
 * and bare value must not be heard on their own. One seed holds both windows' values, so either
 * row can use it.
 */
#include "GameFixture.h"
#include "Heard.h"

// The bank's and the home's figures are heard each as one phrase that follows the value,
// without the loose captions and units around them.
class TownHeardTest : public QObject {
    Q_OBJECT

private slots:
    void figuresAsPhrases_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("phrases");
        QTest::addColumn<QStringList>("unheard");
        QTest::newRow("bank") << QString(Window::frmBank)
                              << QStringList{"Current rate: 7%", "Rent owing: $60", "Account: $1200", "Funds: $240"}
                              << QStringList{"Current Rate", "Rent Owing $", "Account: $", "Funds:    $", "1200"};
        QTest::newRow("home") << QString(Window::frmHome)
                              << QStringList{"Weekly rent: $340", "Cleaning solution: 2 bottles", "Cleanliness: 85%"}
                              << QStringList{"Weekly Rent: $", "Cleaning Solution", "bottles.", "Cleanliness:", "85"};
    }
    void figuresAsPhrases()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, phrases);
        QFETCH(QStringList, unheard);
        GameFixture f;
        f.seed(Stored{{Key::Funds, "240"}, {Key::BankAmt, "1200"}, {Key::RentAmt, "60"}, {Key::Rent, "340"},
                      {Key::Solution, "2"}, {Key::Cleanliness, "85"}});
        f.startGame();
        QWidget* w = f.open(window);
        const QStringList names = heardNames(w);
        for (const QString& phrase : phrases)
            QVERIFY2(names.contains(phrase), qPrintable(phrase + " in " + names.join(" | ")));
        for (const QString& word : unheard)
            QVERIFY2(!names.contains(word), qPrintable(word + " is heard on its own"));
    }
};

QTEST_MAIN(TownHeardTest)
#include "test_town_heard.moc"
