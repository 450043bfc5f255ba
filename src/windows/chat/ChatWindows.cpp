/*
 * Defines the chat window, giving each window made a fresh socket from makeSocket, or none when
 * makeSocket is empty.
 */
#include "ChatWindows.h"

#include "rules/chat/DatagramSocket.h"
#include "frmTalk.h"

#include "windows/base/WindowRegistry.h"

void registerChatWindows(WindowRegistry& windows, Services& services,
                         std::function<std::unique_ptr<DatagramSocket>()> makeSocket)
{
    windows.define(Window::frmTalk, [&services, makeSocket] {
        return new frmTalk(services, makeSocket ? makeSocket() : nullptr);
    });
}
