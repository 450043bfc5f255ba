/*
 * Registers a factory for each of the six option and information windows, each under its window
 * name.
 */
#include "UiWindows.h"

#include "frmAbout.h"
#include "frmHelp.h"
#include "frmMaker.h"
#include "frmOptions.h"
#include "frmWeb.h"
#include "frmWelcome.h"

#include "windows/base/WindowRegistry.h"

// Every factory captures services by reference, so services must outlive every call the registry
// makes to them.
void registerUiWindows(WindowRegistry& windows, Services& services)
{
    windows.define(Window::frmOptions, [&services] { return new frmOptions(services); });
    windows.define(Window::frmAbout, [&services] { return new frmAbout(services); });
    windows.define(Window::frmHelp, [&services] { return new frmHelp(services); });
    windows.define(Window::frmWeb, [&services] { return new frmWeb(services); });
    windows.define(Window::frmMaker, [&services] { return new frmMaker(services); });
    windows.define(Window::frmWelcome, [&services] { return new frmWelcome(services); });
}
