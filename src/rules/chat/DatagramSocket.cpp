/*
 * Gives the socket interface its default address check, plus a socket whose bind and send always
 * report failure.
 */
#include "DatagramSocket.h"

#include <QHostAddress>

bool DatagramSocket::isFrom(const QString& fromAddress, const QString& host) const
{
    const QHostAddress from(fromAddress);
    const QHostAddress typed(host.trimmed());
    // A host typed as a name rather than an address parses as null, so this default check never
    // matches it; neither does an unparsable sender address.
    if (from.isNull() || typed.isNull())
        return false;
    return from.isEqual(typed, QHostAddress::ConvertV4MappedToIPv4);
}

namespace {

class NoSocket : public DatagramSocket {
public:
    bool bind(quint16) override { return false; }
    void close() override {}
    bool send(const QByteArray&, const QString&, quint16) override { return false; }
    QString localAddress() const override { return QStringLiteral("127.0.0.1"); }
};

} // namespace

std::unique_ptr<DatagramSocket> makeNoSocket()
{
    return std::make_unique<NoSocket>();
}
