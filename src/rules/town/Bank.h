#pragma once

#include "rules/core/Answer.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class GameState;
class Services;

// The LOCAL BANK's rules: $100 at a time between Pimble's funds and his account, loans of
// $1000 (at most five), and payments off the loan and into the rent account. Each intent
// changes the game at once and answers with what the bank tells the player; the window
// shows the answer. Once the game has ended, what would move money does nothing and says
// nothing.
class Bank {
    Q_DECLARE_TR_FUNCTIONS(Bank)

public:
    // What the bank tells the player: done when the bank did what was asked; afterwards is
    // what the bank does once the player has read the message, where it waits for that.
    using Reply = Answer;
    // A payment box: what it asks, its title, and the amount it offers.
    struct Question {
        QString prompt;
        QString title;
        QString offer;
    };

    // The bank as the player walks in: the interest rate on its board is the one of that
    // moment, and borrowing charges it, whatever the rate does meanwhile.
    Bank(Services& services, GameState& game);
    const QString& rate() const { return rate_; }

    Reply deposit();
    Reply withdraw();
    // The new total payable is told before it is written down.
    Reply borrow();
    Reply loanInformation() const;

    // A payment is refused before its box opens when there is nothing to pay; otherwise the
    // window asks the question and hands in what the player typed, as typed: the debt is
    // paid in full only when the amount is typed exactly as the bank writes the debt.
    std::optional<Reply> loanPaymentRefused() const;
    static Question loanQuestion();
    // The loans are cleared once the player has read that the debt is paid.
    Reply payLoan(const QString& typed);

    std::optional<Reply> rentPaymentRefused() const;
    static Question rentQuestion();
    Reply payRent(const QString& typed);

private:
    Services& s;
    GameState& game_;
    QString rate_;
};
