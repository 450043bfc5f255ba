#pragma once

#include "rules/core/Answer.h"

#include <QLatin1String>
#include <QString>

#include <span>

class GameState;
class Services;

// What the shops in town sell, and what a purchase does. The windows only lay the items
// out and forward the clicks.

// One effect of a purchase, applied in the order the item lists them.
struct ShopEffect {
    enum Kind {
        Add,           // the stored number under key grows by amount
        Set,           // key is set to text
        Groceries,     // "FOOD" grows by amount with a fridge, by 1 without; shown in lblFood
        ShowHappiness, // lblHappiness shows the stored "Happiness"
        CheerUp,       // Pimble cheers up: lblStatus says "Good" and his sulking (tmrUnhappy) stops
        CircusVisit,   // a "Complete" of 89 becomes 94
    };
    Kind kind;
    QLatin1String key = {};
    double amount = 0;
    const char* text = nullptr;
};

struct ShopItem {
    const char* itemName; // the clickable label naming the item
    const char* itemText;
    int itemLeft;
    const char* priceName; // the bold price label beside it, not clickable
    const char* priceText;
    int priceLeft;
    int top;
    double price;
    std::span<const ShopEffect> effects;
    const char* message;
    QLatin1String ownedKey = {}; // appliances are sold once
    const char* ownedMessage = nullptr;
    const char* poorMessage = nullptr;     // when not the shops' usual one
    const char* perishedMessage = nullptr; // groceries bought without a fridge
};

// The items of each shop, by its window (Window::frmElectric, ...); empty for a window that sells
// nothing.
std::span<const ShopItem> shopItems(const QString& windowName);

// A click on an item: the money check, then the already-owned check, then payment and the
// effects; the answer is the shop's message. Takes no game time. Does nothing and says nothing
// once the game has ended; should the payment end it, nothing more of the purchase happens.
Answer buy(Services& s, GameState& game, const ShopItem& item);
