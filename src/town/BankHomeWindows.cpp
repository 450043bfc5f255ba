/*
 * Registers factories that each build a new bank or home window on the shared services.
 */
#include "frmBank.h"
#include "frmHome.h"

#include "core/WindowRegistry.h"

class Services;

void registerBankHomeWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmBank, [&s] { return new frmBank(s); });
    w.define(Window::frmHome, [&s] { return new frmHome(s); });
}
