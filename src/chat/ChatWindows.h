#pragma once

class Services;
class WindowRegistry;

// Defines the chat's window.
void registerChatWindows(WindowRegistry& windows, Services& services);
