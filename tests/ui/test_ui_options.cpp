/*
 * Checks the Options window against the startup store and the main window's caption. Loading fills
 * the title box from the stored title, or else from the caption of the moment. SAVE stores the
 * typed text with a blank in front, renames the main window and reports it, and the next game
 * starts with that title. RESET TO CENTER clears the stored place and centres the window, while
 * Return throws away unsaved typing. A fresh fixture per test comes from init, and main is set by
 * each test's startGame.
 */
#include "GameFixture.h"

#include "windows/main/frmMain.h"

#include <QLineEdit>
#include <QWindow>

class TestOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> f;
    frmMain* main = nullptr;

    // Reads the title box as text, exactly as the window holds it.
    QString title() { return f->text(Window::frmOptions, QStringLiteral("Text1")); }
    // The caption as the desktop shows it.
    static QString shownTitle(QWidget* w) { return w->windowHandle() ? w->windowHandle()->title() : QString(); }

private slots:
    void init()
    {
        f = std::make_unique<GameFixture>();
    }
    void cleanup() { f.reset(); }

    // The title box shows the stored title as it is stored, leading blank included, or else
    // the main window's caption of the moment.
    void loadShowsTheTitle_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing stored") << "<none>" << "" << " Pimbleton";
        QTest::newRow("renamed meanwhile") << "<none>" << " Bob's Pimble" << " Bob's Pimble";
        QTest::newRow("stored title") << " Sam's Pimble" << "" << " Sam's Pimble";
        QTest::newRow("stored title wins") << " Sam's Pimble" << " Other" << " Sam's Pimble";
    }

    void loadShowsTheTitle()
    {
        QFETCH(QString, stored);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        if (stored != QLatin1String("<none>"))
            f->setStartup(Key::Title, stored);
        main = f->startGame();
        // Changing the caption after startup shows whether the box reads the caption at load time
        // or the stored title.
        if (!caption.isEmpty())
            main->setCaption(caption);
        f->click(Window::frmMain, QStringLiteral("mnuOptions"));
        QVERIFY(f->isOpen(Window::frmOptions));
        QCOMPARE(f->window(Window::frmOptions)->windowTitle(), QStringLiteral(" Pimbleton Options"));
        QCOMPARE(title(), shown);
    }

    // SAVE stores a blank and the text exactly as typed, renames the main window and says so.
    void saveRenamesTheMainWindow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("a name") << "Sam's Pimble" << " Sam's Pimble"
                                << "The main window now reads... 'Sam's Pimble'.";
        QTest::newRow("empty") << "" << " " << "The main window now reads... ''.";
        // The box text " Pimbleton" already starts with a blank and gains another, so two are
        // stored.
        QTest::newRow("unchanged stored title") << " Pimbleton" << "  Pimbleton"
                                                << "The main window now reads... ' Pimbleton'.";
        QTest::newRow("blanks kept") << "  Pim  " << "   Pim  " << "The main window now reads... '  Pim  '.";
        // Compared through the window handle's title, so "[*]" and "&" must reach the desktop
        // caption exactly as typed.
        QTest::newRow("a marker-like [*]") << "My pet [*] x" << " My pet [*] x"
                                           << "The main window now reads... 'My pet [*] x'.";
        QTest::newRow("two markers and an ampersand") << "[*][*] Tom & Jerry [*]" << " [*][*] Tom & Jerry [*]"
                                                      << "The main window now reads... '[*][*] Tom & Jerry [*]'.";
    }

    void saveRenamesTheMainWindow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        main = f->startGame();
        QVERIFY(f->open(Window::frmOptions));
        f->control<QLineEdit>(Window::frmOptions, QStringLiteral("Text1"))->setText(typed);
        f->click(Window::frmOptions, QStringLiteral("Label7"));
        QCOMPARE(f->startup(Key::Title), stored);
        QCOMPARE(shownTitle(main), stored);
        QCOMPARE(f->dialogs().last(), message);
        QCOMPARE(f->dialogs().messages.last().style, 64);
        QCOMPARE(f->dialogs().messages.size(), 1);

        // The next game starts with it.
        f->settle();
        f->window(Window::frmMain)->close();
        f->settle();
        main = f->startGame();
        QCOMPARE(shownTitle(main), stored);
        // The title box offers it again as it was typed.
        QVERIFY(f->open(Window::frmOptions));
        QCOMPARE(title(), stored);
    }

    // RESET TO CENTER forgets the stored place and centres the main window, whether a place
    // was stored or not.
    void resetToCenter_data()
    {
        QTest::addColumn<bool>("placeStored");
        QTest::newRow("place stored") << true;
        QTest::newRow("nothing stored") << false;
    }

    void resetToCenter()
    {
        QFETCH(bool, placeStored);
        main = f->startGame();
        // Moves the window off-centre, so the reset has a visible move to make.
        main->setPositionTwips(0, 0);
        if (placeStored) {
            f->setStartup(Key::Left, QStringLiteral("0"));
            f->setStartup(Key::Top, QStringLiteral("0"));
        }
        QVERIFY(f->open(Window::frmOptions));
        f->click(Window::frmOptions, QStringLiteral("Label4"));
        // Both keys end up absent, whether or not the rows stored them.
        QCOMPARE(f->startup(Key::Left), QStringLiteral("<none>"));
        QCOMPARE(f->startup(Key::Top), QStringLiteral("<none>"));
        const QPoint centre = main->centredTwips();
        QVERIFY(centre != QPoint(0, 0));
        const QPoint at = main->positionTwips();
        // A gap of up to 14 twips is allowed on each axis.
        QVERIFY2(std::abs(at.x() - centre.x()) < 15 && std::abs(at.y() - centre.y()) < 15,
                 qPrintable(QStringLiteral("at %1,%2, centre %3,%4").arg(at.x()).arg(at.y()).arg(centre.x()).arg(centre.y())));
        QCOMPARE(f->dialogs().texts(), QStringList{QStringLiteral("The main window has been reset to Center Screen.")});
        QCOMPARE(f->dialogs().messages.last().style, 64);
    }

    // Return discards what was typed and not saved, and shows the main window.
    void returnDiscardsUnsavedText()
    {
        main = f->startGame();
        QVERIFY(f->open(Window::frmOptions));
        f->control<QLineEdit>(Window::frmOptions, QStringLiteral("Text1"))->setText(QStringLiteral("Unsaved"));
        f->click(Window::frmOptions, QStringLiteral("Command1"));
        f->settle();
        QVERIFY(!f->isOpen(Window::frmOptions));
        QVERIFY(main->isVisible());
        // The caption keeps the default " Pimbleton", and no title is written to the store.
        QCOMPARE(main->windowTitle(), QStringLiteral(" Pimbleton"));
        QCOMPARE(f->startup(Key::Title), QStringLiteral("<none>"));
        QVERIFY(f->dialogs().messages.isEmpty());
    }
};

QTEST_MAIN(TestOptions)
#include "test_ui_options.moc"
