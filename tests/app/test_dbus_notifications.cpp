/*
 * Tests DBusNotificationBus where no notification server answers: an address nothing listens on,
 * an address that is no bus, a private dbus-daemon with no server, and a requester destroyed
 * before the answer. Each test checks that notify's callback does not run inside notify, and the
 * first two also that it then runs once with no id within a second; the last checks that it never
 * reaches a context already destroyed.
 */
#include "app/DBusNotificationBus.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <optional>

// Where no notification server can be reached, a notice is refused at once, and the answer
// comes as an event: the game never waits for the desktop.
class DBusNotificationsTest : public QObject {
    Q_OBJECT
private slots:
    void noBusNothingWaits_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("no session bus") << "unix:path=/nonexistent/pimbleton-test-bus";
        QTest::newRow("an address that is no bus") << "tcp:host=127.0.0.1,port=1";
    }
    void noBusNothingWaits()
    {
        QFETCH(QString, address);
        // The row's data tag names the connection, so each row has its own and drops it by that
        // name at the end.
        const QDBusConnection connection = QDBusConnection::connectToBus(address, QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!connection.isConnected());
        DBusNotificationBus bus(connection);
        QObject context;
        int answers = 0;
        // Starts at 1 so that a nullopt afterwards can only have come from the callback.
        std::optional<uint> id = 1;
        QElapsedTimer clock;
        clock.start();
        bus.notify({QStringLiteral("Pimble is very hungry - 50 seconds left"), {}, DesktopNotice::Urgency::Critical, {}},
                   &context, [&](std::optional<uint> answer) {
                       ++answers;
                       id = answer;
                   });
        // Withdrawing on a dead bus is made before any answer arrives; answers still at 0 shows
        // that neither notify nor withdraw answered synchronously.
        bus.withdraw(1);
        QCOMPARE(answers, 0);
        // QTRY_COMPARE runs the event loop until the count reaches 1, so the answer arrives as a
        // later event.
        QTRY_COMPARE(answers, 1);
        QCOMPARE(id, std::nullopt);
        // On failure the message shows the elapsed milliseconds.
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QDBusConnection::disconnectFromBus(QString::fromLatin1(QTest::currentDataTag()));
    }

    // A session bus on which no notification server runs answers at once that there is none.
    void aBusWithoutAServer()
    {
        QProcess daemon;
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        // Skipped rather than failed when dbus-daemon cannot be started.
        if (!daemon.waitForStarted(5000))
            QSKIP("dbus-daemon (Debian's dbus package) is needed");
        QVERIFY(daemon.waitForReadyRead(5000));
        // --print-address=1 makes the daemon write its bus address to standard output; the first
        // line is that address.
        const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
        {
            // Scoped so the connection and the bus are destroyed before the named connection is
            // dropped and the daemon is killed.
            const QDBusConnection connection = QDBusConnection::connectToBus(address, QStringLiteral("serverless"));
            QVERIFY(connection.isConnected());
            DBusNotificationBus bus(connection);
            QObject context;
            int answers = 0;
            std::optional<uint> id = 1;
            QElapsedTimer clock;
            clock.start();
            bus.notify({QStringLiteral("Pimble is very hungry - 50 seconds left"), {}, DesktopNotice::Urgency::Critical,
                        {}},
                       &context, [&](std::optional<uint> answer) {
                           ++answers;
                           id = answer;
                       });
            QCOMPARE(answers, 0);
            QTRY_COMPARE(answers, 1);
            QCOMPARE(id, std::nullopt);
            QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("serverless"));
        daemon.kill();
        daemon.waitForFinished(5000);
    }

    // The one who asked is gone before the answer: nobody is told.
    void theAnswerFindsNobody()
    {
        const QDBusConnection connection = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/x"),
                                                                         QStringLiteral("gone"));
        DBusNotificationBus bus(connection);
        int answers = 0;
        {
            QObject context;
            // context dies at the closing brace, before the event loop runs, so the queued answer
            // has nobody to reach.
            bus.notify({}, &context, [&](std::optional<uint>) { ++answers; });
        }
        // qWait runs the event loop for 100 ms, long enough for a queued answer to be delivered if
        // it were going to be.
        QTest::qWait(100);
        QCOMPARE(answers, 0);
    }
};

// Needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(DBusNotificationsTest)
#include "test_dbus_notifications.moc"
