#pragma once

#include "NotificationBus.h"

#include "rules/core/GameState.h"
#include "rules/core/GameTimer.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class Scheduler;

// What the desktop is told of a running game, while the player looks at another window: a
// need's grace period has begun (a critical notice that says how long is left, put anew in
// its place every CountdownStep of game time, so that it counts down calmly), or the rent
// has fallen due. A need's notice is withdrawn when the need is met, every notice when the
// game ends, and the rent's once the player is back at the main window. It changes nothing
// in the game.
class DesktopNotices : public QObject {
    Q_OBJECT
public:
    // How often a grace period's notice counts down (ms of game time): 50, 40, 30, 20, 10
    // seconds left.
    static constexpr int CountdownStep = 10000;

    // lookingElsewhere: whether the player is away from the main window at this moment.
    DesktopNotices(GameState& game, Scheduler& scheduler, NotificationBus& bus, std::function<bool()> lookingElsewhere,
                   QObject* parent = nullptr);
    ~DesktopNotices() override;

    // The player is back at the main window: the news of the rent has reached him.
    void playerReturned();
    // Every notice goes: the game is over, or the program ends.
    void withdrawAll();

    // "Pimble is very hungry - 50 seconds left", with what meets the need.
    static DesktopNotice graceNotice(GameState::Need need, qint64 msLeft);
    static DesktopNotice rentNotice();

signals:
    // The player clicked a notice: the main window comes to the front. token: what lets it
    // take the front on Wayland (empty where the desktop gave none).
    void showGameAsked(const QString& token);
    // No notification server took the notice: the tray, where there is one, may show it.
    void undelivered(const QString& text);

private:
    enum Topic { Hunger, Unhappiness, Dirt, Rent, TopicCount };
    // One notice of each topic at most.
    struct Slot {
        bool wanted = false;
        // Counts the notices asked for, so that a late answer knows whether it is still wanted.
        quint64 asked = 0;
        std::optional<uint> id;
        QString token;
    };

    void show(Topic topic, const DesktopNotice& notice);
    // The topic's notice on the desktop takes the new words in its place.
    void replace(Topic topic, DesktopNotice notice);
    void withdraw(Topic topic);
    Slot* slotOf(uint id);

    Scheduler& scheduler_;
    QPointer<NotificationBus> bus_;
    std::function<bool()> lookingElsewhere_;
    std::array<Slot, TopicCount> slots_;
};
