// Quitting is always safe: the desktop's quit ends the program at once without any window's
// close handler; the run ends once however often its last window seems to close; the store's
// failure is told after the handler that wrote, never on the way out; and no box opens once
// the program has begun to end.
#include "GameFixture.h"

#include "windows/base/QtDialogs.h"
#include "windows/main/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString cannotSave = QStringLiteral("Pimbleton cannot save your game");

// The store's folder is a file: no write can succeed, whoever runs the test.
void blockTheStore(GameFixture& f)
{
    QFile blocker(QFileInfo(f.store().path()).absolutePath());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
}

int told(GameFixture& f, const QString& text)
{
    return int(f.dialogs().texts().filter(text).size());
}

// An ending that only records that it was asked.
class SeenEnding : public Ending {
public:
    void endNow() override { ended_ = true; }
};

} // namespace

class QuitTest : public QObject {
    Q_OBJECT
private slots:
    // The desktop's quit (the session's end): the game is written and the program ends at
    // once, with no thank-you and without the windows' close handlers.
    void theDesktopsQuitEndsAtOnce()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        f.open(Window::frmBank);
        main->move(150, 90);
        f.game().earn(5);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QCOMPARE(f.ending().count, 1);
        QVERIFY(f.dialogs().messages.isEmpty());
        QVERIFY(f.isOpen(Window::frmMain));
        QVERIFY(f.isOpen(Window::frmBank));
        QCOMPARE(f.startup(Key::Left), QStringLiteral("<none>")); // the main window's close handler did not run
        QVERIFY(!f.store().hasPendingChanges());
    }

    // The run ends once: another window closing while the thank-you is open does not thank
    // the player again, nor end the program twice.
    void theRunEndsOnce()
    {
        GameFixture f;
        frmMain* main = f.startGame();
        f.dialogs().whileOpen = [&f] {
            f.dialogs().whileOpen = {};
            f.windows().onClosed();
            QCoreApplication::processEvents();
        };
        main->close();
        f.settle();
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QCOMPARE(f.ending().count, 1);
    }

    // A write that fails is told once the handler that wrote has finished, not inside the
    // write: the store writes inside handlers and as the program ends.
    void aFailedWriteIsToldAfterTheHandler()
    {
        GameFixture f;
        blockTheStore(f);
        f.startGame();
        f.game().earn(5);
        QVERIFY(!f.store().flush());
        QCOMPARE(told(f, cannotSave), 0);
        f.settle();
        QCOMPARE(told(f, cannotSave), 1);
        QVERIFY(!f.store().flush());
        f.settle();
        QCOMPARE(told(f, cannotSave), 1);
    }

    // On the way out nothing more is told: the last write fails in silence.
    void nothingIsToldOnTheWayOut()
    {
        GameFixture f;
        blockTheStore(f);
        f.startGame();
        f.game().earn(5);
        f.services().ending().endNow();
        f.settle();
        QCOMPARE(f.ending().count, 1);
        QCOMPARE(told(f, cannotSave), 0);
    }

    // Once the program has begun to end, the real boxes do not open: a message is not
    // shown, an input box counts as cancelled.
    void noBoxOpensOnceTheProgramEnds()
    {
        VirtualScheduler clock;
        SeenEnding ending;
        QtDialogs boxes(clock, ending);
        ending.endNow();
        bool opened = false;
        // Should a box open after all, it is closed again so that the test fails instead of waiting.
        QTimer guard;
        connect(&guard, &QTimer::timeout, this, [&opened] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                opened = true;
                box->close();
            }
        });
        guard.start(200);
        QElapsedTimer took;
        took.start();
        boxes.message(QStringLiteral("Thankyou for using Pimbleton!"), Dialogs::Information,
                      QStringLiteral("Pimbleton"));
        QCOMPARE(boxes.input(QStringLiteral("How much?"), QStringLiteral("Pay"), QStringLiteral("100")),
                 std::optional<QString>());
        QVERIFY(!opened);
        QVERIFY(took.elapsed() < 1000);
    }

    // A window that goes while its box is open takes the box with it, and the game goes on.
    void aBoxGoesWithItsWindow()
    {
        VirtualScheduler clock;
        SeenEnding ending;
        QtDialogs boxes(clock, ending);
        for (const bool asking : {false, true}) {
            auto* window = new QWidget;
            window->show();
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTimer::singleShot(0, this, [window] {
                QVERIFY(QApplication::activeModalWidget());
                QCOMPARE(QApplication::activeModalWidget()->parentWidget(), window);
                delete window;
            });
            if (asking)
                QCOMPARE(boxes.input(QStringLiteral("How much?"), QStringLiteral("Pay"), QStringLiteral("100")),
                         std::optional<QString>());
            else
                boxes.message(QStringLiteral("Pimble deposited $100."), Dialogs::Information,
                              QStringLiteral("Pimbleton"));
            QVERIFY(!QApplication::activeModalWidget());
        }
    }

    // The input box holds an amount, and no more than the game's amounts ever need.
    void theInputBoxHoldsAnAmount()
    {
        VirtualScheduler clock;
        SeenEnding ending;
        QtDialogs boxes(clock, ending);
        int maxLength = 0;
        QTimer::singleShot(0, this, [&maxLength] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            QVERIFY(box);
            auto* edit = box->findChild<QLineEdit*>();
            QVERIFY(edit);
            maxLength = edit->maxLength();
            edit->clear();
            QTest::keyClicks(edit, QString(1000, QLatin1Char('9')));
            box->accept();
        });
        const std::optional<QString> typed =
            boxes.input(QStringLiteral("How much?"), QStringLiteral("Pay"), QStringLiteral("1000"));
        QCOMPARE(maxLength, Dialogs::InputLength);
        QCOMPARE(typed, std::optional<QString>(QString(Dialogs::InputLength, QLatin1Char('9'))));
        QVERIFY(QStringLiteral("-999999999999999.99").size() < Dialogs::InputLength);
    }
};

QTEST_MAIN(QuitTest)
#include "test_quit.moc"
