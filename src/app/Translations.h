#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The game speaks the desktop's language where it has a translation of its own (German,
// French), and English otherwise. Qt's own texts (OK, Cancel, Yes, No) follow in the same
// language from Qt's translations.
namespace Translations {

// The languages the game has been translated into, besides English.
QStringList languages();

// Installs on the application the translators for the first of the locale's languages
// that the game speaks (none for English): the game's own and Qt's. Earlier translators
// installed by this function are removed first. Returns the language taken ("en" when none).
QString install(const QLocale& locale = QLocale::system());

} // namespace Translations
