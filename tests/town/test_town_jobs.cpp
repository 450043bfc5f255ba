/*
 * Tests the employment rules without the workplace windows. Each JobCase row seeds the store and
 * the main window's labels, runs one interview or one workShift for the employer found by
 * jobByCode, and passes the Answer to services().tell so its message is shown. The test then
 * checks the hours, funds, happiness, the job stats and the award window. The dialogs' whileOpen
 * hook records Complete while the message is up, which tells whether a hire writes Complete before
 * or after its message. A last test shows that both rules do nothing once the game has ended.
 */
#include "GameFixture.h"

#include "rules/town/Employment.h"

#include <QPushButton>
#include <QTest>

namespace {

// One visit to an employer: what the store and the day hold before, what the player does, and
// what must hold afterwards. A null "after" value means "as it was before".
struct JobCase {
    // The employer under test, looked up by jobByCode, and the Job value expected after a hire.
    const char* code;
    bool work = false; // a shift; otherwise an interview
    // Before (a null key is absent from the store).
    const char* hours = "24";
    // Seeded as the Interview stat, which every employer but the cleaner must equal as text before
    // it hires.
    const char* level = nullptr; // "Interview"
    const char* job = nullptr;
    const char* worked = nullptr; // "WrkTme"
    // Complete starts at "0"; each hire writes its employer's own value, from 7 for the cleaner up
    // to 89 for the circus.
    const char* complete = "0";
    // Happiness starts at 60, so a shift's drop can be read straight from happinessAfter: the
    // cleaner takes 5 (60 to 55) and the store takes 7.
    const char* happiness = "60";
    // After.
    const char* message = nullptr; // the one message shown, if any
    // Null means the hours are expected unchanged, as in every refusal for lack of time.
    const char* hoursAfter = nullptr;
    bool hired = false;
    const char* levelAfter = nullptr;
    const char* workedAfter = nullptr;
    const char* completeAfter = nullptr;
    // Complete as recorded while the message is shown; a value other than completeAfter shows that
    // the hire writes Complete only after the message.
    const char* completeAtMessage = nullptr; // "Complete" while the message is on the screen
    // Funds expected afterwards, starting from the 100 set by employers(): the gain is the hourly
    // wage, e.g. 108 for the cleaner's $8 and 135 for the circus's $35.
    const char* funds = "100";
    const char* happinessAfter = nullptr;
    // The award opens frmWOW and adds 5000 on top of the wage.
    bool award = false;
};

// These texts are compared exactly, so they must match the rules' texts character for character.
const char* const Refused = "I'm sorry but your not suitable for this position!";
const char* const NoTimeInterview = "There is no time left to for an interview!";
const char* const NoTimeWork = "There is no time left to work!";

QString orNone(const char* text)
{
    return text ? QString::fromLatin1(text) : QStringLiteral("<none>");
}

} // namespace

// Needed so JobCase can be a QTest column and be read back with QFETCH.
Q_DECLARE_METATYPE(JobCase)

class TownJobsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every employer's interview and shift, by the values of the job ladder.
    void employers_data()
    {
        // One column carries the whole case; designated initializers leave every unnamed field at
        // its default, so a row names only what differs.
        QTest::addColumn<JobCase>("c");

        // Who hires whom: the cleaner hires anyone, the others by text equality of "Interview".
        QTest::newRow("cleaner hires a new player, Complete before the message")
            << JobCase{.code = "CLEANER",
                       .message = "Congratulations! You got the Job! We pay $8 per hour.",
                       .hoursAfter = "23",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "7",
                       .completeAtMessage = "7"};
        // Hiring overwrites a higher Complete (89 becomes 7) and resets WrkTme from 150 to 0, but
        // Interview keeps its 6.
        QTest::newRow("cleaner hires downwards and leaves the level")
            << JobCase{.code = "CLEANER",
                       .level = "6",
                       .job = "CIRCUS",
                       .worked = "150",
                       .complete = "89",
                       .message = "Congratulations! You got the Job! We pay $8 per hour.",
                       .hoursAfter = "23",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "7",
                       .completeAtMessage = "7"};
        // A refusal still spends the hour but writes no stat.
        QTest::newRow("store refuses a new player, the hour is spent")
            << JobCase{.code = "STORE", .message = Refused, .hoursAfter = "23"};
        // Complete still reads 52 while the message shows and becomes the store's 24 after it,
        // even though that is lower than before; the cleaner is the only employer in these rows
        // that writes Complete first.
        QTest::newRow("store hires at 2, Complete after the message and also downwards")
            << JobCase{.code = "STORE",
                       .level = "2",
                       .job = "ELECTRIC",
                       .worked = "45",
                       .complete = "52",
                       .message = "Congratulations! You got the Job! We pay $17 per hour.",
                       .hoursAfter = "23",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "24",
                       .completeAtMessage = "52"};
        QTest::newRow("factory hires at 3")
            << JobCase{.code = "FACTORY",
                       .level = "3",
                       .job = "STORE",
                       .worked = "70",
                       .complete = "24",
                       .message = "Congratulations! You got the Job! We pay $21 per hour.",
                       .hoursAfter = "23",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "38",
                       .completeAtMessage = "24"};
        // "3.0" is numerically 3 but fails the text equality, so the factory refuses.
        QTest::newRow("factory compares as text: 3.0 is not 3")
            << JobCase{.code = "FACTORY", .level = "3.0", .message = Refused, .hoursAfter = "23"};
        // The check is equality, not a minimum: a level above the factory's own 3 is refused too.
        QTest::newRow("factory refuses the level above its own")
            << JobCase{.code = "FACTORY", .level = "4", .message = Refused, .hoursAfter = "23"};
        QTest::newRow("electric hires at 4")
            << JobCase{.code = "ELECTRIC",
                       .level = "4",
                       .complete = "38",
                       .message = "Congratulations! You got the Job! We pay $22 per hour.",
                       .hoursAfter = "23",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "52",
                       .completeAtMessage = "38"};
        QTest::newRow("bank hires at 5")
            << JobCase{.code = "BANK",
                       .level = "5",
                       .complete = "52",
                       .message = "Congratulations! You got the Job! We pay $27 per hour.",
                       .hoursAfter = "23",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "76",
                       .completeAtMessage = "52"};
        QTest::newRow("circus refuses at 5")
            << JobCase{.code = "CIRCUS", .level = "5", .message = Refused, .hoursAfter = "23"};
        // An interview may take the last hour, so 1 goes to 0, unlike a town picture, which keeps
        // it.
        QTest::newRow("circus hires at 6 with the last hour")
            << JobCase{.code = "CIRCUS",
                       .hours = "1",
                       .level = "6",
                       .complete = "76",
                       .message = "Congratulations! You got the Job! We pay $35 per hour.",
                       .hoursAfter = "0",
                       .hired = true,
                       .workedAfter = "0",
                       .completeAfter = "89",
                       .completeAtMessage = "76"};
        // With no hours the interview is refused for time, and the hours stay at 0 with nothing
        // written, whether or not the level would hire.
        QTest::newRow("no hour left for an interview")
            << JobCase{.code = "CLEANER", .hours = "0", .message = NoTimeInterview};
        QTest::newRow("no hour left for an interview, even when qualified")
            << JobCase{.code = "BANK", .hours = "0", .level = "5", .message = NoTimeInterview};

        // Shifts: the hour, the wage, the happiness, the hours worked, the next level.
        QTest::newRow("cleaner, first shift after hiring") << JobCase{.code = "CLEANER",
                                                                      .work = true,
                                                                      .job = "CLEANER",
                                                                      .worked = "0",
                                                                      .hoursAfter = "23",
                                                                      .workedAfter = "1",
                                                                      .funds = "108",
                                                                      .happinessAfter = "55"};
        QTest::newRow("cleaner, 30th hour: no level yet") << JobCase{.code = "CLEANER",
                                                                     .work = true,
                                                                     .job = "CLEANER",
                                                                     .worked = "29",
                                                                     .hoursAfter = "23",
                                                                     .workedAfter = "30",
                                                                     .funds = "108",
                                                                     .happinessAfter = "55"};
        // Past 30 hours worked, the cleaner writes Interview 2, replacing even a higher 6.
        QTest::newRow("cleaner, 31st hour writes 2, even over a 6")
            << JobCase{.code = "CLEANER",
                       .work = true,
                       .level = "6",
                       .job = "CLEANER",
                       .worked = "30",
                       .hoursAfter = "23",
                       .levelAfter = "2",
                       .workedAfter = "31",
                       .funds = "108",
                       .happinessAfter = "55"};
        QTest::newRow("store, 60th hour: no level yet") << JobCase{.code = "STORE",
                                                                   .work = true,
                                                                   .level = "2",
                                                                   .job = "STORE",
                                                                   .worked = "59",
                                                                   .hoursAfter = "23",
                                                                   .workedAfter = "60",
                                                                   .funds = "117",
                                                                   .happinessAfter = "53"};
        // The store writes 3 once its hours worked pass 60.
        QTest::newRow("store, 61st hour writes 3") << JobCase{.code = "STORE",
                                                              .work = true,
                                                              .level = "2",
                                                              .job = "STORE",
                                                              .worked = "60",
                                                              .hoursAfter = "23",
                                                              .levelAfter = "3",
                                                              .workedAfter = "61",
                                                              .funds = "117",
                                                              .happinessAfter = "53"};
        // The factory writes 4 once its hours worked pass 90.
        QTest::newRow("factory, 91st hour writes 4") << JobCase{.code = "FACTORY",
                                                                .work = true,
                                                                .level = "3",
                                                                .job = "FACTORY",
                                                                .worked = "90",
                                                                .hoursAfter = "23",
                                                                .levelAfter = "4",
                                                                .workedAfter = "91",
                                                                .funds = "121",
                                                                .happinessAfter = "56"};
        QTest::newRow("electric, 120th hour: no level yet") << JobCase{.code = "ELECTRIC",
                                                                       .work = true,
                                                                       .level = "4",
                                                                       .job = "ELECTRIC",
                                                                       .worked = "119",
                                                                       .hoursAfter = "23",
                                                                       .workedAfter = "120",
                                                                       .funds = "122",
                                                                       .happinessAfter = "57"};
        // Electric writes 5 on every shift past 120 hours, even when Interview already holds 5.
        QTest::newRow("electric, every hour past 120 writes 5") << JobCase{.code = "ELECTRIC",
                                                                           .work = true,
                                                                           .level = "5",
                                                                           .job = "ELECTRIC",
                                                                           .worked = "130",
                                                                           .hoursAfter = "23",
                                                                           .levelAfter = "5",
                                                                           .workedAfter = "131",
                                                                           .funds = "122",
                                                                           .happinessAfter = "57"};
        // The bank writes 6 once its hours worked pass 155, and a shift may use the last hour of
        // the day.
        QTest::newRow("bank, 156th hour writes 6, with the last hour")
            << JobCase{.code = "BANK",
                       .work = true,
                       .hours = "1",
                       .level = "5",
                       .job = "BANK",
                       .worked = "155",
                       .hoursAfter = "0",
                       .levelAfter = "6",
                       .workedAfter = "156",
                       .funds = "127",
                       .happinessAfter = "58"};
        QTest::newRow("circus, 190th hour: no award yet") << JobCase{.code = "CIRCUS",
                                                                     .work = true,
                                                                     .level = "6",
                                                                     .job = "CIRCUS",
                                                                     .worked = "189",
                                                                     .hoursAfter = "23",
                                                                     .workedAfter = "190",
                                                                     .funds = "135",
                                                                     .happinessAfter = "59"};
        // Past 190 hours, the circus shift brings the award, 135 plus 5000 in funds, and resets
        // WrkTme to 0, while Interview keeps its 6.
        QTest::newRow("circus, 191st hour: the award, and the count starts again")
            << JobCase{.code = "CIRCUS",
                       .work = true,
                       .level = "6",
                       .job = "CIRCUS",
                       .worked = "190",
                       .hoursAfter = "23",
                       .workedAfter = "0",
                       .funds = "135",
                       .happinessAfter = "59",
                       .award = true};
        // With no Happiness stored, the shift counts from 100: the store's drop of 7 gives 93,
        // just as it gives 53 from 60.
        QTest::newRow("happiness missing is read as 100") << JobCase{.code = "STORE",
                                                                     .work = true,
                                                                     .job = "STORE",
                                                                     .worked = "3",
                                                                     .happiness = nullptr,
                                                                     .hoursAfter = "23",
                                                                     .workedAfter = "4",
                                                                     .funds = "117",
                                                                     .happinessAfter = "93"};
        // With no hours a shift is refused: nothing is paid, spent or written, and the happiness
        // label keeps its value.
        QTest::newRow("no hour left to work") << JobCase{.code = "FACTORY",
                                                         .work = true,
                                                         .hours = "0",
                                                         .level = "3",
                                                         .job = "FACTORY",
                                                         .worked = "95",
                                                         .message = NoTimeWork};
        // A negative day is refused the same way, so even 190 worked hours at the circus bring no
        // award.
        QTest::newRow("no hour left: a negative day is refused too")
            << JobCase{.code = "CIRCUS",
                       .work = true,
                       .hours = "-1",
                       .job = "CIRCUS",
                       .worked = "190",
                       .message = NoTimeWork};
    }
    void employers()
    {
        QFETCH(JobCase, c);
        GameFixture f;
        f.startGame();
        // Hours and funds are set on the main window's labels; the checks below also need the
        // store's TimeLft and Funds to match those labels afterwards, so the rules must write
        // both.
        f.game().lblTime->setText(QLatin1String(c.hours));
        f.game().lblFunds->setText(QStringLiteral("100"));
        // Null values leave their keys out of the store.
        f.seed({{Key::Interview, c.level},
                {Key::Job, c.job},
                {Key::WrkTme, c.worked},
                {Key::Complete, c.complete},
                {Key::Happiness, c.happiness}});
        // The happiness label as seeded, kept for the rows in which it must not change.
        const QString happinessShown = f.game().lblHappiness->text();
        QString completeSeen;
        // Runs while a message is open, so Complete is read at that moment.
        f.dialogs().whileOpen = [&] { completeSeen = f.stat(Key::Complete); };
        const Job* job = jobByCode(QLatin1String(c.code));
        QVERIFY(job);
        bool hired = false;
        if (c.work) {
            f.services().tell(workShift(f.services(), f.game(), *job));
        } else {
            // Only an interview's Answer is used to tell whether the player was hired; a shift's
            // Answer is only shown.
            const Answer answer = interview(f.services(), f.game(), *job);
            f.services().tell(answer);
            hired = answer.done;
        }

        if (c.message) {
            QCOMPARE(f.dialogs().texts(), QStringList{QLatin1String(c.message)});
            QCOMPARE(f.dialogs().messages.first().style, 64);
            QCOMPARE(f.dialogs().messages.first().title, QStringLiteral("Pimbleton"));
        } else {
            QCOMPARE(f.dialogs().texts(), QStringList{});
        }
        if (c.completeAtMessage)
            QCOMPARE(completeSeen, QLatin1String(c.completeAtMessage));
        // A row without hoursAfter expects the hours it started with.
        QCOMPARE(f.game().lblTime->text(), QLatin1String(c.hoursAfter ? c.hoursAfter : c.hours));
        QCOMPARE(f.stat(Key::TimeLft), f.game().lblTime->text());
        // Job should hold the employer's code after a hire, and otherwise whatever was seeded.
        QCOMPARE(f.stat(Key::Job), orNone(c.hired ? c.code : c.job));
        QCOMPARE(f.stat(Key::Interview), orNone(c.levelAfter ? c.levelAfter : c.level));
        QCOMPARE(f.stat(Key::WrkTme), orNone(c.workedAfter ? c.workedAfter : c.worked));
        QCOMPARE(f.stat(Key::Complete), orNone(c.completeAfter ? c.completeAfter : c.complete));
        QCOMPARE(hired, c.hired);

        // Long service brings a gift on top of the wage, and the award window tells of it.
        QCOMPARE(f.isOpen(Window::frmWOW), c.award);
        // With the award, funds are the wage result plus 5000, e.g. 135 becomes 5135 at the
        // circus.
        const QString funds = c.award ? QString::number(QByteArray(c.funds).toInt() + 5000) : QLatin1String(c.funds);
        QCOMPARE(f.game().lblFunds->text(), funds);
        QCOMPARE(f.stat(Key::Funds), funds);
        if (c.happinessAfter) {
            QCOMPARE(f.stat(Key::Happiness), QLatin1String(c.happinessAfter));
            QCOMPARE(f.game().lblHappiness->text(), QLatin1String(c.happinessAfter));
        } else {
            QCOMPARE(f.stat(Key::Happiness), orNone(c.happiness));
            QCOMPARE(f.game().lblHappiness->text(), happinessShown);
        }
    }

    // Once the game has ended, neither takes an hour or says anything.
    void nothingAfterTheGameEnded()
    {
        GameFixture f;
        f.startGame();
        // NegativeCash is one of the endings; the messages it shows are then cleared, so only
        // messages from the rules would be counted.
        f.game().gameOver(GameState::Ending::NegativeCash);
        f.dialogs().clear();
        // jobLadder[0] is used directly, and no job stats are seeded, so any change to them could
        // only come from the rules.
        const Answer interviewed = interview(f.services(), f.game(), ::jobLadder[0]);
        f.services().tell(interviewed);
        QVERIFY(!interviewed.done);
        f.services().tell(workShift(f.services(), f.game(), ::jobLadder[0]));
        QCOMPARE(f.dialogs().texts(), QStringList{});
        // Neither rule wrote Job or WrkTme, so both are still absent.
        QCOMPARE(f.stat(Key::Job), QStringLiteral("<none>"));
        QCOMPARE(f.stat(Key::WrkTme), QStringLiteral("<none>"));
    }
};

QTEST_MAIN(TownJobsTest)
#include "test_town_jobs.moc"
