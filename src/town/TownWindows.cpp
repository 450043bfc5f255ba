/*
 * Registers a factory for the town centre and for each of the five town premises. Every call
 * builds a fresh window bound to the same services, which are captured by reference.
 */
#include "frmCircus.h"
#include "frmWork.h"
#include "Workplace.h"

#include "core/WindowRegistry.h"

class Services;

void registerTownWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmWork, [&s] { return new frmWork(s); });
    w.define(Window::frmCleaner, [&s] { return new frmCleaner(s); });
    w.define(Window::frmStore, [&s] { return new frmStore(s); });
    w.define(Window::frmFactory, [&s] { return new frmFactory(s); });
    w.define(Window::frmElectric, [&s] { return new frmElectric(s); });
    w.define(Window::frmCircus, [&s] { return new frmCircus(s); });
}
