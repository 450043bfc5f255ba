#pragma once

#include "rules/play/EggBall.h"
#include "rules/play/MagicBall.h"

#include "windows/base/GameWindow.h"

class GameTimer;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;

// Playtime with Pimble: the Magic 8 Ball above, Egg Ball below.
class frmPlay : public GameWindow {
    Q_OBJECT
public:
    explicit frmPlay(Services& services);

    void load() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildMagicBall();
    void buildEggBall();

    // The Magic 8 Ball answers the question typed (Enter).
    void askQuestion();

    // The angle and speed as the session holds them.
    void showValues();
    void flightStep();
    void launch();
    void reset();
    // The egg drawn where the flight has it, centred by the window's outer width.
    void showEgg();

    MagicBall ball_;
    EggBall egg_;

    // Magic 8 Ball
    QLineEdit* txtQuest = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;

    // Egg Ball
    Picture* Image1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* lblDistance = nullptr;
    QLabel* lblSpeed = nullptr;
    GameTimer* Timer1 = nullptr;
    GameTimer* Timer3 = nullptr;
    GameTimer* Timer4 = nullptr;
};
