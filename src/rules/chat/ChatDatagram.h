#pragma once

#include <QByteArray>
#include <QString>

// The five kinds of datagram two Pimbles exchange. Each datagram is the text itself, in
// Windows-1252, with no length and no terminator; a datagram is one whole message.
// Every kind is written here and nowhere else, and a received one is recognised here too.
namespace ChatDatagram {

// Sent at every connection attempt, and as the answer of a side that has not yet
// announced itself in this session.
QByteArray open();
// Sent on leaving, after the leaving announcement, and as the answer to a CLOSE.
QByteArray close();
// "<name> has entered your Pimbleton Chat Session." with CR LF, once per session.
QByteArray entering(const QString& name);
// "<name> has exited your Pimbleton Chat Session." with no line end: the next text the
// other side hears carries on the same line of its transcript.
QByteArray leaving(const QString& name);
// "<name>: <text>" with CR LF.
QByteArray chatLine(const QString& name, const QString& text);

enum class Kind { Open, Close, Text };
// Only an exact token is a token (case and every byte count); anything else is text.
Kind kindOf(const QByteArray& payload);

} // namespace ChatDatagram
