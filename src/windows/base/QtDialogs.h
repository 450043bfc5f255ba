#pragma once

#include "rules/core/Dialogs.h"

class Ending;
class Scheduler;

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
