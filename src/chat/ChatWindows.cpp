#include "chat/DatagramSocket.h"
#include "core/WindowRegistry.h"

class Services;

// Until the chat has a socket of its own, there is none.
std::unique_ptr<DatagramSocket> makeUdpSocket()
{
    return nullptr;
}

void registerChatWindows(WindowRegistry&, Services&) {}
