/*
 * Teaches the window registry to build a new playtime window over the shared services.
 */
#include "PlayWindows.h"

#include "frmPlay.h"

#include "windows/base/WindowRegistry.h"

void registerPlayWindows(WindowRegistry& windows, Services& services)
{
    windows.define(Window::frmPlay, [&services] { return new frmPlay(services); });
}
