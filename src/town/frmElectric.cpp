/*
 * Sets up the DISCOUNT ELECTRIC workplace window, passing its title, greeting, plug picture and
 * ELECTRIC job code to Workplace.
 */
#include "frmElectric.h"

frmElectric::frmElectric(Services& services)
    : Workplace(services, {Window::frmElectric, "ELECTRIC", " Welcome to DISCOUNT ELECTRIC",
                           "Good Day Sir, We have extremely cheap appliances for your home! Borrow money "
                           "if you can because these prices can't last!",
                           "plug", "Electric plug"})
{
}
