#pragma once

#include <QString>

#include <optional>

// Message boxes and input boxes, as the rules see them: both wait for the player, and game time
// stands still meanwhile. The windows make the real ones (QtDialogs); tests script them.
class Dialogs {
public:
    // Message box styles: the icon shown.
    enum Style { None = 0, Critical = 16, Exclamation = 48, Information = 64 };
    // What an input box holds: the game asks only for amounts of money, and none needs more
    // (15 digits, a point and two decimals leave room for a sign, blanks and leading zeros).
    static constexpr int InputLength = 32;

    virtual ~Dialogs() = default;
    virtual void message(const QString& text, Style style = None,
                         const QString& title = QStringLiteral("Pimbleton")) = 0;
    // The typed text, or nothing when the player cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};
