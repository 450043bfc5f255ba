#pragma once

#include "rules/town/Home.h"

#include "windows/base/GameWindow.h"

class GameState;
class GameTimer;
class QLabel;

// Pimble's home window: the cleanliness, the cleaning solution in stock and the weekly rent,
// and the home's three actions. The rules are the Home's; the window forwards the clicks,
// shows the home's values and tells what the home says.
class frmHome : public GameWindow {
    Q_OBJECT
public:
    frmHome(Services& services, GameState& game);

    void load() override;

private:
    // A fresh look at the home, shown.
    void refresh();
    void showValues();
    // The values as the action left them, then what it says.
    void tell(const Answer& answer);

    Home home_;
    QLabel* Label11; // weekly rent
    QLabel* Label8;  // bottles in stock
    QLabel* bottles_; // the unit beside them, in the form their count asks for
    QLabel* Label3;  // cleanliness
    GameTimer* Timer1;
};
