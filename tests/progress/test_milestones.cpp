#include "GameFixture.h"

#include "core/Twips.h"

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
        QTest::newRow("funds of 120") << "120" << "5120";
        QTest::newRow("no stored funds") << "<none>" << "5033";
    }
    void yearGift()
    {
        QFETCH(QString, storedFunds);
        GameFixture f;
        f.set(QStringLiteral("Funds"), QStringLiteral("120"));
        f.startGame();
        if (storedFunds == QLatin1String("<none>")) {
            f.game().lblFunds->setText(QStringLiteral("33"));
            f.store().DeleteSetting(QStringLiteral("Statistics"), QStringLiteral("Funds"));
        }
        f.open(QStringLiteral("frmYear"));
        QCOMPARE(f.stat("Score"), QStringLiteral("24"));
        QTEST(f.stat("Funds"), "funds");
        QTEST(f.text("frmMain", "lblFunds"), "funds");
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
        f.set(QStringLiteral("Days"), before);
        f.startGame();
        if (f.isOpen("frmYear"))
            f.click(QStringLiteral("frmYear"), QStringLiteral("Command1"));
        f.settle();
        f.game().lblTime->setText(QStringLiteral("0"));
        f.click(QStringLiteral("frmMain"), QStringLiteral("cmdSleep"));
        QCOMPARE(f.isOpen("frmYear"), opens);
    }

    // The circus award: Score +17, the new funds in its own window and on the main window.
    void longServiceAward()
    {
        GameFixture f;
        f.set(QStringLiteral("Funds"), QStringLiteral("120"));
        f.startGame();
        f.open(QStringLiteral("frmWOW"));
        QCOMPARE(f.stat("Score"), QStringLiteral("17"));
        QCOMPARE(f.text("frmWOW", "Label13"), QStringLiteral("5120"));
        QCOMPARE(f.text("frmMain", "lblFunds"), QStringLiteral("5120"));
        QCOMPARE(f.stat("Funds"), QStringLiteral("5120"));
    }

    // Balloons rise, the fast column twice as fast, and go back below the window the tick
    // their top reaches -500; the score shown follows the store.
    void balloonsRise()
    {
        GameFixture f;
        f.startGame();
        QWidget* finish = f.open(QStringLiteral("frmFinish"));
        auto top = [&](const char* name) { return finish->findChild<QWidget*>(QLatin1String(name))->y(); };
        f.advance(55 * 20);
        QCOMPARE(top("Picture1"), px(3960 - 55 * 80));
        f.set(QStringLiteral("Score"), QStringLiteral("321"));
        f.advance(20);
        QCOMPARE(top("Picture1"), px(4590));
        QCOMPARE(f.text("frmFinish", "lblScore"), QStringLiteral("321"));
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
        const QString left = f.startup("Left");
        f.setStartup(QStringLiteral("Left"), QStringLiteral("7"));
        f.click(QStringLiteral("frmEnd"), QStringLiteral("Command1"));
        QCOMPARE(f.dialogs().last(), QStringLiteral("Thankyou for playing Pimbleton!"));
        QCOMPARE(f.ending().count, 1);
        QCOMPARE(f.startup("Left"), QStringLiteral("7"));
        QVERIFY(left != QLatin1String("<none>"));
    }

    // Reset: Yes deletes the game and ends at once; No (the default button) changes nothing.
    // The game is gone from the disk before the player is told so.
    void resetYes()
    {
        GameFixture f;
        f.set(QStringLiteral("Funds"), QStringLiteral("400"));
        f.startGame();
        f.click(QStringLiteral("frmMain"), QStringLiteral("mnuReset"));
        QVERIFY(f.isOpen("frmReset"));
        f.store().flush();
        const auto gameOnDisk = [&f] {
            QFile file(f.store().path());
            return file.open(QIODevice::ReadOnly) && file.readAll().contains("[Statistics]");
        };
        QVERIFY(gameOnDisk());
        bool toldWithGameOnDisk = false;
        f.dialogs().whileOpen = [&] { toldWithGameOnDisk = toldWithGameOnDisk || gameOnDisk(); };
        f.click(QStringLiteral("frmReset"), QStringLiteral("Command1"));
        QVERIFY(!toldWithGameOnDisk);
        QCOMPARE(f.dialogs().last(), QStringLiteral("Pimble will now end...when you open Pimble again it will be reset."));
        QCOMPARE(f.ending().count, 1);
        QVERIFY(f.store().keys(QStringLiteral("Statistics")).isEmpty());
        f.advance(5000); // nothing of the old game comes back
        QVERIFY(f.store().keys(QStringLiteral("Statistics")).isEmpty());
    }

    void resetNo()
    {
        GameFixture f;
        f.set(QStringLiteral("Funds"), QStringLiteral("400"));
        f.startGame();
        QWidget* reset = f.open(QStringLiteral("frmReset"));
        QVERIFY(f.control<QPushButton>("frmReset", "Command2")->isDefault());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(reset, &enter);
        f.settle();
        QVERIFY(!f.isOpen("frmReset"));
        QVERIFY(f.isOpen("frmMain"));
        QCOMPARE(f.stat("Funds"), QStringLiteral("400"));
        QCOMPARE(f.ending().count, 0);
    }

    // Captions, with their leading blanks.
    void captions_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("year") << "frmYear" << " One year milestone...";
        QTest::newRow("award") << "frmWOW" << " Congratulations!";
        QTest::newRow("robbery") << "frmRob" << " Oh No!   You've been robbed!";
        QTest::newRow("finish") << "frmFinish" << " Congratulations...";
        QTest::newRow("game over") << "frmEnd" << " Game Over";
        QTest::newRow("reset") << "frmReset" << " Reset Pimble?";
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
