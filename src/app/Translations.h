#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The game speaks the desktop's language where it has a translation of its own (German,
// French, Spanish, Italian, Brazilian Portuguese, Dutch, Polish, Japanese), and English
// otherwise. Qt's own texts (OK, Cancel, Yes, No) follow in the same
// language from Qt's translations.
namespace Translations {

// The languages the game has been translated into, besides English.
QStringList languages();

// Which of those (or "en") a language the desktop asks for is read in: "pt_PT" and "pt"
// read pt_BR, "de_AT" reads de; empty when the game does not speak it.
QString spoken(const QString& wanted);

// Installs on the application the translators for the first of the locale's languages
// that the game speaks (none for English): the game's own and Qt's. Earlier translators
// installed by this function are removed first. Returns the language taken ("en" when none).
QString install(const QLocale& locale = QLocale::system());

} // namespace Translations
