/*
 * Registers frmTalk with a maker that builds it from the captured services.
 */
#include "ChatWindows.h"

#include "frmTalk.h"

#include "core/WindowRegistry.h"

void registerChatWindows(WindowRegistry& windows, Services& services)
{
    windows.define(Window::frmTalk, [&services] { return new frmTalk(services); });
}
