#include "GameFixture.h"

#include "windows/main/frmMain.h"
#include "rules/core/Welcome.h"

#include <QFile>
#include <QLabel>
#include <QScreen>

// The first start's welcome: a new player's first game shows it once, beside the main window,
// while the game runs on; a player who already has a game never sees it. Whether it was seen
// is kept in the game's data folder: the settings store holds nothing new.
class WelcomeTest : public QObject {
    Q_OBJECT

    // Everything the settings store holds, by section and key.
    static QStringList storedKeys(GameFixture& f)
    {
        QStringList out;
        for (const QLatin1String section : {Section::Startup, Section::Statistics})
            for (const QString& key : f.store().keys(section))
                out << section + QLatin1Char('/') + key;
        out.sort();
        return out;
    }

private slots:
    void onceForANewPlayer_data()
    {
        QTest::addColumn<bool>("storedGame");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a new player") << false << true;
        QTest::newRow("a player with a stored game") << true << false;
    }
    void onceForANewPlayer()
    {
        QFETCH(bool, storedGame);
        QFETCH(bool, shown);
        // What the store holds for a player who has met the welcome already (one fixture at
        // a time: each has a data folder of its own).
        QStringList expected;
        {
            GameFixture welcomed;
            if (storedGame)
                welcomed.seed({{Key::Days, "3"}, {Key::Score, "20"}});
            welcomed.startGame();
            welcomed.settle();
            QVERIFY(!welcomed.isOpen(Window::frmWelcome));
            expected = storedKeys(welcomed);
        }
        GameFixture f;
        QVERIFY(QFile::remove(Welcome().path()));
        if (storedGame)
            f.seed({{Key::Days, "3"}, {Key::Score, "20"}});
        f.startGame();
        f.settle();
        QCOMPARE(f.isOpen(Window::frmWelcome), shown);
        QVERIFY(Welcome().seen());
        QCOMPARE(storedKeys(f), expected);

        if (shown) {
            QWidget* welcome = f.window(Window::frmWelcome);
            QString steps;
            for (const char* name : {"lblStep1", "lblStep2", "lblStep3"})
                steps += f.text(Window::frmWelcome, QLatin1String(name)) + QLatin1Char('\n');
            for (const char* words : {"EZI CLEANING SERVICE", "LOCAL STORE", "LOCAL BANK lends you $1000"})
                QVERIFY2(steps.contains(QLatin1String(words)), words);
            // The game runs on while it is open.
            const QString hours = f.game().lblTime->text();
            f.advance(4500);
            QVERIFY(f.game().lblTime->text() != hours);
            // Escape closes it, and the game goes on.
            QTest::keyClick(welcome, Qt::Key_Escape);
            f.settle();
            QVERIFY(!f.isOpen(Window::frmWelcome));
            QVERIFY(f.isOpen(Window::frmMain));
        }

        // The next start, with a new game: no welcome.
        f.window(Window::frmMain)->close();
        f.settle();
        f.store().DeleteSetting(Section::Statistics);
        f.newRun();
        f.startGame();
        f.settle();
        QVERIFY(f.gameRunning());
        QVERIFY(!f.isOpen(Window::frmWelcome));
    }

    // It stands beside the main window, on the side of the screen that has room for it.
    void standsBesideTheMainWindow_data()
    {
        QTest::addColumn<bool>("mainOnTheLeft");
        QTest::newRow("main window on the left: to its right") << true;
        QTest::newRow("main window on the right: to its left") << false;
    }
    void standsBesideTheMainWindow()
    {
        QFETCH(bool, mainOnTheLeft);
        GameFixture f;
        f.startGame();
        QWidget* main = f.window(Window::frmMain);
        const QRect screen = main->screen()->availableGeometry();
        main->move(mainOnTheLeft ? screen.left() : screen.right() + 1 - main->frameGeometry().width(), screen.top());
        QWidget* welcome = f.open(Window::frmWelcome);
        QVERIFY(welcome);
        const QRect w = welcome->frameGeometry();
        const QRect m = main->frameGeometry();
        QVERIFY2(!w.intersects(m), qPrintable(QDebug::toString(w) + QStringLiteral(" over ") + QDebug::toString(m)));
        QVERIFY2(screen.contains(w), qPrintable(QDebug::toString(w)));
        QCOMPARE(w.left() > m.left(), mainOnTheLeft);
    }

    // Its button closes it as Escape does.
    void itsButtonClosesIt()
    {
        GameFixture f;
        QVERIFY(QFile::remove(Welcome().path()));
        f.startGame();
        f.settle();
        QVERIFY(f.isOpen(Window::frmWelcome));
        f.click(Window::frmWelcome, QStringLiteral("cmdOK"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmWelcome));
        QVERIFY(f.isOpen(Window::frmMain));
    }
};

QTEST_MAIN(WelcomeTest)
#include "test_ui_welcome.moc"
