#include "GameFixture.h"

#include <QTest>

// Pimble's home window: the values it shows, how its actions reach the home and what they
// show while the home speaks, and the ways in and out. The home's rules themselves are
// tested in test_home.cpp.
namespace {

void openHome(GameFixture& f, const Stored& stored)
{
    f.seed(stored);
    f.startGame();
    f.open(Window::frmHome);
    f.dialogs().clear();
}

// What the home's three figures show: bottles, cleanliness, weekly rent.
QStringList figures(GameFixture& f)
{
    return {f.text(Window::frmHome, "Label8"), f.text(Window::frmHome, "Label3"),
            f.text(Window::frmHome, "Label11")};
}

} // namespace

class HomeWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The three values are read at opening and follow the store within half a second.
    void showsAndFollowsTheStore()
    {
        GameFixture f;
        openHome(f, {});
        QCOMPARE(f.window(Window::frmHome)->windowTitle(), QStringLiteral(" Welcome HOME Pimble"));
        QCOMPARE(figures(f), (QStringList{"0", "100", "240"}));
        f.game().tmrClean->setEnabled(false);
        f.seed({{Key::Solution, "3"}, {Key::Cleanliness, "42"}, {Key::Rent, "340"}});
        f.advance(500);
        QCOMPARE(figures(f), (QStringList{"3", "42", "340"}));
    }

    // Each action tells what the home says, as information under the game's title; what it
    // changed is already shown while the player reads it, and stays shown.
    void actionsTellAndShow_data()
    {
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("shown"); // bottles, cleanliness, weekly rent
        QTest::newRow("clean") << Stored{{Key::Cleanliness, "50"}, {Key::Solution, "2"}} << "Label5"
                               << "Wow! What a difference a little cleaning solution does!"
                               << QStringList{"1", "75", "240"};
        QTest::newRow("clean without solution")
            << Stored{{Key::Cleanliness, "50"}} << "Label5"
            << "You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some."
            << QStringList{"0", "50", "240"};
        QTest::newRow("cleaning service") << Stored{{Key::HomeServ, "2"}, {Key::Cleanliness, "10"}} << "Label6"
                                          << "Wow! They did a fantastic job!" << QStringList{"0", "100", "240"};
        QTest::newRow("cleaning service never ordered")
            << Stored{{Key::Cleanliness, "10"}} << "Label6"
            << "You haven't ordered the cleaning service, please visit EZI CLEANING SERVICE."
            << QStringList{"0", "10", "240"};
        QTest::newRow("relax") << Stored{{Key::Happiness, "40"}, {Key::Rent, "340"}} << "Command3"
                               << "Ahhhh....that's much better" << QStringList{"0", "100", "340"};
        QTest::newRow("relax without time") << Stored{{Key::Happiness, "40"}, {Key::TimeLft, "1"}} << "Command3"
                                            << "You don't have time to relax!" << QStringList{"0", "100", "240"};
    }
    void actionsTellAndShow()
    {
        QFETCH(Stored, stored);
        QFETCH(QString, control);
        QFETCH(QString, message);
        QFETCH(QStringList, shown);
        GameFixture f;
        openHome(f, stored);
        f.game().tmrClean->setEnabled(false);
        QStringList shownWhileTold;
        f.dialogs().whileOpen = [&] { shownWhileTold = figures(f); };
        f.click(Window::frmHome, control);
        QCOMPARE(f.dialogs().texts(), QStringList{message});
        QCOMPARE(f.dialogs().messages[0].style, 64);
        QCOMPARE(f.dialogs().messages[0].title, QStringLiteral("Pimbleton"));
        QCOMPARE(shownWhileTold, shown);
        QCOMPARE(figures(f), shown);
    }

    // Relaxing in time saves a pet that was about to die of unhappiness.
    void relaxStopsTheUnhappyCountdown()
    {
        GameFixture f;
        openHome(f, {{Key::Happiness, "0"}});
        f.advance(100);
        QVERIFY(f.game().tmrUnhappy->isEnabled());
        f.advance(40000);
        f.click(Window::frmHome, "Command3");
        f.advance(20000);
        QVERIFY(f.gameRunning());
        QVERIFY(f.isOpen(Window::frmMain));
    }

    void returnShowsTheMainWindow()
    {
        GameFixture f;
        openHome(f, {});
        f.click(Window::frmHome, "Command2");
        f.settle();
        QVERIFY(!f.isOpen(Window::frmHome));
        QVERIFY(f.isOpen(Window::frmMain));
    }

    void menuOpensTheHome()
    {
        GameFixture f;
        f.startGame();
        f.click(Window::frmMain, QStringLiteral("mnuHome"));
        QVERIFY(f.isOpen(Window::frmHome));
    }
};

QTEST_MAIN(HomeWindowTest)
#include "test_home_window.moc"
