#include "UdpSocket.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPointer>

NameLookup systemNameLookup()
{
    return [](const QString& name, QObject* context, std::function<void(const QList<QHostAddress>&)> found) {
        QHostInfo::lookupHost(name, context,
                              [found = std::move(found)](const QHostInfo& info) { found(info.addresses()); });
    };
}

UdpSocket::UdpSocket(NameLookup lookup) : lookup_(lookup ? std::move(lookup) : systemNameLookup())
{
    connect(&socket_, &QUdpSocket::readyRead, this, &UdpSocket::readArrivals);
    connect(&socket_, &QUdpSocket::errorOccurred, this, &UdpSocket::onError);
}

bool UdpSocket::bind(quint16 localPort)
{
    socket_.abort();
    calling_ = true;
    // Not shared: a port another program holds is a failed bind, not a silent second owner.
    const bool ok = socket_.bind(QHostAddress::AnyIPv4, localPort, QAbstractSocket::DontShareAddress);
    calling_ = false;
    return ok;
}

void UdpSocket::close()
{
    socket_.abort();
}

bool UdpSocket::send(const QByteArray& payload, const QString& host, quint16 port)
{
    const QHostAddress to = addressOf(host);
    if (to.isNull() || port == 0)
        return false;
    calling_ = true;
    const qint64 written = socket_.writeDatagram(payload, to, port);
    calling_ = false;
    return written == payload.size();
}

QString UdpSocket::localAddress() const
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = i.addressEntries();
        for (const QNetworkAddressEntry& e : entries)
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                return e.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

bool UdpSocket::isFrom(const QString& fromAddress, const QString& host) const
{
    const QHostAddress from(fromAddress);
    const QHostAddress typed = addressOf(host);
    return !from.isNull() && !typed.isNull() && from.isEqual(typed, QHostAddress::ConvertV4MappedToIPv4);
}

QHostAddress UdpSocket::addressOf(const QString& host) const
{
    const QString h = host.trimmed();
    const QHostAddress literal(h);
    if (!literal.isNull() || h.isEmpty())
        return literal;
    const auto known = lookedUp_.constFind(h);
    if (known != lookedUp_.cend())
        return *known;
    // A name is looked up once (also when it is not found), and nobody waits for the answer:
    // a phase, a line or an arrival goes on at once, as if the name had no address yet.
    if (!lookingUp_.contains(h)) {
        lookingUp_.insert(h);
        const QPointer<UdpSocket> self(const_cast<UdpSocket*>(this));
        lookup_(h, self.data(), [self, h](const QList<QHostAddress>& addresses) {
            if (self)
                self->lookedUp(h, addresses);
        });
    }
    return lookedUp_.value(h);
}

void UdpSocket::lookedUp(const QString& name, const QList<QHostAddress>& addresses)
{
    // Only the first answer to a lookup counts.
    if (!lookingUp_.remove(name))
        return;
    QHostAddress found;
    for (const QHostAddress& a : addresses)
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            found = a;
            break;
        }
    lookedUp_.insert(name, found);
    if (found.isNull())
        emit unresolved(name);
}

void UdpSocket::readArrivals()
{
    // A handler may close the socket (a CLOSE token): then the rest waits for nobody.
    while (socket_.state() == QAbstractSocket::BoundState && socket_.hasPendingDatagrams()) {
        const QNetworkDatagram d = socket_.receiveDatagram();
        if (!d.isValid())
            break;
        QHostAddress from = d.senderAddress();
        bool isV4 = false;
        const quint32 v4 = from.toIPv4Address(&isV4);
        if (isV4)
            from = QHostAddress(v4);
        emit received(d.data(), from.toString());
    }
}

void UdpSocket::onError(QAbstractSocket::SocketError error)
{
    if (calling_)
        return;
    switch (error) {
    // What the other computer's closed port or the network answers now and then while the
    // two sides look for each other: no fault of this computer.
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::TemporaryError:
    case QAbstractSocket::DatagramTooLargeError:
        return;
    default:
        emit failed();
    }
}

std::unique_ptr<DatagramSocket> makeUdpSocket()
{
    return std::make_unique<UdpSocket>();
}
