#include "frmTalk.h"

#include "core/WindowRegistry.h"

void registerChatWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmTalk, [&s] { return new frmTalk(s); });
}
