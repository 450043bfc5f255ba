#include "GameFixture.h"

#include "windows/base/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {
const QString Win = QStringLiteral("You got it!");
const QString Miss = QStringLiteral("You didn't make it!");
} // namespace

class TestEggBall : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> f;

    QPushButton* button(const char* name) { return f->control<QPushButton>(Window::frmPlay, QLatin1String(name)); }
    QString text(const char* name) { return f->text(Window::frmPlay, QLatin1String(name)); }
    QWidget* egg() { return f->control(Window::frmPlay, QStringLiteral("Image1")); }

    // Holds a button down with the mouse for so long, then lets it go.
    void hold(const char* name, int ms)
    {
        QPushButton* b = button(name);
        QTest::mousePress(b, Qt::LeftButton);
        f->advance(ms);
        QTest::mouseRelease(b, Qt::LeftButton);
    }

    // The flight's result messages so far.
    QStringList results() const
    {
        QStringList out;
        for (const QString& t : f->dialogs().texts())
            if (t == Win || t == Miss)
                out << t;
        return out;
    }

    // Where the egg stands, in pixels: "top T, W by H, centred", or how far off centre it is.
    // The egg's left edge is measured inside the window but centred by its outer width, frame
    // included; a pixel either way is centred.
    QString eggPlace()
    {
        const QRect at = egg()->geometry();
        const int offCentre = at.left() + at.width() / 2 - f->window(Window::frmPlay)->frameGeometry().width() / 2;
        return QStringLiteral("top %1, %2 by %3, %4")
            .arg(at.top())
            .arg(at.width())
            .arg(at.height())
            .arg(std::abs(offCentre) <= 1 ? QStringLiteral("centred") : QStringLiteral("%1 px off centre").arg(offCentre));
    }
    // The same for an egg of this size at this height (twips), centred.
    static QString eggAt(int top, int size)
    {
        return QStringLiteral("top %1, %2 by %2, centred").arg(px(top)).arg(px(size));
    }

private slots:
    void init()
    {
        f = std::make_unique<GameFixture>();
        f->seed({{Key::Score, "10"}});
        QVERIFY(f->open(Window::frmPlay));
    }
    void cleanup() { f.reset(); }

    void opensReady()
    {
        QWidget* w = f->window(Window::frmPlay);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Pimble Playtime!"));
        QCOMPARE(w->size(), QSize(px(4815), px(5055)));
        QCOMPARE(text("lblDistance"), QStringLiteral("0"));
        QCOMPARE(text("lblSpeed"), QStringLiteral("0"));
        QVERIFY(button("Command4")->isEnabled());
        QCOMPARE(eggPlace(), eggAt(2280, 480));
    }

    // Holding a button raises its value every tenth of a second up to its limit, where it
    // stays; letting go stops it.
    void holdingRaisesUpToTheLimit_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("labelName");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("shown");
        QTest::newRow("angle 1.5 s") << "Command2" << "lblDistance" << 1500 << "15";
        QTest::newRow("angle 5 s") << "Command2" << "lblDistance" << 5000 << "45";
        QTest::newRow("speed 2.5 s") << "Command3" << "lblSpeed" << 2500 << "25";
        QTest::newRow("speed 10 s") << "Command3" << "lblSpeed" << 10000 << "80";
    }

    void holdingRaisesUpToTheLimit()
    {
        QFETCH(QString, buttonName);
        QFETCH(QString, labelName);
        QFETCH(int, ms);
        QFETCH(QString, shown);
        hold(qPrintable(buttonName), ms);
        QCOMPARE(text(qPrintable(labelName)), shown);
        f->advance(3000);
        QCOMPARE(text(qPrintable(labelName)), shown);
        QCOMPARE(text(buttonName == QLatin1String("Command2") ? "lblSpeed" : "lblDistance"), QStringLiteral("0"));
    }

    // A flight ends with exactly one message; a win is worth 5 points. Launch stays off
    // until Reset.
    void aFlightEndsWithOneMessage_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("score");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::newRow("18/40 scores") << 18 << 40 << Win << "15" << 1920 << 80;
        QTest::newRow("10/23 scores") << 10 << 23 << Win << "15" << 1920 << 66;
        QTest::newRow("45/45 too close") << 45 << 45 << Miss << "10" << 1920 << 300;
        QTest::newRow("20/44 too wide") << 20 << 44 << Miss << "10" << 1920 << 84;
        QTest::newRow("angle 0") << 30 << 0 << Miss << "10" << 1920 << 480;
        QTest::newRow("no speed, shrinks to 10") << 0 << 10 << Miss << "10" << 2280 << 10;
    }

    void aFlightEndsWithOneMessage()
    {
        QFETCH(int, speed);
        QFETCH(int, angle);
        QFETCH(QString, result);
        QFETCH(QString, score);
        QFETCH(int, top);
        QFETCH(int, width);
        hold("Command3", speed * 100);
        hold("Command2", angle * 100);
        QCOMPARE(text("lblSpeed"), QString::number(speed));
        QCOMPARE(text("lblDistance"), QString::number(angle));

        f->click(Window::frmPlay, QStringLiteral("Command4"));
        QVERIFY(!button("Command4")->isEnabled());
        f->advance(30000);
        QCOMPARE(results(), QStringList{result});
        QCOMPARE(f->dialogs().messages.last().style, 64);
        QCOMPARE(f->stat(Key::Score), score);
        QVERIFY(!button("Command4")->isEnabled());
        QCOMPARE(eggPlace(), eggAt(top, width));
    }

    // Reset brings the egg back, shown, with both values 0, and calls back an egg in flight.
    void resetStopsTheFlight()
    {
        // No speed and no angle: the egg would wait for ever.
        f->click(Window::frmPlay, QStringLiteral("Command4"));
        f->advance(60000);
        QVERIFY(results().isEmpty());
        QCOMPARE(eggPlace(), eggAt(2280, 480));

        // Steered in flight: it shrinks as the angle rises.
        hold("Command2", 1000);
        QVERIFY(egg()->width() < px(480));

        f->click(Window::frmPlay, QStringLiteral("Command5"));
        QCOMPARE(text("lblDistance"), QStringLiteral("0"));
        QCOMPARE(text("lblSpeed"), QStringLiteral("0"));
        QVERIFY(button("Command4")->isEnabled());
        QCOMPARE(eggPlace(), eggAt(2280, 480));
        hold("Command3", 1800);
        hold("Command2", 4000);
        f->advance(10000);
        QVERIFY(results().isEmpty());
        QCOMPARE(eggPlace(), eggAt(2280, 480));

        // And it can fly again.
        f->click(Window::frmPlay, QStringLiteral("Command4"));
        f->advance(10000);
        QCOMPARE(results(), QStringList{Win});
    }

    void resetShowsALostEggAgain()
    {
        hold("Command2", 4500);
        f->click(Window::frmPlay, QStringLiteral("Command4"));
        f->advance(5000);
        QCOMPARE(results(), QStringList{Miss});
        QVERIFY(egg()->isHidden());
        f->click(Window::frmPlay, QStringLiteral("Command5"));
        QVERIFY(!egg()->isHidden());
        QCOMPARE(eggPlace(), eggAt(2280, 480));
    }

    // Return shows the main window; the playtime window is discarded and starts afresh.
    void returnShowsTheMainWindow()
    {
        f->startGame();
        QVERIFY(f->open(Window::frmPlay));
        hold("Command2", 2000);
        f->click(Window::frmPlay, QStringLiteral("Command6"));
        f->settle();
        QVERIFY(!f->isOpen(Window::frmPlay));
        QVERIFY(f->window(Window::frmMain)->isVisible());
        f->click(Window::frmMain, QStringLiteral("mnuPlay"));
        QVERIFY(f->isOpen(Window::frmPlay));
        QCOMPARE(text("lblDistance"), QStringLiteral("0"));
    }
};

QTEST_MAIN(TestEggBall)
#include "test_play_eggball.moc"
