/*
 * Checks, one data row at a time, that a main-window menu entry or button keeps its caption and
 * opens exactly the one window named for it, with no message shown. Each row starts a fresh game
 * through GameFixture and notes which windows are open. It then finds the control by object name,
 * clicks it, and removes the earlier names from the new list, so only the windows the click opened
 * remain.
 */
#include "GameFixture.h"

#include "windows/main/frmMain.h"

#include <QAction>

// Each entry of the main window's menus and each of its buttons that stands for a window opens
// that window, and no other; the entry keeps its caption.
class MainEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void anEntryOpensItsWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        // The third column is a Window constant as a QString, so one window may have several rows:
        // the Town Map entry and the Map button both expect frmWork.
        QTest::newRow("File: New/Reset Game") << "mnuReset" << "&New/Reset Game" << QString(Window::frmReset);
        QTest::newRow("File: Game Information") << "mnuInfo" << "&Game Information" << QString(Window::frmInfo);
        QTest::newRow("File: Options") << "mnuOptions" << "&Options / Settings" << QString(Window::frmOptions);
        QTest::newRow("Actions: Town Map") << "mnuMap" << "T&own Map" << QString(Window::frmWork);
        QTest::newRow("Actions: Go Home") << "mnuHome" << "Go &Home" << QString(Window::frmHome);
        QTest::newRow("Actions: Play") << "mnuPlay" << "&Play with Pimble" << QString(Window::frmPlay);
        QTest::newRow("Actions: Statistics") << "mnuStatistics" << "Pimble &Statistics" << QString(Window::frmStatistics);
        QTest::newRow("Actions: Diary") << "mnuDiary" << "Pimble's &Diary..." << QString(Window::frmDiary);
        QTest::newRow("Help: Help") << "mnuHelp" << "&Help with Pimble" << QString(Window::frmHelp);
        QTest::newRow("Help: About") << "mnuAbout" << "&About Pimbleton" << QString(Window::frmAbout);
        QTest::newRow("the Map button") << "cmdMap" << "Map" << QString(Window::frmWork);
        QTest::newRow("the Play button") << "cmdPlay" << "Play" << QString(Window::frmPlay);
    }
    void anEntryOpensItsWindow()
    {
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        GameFixture f;
        QWidget* main = f.startGame();
        const QStringList before = f.windows().openNames();
        // If the window were already open, the subtraction below would remove it, and the row
        // could not tell a working click from one that did nothing.
        QVERIFY(!before.contains(window));
        QObject* control = main->findChild<QObject*>(entry);
        QVERIFY(control);
        // Reading the "text" property works for QAction entries and buttons alike; the ampersand
        // marking the mnemonic is part of the compared caption.
        QCOMPARE(control->property("text").toString(), caption);
        f.click(Window::frmMain, entry);
        QStringList opened = f.windows().openNames();
        // removeOne drops one occurrence per earlier name, so a second window under a name that
        // was already open still remains and fails the comparison.
        for (const QString& name : before)
            opened.removeOne(name);
        QCOMPARE(opened, QStringList{window});
        // Opening the window must not be paired with any message box.
        QVERIFY(f.dialogs().messages.isEmpty());
    }
};

QTEST_MAIN(MainEntriesTest)
#include "test_main_entries.moc"
