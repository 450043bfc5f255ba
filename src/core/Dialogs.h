#pragma once

#include <QString>

#include <optional>

class Ending;
class QWidget;
class Scheduler;

// Message boxes and input boxes. Both wait for the player; game time stands still meanwhile.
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

// The real boxes, modal over the active window of the game. Once the program has begun to
// end, no box opens: a message is not shown and an input box counts as cancelled.
class QtDialogs : public Dialogs {
public:
    QtDialogs(Scheduler& scheduler, const Ending& ending) : scheduler_(scheduler), ending_(ending) {}
    void message(const QString& text, Style style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    Scheduler& scheduler_;
    const Ending& ending_;
};
