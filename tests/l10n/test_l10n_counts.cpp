// Counted words in German and French take the form their count asks for: "1 Flasche",
// "2 Flaschen"; in French 0 and 1 are singular ("0 bouteille"). English shows exactly what it
// always showed, the count aside. Each text is read where the player meets it: beside its
// figure, in the status line, in the bank's answer.
#include "GameFixture.h"

#include "app/Translations.h"
#include "rules/core/Mood.h"
#include "rules/core/StatusLine.h"

#include <QLabel>
#include <QTest>

namespace {

// The texts of a window's labels, to find a unit that has no name of its own.
QStringList labelTexts(QWidget* window)
{
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class L10nCountsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Translations::install(QLocale(QLocale::English)); }

    void countedWordsTakeTheCountsForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("bottles"); // beside the home's stock of cleaning solution
        QTest::addColumn<QString>("servings"); // beside the main window's food
        QTest::addColumn<QString>("hours");    // beside the main window's time left
        QTest::addColumn<QString>("left");     // the status line's hours left
        QTest::addColumn<QString>("loans");    // the bank's loan information
        for (const int n : {0, 1, 2, 5, 21}) {
            const QString c = QString::number(n);
            const bool one = n == 1;
            QTest::addRow("de %d", n) << "de" << n << (one ? "Flasche." : "Flaschen.")
                                      << (one ? "Portion." : "Portionen.") << (one ? "Stunde" : "Stunden")
                                      << (one ? "noch 1 Stunde" : "noch " + c + " Stunden")
                                      << (one ? "Du hast 1 Kredit." : "Du hast " + c + " Kredite.");
            // French counts 0 with 1.
            const bool single = n < 2;
            QTest::addRow("fr %d", n) << "fr" << n << (single ? "bouteille." : "bouteilles.")
                                      << (single ? "portion." : "portions.") << (single ? "heure" : "heures")
                                      << (single ? "encore " + c + " heure" : "encore " + c + " heures")
                                      << (single ? "Tu as " + c + " prêt." : "Tu as " + c + " prêts.");
            // English, as the game has always written it.
            QTest::addRow("en %d", n) << "en" << n << "bottles." << "servings." << "hours"
                                      << (one ? "1 hour left" : c + " hours left")
                                      << "You have " + c + " loans.";
        }
    }
    void countedWordsTakeTheCountsForm()
    {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, bottles);
        QFETCH(QString, servings);
        QFETCH(QString, hours);
        QFETCH(QString, left);
        QFETCH(QString, loans);
        QCOMPARE(Translations::install(QLocale(language)), language);
        const QString count = QString::number(n);

        GameFixture f;
        for (const QLatin1String key : {Key::Solution, Key::FOOD, Key::Loans})
            f.set(key, count);
        f.set(Key::LoanPayment, QStringLiteral("1000"));
        f.startGame();
        QCOMPARE(f.text(Window::frmMain, QStringLiteral("lblFood")), count);
        QVERIFY2(labelTexts(f.window(Window::frmMain)).contains(servings),
                 qPrintable(labelTexts(f.window(Window::frmMain)).join(u'|')));
        // The unit follows its figure as the day runs down.
        f.game().lblTime->setText(count);
        QVERIFY2(labelTexts(f.window(Window::frmMain)).contains(hours),
                 qPrintable(labelTexts(f.window(Window::frmMain)).join(u'|')));
        QVERIFY2(statusLine(Mood{}, count, QStringLiteral("0")).contains(left),
                 qPrintable(statusLine(Mood{}, count, QStringLiteral("0"))));

        f.open(Window::frmHome);
        QCOMPARE(f.text(Window::frmHome, QStringLiteral("Label9")), bottles);

        f.open(Window::frmBank);
        f.click(Window::frmBank, QStringLiteral("Label15"));
        QVERIFY2(f.dialogs().last().startsWith(loans), qPrintable(f.dialogs().last()));
    }
};

QTEST_MAIN(L10nCountsTest)
#include "test_l10n_counts.moc"
