#pragma once

#include <functional>
#include <memory>

class DatagramSocket;
class Services;
class WindowRegistry;

// Defines the chat's window. makeSocket gives each visit to the communication centre a
// socket of its own; without it the window has no network.
void registerChatWindows(WindowRegistry& windows, Services& services,
                         std::function<std::unique_ptr<DatagramSocket>()> makeSocket);
