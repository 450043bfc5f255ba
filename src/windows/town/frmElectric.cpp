/*
 * Sets up the appliance shop as a workplace. The constructor adds nothing beyond the window name,
 * greetings and picture handed to Workplace.
 */
#include "frmElectric.h"

frmElectric::frmElectric(Services& services, GameState& game)
    : Workplace(services, game,
                {Window::frmElectric, "ELECTRIC", QT_TRANSLATE_NOOP("Workplace", " Welcome to DISCOUNT ELECTRIC"),
                 QT_TRANSLATE_NOOP("Workplace",
                                   "Good Day Sir, We have extremely cheap appliances for your home! Borrow money "
                                   "if you can because these prices can't last!"),
                 "plug", QT_TRANSLATE_NOOP("Workplace", "Electric plug")})
{
}
