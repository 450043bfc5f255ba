/*
 * Registers a factory for each of the eight town windows; each factory builds its window with the
 * same services and game state.
 */
#include "TownWindows.h"

#include "frmBank.h"
#include "frmCircus.h"
#include "frmCleaner.h"
#include "frmElectric.h"
#include "frmFactory.h"
#include "frmHome.h"
#include "frmStore.h"
#include "frmWork.h"

#include "windows/base/WindowRegistry.h"

void registerTownWindows(WindowRegistry& windows, Services& services, GameState& game)
{
    // The lambdas hold references, so services and game must outlive every later call of these
    // factories.
    windows.define(Window::frmWork, [&services, &game] { return new frmWork(services, game); });
    windows.define(Window::frmCleaner, [&services, &game] { return new frmCleaner(services, game); });
    windows.define(Window::frmStore, [&services, &game] { return new frmStore(services, game); });
    windows.define(Window::frmFactory, [&services, &game] { return new frmFactory(services, game); });
    windows.define(Window::frmElectric, [&services, &game] { return new frmElectric(services, game); });
    windows.define(Window::frmCircus, [&services, &game] { return new frmCircus(services, game); });
    windows.define(Window::frmBank, [&services, &game] { return new frmBank(services, game); });
    windows.define(Window::frmHome, [&services, &game] { return new frmHome(services, game); });
}
