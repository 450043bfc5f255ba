#include "frmStore.h"

frmStore::frmStore(Services& services, GameState& game)
    : Workplace(services, game, {Window::frmStore, "STORE", QT_TRANSLATE_NOOP("Workplace", " Welcome to the LOCAL STORE"),
                           QT_TRANSLATE_NOOP(
                               "Workplace", "Hello! Welcome to the LOCAL STORE. We have banana's on sale this week for "
                                            "99c per kilo!"),
                           "cart", QT_TRANSLATE_NOOP("Workplace", "Shopping cart")})
{
}
