#pragma once

#include "windows/base/GameWindow.h"

#include <QPixmap>

class ClickLabel;
class GameState;
class QPushButton;

// The Town Centre: the map of the town, from which the player visits its places. Opening a
// place closes the map; the employers' windows bring it back, and its own "&Return.." goes
// home to the main window.
class frmWork : public GameWindow {
    Q_OBJECT
public:
    frmWork(Services& services, GameState& game);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void visit(const QString& windowName);
    void spendHour();

    GameState& game_;
    QPixmap sky_;
    QPushButton* Command1;
    ClickLabel* Label17; // the lake
};
