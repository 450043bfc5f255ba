#pragma once

#include "core/GameWindow.h"

#include <optional>

class ClickLabel;
struct Job;
class GameTimer;
class QLabel;
class QPushButton;

// The LOCAL BANK: $100 at a time between Pimble's funds and his account, loans of $1000 (at
// most five), payments off the loan and into the rent account, and the bank job's buttons.
class frmBank : public GameWindow {
    Q_OBJECT
public:
    explicit frmBank(Services& services);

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
    // What the player typed into a payment box, as typed and as a number of dollars: nothing
    // when the box was cancelled or the text was refused (the player has been told why).
    struct TypedAmount {
        QString text;
        double value;
    };
    std::optional<TypedAmount> askAmount(const QString& prompt, const QString& title, const QString& defaultText);

    QLabel* Label9;  // the interest rate as read when the bank opened; Borrow uses it
    QLabel* Label20; // rent owing
    QLabel* Label11; // bank account balance
    QLabel* Label13; // funds
    QPushButton* cmdWork;
    QPushButton* Command3;
    QPushButton* Command2;
    // Working fields of the two payments: the amount typed and the amount owed.
    QLabel* lblPay;
    QLabel* lblAmt;
    QLabel* lblRentPay;
    QLabel* lblRentAmt;
    GameTimer* Timer1;
};
