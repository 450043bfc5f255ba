#pragma once

class Services;
class WindowRegistry;

// Defines the progress windows: statistics and information, the milestones and the endings,
// each with the window it goes back to.
void registerProgressWindows(WindowRegistry& windows, Services& services);
