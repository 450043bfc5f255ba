#pragma once

#include "Answer.h"
#include "Dialogs.h"
#include "Ending.h"
#include "Random.h"
#include "Scheduler.h"
#include "SingleInstance.h"
#include "Store.h"
#include "StoreKeys.h"
#include "WindowNames.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <optional>

// The runtime services the rules and windows reach the world through: the store, the timers,
// the dialogs, the random draws, the ending and the instance lock. The game makes the real
// ones; tests hand in doubles.
class Services {
public:
    struct Parts {
        std::unique_ptr<Store> store;
        std::unique_ptr<Scheduler> scheduler;
        std::unique_ptr<Dialogs> dialogs;
        std::unique_ptr<Random> random;
        std::unique_ptr<Ending> ending;
        std::unique_ptr<SingleInstance> instance;
    };
    explicit Services(Parts parts);
    ~Services();

    Store& store() { return *parts_.store; }
    Scheduler& scheduler() { return *parts_.scheduler; }
    Dialogs& dialogs() { return *parts_.dialogs; }
    Random& random() { return *parts_.random; }
    Ending& ending() { return *parts_.ending; }
    SingleInstance& instance() { return *parts_.instance; }

    // Where the main window last stood (twips), for the end of the run.
    std::optional<QPoint> mainPosition;
    // Whether the desktop lets the game place its main window. A Wayland compositor places
    // every window itself (and Qt reports it at 0,0): there the stored position is neither
    // used nor overwritten, and waits for the next desktop that lets the game place it.
    bool placesWindows = true;

    // Shorthands used everywhere.
    QString get(const QString& key, const QString& def) { return store().GetSetting(Section::Statistics, key, def); }
    double number(const QString& key, const QString& def);
    void put(const QString& key, const QString& text) { store().SaveSetting(Section::Statistics, key, text); }
    void put(const QString& key, double value);
    // Reads a "Statistics" number (default "0"), adds to it and stores it.
    void add(const QString& key, double amount, const QString& def = QStringLiteral("0"));
    void message(const QString& text, Dialogs::Style style = Dialogs::Information) { dialogs().message(text, style); }
    // Shows a rule's answer, if it says anything, then does what follows it.
    void tell(const Answer& answer);
    // "Thank the player, then end", once a run: first (when given) runs, the thanks (when there
    // are any) wait for the player, last (when given) runs once they have been read, and the
    // program ends at once. Whatever asks again meanwhile, or once the program has begun to
    // end, changes nothing.
    void thankThenEnd(const QString& thanks, const std::function<void()>& first = {},
                      const std::function<void()>& last = {});
    // The thank-you is on its way: the run is ending.
    bool isThanking() const { return thanking_; }

private:
    Parts parts_;
    bool thanking_ = false;
};
