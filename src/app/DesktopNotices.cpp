/*
 * Turns game events into desktop notices, with at most one slot per topic, and keeps each slot in
 * step with answers the bus sends later. When a grace timer starts, a critical notice is shown and
 * a countdown timer replaces it every CountdownStep. When the grace timer stops, that notice is
 * withdrawn. Each show or replace raises the slot's asked count, and an answer counts only if that
 * count still matches and the slot is still wanted. Bus signals find their slot by the notice id.
 */
#include "DesktopNotices.h"

#include "rules/core/Mood.h"
#include "rules/core/Scheduler.h"

#include <QCoreApplication>

DesktopNotices::DesktopNotices(GameState& game, Scheduler& scheduler, NotificationBus& bus,
                               std::function<bool()> lookingElsewhere, QObject* parent)
    : QObject(parent), scheduler_(scheduler), bus_(&bus), lookingElsewhere_(std::move(lookingElsewhere))
{
    // Each grace timer with its need and topic; the countdown's name carries the topic's number,
    // for example tmrNotice0 for Hunger.
    const struct {
        GameTimer* grace;
        GameState::Need need;
        Topic topic;
    } graces[] = {{game.tmrFoodEX, GameState::Need::Food, Hunger},
                  {game.tmrUnhappy, GameState::Need::Happiness, Unhappiness},
                  {game.tmrCleanEX, GameState::Need::Cleanliness, Dirt}};
    for (const auto& g : graces) {
        // Counts down on the desktop every CountdownStep ms while the notice is there.
        auto* countdown = new GameTimer(scheduler_, QStringLiteral("tmrNotice%1").arg(int(g.topic)), CountdownStep,
                                        false, this);
        connect(g.grace, &GameTimer::started, this, [this, &game, g, countdown] {
            // Decided once, when the grace begins: a player at the main window then gets no notice
            // and no countdown for this grace.
            if (!game.isOver() && lookingElsewhere_()) {
                // For example, with the grace due at 60000 and now at 10000, the notice says 50000
                // ms are left.
                show(g.topic, graceNotice(g.need, g.grace->due() - scheduler_.now()));
                countdown->setEnabled(true);
            }
        });
        connect(countdown, &GameTimer::tick, this, [this, &game, g, countdown] {
            const qint64 left = g.grace->due() - scheduler_.now();
            // The countdown turns itself off once the game is over, the grace has stopped or no
            // time is left.
            if (game.isOver() || !g.grace->isEnabled() || left <= 0)
                countdown->setEnabled(false);
            else
                replace(g.topic, graceNotice(g.need, left));
        });
        // Met, or stopped with the game.
        connect(g.grace, &GameTimer::stopped, this, [this, g, countdown] {
            countdown->setEnabled(false);
            withdraw(g.topic);
        });
    }
    connect(&game, &GameState::rentFellDue, this, [this] {
        if (lookingElsewhere_())
            show(Rent, rentNotice());
    });
    connect(&game, &GameState::ended, this, &DesktopNotices::withdrawAll);

    connect(&bus, &NotificationBus::activationToken, this, [this](uint id, const QString& token) {
        if (Slot* slot = slotOf(id))
            slot->token = token;
    });
    connect(&bus, &NotificationBus::actionInvoked, this, [this](uint id, const QString& action) {
        // Only the default action of a known notice brings the game forward; other actions are
        // ignored.
        if (Slot* slot = slotOf(id); slot && action == NotificationBus::defaultActionKey())
            emit showGameAsked(slot->token);
    });
    connect(&bus, &NotificationBus::closed, this, [this](uint id) {
        // Gone by the player's hand or the desktop's: nothing left to withdraw.
        if (Slot* slot = slotOf(id)) {
            // The id is dropped so that a later withdraw does not close a notice the server no
            // longer shows.
            slot->id.reset();
            slot->token.clear();
        }
    });
}

DesktopNotices::~DesktopNotices()
{
    // bus_ is a QPointer, so when the bus is already gone nothing is sent.
    withdrawAll();
}

DesktopNotice DesktopNotices::graceNotice(GameState::Need need, qint64 msLeft)
{
    // Starts as Hungry; the switch below changes the kind for the other needs.
    Mood mood{Mood::Hungry, true, Mood::secondsOf(msLeft)};
    QString remedy;
    switch (need) {
    case GameState::Need::Food:
        remedy = tr("Give him a meal, or the game ends.");
        break;
    case GameState::Need::Happiness:
        mood.kind = Mood::Unhappy;
        remedy = tr("Cheer him up, or the game ends.");
        break;
    case GameState::Need::Cleanliness:
        mood.kind = Mood::Dirty;
        remedy = tr("Clean his home, or the game ends.");
        break;
    }
    DesktopNotice notice;
    notice.summary = mood.told();
    notice.body = remedy;
    notice.urgency = DesktopNotice::Urgency::Critical;
    notice.defaultAction = tr("Show Pimble");
    return notice;
}

DesktopNotice DesktopNotices::rentNotice()
{
    DesktopNotice notice;
    // Translated in the GameState context, so it shares the game's own wording.
    notice.summary = QCoreApplication::translate("GameState", "The rent is due.");
    notice.body = tr("Pay it at the LOCAL BANK before the next rent falls due.");
    notice.urgency = DesktopNotice::Urgency::Normal;
    notice.defaultAction = tr("Show Pimble");
    return notice;
}

void DesktopNotices::playerReturned()
{
    withdraw(Rent);
}

void DesktopNotices::withdrawAll()
{
    for (int topic = 0; topic < TopicCount; ++topic)
        withdraw(Topic(topic));
}

void DesktopNotices::show(Topic topic, const DesktopNotice& notice)
{
    if (!bus_)
        return;
    // Closes any earlier notice of this topic first, which keeps one notice per topic.
    withdraw(topic);
    Slot& slot = slots_[topic];
    slot.wanted = true;
    // For example, after two shows in quick succession the first answer carries 1 while the count
    // is 2, so its id is withdrawn.
    const quint64 asked = ++slot.asked;
    bus_->notify(notice, this, [this, topic, asked, text = notice.summary](std::optional<uint> id) {
        Slot& slot = slots_[topic];
        const bool wanted = slot.wanted && slot.asked == asked;
        if (!id) {
            // Failure is reported once, and wanted is cleared so that replace leaves this topic
            // alone.
            if (wanted) {
                slot.wanted = false;
                emit undelivered(text);
            }
        } else if (!wanted) {
            // Withdrawn before the server answered.
            if (bus_)
                bus_->withdraw(*id);
        } else {
            slot.id = id;
        }
    });
}

void DesktopNotices::replace(Topic topic, DesktopNotice notice)
{
    Slot& slot = slots_[topic];
    // Only a notice still on the desktop is counted down: one the player dismissed stays gone.
    if (!bus_ || !slot.wanted || !slot.id)
        return;
    // Asks the server to change the shown notice in place rather than add a second one.
    notice.replaces = *slot.id;
    const quint64 asked = ++slot.asked;
    bus_->notify(notice, this, [this, topic, asked](std::optional<uint> id) {
        Slot& slot = slots_[topic];
        if (!id)
            return; // the notice it replaced stays as it was
        if (slot.wanted && slot.asked == asked)
            slot.id = id;
        else if (bus_ && slot.id != id)
            bus_->withdraw(*id);
    });
}

void DesktopNotices::withdraw(Topic topic)
{
    Slot& slot = slots_[topic];
    slot.wanted = false;
    slot.token.clear();
    if (slot.id && bus_)
        bus_->withdraw(*slot.id);
    // The id is cleared even when there is no bus left to tell.
    slot.id.reset();
}

DesktopNotices::Slot* DesktopNotices::slotOf(uint id)
{
    // An empty id never equals a real one, so slots without a notice are never matched.
    for (Slot& slot : slots_)
        if (slot.id == id)
            return &slot;
    return nullptr;
}
