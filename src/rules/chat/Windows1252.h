#pragma once

#include <QByteArray>
#include <QString>

// The chat speaks single-byte text in the Windows-1252 code page, what a peer on a
// Western-language system sends. Every byte reads as one character; a character that has no
// byte there goes out as "?".
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);
