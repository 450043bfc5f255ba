// The chat's real socket over the loopback network: what goes out arrives whole, a port in
// use is a failed bind, the closed ports met while two sides look for each other are no
// error, and a computer's name is looked up without waiting.
#include "rules/chat/UdpSocket.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

namespace {

// A port nobody holds at the moment.
quint16 freePort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::AnyIPv4, 0);
    return probe.localPort();
}

const QString loopback = QStringLiteral("127.0.0.1");

// A name service that answers when the test says so, and records what it was asked.
struct ScriptedNames {
    QStringList asked;
    QList<std::function<void(const QList<QHostAddress>&)>> pending;

    NameLookup lookup()
    {
        return [this](const QString& name, QObject*, std::function<void(const QList<QHostAddress>&)> found) {
            asked << name;
            pending << std::move(found);
        };
    }
    void answer(const QStringList& addresses)
    {
        QList<QHostAddress> found;
        for (const QString& a : addresses)
            found << QHostAddress(a);
        for (const auto& f : std::exchange(pending, {}))
            f(found);
    }
};

} // namespace

class TestChatSocket : public QObject {
    Q_OBJECT
private slots:
    void aDatagramArrivesWhole_data();
    void aDatagramArrivesWhole();
    void aPortInUseIsAFailedBindNotAnError();
    void aClosedPortAtTheOtherEndIsNoError();
    void aSendWithoutAnAddressOrPortFails();
    void aClosedSocketHearsNothing();
    void thisComputersIdIsAnIPv4Address();
    void anArrivalIsFromTheTypedIdOnly_data();
    void anArrivalIsFromTheTypedIdOnly();
    void aNumericIdNeedsNoLookup_data();
    void aNumericIdNeedsNoLookup();
    void aNameIsLookedUpOnceAndNothingWaitsForIt();
    void aNameNobodyHasIsToldOnce_data();
    void aNameNobodyHasIsToldOnce();
};

void TestChatSocket::aDatagramArrivesWhole_data()
{
    QTest::addColumn<QByteArray>("payload");
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    QTest::newRow("a chat line") << QByteArray("Ann: hello\r\n");
    QTest::newRow("every byte") << all;
    QTest::newRow("the largest datagram") << QByteArray(65507, 'x');
    QTest::newRow("nothing") << QByteArray();
}

void TestChatSocket::aDatagramArrivesWhole()
{
    QFETCH(QByteArray, payload);
    UdpSocket ann, bob;
    const quint16 port = freePort();
    QVERIFY(bob.bind(port));
    QSignalSpy heard(&bob, &DatagramSocket::received);
    QVERIFY(ann.send(payload, loopback, port));
    QVERIFY(heard.wait(5000));
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0][0].toByteArray(), payload);
    QCOMPARE(heard[0][1].toString(), loopback);
}

void TestChatSocket::aPortInUseIsAFailedBindNotAnError()
{
    QUdpSocket other;
    QVERIFY(other.bind(QHostAddress::AnyIPv4, 0));
    UdpSocket ann;
    QSignalSpy failed(&ann, &DatagramSocket::failed);
    QVERIFY(!ann.bind(other.localPort()));
    QVERIFY(failed.isEmpty());
    // The next phase binds another port as if nothing happened.
    QVERIFY(ann.bind(freePort()));
}

// While two sides look for each other, most OPEN tokens go to a port nobody holds.
void TestChatSocket::aClosedPortAtTheOtherEndIsNoError()
{
    UdpSocket ann;
    QSignalSpy failed(&ann, &DatagramSocket::failed);
    const quint16 own = freePort();
    QVERIFY(ann.bind(own));
    const quint16 nobody = freePort();
    for (int i = 0; i < 5; ++i)
        QVERIFY(ann.send("MWFW-GWCW-e38029267", loopback, nobody));
    QTest::qWait(300);
    QVERIFY(failed.isEmpty());

    UdpSocket bob;
    QSignalSpy heard(&ann, &DatagramSocket::received);
    QVERIFY(bob.send("still here", loopback, own));
    QVERIFY(heard.wait(5000));
}

void TestChatSocket::aSendWithoutAnAddressOrPortFails()
{
    UdpSocket ann;
    QSignalSpy failed(&ann, &DatagramSocket::failed);
    QVERIFY(!ann.send("hello", QString(), freePort()));
    QVERIFY(!ann.send("hello", QStringLiteral("   "), freePort()));
    QVERIFY(!ann.send("hello", loopback, 0));
    QVERIFY(failed.isEmpty());
}

void TestChatSocket::aClosedSocketHearsNothing()
{
    UdpSocket ann, bob;
    const quint16 port = freePort();
    QVERIFY(bob.bind(port));
    bob.close();
    QSignalSpy heard(&bob, &DatagramSocket::received);
    ann.send("anyone?", loopback, port);
    QTest::qWait(300);
    QVERIFY(heard.isEmpty());
}

// The ID shown in the window: dotted IPv4, not the loopback address while the computer has
// a network interface that is up.
void TestChatSocket::thisComputersIdIsAnIPv4Address()
{
    const QString id = UdpSocket().localAddress();
    const QHostAddress address(id);
    QCOMPARE(address.protocol(), QAbstractSocket::IPv4Protocol);
    QCOMPARE(address.toString(), id);
    bool networked = false;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if ((i.flags() & QNetworkInterface::IsUp) && !(i.flags() & QNetworkInterface::IsLoopBack))
            for (const QNetworkAddressEntry& e : i.addressEntries())
                networked = networked || e.ip().protocol() == QAbstractSocket::IPv4Protocol;
    QCOMPARE(address.isLoopback(), !networked);
}

void TestChatSocket::anArrivalIsFromTheTypedIdOnly_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the same address") << "10.0.0.7" << "10.0.0.7" << true;
    QTest::newRow("typed with blanks") << "10.0.0.7" << " 10.0.0.7 " << true;
    QTest::newRow("the same, as IPv6 sees it") << "::ffff:10.0.0.7" << "10.0.0.7" << true;
    QTest::newRow("another address") << "10.0.0.8" << "10.0.0.7" << false;
    QTest::newRow("nothing typed") << "10.0.0.7" << "" << false;
    QTest::newRow("a name of this computer") << "127.0.0.1" << "localhost" << true;
}

void TestChatSocket::anArrivalIsFromTheTypedIdOnly()
{
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    // A name is known once this computer's name service has answered.
    UdpSocket socket;
    QTRY_COMPARE_WITH_TIMEOUT(socket.isFrom(from, typed), accepted, 5000);
}

void TestChatSocket::aNumericIdNeedsNoLookup_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("dotted") << "127.0.0.1";
    QTest::newRow("dotted, with blanks") << " 127.0.0.1 ";
}

// An address goes out and is recognised at once, and the name service is never asked.
void TestChatSocket::aNumericIdNeedsNoLookup()
{
    QFETCH(QString, typed);
    ScriptedNames names;
    UdpSocket ann(names.lookup()), bob;
    const quint16 port = freePort();
    QVERIFY(bob.bind(port));
    QSignalSpy heard(&bob, &DatagramSocket::received);
    QVERIFY(ann.send("hello", typed, port));
    QVERIFY(heard.wait(5000));
    QVERIFY(ann.isFrom(loopback, typed));
    QVERIFY(!ann.isFrom(QStringLiteral("10.0.0.8"), typed));
    QVERIFY(names.asked.isEmpty());
}

// Until the name service answers, a name has no address: sends to it fail at once and
// nothing comes from it. It is asked for once, and goes out as soon as the answer is in.
void TestChatSocket::aNameIsLookedUpOnceAndNothingWaitsForIt()
{
    ScriptedNames names;
    UdpSocket ann(names.lookup()), bob;
    QSignalSpy failed(&ann, &DatagramSocket::failed);
    QSignalSpy unresolved(&ann, &DatagramSocket::unresolved);
    const quint16 port = freePort();
    QVERIFY(bob.bind(port));
    QSignalSpy heard(&bob, &DatagramSocket::received);
    for (const QString& typed : {QStringLiteral("pimbles-pal"), QStringLiteral(" pimbles-pal ")}) {
        QVERIFY(!ann.send("too soon", typed, port));
        QVERIFY(!ann.isFrom(loopback, typed));
    }
    QCOMPARE(names.asked, QStringList("pimbles-pal"));

    names.answer({QStringLiteral("::1"), loopback});
    QVERIFY(ann.send("hello", QStringLiteral("pimbles-pal"), port));
    QVERIFY(heard.wait(5000));
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0][0].toByteArray(), QByteArray("hello"));
    QVERIFY(ann.isFrom(loopback, QStringLiteral("pimbles-pal")));
    QCOMPARE(names.asked, QStringList("pimbles-pal"));
    QVERIFY(failed.isEmpty());
    QVERIFY(unresolved.isEmpty());
}

// An answer without an IPv4 address is a name nobody has: told once, never asked again.
void TestChatSocket::aNameNobodyHasIsToldOnce_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::newRow("no address") << QStringList();
    QTest::newRow("only an IPv6 address") << QStringList("::1");
}

void TestChatSocket::aNameNobodyHasIsToldOnce()
{
    QFETCH(QStringList, answer);
    ScriptedNames names;
    UdpSocket ann(names.lookup());
    QSignalSpy unresolved(&ann, &DatagramSocket::unresolved);
    QVERIFY(!ann.send("hello", QStringLiteral(" nobodys-computer"), freePort()));
    QVERIFY(unresolved.isEmpty());
    names.answer(answer);
    QCOMPARE(unresolved.size(), 1);
    QCOMPARE(unresolved[0][0].toString(), QStringLiteral("nobodys-computer"));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!ann.send("hello", QStringLiteral("nobodys-computer"), freePort()));
        QVERIFY(!ann.isFrom(loopback, QStringLiteral("nobodys-computer")));
    }
    QCOMPARE(unresolved.size(), 1);
    QCOMPARE(names.asked, QStringList("nobodys-computer"));
}

QTEST_GUILESS_MAIN(TestChatSocket)
#include "test_chat_socket.moc"
