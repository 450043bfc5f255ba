#pragma once

#include "rules/town/Bank.h"

#include "windows/base/GameWindow.h"

#include <optional>

class GameState;
class GameTimer;
class QLabel;
class QPushButton;
struct Job;

// The LOCAL BANK's window: the bank's links and the bank job's buttons. The rules are the
// Bank's; the window forwards the clicks, asks for the amounts of the payments and shows
// what the bank says.
class frmBank : public GameWindow {
    Q_OBJECT
public:
    frmBank(Services& services, GameState& game);

    void load() override;

private:
    void deposit();
    void withdraw();
    void borrow();
    void loanInformation();
    void payLoan();
    void payRent();
    void work();
    void interview();
    static const Job& bankJob();

    // The funds and the account balance, as they are now.
    void showAccount();
    // Shows what the bank says, then lets it finish what waits for the player to read it.
    // What the player typed into a payment box; nothing when the box was cancelled.
    std::optional<QString> ask(const Bank::Question& question);

    GameState& game_;
    Bank bank_;
    QLabel* Label9;  // the interest rate, as on the bank's board when it opened
    QLabel* Label20; // rent owing
    QLabel* Label11; // bank account balance
    QLabel* Label13; // funds
    QPushButton* cmdWork;
    QPushButton* Command3;
    GameTimer* Timer1;
};
