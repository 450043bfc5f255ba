#pragma once

#include "core/GameWindow.h"

class ClickLabel;
class GameTimer;
class QLabel;
class QPushButton;

// Pimble's home: the cleanliness, the cleaning solution in stock and the weekly rent, and
// three things to do there: clean with a bottle of solution, call the cleaning service, relax.
class frmHome : public GameWindow {
    Q_OBJECT
public:
    explicit frmHome(Services& services);

    void load() override;

private:
    void refresh();
    void clean();
    void useCleaningService();
    void relax();
    void backToMain();

    QLabel* Label11; // weekly rent
    QLabel* Label8;  // bottles in stock; CLEAN reads the stock from here
    QLabel* Label3;  // cleanliness; CLEAN reads and raises it here
    ClickLabel* Label5;
    ClickLabel* Label6;
    QPushButton* Command3;
    QPushButton* Command2;
    GameTimer* Timer1;
};
