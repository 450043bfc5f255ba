/*
 * Registers one factory for each of these five windows with the registry; each lambda captures the
 * Services by reference, so they must outlive every window the registry makes.
 */
#include "frmAbout.h"
#include "frmHelp.h"
#include "frmMaker.h"
#include "frmOptions.h"
#include "frmWeb.h"

#include "core/WindowRegistry.h"

void registerUiWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmOptions, [&s] { return new frmOptions(s); });
    w.define(Window::frmAbout, [&s] { return new frmAbout(s); });
    w.define(Window::frmHelp, [&s] { return new frmHelp(s); });
    w.define(Window::frmWeb, [&s] { return new frmWeb(s); });
    w.define(Window::frmMaker, [&s] { return new frmMaker(s); });
}
