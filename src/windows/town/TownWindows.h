#pragma once

class GameState;
class Services;
class WindowRegistry;

// Defines the town's windows of a game: the Town Centre, the employers and shops, the circus,
// the bank and the home.
void registerTownWindows(WindowRegistry& windows, Services& services, GameState& game);
