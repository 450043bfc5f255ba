#pragma once

class Services;
class WindowRegistry;

// Defines the options and the windows about the game: help, the makers and their website.
void registerUiWindows(WindowRegistry& windows, Services& services);
