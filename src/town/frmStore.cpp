/*
 * Sets up the LOCAL STORE workplace window, passing its title, greeting, cart picture and STORE
 * job code to Workplace.
 */
#include "frmStore.h"

frmStore::frmStore(Services& services)
    : Workplace(services, {Window::frmStore, "STORE", " Welcome to the LOCAL STORE",
                           "Hello! Welcome to the LOCAL STORE. We have banana's on sale this week for "
                           "99c per kilo!",
                           "cart", "Shopping cart"})
{
}
