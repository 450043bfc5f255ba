/*
 * Holds the fixed catalogue of four shops and carries out a purchase. Each shop is an array of
 * items at namespace scope, and each item points at a constant list of effects. shopItems hands
 * out a span over the array for a window. buy checks money and ownership, pays, runs the item's
 * effects in order through apply, and answers with the item's message. The arrays live for the
 * whole program, so spans and references into them stay valid.
 */
#include "Shop.h"

#include "rules/core/GameState.h"
#include "rules/core/Services.h"

#include <QCoreApplication>

#include <array>

namespace {

using E = ShopEffect;

// DISCOUNT ELECTRIC -----------------------------------------------------------------------------

constexpr std::array computer{E{E::Add, Key::Score, 248}, E{E::Set, Key::Computer, 0, "Yes"}};
constexpr std::array fridge{E{E::Add, Key::Score, 38}, E{E::Set, Key::Fridge, 0, "Yes"}};
// Like every purchase that makes Pimble happier, the washing machine also ends his sulking.
constexpr std::array washer{E{E::Set, Key::Washer, 0, "Yes"}, E{E::Set, Key::Happiness, 0, "100"}, E{E::CheerUp},
                            E{E::Add, Key::Score, 67}, E{E::ShowHappiness}};

// Appliances carry an owned key, so a second purchase is refused once it reads "Yes". Positions
// are in twips, with the name at itemLeft and the price at priceLeft on the same top.
const ShopItem electric[] = {
    {"Label2", QT_TRANSLATE_NOOP("Shop", "Computer"), 1560, "Label4", "$3999", 2400, 840, 3999, computer,
     QT_TRANSLATE_NOOP("Shop", "Pimble now has a computer! You can communicate with your friends!"), Key::Computer,
     QT_TRANSLATE_NOOP("Shop", "You already have a computer Pimble!")},
    {"Label3", QT_TRANSLATE_NOOP("Shop", "Fridge"), 1560, "Label5", "$930", 2400, 1200, 930, fridge,
     QT_TRANSLATE_NOOP("Shop", "Pimble now has a fridge! You can store food safely in there."), Key::Fridge,
     QT_TRANSLATE_NOOP("Shop", "You already have a fridge Pimble!")},
    {"Label7", QT_TRANSLATE_NOOP("Shop", "Washing Machine"), 1080, "Label8", "$899", 2400, 1560, 899, washer,
     QT_TRANSLATE_NOOP("Shop", "Pimble now has a Washing Machine! Clean clothes make you happy and healthy."),
     Key::Washer, QT_TRANSLATE_NOOP("Shop", "You already have a Washing Machine Pimble!")},
};

// EZI CLEANING SERVICE --------------------------------------------------------------------------

constexpr std::array solution{E{E::Add, Key::Solution, 1}};
// Each order adds one to HomeServ, which the home's cleaning service uses up one at a time.
constexpr std::array homeService{E{E::Add, Key::HomeServ, 1}};

const ShopItem cleaner[] = {
    {"Label2", QT_TRANSLATE_NOOP("Shop", "Purchase Solution @"), 600, "Label4", "$17.95", 2160, 840, 17.95, solution,
     QT_TRANSLATE_NOOP("Shop", "Pimble purchased Cleaning Solution.")},
    {"Label3", QT_TRANSLATE_NOOP("Shop", "Home Service @"), 600, "Label5", "$27", 2160, 1200, 27, homeService,
     QT_TRANSLATE_NOOP("Shop", "Pimble purchased Home Service.")},
};

// LOCAL STORE -----------------------------------------------------------------------------------

constexpr std::array groceries{E{E::Groceries, Key::FOOD, 10}};
// Small treats raise happiness by a few points, cheer Pimble up and show the new value, then add
// to the score.
constexpr std::array magazine{E{E::Add, Key::Happiness, 3}, E{E::CheerUp}, E{E::ShowHappiness},
                              E{E::Add, Key::Score, 9}};
constexpr std::array lollies{E{E::Add, Key::Happiness, 1}, E{E::CheerUp}, E{E::ShowHappiness},
                             E{E::Add, Key::Score, 12}};

// Only the groceries name a perished message. The three nullptr fill the owned key, the owned
// message and the poor message, so the last text lands in perishedMessage.
const ShopItem store[] = {
    {"Label2", QT_TRANSLATE_NOOP("Shop", "Purchase Groceries @"), 600, "Label4", "$127.95", 2280, 840, 127.95,
     groceries, QT_TRANSLATE_NOOP("Shop", "Pimble purchased groceries."), nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("Shop", "Because you don't have a fridge, most of your food has perished.")},
    {"Label3", QT_TRANSLATE_NOOP("Shop", "Purchase Magazine @"), 600, "Label5", "$3.95", 2280, 1200, 3.95, magazine,
     QT_TRANSLATE_NOOP("Shop", "Pimble purchased a magazine.")},
    {"Label6", QT_TRANSLATE_NOOP("Shop", "Purchase Lollies @"), 600, "Label7", "$2.00", 2280, 1560, 2.00, lollies,
     QT_TRANSLATE_NOOP("Shop", "MMM Yum!")},
};

// LILYPILY CIRCUS -------------------------------------------------------------------------------

constexpr std::array show{E{E::Add, Key::Happiness, 5}, E{E::CheerUp}, E{E::ShowHappiness}, E{E::Add, Key::Score, 10},
                          E{E::CircusVisit}};
constexpr std::array fairyFloss{E{E::Add, Key::Happiness, 2}, E{E::CheerUp}, E{E::ShowHappiness},
                                E{E::Add, Key::Score, 3}};

// The show names its own poor message after two nullptr for the owned key and message. Its
// CircusVisit effect runs last, after the score.
const ShopItem circus[] = {
    {"Label2", QT_TRANSLATE_NOOP("Shop", "Watch the Circus"), 1320, "Label4", "$15", 2760, 960, 15, show,
     QT_TRANSLATE_NOOP("Shop", "That was fantastic!"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("Shop", "You do not have enough money to watch the circus.")},
    {"Label3", QT_TRANSLATE_NOOP("Shop", "Buy Fairy Floss"), 1320, "Label5", "$5", 2760, 1320, 5, fairyFloss,
     QT_TRANSLATE_NOOP("Shop", "MMM Yum!")},
};

// The fridge counts only when it is stored as exactly "Yes"; no entry reads as "No".
bool hasFridge(Services& s)
{
    return s.get(Key::Fridge, QStringLiteral("No")) == QLatin1String("Yes");
}

void apply(Services& s, GameState& g, const ShopEffect& e)
{
    const QString key = e.key;
    switch (e.kind) {
    case E::Add:
        // The shops read happiness with a default of 0, and put no ceiling on it.
        s.add(key, e.amount);
        break;
    case E::Set:
        s.put(key, QLatin1String(e.text));
        break;
    case E::Groceries:
        // Example: buying groceries with a fridge takes FOOD from 3 to 13; without one, from 3 to
        // 4.
        s.add(key, hasFridge(s) ? e.amount : 1);
        g.lblFood->setText(s.get(key, QStringLiteral("0")));
        break;
    case E::ShowHappiness:
        g.lblHappiness->setText(s.get(Key::Happiness, QStringLiteral("50")));
        break;
    case E::CheerUp:
        g.cheerUp();
        break;
    case E::CircusVisit:
        // The show carries the completion on from the circus job's 89.
        if (s.number(Key::Complete, QStringLiteral("0")) == 89)
            s.put(Key::Complete, QStringLiteral("94"));
        break;
    }
}

} // namespace

// Matches the window name exactly. frmFactory and any other window get an empty span, so their
// window lays out no items.
std::span<const ShopItem> shopItems(const QString& windowName)
{
    if (windowName == Window::frmElectric)
        return electric;
    if (windowName == Window::frmCleaner)
        return cleaner;
    if (windowName == Window::frmStore)
        return store;
    if (windowName == Window::frmCircus)
        return circus;
    return {};
}

Answer buy(Services& s, GameState& game, const ShopItem& item)
{
    if (game.isStopped())
        return {};
    // Funds equal to the price are enough: $15 buys the circus show and leaves 0.
    if (game.lblFunds->value() < item.price)
        return Answer::refusal(
            item.poorMessage ? QCoreApplication::translate("Shop", item.poorMessage)
                             : QCoreApplication::translate("Shop", "You do not have enough money to purchase that."));
    // The owned check comes after the money check, so a player short of money is told about the
    // money even for an appliance already bought.
    if (!item.ownedKey.isEmpty() && s.get(item.ownedKey, QStringLiteral("No")) == QLatin1String("Yes"))
        return Answer::refusal(QCoreApplication::translate("Shop", item.ownedMessage));
    // Whether the food keeps is decided before it is paid and put away.
    const bool perishes = item.perishedMessage && !hasFridge(s);

    game.pay(item.price);
    // Paying may end the game (negative cash): nothing more of the purchase happens then.
    for (const ShopEffect& e : item.effects) {
        if (game.isStopped())
            return {};
        apply(s, game, e);
    }
    if (game.isStopped())
        return {};
    // Groceries bought without a fridge answer with the perished message instead of the usual one.
    return Answer::doneWith(QCoreApplication::translate("Shop", perishes ? item.perishedMessage : item.message));
}
