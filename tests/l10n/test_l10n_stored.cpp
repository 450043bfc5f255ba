// The game in German and French keeps what it stores, what its rules compare and what it
// sends to the other computer in English: the same clicks leave the same store, the same
// status fields and the same datagrams in every language, and only what is shown changes.
#include "../chat/ChatRoom.h"

#include "app/Translations.h"
#include "rules/core/StatusField.h"

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTest>

namespace {

// What a little game leaves behind.
struct Played {
    QStringList store;  // "Section/Key=value", every key of both sections
    QStringList fields; // the status fields' values, by name
    QList<QByteArray> wire;
    QString shopItem; // a text the player reads, to know which language was shown
};

Played play()
{
    ChatRoom room;
    GameFixture& f = room.f;
    f.seed({{Key::FOOD, "1"}, {Key::Funds, "6000"}, {Key::Computer, "Yes"}});
    f.startGame();

    // Hungry, then a meal; the day has run out meanwhile, and Pimble sleeps.
    f.advance(183000);
    f.click(Window::frmMain, QStringLiteral("cmdEat"));
    f.click(Window::frmMain, QStringLiteral("cmdSleep"));
    // A job at the cleaner's and an hour's work there.
    f.open(Window::frmCleaner);
    f.click(Window::frmCleaner, QStringLiteral("Command3"));
    f.click(Window::frmCleaner, QStringLiteral("cmdWork"));
    f.click(Window::frmCleaner, QStringLiteral("Label2"));
    // Shopping: groceries, a fridge, a washing machine; $100 into the bank.
    f.open(Window::frmStore);
    Played played;
    played.shopItem = f.text(Window::frmStore, QStringLiteral("Label2"));
    f.click(Window::frmStore, QStringLiteral("Label2"));
    f.open(Window::frmElectric);
    f.click(Window::frmElectric, QStringLiteral("Label3"));
    f.click(Window::frmElectric, QStringLiteral("Label7"));
    f.open(Window::frmBank);
    f.click(Window::frmBank, QStringLiteral("Label2"));
    // Home: clean with the solution bought.
    f.open(Window::frmHome);
    f.click(Window::frmHome, QStringLiteral("Label5"));
    f.advance(4500);

    // A chat: both enter, Ann says a line, Bob leaves.
    frmTalk* ann = room.openAnn();
    frmTalk* bob = room.openBob();
    room.net.clearRecords();
    if (!room.meet(ann, bob))
        qFatal("the chat's two sides did not meet");
    auto* box = ChatRoom::in<QLineEdit>(ann, "txtSend");
    box->setText(QStringLiteral("hello"));
    QTest::keyClick(box, Qt::Key_Return);
    f.advance(1);
    ChatRoom::in<QPushButton>(bob, "cmdD")->click();
    f.advance(100);
    for (const auto& d : room.net.sent())
        played.wire << d.payload;
    bob->close();

    GameState& g = f.game();
    for (StatusField* field : {g.lblTime, g.lblDays, g.lblFood, g.lblFunds, g.lblStatus, g.lblHappiness, g.Label6,
                               g.lblWeek, g.lblRent2, g.lblRent, g.lblFoodVal, g.lblRob, g.lblTimePlay})
        played.fields << field->objectName() + QLatin1Char('=') + field->text();
    for (QLatin1String section : {Section::Startup, Section::Statistics})
        for (const QString& key : f.store().keys(section))
            played.store << section + QLatin1Char('/') + key + QLatin1Char('=') + f.store().GetSetting(section, key);
    return played;
}

} // namespace

class L10nStoredTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Translations::install(QLocale(QLocale::English)); }

    void storedComparedAndWireTextsStayEnglish_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Translations::languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void storedComparedAndWireTextsStayEnglish()
    {
        QFETCH(QString, language);
        const Played english = play();
        QCOMPARE(english.shopItem, QStringLiteral("Purchase Groceries @"));
        QVERIFY2(english.store.contains(QStringLiteral("Statistics/Job=CLEANER")), qPrintable(english.store.join(u' ')));
        QVERIFY(english.store.contains(QStringLiteral("Statistics/Fridge=Yes")));
        QVERIFY(english.fields.contains(QStringLiteral("Label6=Cleaner")));
        QVERIFY(!english.wire.isEmpty());

        QCOMPARE(Translations::install(QLocale(language)), language);
        const Played translated = play();
        // The player read the game in the other language...
        QVERIFY2(translated.shopItem != english.shopItem, qPrintable(translated.shopItem));
        // ...and nothing that is kept, compared or sent changed with it.
        QCOMPARE(translated.store, english.store);
        QCOMPARE(translated.fields, english.fields);
        QCOMPARE(translated.wire, english.wire);
    }

    // The status fields hold English; the windows show their words and job titles translated,
    // their numbers with the language's decimal sign.
    void heldValuesAreShownTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("shown");
        QTest::newRow("de status") << QStringLiteral("de") << QStringLiteral("Hungry!") << QStringLiteral("Hungrig!");
        QTest::newRow("de job") << QStringLiteral("de") << QStringLiteral("Cleaner") << QStringLiteral("Putzkraft");
        QTest::newRow("de no job") << QStringLiteral("de") << QStringLiteral("UNEMPLOYED")
                                   << QStringLiteral("ARBEITSLOS");
        QTest::newRow("fr status") << QStringLiteral("fr") << QStringLiteral("Good") << QStringLiteral("Bien");
        QTest::newRow("fr money") << QStringLiteral("fr") << QStringLiteral("10500.5") << QStringLiteral("10500,5");
        QTest::newRow("de money") << QStringLiteral("de") << QStringLiteral("10500.5") << QStringLiteral("10500,5");
        QTest::newRow("en money") << QStringLiteral("en") << QStringLiteral("10500.5") << QStringLiteral("10500.5");
        QTest::newRow("en status") << QStringLiteral("en") << QStringLiteral("Unhappy") << QStringLiteral("Unhappy");
    }
    void heldValuesAreShownTranslated()
    {
        QFETCH(QString, language);
        QFETCH(QString, held);
        QFETCH(QString, shown);
        Translations::install(QLocale(language));
        QCOMPARE(shownValue(held), shown);
    }

    // The desktop's languages in order of wish: the first the game speaks wins; English
    // (or none the game speaks) loads no translator.
    void theLanguageFollowsTheDesktop_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("taken");
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("de");
        QTest::newRow("Swiss French") << QStringLiteral("fr_CH") << QStringLiteral("fr");
        QTest::newRow("English") << QStringLiteral("en_GB") << QStringLiteral("en");
        QTest::newRow("Japanese") << QStringLiteral("ja_JP") << QStringLiteral("ja");
        QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("pt_BR");
        QTest::newRow("Portuguese of Portugal") << QStringLiteral("pt_PT") << QStringLiteral("pt_BR");
        QTest::newRow("Flemish") << QStringLiteral("nl_BE") << QStringLiteral("nl");
        QTest::newRow("Russian") << QStringLiteral("ru_RU") << QStringLiteral("en");
    }
    void theLanguageFollowsTheDesktop()
    {
        QFETCH(QString, locale);
        QFETCH(QString, taken);
        QCOMPARE(Translations::install(QLocale(locale)), taken);
        const QString shown = QCoreApplication::translate("Controls", "&Return...");
        QCOMPARE(shown == QLatin1String("&Return..."), taken == QLatin1String("en"));
        // Qt's own buttons follow where Debian's Qt translations are installed.
        if (taken != QLatin1String("en") &&
            QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(taken)))
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }
};

QTEST_MAIN(L10nStoredTest)
#include "test_l10n_stored.moc"
