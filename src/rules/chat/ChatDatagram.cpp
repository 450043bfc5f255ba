/*
 * Builds each outgoing chat datagram as Windows-1252 bytes, and sorts received datagrams by exact
 * comparison with two fixed tokens.
 */
#include "ChatDatagram.h"

#include "Windows1252.h"

namespace ChatDatagram {

namespace {
constexpr char openToken[] = "MWFW-GWCW-e38029267";
constexpr char closeToken[] = "DNEK-PIZMF-j04545771";
constexpr char lineEnd[] = "\r\n";
} // namespace

QByteArray open()
{
    return QByteArray(openToken);
}

QByteArray close()
{
    return QByteArray(closeToken);
}

QByteArray entering(const QString& name)
{
    // The CR LF ending makes the next text start on a new transcript line.
    return toWindows1252(name + QStringLiteral(" has entered your Pimbleton Chat Session.")) + lineEnd;
}

QByteArray leaving(const QString& name)
{
    return toWindows1252(name + QStringLiteral(" has exited your Pimbleton Chat Session."));
}

QByteArray chatLine(const QString& name, const QString& text)
{
    return toWindows1252(name + QStringLiteral(": ") + text) + lineEnd;
}

Kind kindOf(const QByteArray& payload)
{
    // An empty payload matches neither token and is treated as text.
    if (payload == openToken)
        return Kind::Open;
    if (payload == closeToken)
        return Kind::Close;
    return Kind::Text;
}

} // namespace ChatDatagram
