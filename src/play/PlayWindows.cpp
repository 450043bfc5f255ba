/*
 * Registers a factory that makes frmPlay windows over the services reference it captures.
 */
#include "frmPlay.h"

#include "core/WindowRegistry.h"

void registerPlayWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmPlay, [&s] { return new frmPlay(s); });
}
