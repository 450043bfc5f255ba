/*
 * Checks that the game's clickable labels and buttons can be worked from the keyboard and by a
 * screen reader. Each test builds a GameFixture and opens one window through openActive, so that
 * focus and key clicks reach it. It then presses a control by its accessible press action, Space,
 * Enter, Escape or Tab, and lets the fixture settle. Last, it checks which windows are open and
 * what the fixture's record of message boxes holds. The final two tests compare grabbed pixels
 * around a focused label and read the windows' title-bar flags.
 */
#include "GameFixture.h"

#include "windows/base/Controls.h"
#include "windows/base/GameWindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>

namespace {

// The windows with clickable labels, and what each needs to open.
const QLatin1String clickableWindows[] = {Window::frmSplash,   Window::frmMain,     Window::frmWork,
                                          Window::frmStore,    Window::frmCleaner,  Window::frmElectric,
                                          Window::frmCircus,   Window::frmBank,     Window::frmHome,
                                          Window::frmOptions,  Window::frmStatistics};

// Starts the game first unless the window is the splash or the main window, or the main window is
// already open; the opened window is then made the active one, because key clicks and focus
// changes only take effect in the active window.
QWidget* openActive(GameFixture& f, const QString& name)
{
    if (name != Window::frmSplash && name != Window::frmMain && !f.isOpen(Window::frmMain))
        f.startGame();
    QWidget* w = f.open(name);
    QApplication::setActiveWindow(w);
    return w;
}

} // namespace

// Every clickable label is a button to the keyboard and to a screen reader: a screen reader
// can press it, Tab reaches it and a ring shows it has the keyboard's focus, Space or Enter
// presses it. Enter presses the focused button of a window, Escape its "&Return..." button.
// No window of fixed size offers to be maximised.
class PressableTest : public QObject {
    Q_OBJECT
private slots:
    // One row per entry of clickableWindows, tagged with the window's name, so a failure names the
    // window.
    void everyClickableLabelIsAButton_data()
    {
        QTest::addColumn<QString>("window");
        for (const QLatin1String name : clickableWindows)
            QTest::newRow(name.data()) << QString(name);
    }
    // Each label must report the Button role, a non-empty name and a press action, and take focus
    // by Tab; every failure message carries "window.label" so the failing label is named.
    void everyClickableLabelIsAButton()
    {
        QFETCH(QString, window);
        GameFixture f;
        f.set(Key::Computer, QStringLiteral("Yes"));
        QWidget* w = openActive(f, window);
        const QList<ClickLabel*> labels = w->findChildren<ClickLabel*>();
        // Fails a window without ClickLabels, so the loop below cannot pass by having nothing to
        // check.
        QVERIFY(!labels.isEmpty());
        for (ClickLabel* label : labels) {
            const QString at = window + QLatin1Char('.') + label->objectName();
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(heard, qPrintable(at));
            QVERIFY2(heard->role() == QAccessible::Button, qPrintable(at));
            QVERIFY2(!heard->text(QAccessible::Name).isEmpty(), qPrintable(at));
            QAccessibleActionInterface* actions = heard->actionInterface();
            QVERIFY2(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     qPrintable(at));
            QVERIFY2(label->focusPolicy() & Qt::TabFocus, qPrintable(at));
        }
    }

    // Each scenario expands into three rows, one per way of pressing: "the lake" gives "the lake,
    // by screen reader", "the lake, by Space" and "the lake, by Enter". Where opens is the window
    // itself, the press must leave it open.
    void aPressDoesWhatAClickDoes_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("says");
        const struct {
            const char* row;
            QLatin1String window;
            const char* control;
            QLatin1String opens;
            const char* says;
        } rows[] = {
            {"the splash starts the game", Window::frmSplash, "Label7", Window::frmMain, ""},
            {"a place of the town", Window::frmWork, "Label9", Window::frmStore, ""},
            {"the lake", Window::frmWork, "Label17", Window::frmWork,
             "The lake is not available to the public at the moment."},
            {"a shop's item", Window::frmStore, "Label3", Window::frmStore, "Pimble purchased a magazine."},
            {"the bank's rent", Window::frmBank, "Label19", Window::frmBank, "You do not owe any rent at the moment!"},
            {"the home's cleaning", Window::frmHome, "Label5", Window::frmHome,
             "You have no cleaning solution, please visit EZI CLEANING SERVICE and buy some."},
            {"the makers' line, a double click", Window::frmMain, "Label15", Window::frmMaker, ""},
        };
        // The way of pressing lives only in the row tag, which the test reads back at run time.
        for (const auto& r : rows) {
            for (const char* by : {"screen reader", "Space", "Enter"})
                QTest::addRow("%s, by %s", r.row, by) << QString(r.window) << r.control << QString(r.opens) << r.says;
        }
    }
    void aPressDoesWhatAClickDoes()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        GameFixture f;
        // The funds are in place before the window opens, as the shop row expects a magazine to be
        // bought.
        f.set(Key::Funds, QStringLiteral("100"));
        QWidget* w = openActive(f, window);
        auto* label = w->findChild<ClickLabel*>(control);
        QVERIFY(label);
        // Takes what follows the first ", by " in the tag: "the makers' line, a double click, by
        // Enter" gives "Enter", since ", a double" does not match the separator.
        const QString by = QString::fromLatin1(QTest::currentDataTag()).section(QStringLiteral(", by "), 1);
        if (by == QLatin1String("screen reader")) {
            QAccessible::queryAccessibleInterface(label)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            // The press comes after the screen reader has had its answer.
            QVERIFY(f.dialogs().messages.isEmpty());
            // Delivers the press that the action queued rather than ran at once.
            QCoreApplication::processEvents();
        } else {
            // Enter is sent as Key_Return.
            QTest::keyClick(label, by == QLatin1String("Space") ? Qt::Key_Space : Qt::Key_Return);
        }
        f.settle();
        QFETCH(QString, opens);
        // On failure, lists the windows that are open instead.
        QVERIFY2(f.isOpen(opens), qPrintable(f.windows().openNames().join(u' ')));
        QFETCH(QString, says);
        QCOMPARE(f.dialogs().last(), says);
    }

    // The main window's actions are pressed after the screen reader has had its answer: a
    // press that opens a message box does not keep the screen reader waiting for it.
    void aScreenReaderPressOfAnActionIsAnsweredFirst()
    {
        GameFixture f;
        QWidget* main = openActive(f, Window::frmMain);
        QAccessibleInterface* eat = QAccessible::queryAccessibleInterface(main->findChild<QWidget*>("cmdEat"));
        QCOMPARE(eat->role(), QAccessible::Button);
        QCOMPARE(eat->text(QAccessible::Name), QStringLiteral("Eat"));
        eat->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Nothing is recorded right after doAction; the box text appears only once events are
        // processed, which shows that the press was queued.
        QVERIFY(f.dialogs().messages.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Im not hungry at the moment.")});
    }

    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("says");
        QTest::newRow("an action of the main window")
            << QString(Window::frmMain) << "cmdEat" << QString(Window::frmMain) << "Im not hungry at the moment.";
        QTest::newRow("the map") << QString(Window::frmMain) << "cmdMap" << QString(Window::frmWork) << "";
        // Command1 is not the window's default button, yet Enter presses it because it holds the
        // focus.
        QTest::newRow("a button beside the default one")
            << QString(Window::frmReset) << "Command1" << QString() << "Pimble will now end...when you open Pimble again it will be reset.";
        QTest::newRow("the default button") << QString(Window::frmReset) << "Command2" << QString(Window::frmMain) << "";
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        GameFixture f;
        QWidget* w = openActive(f, window);
        auto* b = w->findChild<QAbstractButton*>(button);
        QVERIFY(b);
        // Focus is given for the Tab reason, as the keyboard would give it.
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(b->hasFocus());
        QTest::keyClick(b, Qt::Key_Return);
        f.settle();
        QFETCH(QString, opens);
        // An empty opens skips the open-window check, for presses after which no particular window
        // is expected.
        if (!opens.isEmpty())
            QVERIFY2(f.isOpen(opens), qPrintable(f.windows().openNames().join(u' ')));
        QFETCH(QString, says);
        QCOMPARE(f.dialogs().last(), says);
    }

    // Pairs each window with the window its "&Return..." button leads back to.
    void escapeLeavesByTheReturnButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("backTo");
        QTest::newRow("the Town Centre") << QString(Window::frmWork) << QString(Window::frmMain);
        QTest::newRow("a shop") << QString(Window::frmStore) << QString(Window::frmWork);
        QTest::newRow("the bank") << QString(Window::frmBank) << QString(Window::frmWork);
        QTest::newRow("the home") << QString(Window::frmHome) << QString(Window::frmMain);
        QTest::newRow("the options") << QString(Window::frmOptions) << QString(Window::frmMain);
        QTest::newRow("the statistics") << QString(Window::frmStatistics) << QString(Window::frmMain);
    }
    void escapeLeavesByTheReturnButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, backTo);
        GameFixture f;
        QWidget* w = openActive(f, window);
        // Escape goes to the focused widget if there is one, else to the window, which is where
        // the keyboard would send it.
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        f.settle();
        QVERIFY(!f.isOpen(window));
        QVERIFY(f.isOpen(backTo));
    }

    // A window without a "&Return..." button stays.
    void escapeLeavesTheMainWindowAlone()
    {
        GameFixture f;
        QWidget* main = openActive(f, Window::frmMain);
        QTest::keyClick(main, Qt::Key_Escape);
        f.settle();
        QVERIFY(f.isOpen(Window::frmMain));
        // No message box opens either.
        QVERIFY(f.dialogs().messages.isEmpty());
    }

    // The ring shows where Tab has put the focus, around the label and over none of its text,
    // and nowhere else: a window that gives a label the focus itself (the splash) looks as it
    // always did.
    void theFocusRingShowsForTheKeyboardOnly()
    {
        GameFixture f;
        f.set(Key::Funds, QStringLiteral("100"));
        QWidget* shop = openActive(f, Window::frmStore);
        auto* lollies = shop->findChild<ClickLabel*>(QStringLiteral("Label6"));
        // Four pixels wider on every side, so that a ring drawn around the label falls inside the
        // grab.
        const QRect around = lollies->geometry().adjusted(-4, -4, 4, 4);
        const QImage plain = shop->grab(around).toImage();
        // The label's own area, kept to prove that the ring covers none of its text.
        const QImage text = shop->grab(lollies->geometry()).toImage();
        // Focus not given by the keyboard must leave the picture exactly as it was.
        lollies->setFocus(Qt::OtherFocusReason);
        QVERIFY(lollies->hasFocus());
        QCOMPARE(shop->grab(around).toImage(), plain);
        lollies->clearFocus();
        // Presses Tab at most ten times from whatever holds the focus; the check that follows
        // fails if the label is not reached by then.
        for (int i = 0; i < 10 && !lollies->hasFocus(); ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shop, Qt::Key_Tab);
        QVERIFY(lollies->hasFocus());
        QVERIFY(shop->grab(around).toImage() != plain);
        // The text area is unchanged while the ring shows.
        QCOMPARE(shop->grab(lollies->geometry()).toImage(), text);
        // Gone with the focus.
        QTest::keyClick(lollies, Qt::Key_Tab);
        QVERIFY(!lollies->hasFocus());
        // Once Tab has moved the focus on, the area looks as it did before any focus.
        QCOMPARE(shop->grab(around).toImage(), plain);
    }

    // Opens the splash, starts the game and opens twelve more windows, then checks every open
    // window's flags: minimise and close offered, maximise never.
    void fixedWindowsOfferNoMaximise()
    {
        GameFixture f;
        f.set(Key::Computer, QStringLiteral("Yes"));
        f.open(Window::frmSplash);
        f.startGame();
        for (const QLatin1String name : {Window::frmWork, Window::frmBank, Window::frmHome, Window::frmStore,
                                         Window::frmStatistics, Window::frmInfo, Window::frmDiary, Window::frmTalk,
                                         Window::frmPlay, Window::frmOptions, Window::frmAbout, Window::frmHelp})
            f.open(name);
        const QStringList open = f.windows().openNames();
        // More than ten must be open, so that windows failing to open cannot let the loop pass on
        // a short list.
        QVERIFY(open.size() > 10);
        for (const QString& name : open) {
            const Qt::WindowFlags flags = f.window(name)->windowFlags();
            QVERIFY2(!(flags & Qt::WindowMaximizeButtonHint), qPrintable(name));
            QVERIFY2(flags & Qt::WindowMinimizeButtonHint, qPrintable(name));
            QVERIFY2(flags & Qt::WindowCloseButtonHint, qPrintable(name));
        }
    }
};

QTEST_MAIN(PressableTest)
#include "test_pressable.moc"
