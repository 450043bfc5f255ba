#pragma once

#include <QString>

// Who makes Pimbleton and where to find them: the information windows, the help text and
// the options' notice all name them the same way.
namespace Makers {
inline const QString Name = QStringLiteral("The Pimbleton developers");
inline const QString Web = QStringLiteral("https://pimbleton.github.io");
// The same pages, kept with the website's sources, for when the website cannot be reached.
inline const QString Mirror = QStringLiteral("https://github.com/pimbleton/pimbleton.github.io");
inline const QString Mail = QStringLiteral("pimbleton@users.noreply.github.com");
} // namespace Makers
