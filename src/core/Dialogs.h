#pragma once

#include <QString>

#include <optional>

class QWidget;
class Scheduler;

// Message boxes and input boxes. Both wait for the player; game time stands still meanwhile.
class Dialogs {
public:
    // Message box styles: the icon shown.
    enum Style { None = 0, Critical = 16, Exclamation = 48, Information = 64 };

    virtual ~Dialogs() = default;
    virtual void message(const QString& text, Style style = None,
                         const QString& title = QStringLiteral("Pimbleton")) = 0;
    // The typed text, or nothing when the player cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
};

// The real boxes, modal over the active window of the game.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(Scheduler& scheduler) : scheduler_(scheduler) {}
    void message(const QString& text, Style style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    Scheduler& scheduler_;
};
