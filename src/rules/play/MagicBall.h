#pragma once

#include "rules/core/Answer.h"

#include <QString>

class Services;

// The Magic 8 Ball: it answers every question but an empty one and the one it has just
// answered (letter for letter), with one of six answers drawn afresh, and each answer is worth
// 3 points. It forgets the last question when the playtime window closes.
class MagicBall {
public:
    explicit MagicBall(Services& services) : s(services) {}

    // Answered: nothing to say (the ball's answer is reply()). Refused: the message why, and
    // nothing changes.
    Answer ask(const QString& question);
    // The last answer given; empty before the first.
    const QString& reply() const { return reply_; }
    // The answer for a number drawn from 1 to 6.
    static QString answerFor(int number);

private:
    Services& s;
    QString last_;
    QString reply_;
};
