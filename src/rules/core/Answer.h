#pragma once

#include "Dialogs.h"

#include <QString>

#include <functional>

// What a rule tells the player when he asks it for something: a message and its icon (no text:
// nothing is said), whether the rule did what was asked (a refusal changes nothing), and what
// the rule does once the player has read the message, where it waits for that. Rules answer;
// Services::tell shows the answer through the one Dialogs service.
struct Answer {
    QString text;
    Dialogs::Style style = Dialogs::Information;
    bool done = false;
    std::function<void()> afterwards;

    // What was asked is done; afterwards follows once the player has read text.
    static Answer doneWith(const QString& text, std::function<void()> afterwards = {})
    {
        return {text, Dialogs::Information, true, std::move(afterwards)};
    }
    // What was asked is not done, and text tells why.
    static Answer refusal(const QString& text, Dialogs::Style style = Dialogs::Information)
    {
        return {text, style, false, {}};
    }
};
