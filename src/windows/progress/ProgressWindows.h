#pragma once

class GameState;
class Services;
class WindowRegistry;

// Defines the progress windows: the information, the milestones and the endings, each with the
// window it goes back to...
void registerProgressWindows(WindowRegistry& windows, Services& services);
// ...and those of a game: its statistics and its reset.
void registerProgressGameWindows(WindowRegistry& windows, Services& services, GameState& game);
