#include "GameFixture.h"
#include "Version.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>

class TestInformationWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> f;

    // Opens a window the way the player does: a menu entry, or the credit line's double-click.
    void openFromMain(const QString& how)
    {
        if (how == QLatin1String("Label15")) {
            auto* credit = f->control(Window::frmMain, how);
            QTest::mouseDClick(credit, Qt::LeftButton);
        } else
            f->click(Window::frmMain, how);
    }

private slots:
    void init()
    {
        f = std::make_unique<GameFixture>();
        f->seed({{Key::Score, "20"}});
        QVERIFY(f->startGame());
    }
    void cleanup() { f.reset(); }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("score");
        QTest::newRow("about")   << QString(Window::frmAbout) << "mnuAbout" << " About Pimbleton"           << "20";
        QTest::newRow("help")    << QString(Window::frmHelp)  << "mnuHelp"  << " Pimble Help..."            << "20";
        // The website entry is worth 2 points every time it is chosen.
        QTest::newRow("website") << QString(Window::frmWeb)   << "mnuWeb"   << " The Pimbleton developers" << "24";
        QTest::newRow("makers")  << QString(Window::frmMaker) << "Label15"  << " The Pimbleton developers" << "20";
    }

    // Each window opens from the main window, exists once, and Return shows the main window.
    void windows()
    {
        QFETCH(QString, window);
        QFETCH(QString, how);
        QFETCH(QString, caption);
        QFETCH(QString, score);

        openFromMain(how);
        QWidget* first = f->window(window);
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), caption);
        QVERIFY(first->isVisible());

        openFromMain(how);
        QCOMPARE(f->window(window), first);

        f->click(window, QStringLiteral("Command1"));
        f->settle();
        QVERIFY(!f->isOpen(window));
        QVERIFY(f->window(Window::frmMain)->isVisible());
        QCOMPARE(f->stat(Key::Score), score);
        QVERIFY(f->dialogs().messages.isEmpty());
    }

    void aboutShowsTitleVersionAndCredits()
    {
        QVERIFY(f->open(Window::frmAbout));
        QWidget* title = f->control(Window::frmAbout, QStringLiteral("Image1"));
        QVERIFY(title);
        QVERIFY(title->isVisible());
        // "Version " and the project's version, a plain "major.minor" as CMake writes it.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+$")).match(Version::Number).hasMatch(),
                 Version::Number.data());
        QCOMPARE(f->text(Window::frmAbout, QStringLiteral("Label1")), QStringLiteral("Version ") + Version::Number);
        QStringList shown;
        for (QLabel* l : f->window(Window::frmAbout)->findChildren<QLabel*>())
            shown << l->text();
        for (const char* heading : {"Programming", "Graphics / Design", "Testing", "Special Thanks"})
            QVERIFY2(shown.contains(QLatin1String(heading)), heading);
    }

    // The help text: each question on its own line above its answer, the sections apart by
    // a blank line, the thanks last; the player can read and copy it but not change it.
    void helpTextHasItsSections()
    {
        QVERIFY(f->open(Window::frmHelp));
        auto* box = f->control<QPlainTextEdit>(Window::frmHelp, QStringLiteral("Text1"));
        QVERIFY(box);
        QVERIFY(box->isReadOnly());
        const QStringList sections = box->toPlainText().split(QStringLiteral("\n\n"));
        QCOMPARE(sections.size(), 11);
        QCOMPARE(sections.first().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Aim of the Game"));
        // The welcome's three first steps come next.
        QCOMPARE(sections[1].section(QLatin1Char('\n'), 0, 0),
                 QStringLiteral("How does Pimble get through his first hours?"));
        for (const char* step : {"EZI CLEANING SERVICE", "LOCAL STORE", "LOCAL BANK lends you $1000"})
            QVERIFY2(sections[1].contains(QLatin1String(step)), step);
        QCOMPARE(sections[8].section(QLatin1Char('\n'), 0, 0), QStringLiteral("What do the games do for Pimble?"));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(sections[i].count(QLatin1Char('\n')), 1);
        QVERIFY(sections[9].contains(QLatin1Char('@')) && sections[9].contains(QStringLiteral("https://")));
        QCOMPARE(sections.last(), QStringLiteral("Thankyou for playing Pimbleton for Windows 95/98/NT"));
    }

    void websiteAddressCanBeCopied()
    {
        QVERIFY(f->open(Window::frmWeb));
        auto* address = f->control<QLineEdit>(Window::frmWeb, QStringLiteral("Text1"));
        QVERIFY(address);
        QVERIFY(address->isReadOnly());
        QVERIFY(address->text().startsWith(QStringLiteral("https://")));
        address->selectAll();
        QCOMPARE(address->selectedText(), address->text());
    }
};

QTEST_MAIN(TestInformationWindows)
#include "test_ui_info.moc"
