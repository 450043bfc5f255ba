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

void registerTownWindows(WindowRegistry& windows, Services& services)
{
    windows.define(Window::frmWork, [&services] { return new frmWork(services); });
    windows.define(Window::frmCleaner, [&services] { return new frmCleaner(services); });
    windows.define(Window::frmStore, [&services] { return new frmStore(services); });
    windows.define(Window::frmFactory, [&services] { return new frmFactory(services); });
    windows.define(Window::frmElectric, [&services] { return new frmElectric(services); });
    windows.define(Window::frmCircus, [&services] { return new frmCircus(services); });
    windows.define(Window::frmBank, [&services] { return new frmBank(services); });
    windows.define(Window::frmHome, [&services] { return new frmHome(services); });
}
