#pragma once

#include "windows/base/GameWindow.h"
#include "rules/core/StatusField.h"

#include <functional>

class Game;
class GameState;
class MoodWatch;
class Picture;
class QAction;
class QLabel;
class QSystemTrayIcon;
class QToolButton;
class StatusLine;

// The main window: the pet, the five actions, the status panel and the menus, over the
// running game's state.
class frmMain : public GameWindow {
    Q_OBJECT
public:
    frmMain(Services& services, Game& game);
    ~frmMain() override;

    // The start-up of a game.
    void load() override;
    // The start-up places the main window itself.
    void placeOnScreen() override {}

    // The main window's position in twips, as stored under "Left" and "Top".
    QPoint positionTwips() const;
    void setPositionTwips(double left, double top);
    // Centred on the screen, in twips.
    QPoint centredTwips() const;

    // The player is away from the main window: it is shown, and another window (of the game
    // or not) has the keyboard.
    bool lookingElsewhere() const;
    // Where the desktop has a tray, a message from the game's icon there.
    void showTrayMessage(const QString& text);

signals:
    // The main window asked the desktop for the player's attention.
    void attentionAsked(const QString& reason);
    // The player is back at the main window.
    void playerReturned();
    // The run of the game in this window ends: closed, or the player exits.
    void leaving();

protected:
    void onClose() override;
    void changeEvent(QEvent* e) override;

private:
    // What opens the window of that name, for a menu entry or a button.
    std::function<void()> opens(QLatin1String window);
    void buildMenus();
    void buildPlayStrip(QWidget* area);
    void buildButtons(QWidget* area);
    void buildPanel(QWidget* area);
    // The label shows the game's status field of that name, in the player's language.
    void follow(QLabel* label, const char* name, QString (*shown)(const QString&) = shownValue);
    void storePosition();
    void exitGame();
    void askForAttention(const QString& reason);
    // Where the desktop has a tray: the game's icon there, with the status line as its
    // tooltip. False where there is none.
    bool showTray();
    void showMood();
    // Game time stands still until the player plays on.
    void pauseGame();
    void placeMood();

    GameState& game_;
    Picture* Image1 = nullptr;
    MoodWatch& mood_;
    StatusLine& statusLine_;
    // The mood's picture beside the pet, and the mark of a need whose grace period runs.
    Picture* imgMood = nullptr;
    Picture* imgUrgent = nullptr;
    QAction* mnuEasy = nullptr;
    QAction* mnuHard = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
};
