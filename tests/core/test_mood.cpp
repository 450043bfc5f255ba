/*
 * Checks how Pimble's mood is chosen from a set of game signs and how the main window shows it.
 * The data-driven tests build MoodSigns rows, pass each to moodOf and compare the resulting kind,
 * urgent flag and told() countdown text. The game tests seed a GameFixture store, start the game,
 * advance game time in milliseconds and read the imgMood picture, imgUrgent visibility and the
 * pet's name and tooltip. The rows fix one order: a running grace period beats every warning, the
 * earliest-ending period wins and hunger wins a tie with unhappiness. Otherwise hunger beats
 * unhappiness, unhappiness beats dirt, any need beats delight and delight beats tiredness.
 */
#include "GameFixture.h"

#include "windows/base/Controls.h"
#include "windows/main/frmMain.h"
#include "rules/core/Mood.h"

// These declarations let QTest::addColumn and QFETCH carry MoodSigns and Mood::Kind values through
// the data tables.
Q_DECLARE_METATYPE(MoodSigns)
Q_DECLARE_METATYPE(Mood::Kind)

// Pimble's mood follows the game's status fields and timers; the most urgent one wins.
class MoodTest : public QObject {
    Q_OBJECT

    static MoodSigns with(void (*change)(MoodSigns&))
    {
        // Each row starts from a default MoodSigns, so it names only what differs from a game
        // where all is well. The lambdas passed in capture nothing, which is what lets them
        // convert to this plain function pointer.
        MoodSigns s;
        change(s);
        return s;
    }

    // What the main window shows of the mood: the picture beside the pet, his name and his
    // tooltip (the same words, with the time left while a grace period runs).
    static void expectShown(GameFixture& f, const QString& picture, bool urgent, const QString& words,
                            const QString& tip = {})
    {
        // imgMood is fetched as a Picture so its pictureName can be read. The pet image Image1
        // carries the mood as its accessible name and tooltip.
        auto* mood = f.control<Picture>(Window::frmMain, QStringLiteral("imgMood"));
        auto* pet = f.control(Window::frmMain, QStringLiteral("Image1"));
        QVERIFY(mood && pet);
        QCOMPARE(mood->pictureName(), picture);
        // isVisibleTo the main window judges the urgent marker against its window, so the check
        // holds whether or not the window is on screen.
        QCOMPARE(f.control(Window::frmMain, QStringLiteral("imgUrgent"))->isVisibleTo(f.window(Window::frmMain)),
                 urgent);
        QCOMPARE(pet->accessibleName(), words);
        // An empty tip means the tooltip must equal the words; only a running grace period passes
        // its own tip with the time left.
        QCOMPARE(pet->toolTip(), tip.isEmpty() ? words : tip);
    }

private slots:
    // Every row gives the signs, the kind moodOf must choose and whether the mood is urgent.
    // Urgent is true exactly in the rows where an end time is set.
    void theMostUrgentMoodWins_data()
    {
        QTest::addColumn<MoodSigns>("signs");
        QTest::addColumn<Mood::Kind>("kind");
        QTest::addColumn<bool>("urgent");
        QTest::newRow("all is well") << MoodSigns{} << Mood::Content << false;
        QTest::newRow("status Hungry!") << with([](MoodSigns& s) { s.status = "Hungry!"; }) << Mood::Hungry << false;
        // A fullness of "0" alone is enough for a hunger warning, even though the status field
        // still holds its default.
        QTest::newRow("fullness at 0, status still Good")
            << with([](MoodSigns& s) { s.fullness = "0"; }) << Mood::Hungry << false;
        QTest::newRow("hunger's grace period")
            << with([](MoodSigns& s) { s.status = "Hungry!", s.fullness = "0", s.hungerEnds = 50000; })
            << Mood::Hungry << true;
        QTest::newRow("status Unhappy") << with([](MoodSigns& s) { s.status = "Unhappy"; }) << Mood::Unhappy << false;
        QTest::newRow("happiness 0") << with([](MoodSigns& s) { s.happiness = "0"; }) << Mood::Unhappy << false;
        // Happiness is judged as text, so "0.5" is not at or below "0" and the mood stays content.
        QTest::newRow("happiness 0.5 is above 0 as text")
            << with([](MoodSigns& s) { s.happiness = "0.5"; }) << Mood::Content << false;
        QTest::newRow("unhappiness's grace period")
            << with([](MoodSigns& s) { s.status = "Unhappy", s.happiness = "0", s.unhappyEnds = 50000; })
            << Mood::Unhappy << true;
        // Two warnings and no grace period: hunger outranks unhappiness.
        QTest::newRow("hungry and unhappy, no grace period yet")
            << with([](MoodSigns& s) { s.status = "Unhappy", s.fullness = "0", s.happiness = "0"; }) << Mood::Hungry
            << false;
        // A running unhappiness grace period beats the hunger warning that fullness "0" raises.
        QTest::newRow("unhappiness's grace beats the hunger warning")
            << with([](MoodSigns& s) { s.status = "Unhappy", s.fullness = "0", s.unhappyEnds = 9000; })
            << Mood::Unhappy << true;
        // With both periods running, the one ending sooner is chosen. Here hunger ends at 30000
        // and unhappiness at 40000, so hunger wins.
        QTest::newRow("both grace periods: hunger runs out first")
            << with([](MoodSigns& s) { s.hungerEnds = 30000, s.unhappyEnds = 40000; }) << Mood::Hungry << true;
        QTest::newRow("both grace periods: unhappiness runs out first")
            << with([](MoodSigns& s) { s.hungerEnds = 40000, s.unhappyEnds = 30000; }) << Mood::Unhappy << true;
        // On equal end times hunger is chosen over unhappiness.
        QTest::newRow("both grace periods end at once")
            << with([](MoodSigns& s) { s.hungerEnds = 30000, s.unhappyEnds = 30000; }) << Mood::Hungry << true;
        // An end time of 0 still counts as a running period. Ending at 0, before hunger's 10, it
        // makes dirt the chosen mood.
        QTest::newRow("a grace period ending at game time 0 runs")
            << with([](MoodSigns& s) { s.dirtEnds = 0, s.hungerEnds = 10; }) << Mood::Dirty << true;
        // The dirt warning includes DirtWarning itself; one point above it no longer counts.
        QTest::newRow("cleanliness at the warning")
            << with([](MoodSigns& s) { s.cleanliness = DirtWarning; }) << Mood::Dirty << false;
        QTest::newRow("cleanliness just above the warning")
            << with([](MoodSigns& s) { s.cleanliness = DirtWarning + 1; }) << Mood::Content << false;
        QTest::newRow("dirt's grace beats hunger and unhappiness warnings")
            << with([](MoodSigns& s) { s.status = "Hungry!", s.happiness = "0", s.dirtEnds = 20000; }) << Mood::Dirty
            << true;
        QTest::newRow("unhappy beats dirty")
            << with([](MoodSigns& s) { s.happiness = "0", s.cleanliness = 5; }) << Mood::Unhappy << false;
        // Hours are also judged as text: "0" is tired but "0.5" is not.
        QTest::newRow("no hours left") << with([](MoodSigns& s) { s.hours = "0"; }) << Mood::Tired << false;
        QTest::newRow("half an hour left") << with([](MoodSigns& s) { s.hours = "0.5"; }) << Mood::Content << false;
        QTest::newRow("delighted") << with([](MoodSigns& s) { s.delighted = true; }) << Mood::Delighted << false;
        QTest::newRow("delight outshines tiredness")
            << with([](MoodSigns& s) { s.delighted = true, s.hours = "0"; }) << Mood::Delighted << false;
        QTest::newRow("a need outweighs delight")
            << with([](MoodSigns& s) { s.delighted = true, s.cleanliness = 2; }) << Mood::Dirty << false;
        QTest::newRow("tired and hungry") << with([](MoodSigns& s) { s.hours = "0", s.status = "Hungry!"; })
                                          << Mood::Hungry << false;
    }
    void theMostUrgentMoodWins()
    {
        QFETCH(MoodSigns, signs);
        QFETCH(Mood::Kind, kind);
        QFETCH(bool, urgent);
        // moodOf depends only on the signs passed in, so each row needs no game.
        const Mood mood = moodOf(signs);
        QCOMPARE(mood.kind, kind);
        QCOMPARE(mood.urgent, urgent);
    }

    // While a grace period runs, Pimble's mood says how long is left, in whole seconds
    // rounded up; the tooltip, the tray's line and the desktop's notice all read it.
    void theCountdownInWords_data()
    {
        QTest::addColumn<MoodSigns>("signs");
        QTest::addColumn<QString>("told");
        QTest::newRow("hunger, the whole period")
            << with([](MoodSigns& s) { s.hungerEnds = 50000, s.now = 0; }) << "Pimble is very hungry - 50 seconds left";
        // 80000 - 44500 = 35500 ms, which is 35.5 s and is rounded up to 36.
        QTest::newRow("hunger, part of a second rounds up")
            << with([](MoodSigns& s) { s.hungerEnds = 80000, s.now = 44500; })
            << "Pimble is very hungry - 36 seconds left";
        QTest::newRow("unhappiness, 35 seconds")
            << with([](MoodSigns& s) { s.unhappyEnds = 60000, s.now = 25000; })
            << "Pimble is very unhappy - 35 seconds left";
        QTest::newRow("dirt, one second")
            << with([](MoodSigns& s) { s.dirtEnds = 90000, s.now = 89000; })
            << "Pimble's home is very dirty - 1 second left";
        // 90000 - 89800 = 200 ms, which still rounds up to 1, and one second takes the singular
        // word.
        QTest::newRow("dirt, less than a second")
            << with([](MoodSigns& s) { s.dirtEnds = 90000, s.now = 89800; })
            << "Pimble's home is very dirty - 1 second left";
        // Dirt ends at 40000 and hunger at 70000, so dirt is told: (40000 - 20000) / 1000 = 20
        // seconds.
        QTest::newRow("two periods: the first to run out is told")
            << with([](MoodSigns& s) { s.hungerEnds = 70000, s.dirtEnds = 40000, s.now = 20000; })
            << "Pimble's home is very dirty - 20 seconds left";
        // A status warning sets no end time, so the words carry no countdown.
        QTest::newRow("a warning has no countdown")
            << with([](MoodSigns& s) { s.status = "Hungry!", s.now = 20000; }) << "Pimble is hungry";
    }
    void theCountdownInWords()
    {
        QFETCH(MoodSigns, signs);
        QTEST(moodOf(signs).told(), "told");
    }

    // A fresh game: fullness runs out after 25 food ticks (the status shows "Hungry!" within
    // half a second) and the 26th begins the grace period; a meal ends it. Hunger outweighs
    // the tiredness of a day without hours left.
    void hungerShowsBesideThePet()
    {
        // Happiness 60 keeps unhappiness out of the way, so only hunger, and later tiredness, can
        // show.
        GameFixture f;
        f.seed(Stored{{Key::FOOD, "3"}, {Key::Happiness, "60"}});
        f.startGame();
        expectShown(f, QStringLiteral("mood-content"), false, QStringLiteral("Pimble is content"));
        // After this advance the status already reads "Hungry!", but no grace period runs yet, so
        // the mood is not urgent.
        f.advance(175500);
        QCOMPARE(f.game().lblStatus->text(), QStringLiteral("Hungry!"));
        expectShown(f, QStringLiteral("mood-hungry"), false, QStringLiteral("Pimble is hungry"));
        // The next 7000 ms reach the 26th food tick. tmrFoodEX starts and the countdown begins at
        // the full 50 seconds.
        f.advance(7000);
        QVERIFY(f.game().tmrFoodEX->isEnabled());
        expectShown(f, QStringLiteral("mood-hungry"), true, QStringLiteral("Pimble is very hungry"),
                    QStringLiteral("Pimble is very hungry - 50 seconds left"));
        // It counts down with game time.
        f.advance(15000);
        expectShown(f, QStringLiteral("mood-hungry"), true, QStringLiteral("Pimble is very hungry"),
                    QStringLiteral("Pimble is very hungry - 35 seconds left"));
        // The day's hours ran out long ago: fed, he is tired.
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("0"));
        // Eating ends both the grace period and the hunger, and the picture falls back to tired.
        f.click(Window::frmMain, QStringLiteral("cmdEat"));
        expectShown(f, QStringLiteral("mood-tired"), false, QStringLiteral("Pimble is tired"));
    }

    // Unhappiness is seen at once, also when the status shows "Hungry!"; cheering him up
    // ends it without waiting for his next step.
    void unhappinessAndItsEnd()
    {
        GameFixture f;
        // A stored happiness of 0 makes unhappiness visible at start. 100 ms later tmrUnhappy is
        // already running with its full 50 seconds.
        f.seed(Stored{{Key::Happiness, "0"}});
        f.startGame();
        f.advance(100);
        QVERIFY(f.game().tmrUnhappy->isEnabled());
        expectShown(f, QStringLiteral("mood-unhappy"), true, QStringLiteral("Pimble is very unhappy"),
                    QStringLiteral("Pimble is very unhappy - 50 seconds left"));
        // The caption is raised before cheerUp runs, so cheerUp finds happiness above 0 and
        // restores the status to "Good".
        f.game().lblHappiness->setText(QStringLiteral("30"));
        f.game().cheerUp();
        QCOMPARE(f.game().lblStatus->text(), QStringLiteral("Good"));
        // The rise from 0 to 30 counts as a good moment, so the picture shows delighted rather
        // than content.
        QCOMPARE(f.window(Window::frmMain)->findChild<Picture*>(QStringLiteral("imgMood"))->pictureName(),
                 QStringLiteral("mood-delighted"));
    }

    // A dirty home is seen from the stored cleanliness; its grace period begins at the next
    // cleanliness tick and cleaning ends it.
    void dirtShowsBesideThePet()
    {
        GameFixture f;
        // A stored cleanliness of 2 is a dirt warning from the start, as the "a need outweighs
        // delight" row shows for moodOf.
        f.seed(Stored{{Key::Cleanliness, "2"}, {Key::Happiness, "60"}});
        f.startGame();
        expectShown(f, QStringLiteral("mood-dirty"), false, QStringLiteral("Pimble's home is dirty"));
        // Advancing 15000 ms reaches the next cleanliness tick, which enables tmrCleanEX and
        // starts the 50-second countdown.
        f.advance(15000);
        QVERIFY(f.game().tmrCleanEX->isEnabled());
        expectShown(f, QStringLiteral("mood-dirty"), true, QStringLiteral("Pimble's home is very dirty"),
                    QStringLiteral("Pimble's home is very dirty - 50 seconds left"));
        // The store is set before homeCleaned, because the mood is read from the stored
        // cleanliness.
        f.set(Key::Cleanliness, QStringLiteral("100"));
        f.game().homeCleaned();
        expectShown(f, QStringLiteral("mood-content"), false, QStringLiteral("Pimble is content"));
    }

    // The good moments delight him for four seconds of game time; a happiness corrected up
    // to 0 and the start-up's loading are no such moments.
    void delightWearsOff_data()
    {
        // "after" is the picture once delight wears off. Sleep leaves him content, while the other
        // moments leave TimeLft at its seeded 0, so he falls back to tired.
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("after");
        QTest::newRow("a night's sleep") << "sleep" << "mood-content";
        QTest::newRow("happiness raised") << "happier" << "mood-tired";
        QTest::newRow("a year lived") << "year" << "mood-tired";
    }
    void delightWearsOff()
    {
        QFETCH(QString, moment);
        GameFixture f;
        // TimeLft "0" makes him tired before any moment. Days "12" gives the year moment a count
        // to rise from when lblDays is set to 365.
        f.seed(Stored{{Key::TimeLft, "0"}, {Key::Days, "12"}, {Key::Happiness, "60"}});
        f.startGame();
        // Settling first lets the start-up's loading finish, so the loaded happiness does not
        // count as a rise.
        f.settle();
        expectShown(f, QStringLiteral("mood-tired"), false, QStringLiteral("Pimble is tired"));
        if (moment == "sleep")
            f.click(Window::frmMain, QStringLiteral("cmdSleep"));
        else if (moment == "happier")
            f.game().lblHappiness->setText(QStringLiteral("75"));
        else
            f.game().lblDays->setText(QStringLiteral("365"));
        expectShown(f, QStringLiteral("mood-delighted"), false, QStringLiteral("Pimble is delighted"));
        // Delight still shows at 3999 ms; one more millisecond reaches 4000 and it wears off.
        f.advance(3999);
        QCOMPARE(f.window(Window::frmMain)->findChild<Picture*>(QStringLiteral("imgMood"))->pictureName(),
                 QStringLiteral("mood-delighted"));
        f.advance(1);
        QTEST(f.window(Window::frmMain)->findChild<Picture*>(QStringLiteral("imgMood"))->pictureName(), "after");
    }

    void noDelightWithoutARise_data()
    {
        QTest::addColumn<QString>("happiness");
        // Each value fails to raise happiness above the seeded 60. Even "-5", once corrected to 0,
        // is a drop and not a rise.
        QTest::newRow("corrected up to 0") << "-5";
        QTest::newRow("lower") << "40";
        QTest::newRow("the same") << "60";
    }
    void noDelightWithoutARise()
    {
        QFETCH(QString, happiness);
        GameFixture f;
        f.seed(Stored{{Key::Happiness, "60"}});
        f.startGame();
        f.game().lblHappiness->setText(happiness);
        // The picture is read at once with no game time advanced, so delight could not yet have
        // worn off.
        QVERIFY(f.window(Window::frmMain)->findChild<Picture*>(QStringLiteral("imgMood"))->pictureName() !=
                QStringLiteral("mood-delighted"));
    }
};

// QTEST_MAIN starts a full application, which the main window's widgets need.
QTEST_MAIN(MoodTest)
#include "test_mood.moc"
