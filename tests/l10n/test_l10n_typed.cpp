// A German or French player pays at the LOCAL BANK with the decimal comma: "12,50" is 12.50,
// the point is still read, and what English refuses it still refuses. The bank answers with
// the amounts as the player's language writes money; the store keeps them as ever.
#include "RuleFixture.h"

#include "app/Translations.h"
#include "rules/town/Bank.h"

#include <QTest>

namespace {
const QString nbsp(QChar(0x00a0));
} // namespace

class L10nTypedTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Translations::install(QLocale(QLocale::English)); }

    void paysRentAsTyped_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("funds");
        QTest::addColumn<QString>("owing");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("message");
        const QString de = QStringLiteral("de"), fr = QStringLiteral("fr"), en = QStringLiteral("en");
        const QString deLeft = "Du schuldest jetzt noch 227,50" + nbsp + "$ auf deinem Mietkonto.";
        const QString deRefused = QStringLiteral("Bitte gib den Betrag als Zahl in Dollar ein, zum Beispiel 100, "
                                                 "nur mit den Ziffern 0 bis 9 und höchstens einem Dezimalkomma "
                                                 "(oder Punkt).");
        QTest::newRow("de comma") << de << "12,50" << "987" << "227.5" << "4" << deLeft;
        QTest::newRow("de point") << de << "12.50" << "987" << "227.5" << "4" << deLeft;
        QTest::newRow("de in full") << de << "240" << "760" << "0" << "12"
                                    << QStringLiteral("Deine Miete ist jetzt ganz bezahlt. Danke!");
        QTest::newRow("de two commas") << de << "12,5,0" << "1000" << "240" << "4" << deRefused;
        QTest::newRow("de point and comma") << de << "1.000,5" << "1000" << "240" << "4" << deRefused;
        QTest::newRow("fr comma") << fr << "12,50" << "987" << "227.5" << "4"
                                  << "Tu dois encore 227,50" + nbsp + "$ sur ton compte de loyer.";
        QTest::newRow("en point") << en << "12.50" << "987" << "227.5" << "4"
                                  << QStringLiteral("You now have $227.5 owing in your rent account.");
        QTest::newRow("en comma") << en << "12,50" << "1000" << "240" << "4"
                                  << QStringLiteral("Please type the amount as a number of dollars, such as 100, using "
                                                    "only the digits 0 to 9 and at most one decimal point.");
    }
    void paysRentAsTyped()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QCOMPARE(Translations::install(QLocale(language)), language);
        WindowlessGame g({{Key::Funds, "1000"}, {Key::RentAmt, "240"}, {Key::Score, "4"}});
        Bank bank(g.services(), *g.state);
        const Bank::Reply reply = bank.payRent(typed);
        QTEST(reply.text, "message");
        if (reply.afterwards)
            reply.afterwards();
        QTEST(g.f.stat(Key::Funds), "funds");
        QTEST(g.f.stat(Key::RentAmt), "owing");
        QTEST(g.f.stat(Key::Score), "score");
    }

    // A debt is paid off in full when it is typed as the bank writes it: in German and French
    // that is with the comma and the cents, as it is shown.
    void paysTheDebtAsShown_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("score");
        QTest::newRow("de as shown") << "de" << "999,50" << "18";
        QTest::newRow("fr as shown") << "fr" << "999,50" << "18";
        QTest::newRow("de as held") << "de" << "999.5" << "18";
        QTest::newRow("en as held") << "en" << "999.5" << "18";
        // English has always wanted the debt's own text: the same amount otherwise written
        // pays it off without the bonus.
        QTest::newRow("en with cents") << "en" << "999.50" << "10";
    }
    void paysTheDebtAsShown()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QCOMPARE(Translations::install(QLocale(language)), language);
        WindowlessGame g({{Key::Funds, "5000"}, {Key::Loans, "2"}, {Key::LoanPayment, "999.5"}, {Key::Score, "10"}});
        Bank bank(g.services(), *g.state);
        const Bank::Reply reply = bank.payLoan(typed);
        if (reply.afterwards)
            reply.afterwards();
        QCOMPARE(g.f.stat(Key::LoanPayment), QStringLiteral("0"));
        QCOMPARE(g.f.stat(Key::Loans), QStringLiteral("0"));
        QTEST(g.f.stat(Key::Score), "score");
    }
};

QTEST_MAIN(L10nTypedTest)
#include "test_l10n_typed.moc"
