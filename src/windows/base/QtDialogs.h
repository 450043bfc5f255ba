#pragma once

#include "rules/core/Dialogs.h"

class Scheduler;

// The real boxes, modal over the active window of the game.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(Scheduler& scheduler) : scheduler_(scheduler) {}
    void message(const QString& text, Style style, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;

private:
    Scheduler& scheduler_;
};
