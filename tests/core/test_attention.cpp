#include "GameFixture.h"

#include "windows/main/frmMain.h"

#include <QSignalSpy>

// The main window asks the desktop for attention when a need's grace period begins or the
// rent falls due, only while the player is looking at another window.
class AttentionTest : public QObject {
    Q_OBJECT
private slots:
    void asksOnlyWhenLookingElsewhere_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<int>("asked");
        QTest::newRow("another window active") << true << 1;
        QTest::newRow("main window active") << false << 0;
    }
    void asksOnlyWhenLookingElsewhere()
    {
        QFETCH(bool, elsewhere);
        GameFixture f;
        f.set(Key::FOOD, QStringLiteral("5"));
        frmMain* main = f.startGame();
        QSignalSpy asked(main, &frmMain::attentionAsked);
        QWidget* other = f.open(Window::frmRob);
        QApplication::setActiveWindow(elsewhere ? other : main);
        f.advance(181000);
        QCOMPARE(asked.count(), 0);
        f.advance(1000); // the 26th tick: the hunger grace period begins
        QVERIFY(f.game().tmrFoodEX->isEnabled());
        QTEST(int(asked.count()), "asked");
        if (elsewhere)
            QCOMPARE(asked.first().first().toString(), QStringLiteral("Pimble is hungry!"));
        // The timings are untouched.
        f.advance(49999);
        QVERIFY(f.isOpen(Window::frmMain));
    }

    void asksWhenTheRentFallsDue()
    {
        GameFixture f;
        f.set(Key::RentDays, QStringLiteral("1"));
        frmMain* main = f.startGame();
        QSignalSpy asked(main, &frmMain::attentionAsked);
        QApplication::setActiveWindow(f.open(Window::frmRob));
        f.game().lblTime->setText(QStringLiteral("0"));
        f.game().sleep();
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), QStringLiteral("The rent is due."));
    }
};

QTEST_MAIN(AttentionTest)
#include "test_attention.moc"
