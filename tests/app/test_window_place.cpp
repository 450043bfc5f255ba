#include "GameFixture.h"

#include "app/WindowPlacement.h"
#include "windows/main/frmMain.h"

// Where the desktop places the windows itself (Wayland), the main window's stored position
// is neither used nor overwritten: it waits for the next desktop that lets the game place it.
// Elsewhere it is used and stored as it always was.
class WindowPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void platformsThatLetTheGamePlaceWindows_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("places");
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("Wayland") << "wayland" << false;
        QTest::newRow("Wayland with EGL") << "wayland-egl" << false;
        QTest::newRow("offscreen") << "offscreen" << true;
    }
    void platformsThatLetTheGamePlaceWindows()
    {
        QFETCH(QString, platform);
        QTEST(platformPlacesWindows(platform), "places");
    }

    void storedPositionOnEachDesktop_data()
    {
        QTest::addColumn<bool>("places");
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QPoint>("shownAt"); // pixels; (-1, -1): anywhere
        QTest::addColumn<QString>("left");   // stored after the run
        QTest::addColumn<QString>("top");
        const Stored position{{Key::Left, "15000"}, {Key::Top, "7500"}};
        // The player moves the window to 200, 100 pixels before closing it.
        QTest::newRow("X11: used and stored") << true << position << QPoint(1000, 500) << "3000" << "1500";
        QTest::newRow("Wayland: kept") << false << position << QPoint(-1, -1) << "15000" << "7500";
        QTest::newRow("Wayland: none stored, none written")
            << false << Stored{} << QPoint(-1, -1) << "<none>" << "<none>";
    }
    void storedPositionOnEachDesktop()
    {
        QFETCH(bool, places);
        QFETCH(Stored, stored);
        QFETCH(QPoint, shownAt);
        GameFixture f;
        f.services().placesWindows = places;
        f.seed(stored, Section::Startup);
        frmMain* main = f.startGame();
        if (shownAt != QPoint(-1, -1))
            QCOMPARE(main->pos(), shownAt);
        main->move(200, 100);
        main->close();
        f.settle();
        // The run ended as ever: the player is thanked once.
        QCOMPARE(f.dialogs().texts(), QStringList{QStringLiteral("Thankyou for using Pimbleton!")});
        QTEST(f.startup(Key::Left), "left");
        QTEST(f.startup(Key::Top), "top");
    }

    // The menu's exit stores the position too, where the desktop lets it.
    void exitKeepsThePositionOnWayland()
    {
        GameFixture f;
        f.services().placesWindows = false;
        f.seed({{Key::Left, "15000"}, {Key::Top, "7500"}}, Section::Startup);
        f.startGame()->move(0, 0);
        f.click(Window::frmMain, QStringLiteral("mnuExit"));
        QCOMPARE(f.ending().count, 1);
        QCOMPARE(f.startup(Key::Left), QStringLiteral("15000"));
        QCOMPARE(f.startup(Key::Top), QStringLiteral("7500"));
    }
};

QTEST_MAIN(WindowPlaceTest)
#include "test_window_place.moc"
