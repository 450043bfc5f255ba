/*
 * Drives every town shop through the game fixture, one item click at a time, and checks what the
 * purchase did to the stored statistics, the main window's labels and the unhappiness timer.
 * purchases_data lists the cases as ShopCase values, and purchases plays each one on a freshly
 * started game. Each case seeds its store values and sets the funds label, then snapshots the
 * statistics. It then opens the shop, spies on funds writes, clicks and compares. The other two
 * tests check that price labels buy nothing and that the circus lights redraw from the fixture's
 * random source only while the circus is open.
 */
#include "GameFixture.h"

#include "windows/town/CircusLight.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

// One click on a shop item: the store and the funds before, and what must hold afterwards.
struct ShopCase {
    // Which town window to open and which of its labels to click; both are passed straight to the
    // fixture's open and click.
    QLatin1String window;
    const char* item;
    // Written to lblFunds as text before the click, so values with cents only survive when cents
    // is set.
    const char* funds;
    // Store values seeded before the game state is snapshotted; a null value, as in the
    // missing-happiness row, leaves that key without a value.
    Stored given = {};
    const char* message = nullptr;
    const char* fundsAfter = nullptr;   // null: unchanged
    Stored stored = {};                 // the "Statistics" values that change (besides "Funds")
    // Null means the first write equals fundsAfter; otherwise the purchase first writes the exact
    // remainder and the label then shows fundsAfter.
    const char* fundsWritten = nullptr; // what the purchase first writes to lblFunds
    const char* happinessShown = nullptr;
    const char* foodShown = nullptr;
    bool cheered = false; // lblStatus "Good" and tmrUnhappy stopped
    bool cents = false;   // funds hold cents (the main window's rounding is off)
};

// The shared refusal text; the circus ticket has its own wording instead.
const char* const Poor = "You do not have enough money to purchase that.";

} // namespace

// Registers ShopCase with Qt's meta-type system so a whole case can travel in one QTest data
// column.
Q_DECLARE_METATYPE(ShopCase)

class TownShopsTest : public QObject {
    Q_OBJECT
  private slots:
    // Every item of every shop: the money check, then the already-owned check, then the
    // payment, the effects and the message. A purchase takes no game time.
    void purchases_data()
    {
        // A single column keeps each row's expectations together; fields left out keep the
        // defaults of ShopCase.
        QTest::addColumn<ShopCase>("c");

        // Price 3999 taken from exactly 3999 leaves 0, so the money check accepts equality; the
        // score goes from 10 to 258, a gain of 248.
        QTest::newRow("computer with exactly its price") << ShopCase{
            .window = Window::frmElectric,
            .item = "Label2",
            .funds = "3999",
            .given = {{Key::Score, "10"}},
            .message = "Pimble now has a computer! You can communicate with your friends!",
            .fundsAfter = "0",
            .stored = {{Key::Score, "258"}, {Key::Computer, "Yes"}}};
        // With the rounding reaction off, 3998.99 stays in the label, so one cent below the price
        // is refused and nothing is written.
        QTest::newRow("computer a cent short") << ShopCase{.window = Window::frmElectric,
                                                           .item = "Label2",
                                                           .funds = "3998.99",
                                                           .message = Poor,
                                                           .cents = true};
        QTest::newRow("computer owned")
            << ShopCase{.window = Window::frmElectric,
                        .item = "Label2",
                        .funds = "5000",
                        .given = {{Key::Computer, "Yes"}},
                        .message = "You already have a computer Pimble!"};
        // Owned and unaffordable gives the money message, which shows that the money check runs
        // before the ownership check.
        QTest::newRow("computer owned and too dear: the money first")
            << ShopCase{.window = Window::frmElectric,
                        .item = "Label2",
                        .funds = "100",
                        .given = {{Key::Computer, "Yes"}},
                        .message = Poor};
        // 1000 less 930 leaves 70; the score stored afterwards is 38.
        QTest::newRow("fridge") << ShopCase{
            .window = Window::frmElectric,
            .item = "Label3",
            .funds = "1000",
            .message = "Pimble now has a fridge! You can store food safely in there.",
            .fundsAfter = "70",
            .stored = {{Key::Score, "38"}, {Key::Fridge, "Yes"}}};
        QTest::newRow("fridge owned") << ShopCase{.window = Window::frmElectric,
                                                  .item = "Label3",
                                                  .funds = "1000",
                                                  .given = {{Key::Fridge, "Yes"}},
                                                  .message = "You already have a fridge Pimble!"};
        // An unhappy Pimble made happy by it no longer counts down to the end of the game.
        QTest::newRow("washing machine: happiness to 100 whatever it held, and cheered up") << ShopCase{
            .window = Window::frmElectric,
            .item = "Label7",
            .funds = "1000",
            .given = {{Key::Happiness, "30"}, {Key::Score, "1"}},
            .message =
                "Pimble now has a Washing Machine! Clean clothes make you happy and healthy.",
            .fundsAfter = "101",
            .stored = {{Key::Washer, "Yes"}, {Key::Happiness, "100"}, {Key::Score, "68"}},
            .happinessShown = "100",
            .cheered = true};
        QTest::newRow("washing machine owned")
            << ShopCase{.window = Window::frmElectric,
                        .item = "Label7",
                        .funds = "1000",
                        .given = {{Key::Washer, "Yes"}},
                        .message = "You already have a Washing Machine Pimble!"};
        // 898 is one below the washer's price of 899 (1000 leaves 101), and the money message wins
        // over ownership.
        QTest::newRow("washing machine owned and too dear")
            << ShopCase{.window = Window::frmElectric,
                        .item = "Label7",
                        .funds = "898",
                        .given = {{Key::Washer, "Yes"}},
                        .message = Poor};

        // The shop writes 82.05 to the funds label first, and the label then settles on 82.
        QTest::newRow("cleaning solution: 100 less 17.95 is 82.05")
            << ShopCase{.window = Window::frmCleaner,
                        .item = "Label2",
                        .funds = "100",
                        .message = "Pimble purchased Cleaning Solution.",
                        .fundsAfter = "82",
                        .stored = {{Key::Solution, "1"}},
                        .fundsWritten = "82.05"};
        // 27 taken from 27 leaves 0, and HomeServ counts up by one from the seeded 3.
        QTest::newRow("home service with exactly its price")
            << ShopCase{.window = Window::frmCleaner,
                        .item = "Label3",
                        .funds = "27",
                        .given = {{Key::HomeServ, "3"}},
                        .message = "Pimble purchased Home Service.",
                        .fundsAfter = "0",
                        .stored = {{Key::HomeServ, "4"}}};
        QTest::newRow("cleaning solution too dear")
            << ShopCase{.window = Window::frmCleaner, .item = "Label2", .funds = "17", .message = Poor};

        // 200 less 127.95 is 72.05, and food goes from 2 to 12.
        QTest::newRow("groceries with a fridge: ten servings")
            << ShopCase{.window = Window::frmStore,
                        .item = "Label2",
                        .funds = "200",
                        .given = {{Key::Fridge, "Yes"}, {Key::FOOD, "2"}},
                        .message = "Pimble purchased groceries.",
                        .fundsAfter = "72",
                        .stored = {{Key::FOOD, "12"}},
                        .fundsWritten = "72.05",
                        .foodShown = "12"};
        // The price is the same as with a fridge, but food only rises by one, from 2 to 3, and a
        // different message replaces the purchase line.
        QTest::newRow("groceries without a fridge: one serving, full price") << ShopCase{
            .window = Window::frmStore,
            .item = "Label2",
            .funds = "200",
            .given = {{Key::FOOD, "2"}},
            .message = "Because you don't have a fridge, most of your food has perished.",
            .fundsAfter = "72",
            .stored = {{Key::FOOD, "3"}},
            .fundsWritten = "72.05",
            .foodShown = "3"};
        // 127 is below 127.95, so even with a fridge the purchase is refused.
        QTest::newRow("groceries too dear") << ShopCase{.window = Window::frmStore,
                                                        .item = "Label2",
                                                        .funds = "127",
                                                        .given = {{Key::Fridge, "Yes"}},
                                                        .message = Poor};
        // 10 less 3.95 is 6.05, shown as 6; happiness goes from 40 to 43 and the score from 1 to
        // 10.
        QTest::newRow("magazine") << ShopCase{.window = Window::frmStore,
                                              .item = "Label3",
                                              .funds = "10",
                                              .given = {{Key::Score, "1"}},
                                              .message = "Pimble purchased a magazine.",
                                              .fundsAfter = "6",
                                              .stored = {{Key::Happiness, "43"}, {Key::Score, "10"}},
                                              .fundsWritten = "6.05",
                                              .happinessShown = "43",
                                              .cheered = true};
        // With no stored happiness the magazine adds its 3 to 0, so 3 is stored and shown even
        // though the label held 40; the score still gains 9.
        QTest::newRow("magazine, happiness missing counts from 0")
            << ShopCase{.window = Window::frmStore,
                        .item = "Label3",
                        .funds = "10",
                        .given = {{Key::Happiness, nullptr}},
                        .message = "Pimble purchased a magazine.",
                        .fundsAfter = "6",
                        .stored = {{Key::Happiness, "3"}, {Key::Score, "9"}},
                        .fundsWritten = "6.05",
                        .happinessShown = "3",
                        .cheered = true};
        // Price 2: exactly 2 is accepted and leaves 0, and happiness goes from 40 to 41.
        QTest::newRow("lollies with exactly their price")
            << ShopCase{.window = Window::frmStore,
                        .item = "Label6",
                        .funds = "2",
                        .message = "MMM Yum!",
                        .fundsAfter = "0",
                        .stored = {{Key::Happiness, "41"}, {Key::Score, "12"}},
                        .happinessShown = "41",
                        .cheered = true};
        QTest::newRow("lollies too dear")
            << ShopCase{.window = Window::frmStore, .item = "Label6", .funds = "1", .message = Poor};

        // A 15 ticket from 15 leaves 0; at completion 89 it becomes 94, and happiness goes from 40
        // to 45.
        QTest::newRow("circus at 89 complete goes on to 94")
            << ShopCase{.window = Window::frmCircus,
                        .item = "Label2",
                        .funds = "15",
                        .given = {{Key::Complete, "89"}},
                        .message = "That was fantastic!",
                        .fundsAfter = "0",
                        .stored = {{Key::Happiness, "45"}, {Key::Score, "10"}, {Key::Complete, "94"}},
                        .happinessShown = "45",
                        .cheered = true};
        QTest::newRow("circus at another completion leaves it")
            << ShopCase{.window = Window::frmCircus,
                        .item = "Label2",
                        .funds = "20",
                        .given = {{Key::Complete, "76"}},
                        .message = "That was fantastic!",
                        .fundsAfter = "5",
                        .stored = {{Key::Happiness, "45"}, {Key::Score, "10"}},
                        .happinessShown = "45",
                        .cheered = true};
        // "89.0" still counts as 89, so the comparison is numeric and completion moves to 94.
        QTest::newRow("circus compares the completion as a number")
            << ShopCase{.window = Window::frmCircus,
                        .item = "Label2",
                        .funds = "20",
                        .given = {{Key::Complete, "89.0"}},
                        .message = "That was fantastic!",
                        .fundsAfter = "5",
                        .stored = {{Key::Happiness, "45"}, {Key::Score, "10"}, {Key::Complete, "94"}},
                        .happinessShown = "45",
                        .cheered = true};
        // 14 is one short of the 15 ticket, and the circus uses its own refusal message.
        QTest::newRow("circus too dear: its own words")
            << ShopCase{.window = Window::frmCircus,
                        .item = "Label2",
                        .funds = "14",
                        .given = {{Key::Complete, "89"}},
                        .message = "You do not have enough money to watch the circus."};
        // Price 5 leaves 0 from 5; the score goes from 7 to 10 and happiness from 40 to 42.
        QTest::newRow("fairy floss") << ShopCase{.window = Window::frmCircus,
                                                 .item = "Label3",
                                                 .funds = "5",
                                                 .given = {{Key::Score, "7"}},
                                                 .message = "MMM Yum!",
                                                 .fundsAfter = "0",
                                                 .stored = {{Key::Happiness, "42"}, {Key::Score, "10"}},
                                                 .happinessShown = "42",
                                                 .cheered = true};
        QTest::newRow("fairy floss too dear")
            << ShopCase{.window = Window::frmCircus, .item = "Label3", .funds = "4", .message = Poor};
    }
    void purchases()
    {
        QFETCH(ShopCase, c);
        // A fresh fixture for each row, so no store value or dialog carries over from another
        // case.
        GameFixture f;
        f.startGame();
        GameState& g = f.game();
        // A known baseline for the labels the checks below compare: time 0, happiness 40, food 2,
        // and an unhappy status with its timer running.
        g.lblTime->setText(QStringLiteral("0"));
        g.lblHappiness->setText(QStringLiteral("40"));
        g.lblFood->setText(QStringLiteral("2"));
        g.lblStatus->setText(QStringLiteral("Unhappy"));
        g.tmrUnhappy->setEnabled(true);
        // Seeding after these label writes lets a row override the baseline store values.
        f.seed(c.given);
        // Turning off the funds reaction lets a value with cents stay in the label; otherwise the
        // main window rounds what is written.
        if (c.cents)
            g.lblFunds->setReaction({});
        g.lblFunds->setText(QLatin1String(c.funds));
        // Guards the baseline itself, so a mismatch later is down to the click and not to the
        // setup.
        QCOMPARE(g.lblFunds->text(), QLatin1String(c.funds));

        // Collects every statistic except Rating, so the whole store can be compared before and
        // after in one QCOMPARE.
        const auto statistics = [&f] {
            QMap<QString, QString> all;
            for (const QString& key : f.store().keys(Section::Statistics))
                if (key != Key::Rating) // the main window's, from the happiness shown
                    all.insert(key, f.stat(key));
            return all;
        };
        // Taken before the shop opens, so anything that opening the window writes would show up as
        // a difference.
        QMap<QString, QString> expected = statistics();
        const QString happiness = g.lblHappiness->text();
        f.open(c.window);
        // The spy records each value written to lblFunds, which catches the exact amount written
        // before the label rounds it.
        QSignalSpy fundsWrites(g.lblFunds, &StatusField::changed);

        f.click(c.window, QLatin1String(c.item));

        // Exactly one dialog appears, so a refusal shows its message and nothing else.
        QCOMPARE(f.dialogs().texts(), QStringList{QLatin1String(c.message)});
        // Every message here, refusal or success, is expected with style 64.
        QCOMPARE(f.dialogs().messages.first().style, 64);
        // A purchase must write the funds at least once, and a refusal must not write them at all.
        if (c.fundsAfter) {
            QVERIFY(!fundsWrites.isEmpty());
            QCOMPARE(fundsWrites.first().first().toString(),
                     QLatin1String(c.fundsWritten ? c.fundsWritten : c.fundsAfter));
            expected.insert(Key::Funds, QLatin1String(c.fundsAfter));
        } else {
            QCOMPARE(fundsWrites.count(), 0);
        }
        // The label ends on the rounded amount, or on the starting funds when nothing was bought.
        QCOMPARE(g.lblFunds->text(), QLatin1String(c.fundsAfter ? c.fundsAfter : c.funds));
        for (const auto& [key, value] : c.stored)
            expected.insert(key, QLatin1String(value));
        QCOMPARE(statistics(), expected);
        // The time label still reads 0, which shows that buying takes no game time.
        QCOMPARE(g.lblTime->text(), QStringLiteral("0"));
        QCOMPARE(g.lblHappiness->text(),
                 c.happinessShown ? QLatin1String(c.happinessShown) : happiness);
        QCOMPARE(g.lblFood->text(), QLatin1String(c.foodShown ? c.foodShown : "2"));
        // Cheering up sets the status to "Good" and stops tmrUnhappy together; cases without it
        // leave both as the baseline set them.
        QCOMPARE(g.lblStatus->text(), QLatin1String(c.cheered ? "Good" : "Unhappy"));
        QCOMPARE(g.tmrUnhappy->isEnabled(), !c.cheered);
    }

    // The price labels are bold and take no clicks; the item labels take them.
    void pricesAreBoldAndNotClickable()
    {
        GameFixture f;
        f.startGame();
        // 9999 covers any price, so a click that bought something would change the funds or show a
        // dialog.
        f.game().lblFunds->setText(QStringLiteral("9999"));
        for (QLatin1String window : {Window::frmElectric, Window::frmCleaner, Window::frmStore, Window::frmCircus}) {
            f.open(window);
            for (const char* price : {"Label4", "Label5"}) {
                auto* label = f.control<QLabel>(window, QLatin1String(price));
                QVERIFY(label);
                QVERIFY(label->font().bold());
                // A price label is not a ClickLabel, and clicking it is still tried below to show
                // that nothing happens.
                QVERIFY(!label->inherits("ClickLabel"));
                f.click(window, QLatin1String(price));
            }
            // The item label next to the prices is not bold, unlike the price labels.
            QVERIFY(!f.control<QLabel>(window, QStringLiteral("Label2"))->font().bold());
        }
        QCOMPARE(f.dialogs().texts(), QStringList{});
        QCOMPARE(f.game().lblFunds->text(), QStringLiteral("9999"));
    }

    // Ten lights blink in colours drawn afresh from a clock-seeded generator every 100 ms,
    // only while the circus is open.
    void circusLights()
    {
        GameFixture f;
        f.startGame();
        // The game's own timers stand still: only the lights draw from here on.
        f.game().stop();
        f.open(Window::frmCircus);
        const auto colour = [&f](int n) {
            return f
                .control<CircusLight>(Window::frmCircus, QStringLiteral("Shape%1").arg(n))
                ->fill();
        };
        // The colours before the first tick: lights 1 and 6 share the blue, 2 is yellow and 5 is
        // magenta.
        QCOMPARE(colour(1), QColor(62, 139, 244));
        QCOMPARE(colour(6), QColor(62, 139, 244));
        QCOMPARE(colour(2), QColor(Qt::yellow));
        QCOMPARE(colour(5), QColor(Qt::magenta));

        // Thirty queued draws, three per light for ten lights: light 1 takes 0, 0.5 and 0.999,
        // lights 2 to 9 take 0.25 each, and light 10 takes the last three.
        f.random().draws({0.0, 0.5, 0.999});
        for (int i = 0; i < 24; ++i)
            f.random().draws({0.25});
        f.random().draws({0.998, 0.001, 0.1});
        // At 99 ms the timer has not fired, so there is no seeding yet.
        f.advance(99);
        QCOMPARE(f.random().seedings, 0);
        f.advance(1);
        QCOMPARE(f.random().seedings, 1);
        // The results match each draw times 255, rounded: 0.5 gives 128, 0.999 gives 255, 0.25
        // gives 64 and 0.1 gives 26.
        QCOMPARE(colour(1), QColor(0, 128, 255));
        QCOMPARE(colour(2), QColor(64, 64, 64));
        QCOMPARE(colour(10), QColor(254, 0, 26));
        // 900 ms more makes nine further ticks and ten seedings in all, one per 100 ms.
        f.advance(900);
        QCOMPARE(f.random().seedings, 10);

        // Command2 closes the circus; settle lets the close finish before the window is checked.
        f.click(Window::frmCircus, QStringLiteral("Command2"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmCircus));
        // A whole second with the circus closed adds no seedings, so the lights stop with the
        // window.
        f.advance(1000);
        QCOMPARE(f.random().seedings, 10);
    }
};

QTEST_MAIN(TownShopsTest)
#include "test_town_shops.moc"
