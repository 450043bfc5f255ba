#include "GameFixture.h"

#include "windows/base/Twips.h"

#include <QFile>
#include <QKeyEvent>
#include <QPushButton>

// The milestone, reward and ending windows: what they pay out, show and do.
class MilestonesTest : public QObject {
    Q_OBJECT
private slots:
    // The year gift: Score +24 and Funds +5000, also shown on the main window; with no
    // stored funds the gift goes on top of the funds shown.
    void yearGift_data()
    {
        QTest::addColumn<QString>("storedFunds");
        QTest::addColumn<QString>("funds");
        QTest::newRow("funds of 120")    << "120"    << "5120";
        QTest::newRow("no stored funds") << "<none>" << "5033";
    }
    void yearGift()
    {
        QFETCH(QString, storedFunds);
        GameFixture f;
        f.seed({{Key::Funds, "120"}});
        f.startGame();
        if (storedFunds == QLatin1String("<none>")) {
            f.game().lblFunds->setText(QStringLiteral("33"));
            f.seed({{Key::Funds, nullptr}});
        }
        f.game().lblDays->setText(QStringLiteral("365"));
        QVERIFY(f.isOpen(Window::frmYear));
        QCOMPARE(f.stat(Key::Score), QStringLiteral("24"));
        QTEST(f.stat(Key::Funds), "funds");
        QTEST(f.text(Window::frmMain, QStringLiteral("lblFunds")), "funds");
    }

    // Only the day count becoming exactly "365" opens the year window.
    void yearWindowOnlyOnDay365_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("opens");
        QTest::newRow("363 to 364") << "363" << false;
        QTest::newRow("364 to 365") << "364" << true;
        QTest::newRow("365 to 366") << "365" << false;
    }
    void yearWindowOnlyOnDay365()
    {
        QFETCH(QString, before);
        QFETCH(bool, opens);
        GameFixture f;
        f.set(Key::Days, before);
        f.startGame();
        if (f.isOpen(Window::frmYear))
            f.click(Window::frmYear, QStringLiteral("Command1"));
        f.settle();
        f.game().lblTime->setText(QStringLiteral("0"));
        f.click(Window::frmMain, QStringLiteral("cmdSleep"));
        QCOMPARE(f.isOpen(Window::frmYear), opens);
    }

    // The circus award: Score +17, the new funds in its own window and on the main window.
    void longServiceAward()
    {
        GameFixture f;
        f.seed({{Key::Funds, "120"}});
        f.startGame();
        f.game().awardLongService();
        QVERIFY(f.isOpen(Window::frmWOW));
        QCOMPARE(f.stat(Key::Score), QStringLiteral("17"));
        QCOMPARE(f.text(Window::frmWOW, QStringLiteral("Label13")), QStringLiteral("5120"));
        QCOMPARE(f.text(Window::frmMain, QStringLiteral("lblFunds")), QStringLiteral("5120"));
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("5120"));
    }

    // Balloons rise, the fast column twice as fast, and go back below the window the tick
    // their top reaches -500; the score shown follows the store.
    void balloonsRise()
    {
        GameFixture f;
        f.startGame();
        QWidget* finish = f.open(Window::frmFinish);
        auto top = [&](const char* name) { return finish->findChild<QWidget*>(QLatin1String(name))->y(); };
        f.advance(55 * 20);
        QCOMPARE(top("Picture1"), px(3960 - 55 * 80));
        f.seed({{Key::Score, "321"}});
        f.advance(20);
        QCOMPARE(top("Picture1"), px(4590));
        QCOMPARE(f.text(Window::frmFinish, QStringLiteral("lblScore")), QStringLiteral("321"));
        QCOMPARE(top("Picture2"), px(2520 - 56 * 40));
        f.advance(64 * 20);
        QCOMPARE(top("Picture1"), px(4590)); // wrapped once more after 64 ticks
    }

    // Game over: Exit thanks the player and ends at once, writing nothing more.
    void gameOverExit()
    {
        GameFixture f;
        f.startGame();
        f.game().lblFunds->setText(QStringLiteral("-3"));
        f.settle();
        const QString left = f.startup(Key::Left);
        f.setStartup(Key::Left, QStringLiteral("7"));
        f.click(Window::frmEnd, QStringLiteral("Command1"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("Thankyou for playing Pimbleton!"));
        QCOMPARE(f.ending().count, 1);
        QCOMPARE(f.startup(Key::Left), QStringLiteral("7"));
        QVERIFY(left != QLatin1String("<none>"));
    }

    // Reset: Yes deletes the game and ends at once; No (the default button) changes nothing.
    // The game is gone from the disk before the player is told so.
    void resetYes()
    {
        GameFixture f;
        f.seed({{Key::Funds, "400"}});
        f.startGame();
        f.click(Window::frmMain, QStringLiteral("mnuReset"));
        QVERIFY(f.isOpen(Window::frmReset));
        f.store().flush();
        const QByteArray gameSection = QStringLiteral("[%1]").arg(Section::Statistics).toLatin1();
        const auto gameOnDisk = [&f, &gameSection] {
            QFile file(f.store().path());
            return file.open(QIODevice::ReadOnly) && file.readAll().contains(gameSection);
        };
        QVERIFY(gameOnDisk());
        bool toldWithGameOnDisk = false;
        f.dialogs().whileOpen = [&] { toldWithGameOnDisk = toldWithGameOnDisk || gameOnDisk(); };
        f.click(Window::frmReset, QStringLiteral("Command1"));
        QVERIFY(!toldWithGameOnDisk);
        QCOMPARE(f.dialogs().last(), QStringLiteral("Pimble will now end...when you open Pimble again it will be reset."));
        QCOMPARE(f.ending().count, 1);
        QVERIFY(f.store().keys(Section::Statistics).isEmpty());
        f.advance(5000); // nothing of the old game comes back
        QVERIFY(f.store().keys(Section::Statistics).isEmpty());
    }

    void resetNo()
    {
        GameFixture f;
        f.seed({{Key::Funds, "400"}});
        f.startGame();
        QWidget* reset = f.open(Window::frmReset);
        QVERIFY(f.control<QPushButton>(Window::frmReset, QStringLiteral("Command2"))->isDefault());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(reset, &enter);
        f.settle();
        QVERIFY(!f.isOpen(Window::frmReset));
        QVERIFY(f.isOpen(Window::frmMain));
        QCOMPARE(f.stat(Key::Funds), QStringLiteral("400"));
        QCOMPARE(f.ending().count, 0);
    }

    // Each window closes and shows the one the player goes back to: the award the circus,
    // Restart after a game over the splash, the others the main window.
    void goesBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("year, Return")       << QString(Window::frmYear)   << "Command1" << QString(Window::frmMain);
        QTest::newRow("award, Return")      << QString(Window::frmWOW)    << "Command1" << QString(Window::frmCircus);
        QTest::newRow("robbery, Return")    << QString(Window::frmRob)    << "Command1" << QString(Window::frmMain);
        QTest::newRow("finish, Return")     << QString(Window::frmFinish) << "Command1" << QString(Window::frmMain);
        QTest::newRow("game over, Restart") << QString(Window::frmEnd)    << "Command2" << QString(Window::frmSplash);
        QTest::newRow("reset, No")          << QString(Window::frmReset)  << "Command2" << QString(Window::frmMain);
    }
    void goesBack()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        GameFixture f;
        f.startGame();
        QVERIFY(f.open(window));
        // The main window stays open behind the others: hidden, it must be shown again.
        if (QWidget* behind = f.window(shown))
            behind->hide();
        f.click(window, control);
        f.settle();
        QVERIFY(!f.isOpen(window));
        QVERIFY(f.isOpen(shown));
        QVERIFY(f.window(shown)->isVisible());
        QCOMPARE(f.ending().count, 0);
    }

    // Captions, with their leading blanks.
    void captions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("year")      << QString(Window::frmYear)   << " One year milestone...";
        QTest::newRow("award")     << QString(Window::frmWOW)    << " Congratulations!";
        QTest::newRow("robbery")   << QString(Window::frmRob)    << " Oh No!   You've been robbed!";
        QTest::newRow("finish")    << QString(Window::frmFinish) << " Congratulations...";
        QTest::newRow("game over") << QString(Window::frmEnd)    << " Game Over";
        QTest::newRow("reset")     << QString(Window::frmReset)  << " Reset Pimble?";
    }
    void captions()
    {
        QFETCH(QString, window);
        GameFixture f;
        f.startGame();
        QTEST(f.open(window)->windowTitle(), "caption");
    }
};

QTEST_MAIN(MilestonesTest)
#include "test_milestones.moc"
