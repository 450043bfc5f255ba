#pragma once

class Services;
class WindowRegistry;

// Defines the playtime window.
void registerPlayWindows(WindowRegistry& windows, Services& services);
