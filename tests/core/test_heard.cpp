#include "GameFixture.h"
#include "Heard.h"

#include "windows/main/frmMain.h"

#include <QAccessible>

// What a screen reader hears of the main window: every figure of the panel as one phrase
// that follows the value, the pet with his mood, no decorations.
class HeardTest : public QObject {
    Q_OBJECT

    // A child that does not know its own place would lose a screen reader's way: the test
    // stops there.
    static QStringList heard(QWidget* window)
    {
        bool consistent = true;
        const QStringList names = heardNames(window, &consistent);
        if (!consistent)
            QTest::qFail("a child does not know its place among its parent's children", __FILE__, __LINE__);
        return names;
    }

private slots:
    void theMainWindow()
    {
        GameFixture f;
        f.seed(Stored{{Key::Funds, "240"}, {Key::FOOD, "3"}, {Key::Happiness, "55"}, {Key::Days, "4"}});
        QWidget* main = f.startGame();
        QStringList names = heard(main);
        if (QTest::currentTestFailed())
            return;
        for (const char* phrase : {"Time left: 24 hours", "Days: 4", "Food: 3 servings", "Funds: $240", "Status: Good",
                                   "Happiness: 55%", "Job: UNEMPLOYED", "Note: No current messages.",
                                   "Pimble is content", "Sleep", "Eat", "Talk", "Map", "Play"})
            QVERIFY2(names.contains(QLatin1String(phrase)), qPrintable(phrase + (" in " + names.join(" | "))));
        // Neither the loose words around the figures nor the decorations.
        for (const char* word : {"Time Left:", "hours", "Food:", "servings.", "%", "Funds: $", "24", "The sun",
                                 "A cloud", "A flower", "A mushroom", "A herb", "Pimble's house"})
            QVERIFY2(!names.contains(QLatin1String(word)), word);

        // The phrases follow the values.
        f.advance(4500);
        f.game().earn(10);
        names = heard(main);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(names.contains(QStringLiteral("Time left: 23 hours")));
        QVERIFY(names.contains(QStringLiteral("Funds: $250")));
    }
};

QTEST_MAIN(HeardTest)
#include "test_heard.moc"
