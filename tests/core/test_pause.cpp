#include "GameFixture.h"

#include "windows/main/frmMain.h"
#include "windows/main/PauseWindow.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

// "Pause" stands game time still exactly as an open message box does, until the player
// plays on; nothing of it is stored.
class PauseTest : public QObject {
    Q_OBJECT

    using Snapshot = QMap<QString, QString>;

    // Every stored value and every field of the running game.
    static Snapshot snapshot(GameFixture& f)
    {
        Snapshot s;
        for (const QLatin1String& section : {Section::Startup, Section::Statistics})
            for (const QString& key : f.store().keys(section))
                s.insert(section + u'/' + key, f.store().GetSetting(section, key));
        for (const StatusField* field : f.game().findChildren<StatusField*>())
            s.insert(QStringLiteral("field/") + field->objectName(), field->text());
        for (const GameTimer* t : f.game().findChildren<GameTimer*>())
            s.insert(QStringLiteral("timer/") + t->objectName(),
                     t->isEnabled() ? QString::number(t->due() - f.clock().now()) : QStringLiteral("off"));
        return s;
    }

    static PauseWindow* pauseWindow(GameFixture& f)
    {
        return f.window(Window::frmMain)->findChild<PauseWindow*>();
    }

    static void pause(GameFixture& f)
    {
        f.click(Window::frmMain, QStringLiteral("mnuPause"));
        QVERIFY(pauseWindow(f));
        QVERIFY(pauseWindow(f)->isVisible());
        QVERIFY(f.clock().isPaused());
    }

private slots:
    void theMenuEntry()
    {
        GameFixture f;
        f.startGame();
        auto* entry = f.window(Window::frmMain)->findChild<QAction*>(QStringLiteral("mnuPause"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("&Pause"));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        pause(f);
        QCOMPARE(pauseWindow(f)->findChild<QLabel*>(QStringLiteral("lblWaiting"))->text(),
                 QStringLiteral("Pimble is waiting for you"));
        auto* playOn = pauseWindow(f)->findChild<QPushButton*>(QStringLiteral("cmdPlayOn"));
        QCOMPARE(playOn->text(), QStringLiteral("&Play on"));
        QVERIFY(playOn->isDefault());
        QVERIFY(pauseWindow(f)->isModal());
    }

    // Ten game minutes of pause change nothing; afterwards every countdown goes on from
    // where it stood: the grace periods, the night's hours, the rent-rise and robbery
    // countdowns and the play-time counter.
    void tenMinutesChangeNothing_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("Play on") << "play on";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("the window's close button") << "close";
    }
    void tenMinutesChangeNothing()
    {
        QFETCH(QString, close);
        GameFixture f;
        f.seed(Stored{{Key::Happiness, "0"}, {Key::Cleanliness, "2"}, {Key::Funds, "80"}});
        f.startGame();
        f.advance(30000); // unhappy since 0.1 s, the home dirty since 15 s
        QVERIFY(f.game().tmrUnhappy->isEnabled());
        QVERIFY(f.game().tmrCleanEX->isEnabled());
        QVERIFY(f.game().tmrRob2->isEnabled());
        const Snapshot before = snapshot(f);

        pause(f);
        f.advance(600000);
        QCOMPARE(snapshot(f), before);

        if (close == "play on")
            pauseWindow(f)->findChild<QPushButton*>(QStringLiteral("cmdPlayOn"))->click();
        else if (close == "escape")
            QTest::keyClick(pauseWindow(f), Qt::Key_Escape);
        else
            pauseWindow(f)->close();
        QVERIFY(!f.clock().isPaused());
        f.settle();
        QVERIFY(!pauseWindow(f));
        QCOMPARE(snapshot(f), before);

        const double robbery = f.game().lblRob->value();
        const double played = f.game().lblTimePlay->value();
        f.advance(1000);
        QCOMPARE(f.game().lblRob->value(), robbery - 1);
        QCOMPARE(f.game().lblTimePlay->value(), played + 1);
        QCOMPARE(f.stat(Key::Time), QString::number(played + 1));
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("18"));
        f.advance(500); // the hour that began at 27 s
        QCOMPARE(f.stat(Key::TimeLft), QStringLiteral("17"));
        // The unhappiness runs out 50 s after it began at 0.1 s: 20.1 s were left at the pause.
        f.advance(50100 - 31500 - 1);
        QVERIFY(f.isOpen(Window::frmMain));
        f.advance(1);
        f.settle();
        QVERIFY(!f.isOpen(Window::frmMain));
        QVERIFY(f.isOpen(Window::frmEnd));
    }

    // Quitting while paused stores the game as it stood; the next start runs as ever.
    void quittingWhilePaused()
    {
        GameFixture f;
        f.seed(Stored{{Key::Happiness, "70"}, {Key::FOOD, "4"}});
        f.startGame();
        f.advance(12000);
        const QString time = f.stat(Key::Time);
        const QString hours = f.stat(Key::TimeLft);
        const QStringList startupKeys = f.store().keys(Section::Startup);
        pause(f);
        f.advance(60000);
        f.window(Window::frmMain)->close();
        f.settle();
        QVERIFY(f.ending().hasEnded());
        QCOMPARE(f.stat(Key::Time), time);
        QCOMPARE(f.stat(Key::TimeLft), hours);
        // Only what every end of a run stores besides: where the main window stood.
        QStringList added = f.store().keys(Section::Startup);
        for (const QString& key : startupKeys + QStringList{Key::Left, Key::Top})
            added.removeAll(key);
        QCOMPARE(added, QStringList());
        QVERIFY(!f.clock().isPaused());
    }
};

QTEST_MAIN(PauseTest)
#include "test_pause.moc"
