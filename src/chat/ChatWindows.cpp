#include "frmTalk.h"

#include "DatagramSocket.h"

#include "core/WindowRegistry.h"

void registerChatWindows(WindowRegistry& w, Services& s, std::function<std::unique_ptr<DatagramSocket>()> makeSocket)
{
    // Each visit to the communication centre has a socket of its own.
    w.define(Window::frmTalk, [&s, makeSocket] { return new frmTalk(s, makeSocket ? makeSocket() : nullptr); });
}
