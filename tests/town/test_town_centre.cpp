/*
 * Checks the town window and the places it leads to, through a full game built by GameFixture.
 * Each hotspot opens its place and closes the town, the hotspots lie on top of the pictures, the
 * lake only shows a notice, some picture clicks cost an hour, and each workplace's buttons follow
 * the stored job. Every test builds its own fixture and starts the game before opening any window,
 * so no state is shared between tests. Each _data function feeds the test of the same name, and
 * QFETCH reads its columns by name with the types given to addColumn.
 */
#include "GameFixture.h"

#include <QAbstractButton>
#include <QTest>

class TownCentreTest : public QObject {
    Q_OBJECT

    // Everything the player has, to see that something changed nothing.
    static QMap<QString, QString> statistics(GameFixture& f)
    {
        // Reads every key of the Statistics section through f.stat, so two snapshots differ if any
        // value changes, appears or goes; QMap sorts by key, so the comparison does not depend on
        // the store's order.
        QMap<QString, QString> all;
        for (const QString& key : f.store().keys(Section::Statistics))
            all.insert(key, f.stat(key));
        return all;
    }

  private slots:
    // Each place opens its window and closes the town, with no hours left too; the
    // employers bring the town back, and the town's return shows the main window.
    void places_data()
    {
        QTest::addColumn<QString>("hotspot");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // Whether the place's return button brings the town window back; the home's does not.
        QTest::addColumn<bool>("backToTown");
        QTest::newRow("store")    << "Label9"  << QString(Window::frmStore)    << " Welcome to the LOCAL STORE"      << true;
        QTest::newRow("factory")  << "Label10" << QString(Window::frmFactory)  << " Welcome to THE FACTORY"          << true;
        QTest::newRow("cleaner")  << "Label12" << QString(Window::frmCleaner)  << " Welcome to EZI CLEANING SERVICE" << true;
        QTest::newRow("electric") << "Label13" << QString(Window::frmElectric) << " Welcome to DISCOUNT ELECTRIC"    << true;
        QTest::newRow("circus")   << "Label14" << QString(Window::frmCircus)   << " Welcome to LILYPILY CIRCUS"      << true;
        QTest::newRow("bank")     << "Label15" << QString(Window::frmBank)     << " Welcome to the LOCAL BANK"       << true;
        // The empty caption skips the title check below, so for the home only its opening and
        // closing are tested here.
        QTest::newRow("home")     << "Label11" << QString(Window::frmHome)     << QString()                          << false;
    }
    void places()
    {
        QFETCH(QString, hotspot);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(bool, backToTown);
        GameFixture f;
        f.startGame();
        // With zero hours on the main window's time label, entering a place must still work and
        // must spend nothing.
        f.game().lblTime->setText(QStringLiteral("0"));
        f.open(Window::frmWork);

        f.click(Window::frmWork, hotspot);
        f.settle();
        QVERIFY(f.isOpen(window));
        if (!caption.isEmpty())
            QCOMPARE(f.window(window)->windowTitle(), caption);
        QVERIFY(!f.isOpen(Window::frmWork));
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("0"));

        // Command2 is each place's return button, captioned "&Return..." in the workplaces.
        f.click(window, QStringLiteral("Command2"));
        f.settle();
        QVERIFY(!f.isOpen(window));
        QCOMPARE(f.isOpen(Window::frmWork), backToTown);
        // The remaining steps leave the town again, which only places that bring the town back can
        // do.
        if (!backToTown)
            return;
        // Command1 leaves the town for the main window, with no message on the way.
        f.click(Window::frmWork, QStringLiteral("Command1"));
        f.settle();
        QVERIFY(!f.isOpen(Window::frmWork));
        QVERIFY(f.window(Window::frmMain)->isVisible());
        QCOMPARE(f.dialogs().texts(), QStringList{});
    }

    // The hotspots lie over the places' pictures and take their clicks; the lake's lies over
    // the trees.
    void hotspotsTakeTheClicks_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("hotspot");
        QTest::newRow("store") << "Image10"
                               << "Label9";
        QTest::newRow("factory") << "Image6"
                                 << "Label10";
        QTest::newRow("home") << "Image5"
                              << "Label11";
        QTest::newRow("cleaner") << "Image4"
                                 << "Label12";
        QTest::newRow("electric") << "Image9"
                                  << "Label13";
        QTest::newRow("circus") << "Image8"
                                << "Label14";
        QTest::newRow("bank") << "Image7"
                              << "Label15";
        // Both trees' centres fall under the lake's hotspot Label17, so a click in the middle of
        // either reaches the lake, not the tree.
        QTest::newRow("tree by the lake") << "Image1"
                                          << "Label17";
        QTest::newRow("tree above the lake") << "Image2"
                                             << "Label17";
    }
    void hotspotsTakeTheClicks()
    {
        QFETCH(QString, picture);
        QFETCH(QString, hotspot);
        GameFixture f;
        f.startGame();
        QWidget* town = f.open(Window::frmWork);
        const QWidget* p = f.control(Window::frmWork, picture);
        QVERIFY(p);
        // The picture's centre is in its parent's coordinates and childAt expects the town's, so
        // the point is right only while the picture sits directly on the town window; childAt
        // returns the topmost child there.
        QWidget* top = town->childAt(p->geometry().center());
        QVERIFY(top);
        QCOMPARE(top->objectName(), hotspot);
        // Every hotspot needs an accessible name, so a screen reader has something to say for it.
        QVERIFY(!top->accessibleName().isEmpty());
    }

    // The lake only answers with a notice.
    void lakeIsClosed()
    {
        GameFixture f;
        f.startGame();
        f.open(Window::frmWork);
        // A snapshot of all statistics, compared after the click to show that the lake changed
        // none of them.
        const auto before = statistics(f);
        f.click(Window::frmWork, QStringLiteral("Label17"));
        QCOMPARE(
            f.dialogs().texts(),
            QStringList{QStringLiteral("The lake is not available to the public at the moment.")});
        QCOMPARE(f.dialogs().messages.first().style, 64);
        QCOMPARE(f.dialogs().messages.first().title, QStringLiteral("Pimbleton"));
        QCOMPARE(statistics(f), before);
        // openNames is compared as an ordered list: exactly the main window and the town stay
        // open, and nothing new has opened.
        QCOMPARE(f.windows().openNames(), (QStringList{Window::frmMain, Window::frmWork}));
    }

    // The trees and the pictures of the cleaner, the home and the factory cost an hour, and
    // need more than one hour left; the other pictures do nothing.
    void pictureClick_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("hoursAfter");
        // refused: the click shows the no-time message and leaves the hours as they were.
        QTest::addColumn<bool>("refused");
        QTest::newRow("tree, full day") << "Image1"
                                        << "24"
                                        << "23" << false;
        QTest::newRow("tree, two hours") << "Image3"
                                         << "2"
                                         << "1" << false;
        // One hour left is refused because the picture needs more than one hour, so the last hour
        // of the day is kept, while two hours are spent down to one.
        QTest::newRow("tree, one hour") << "Image2"
                                        << "1"
                                        << "1" << true;
        QTest::newRow("cleaner's picture") << "Image4"
                                           << "12"
                                           << "11" << false;
        QTest::newRow("home's picture, no hours") << "Image5"
                                                  << "0"
                                                  << "0" << true;
        QTest::newRow("factory's picture") << "Image6"
                                           << "5"
                                           << "4" << false;
        // The bank's and the store's pictures leave the hours alone, even on a full day or with a
        // single hour, and say nothing.
        QTest::newRow("bank's picture costs nothing") << "Image7"
                                                      << "24"
                                                      << "24" << false;
        QTest::newRow("store's picture costs nothing") << "Image10"
                                                       << "1"
                                                       << "1" << false;
    }
    void pictureClick()
    {
        QFETCH(QString, picture);
        QFETCH(QString, hours);
        QFETCH(QString, hoursAfter);
        QFETCH(bool, refused);
        GameFixture f;
        f.startGame();
        // The hours live on the main window's time label; the picture click reads and writes that
        // label, which is what is compared after the click.
        f.game().lblTime->setText(hours);
        f.open(Window::frmWork);
        f.click(Window::frmWork, picture);
        QCOMPARE(f.game().lblTime->text(), hoursAfter);
        if (refused) {
            QCOMPARE(f.dialogs().texts(),
                     QStringList{QStringLiteral("No time left to go for a new job!")});
            QCOMPARE(f.dialogs().messages.first().style, 0);
        } else {
            QCOMPARE(f.dialogs().texts(), QStringList{});
        }
        // Whether the click was refused or not, the town stays open.
        QVERIFY(f.isOpen(Window::frmWork));
    }

    // Each workplace's buttons are its own employer's: "&Work" only for the player employed
    // there, the interview hires, the shift counts the hour.
    void workplaceButtons_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("level");
        // level is the Interview value at which each employer hires, and greeting is its opening
        // text in Label1.
        QTest::addColumn<QString>("greeting");
        QTest::newRow("cleaner")  << QString(Window::frmCleaner)  << "CLEANER"  << "0"
                                  << "Hello! Welcome to EZI CLEANING SERVICE. We have house cleaning solution for "
                                     "only $17.95!";
        QTest::newRow("store")    << QString(Window::frmStore)    << "STORE"    << "2"
                                  << "Hello! Welcome to the LOCAL STORE. We have banana's on sale this week for 99c "
                                     "per kilo!";
        QTest::newRow("factory")  << QString(Window::frmFactory)  << "FACTORY"  << "3"
                                  << "Hello Sir, how can we help you today? If you have any questions don't hesitate "
                                     "to ask me.";
        QTest::newRow("electric") << QString(Window::frmElectric) << "ELECTRIC" << "4"
                                  << "Good Day Sir, We have extremely cheap appliances for your home! Borrow money if "
                                     "you can because these prices can't last!";
        QTest::newRow("circus")   << QString(Window::frmCircus)   << "CIRCUS"   << "6"
                                  << "Welcome to LILYPILY CIRCUS! We have shows all day everyday! Why not buy a "
                                     "ticket?";
    }
    void workplaceButtons()
    {
        QFETCH(QString, window);
        QFETCH(QString, code);
        QFETCH(QString, level);
        QFETCH(QString, greeting);
        GameFixture f;
        f.startGame();
        // The player is employed at the bank, which has no row here, so in every window they start
        // out not employed there and cmdWork is disabled; the seeded level makes the interview
        // succeed.
        f.set(Key::Job, QStringLiteral("BANK"));
        f.set(Key::Interview, level);
        f.open(window);
        QCOMPARE(f.text(window, QStringLiteral("Label1")), greeting);
        const auto enabled = [&](const char* button) {
            return f.control<QAbstractButton>(window, QLatin1String(button))->isEnabled();
        };
        QVERIFY(!enabled("cmdWork"));
        QVERIFY(enabled("Command3"));
        QCOMPARE(f.text(window, QStringLiteral("Command3")), QStringLiteral("&Interview..."));
        QCOMPARE(f.text(window, QStringLiteral("cmdWork")), QStringLiteral("&Work"));
        QCOMPARE(f.text(window, QStringLiteral("Command2")), QStringLiteral("&Return..."));

        // A successful interview stores the employer's code as Job and swaps the buttons: work
        // becomes enabled and interview disabled.
        f.click(window, QStringLiteral("Command3"));
        QCOMPARE(f.stat(Key::Job), code);
        QVERIFY(enabled("cmdWork"));
        QVERIFY(!enabled("Command3"));
        f.click(window, QStringLiteral("cmdWork"));
        QCOMPARE(f.stat(Key::WrkTme), QStringLiteral("1"));
        // 22 is two hours below a 24-hour day: one hour for the interview and one for the shift.
        QCOMPARE(f.game().lblTime->text(), QStringLiteral("22"));

        // Next visit: the job is remembered.
        f.window(window)->close();
        f.settle();
        f.open(window);
        QVERIFY(enabled("cmdWork"));
        QVERIFY(!enabled("Command3"));
    }
};

QTEST_MAIN(TownCentreTest)
#include "test_town_centre.moc"
