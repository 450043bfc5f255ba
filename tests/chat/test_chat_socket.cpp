// The chat's real socket over the loopback network: what goes out arrives whole, a port in
// use is a failed bind, and the closed ports met while two sides look for each other are
// no error.
#include "chat/UdpSocket.h"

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
    QCOMPARE(UdpSocket().isFrom(from, typed), accepted);
}

QTEST_GUILESS_MAIN(TestChatSocket)
#include "test_chat_socket.moc"
