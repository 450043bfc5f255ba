#pragma once

#include <QLatin1String>

// Every section and key of the settings store, by the one name the code uses for it. The
// default of a read stays at the read: one key may be read with different defaults in
// different places.
namespace Section {
// Window and preference values that survive a new game.
inline constexpr QLatin1String Startup{"Startup"};
// The game itself: deleting this section ends it.
inline constexpr QLatin1String Statistics{"Statistics"};
} // namespace Section

namespace Key {
// "Startup"
inline constexpr QLatin1String Mode{"Mode"};         // "Easy" or "Hard"
inline constexpr QLatin1String Title{"Title"};       // the main window's caption
inline constexpr QLatin1String Left{"Left"};         // the main window's left edge, twips
inline constexpr QLatin1String Top{"Top"};           // the main window's top edge, twips
inline constexpr QLatin1String RunValue{"RunValue"}; // number of starts

// "Statistics"
inline constexpr QLatin1String Time{"Time"};               // seconds played
inline constexpr QLatin1String TimeLft{"TimeLft"};         // hours left today
inline constexpr QLatin1String Days{"Days"};               // days lived
inline constexpr QLatin1String RentDays{"RentDays"};       // days until the rent falls due
inline constexpr QLatin1String Funds{"Funds"};             // cash, dollars
inline constexpr QLatin1String FOOD{"FOOD"};               // servings of food
inline constexpr QLatin1String Happiness{"Happiness"};     // percent
inline constexpr QLatin1String Rating{"Rating"};           // happiness in tenths
inline constexpr QLatin1String Score{"Score"};             // points
inline constexpr QLatin1String Complete{"Complete"};       // completion, percent
inline constexpr QLatin1String Cleanliness{"Cleanliness"}; // cleanliness points
inline constexpr QLatin1String Washer{"Washer"};           // "Yes" once owned
inline constexpr QLatin1String Fridge{"Fridge"};           // "Yes" once owned
inline constexpr QLatin1String Computer{"Computer"};       // "Yes" once owned
inline constexpr QLatin1String Solution{"Solution"};       // bottles of cleaning solution
inline constexpr QLatin1String HomeServ{"HomeServ"};       // home-service visits ordered
inline constexpr QLatin1String Rent{"Rent"};               // the weekly rent, dollars
inline constexpr QLatin1String RentAmt{"RentAmt"};         // rent owing, dollars
inline constexpr QLatin1String BankAmt{"BankAmt"};         // bank balance, dollars
inline constexpr QLatin1String Loans{"Loans"};             // loans not cleared, 0 to 5
inline constexpr QLatin1String LoanPayment{"LoanPayment"}; // owed to the bank, interest included
inline constexpr QLatin1String InterestRte{"InterestRte"}; // loan interest rate, percent
inline constexpr QLatin1String Job{"Job"};                 // employer code, or "UNEMPLOYED"
inline constexpr QLatin1String WrkTme{"WrkTme"};           // hours worked at the current job
inline constexpr QLatin1String Interview{"Interview"};     // interview level qualified for
} // namespace Key
