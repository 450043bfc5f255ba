#pragma once

#include <functional>

class GameApp;
class Services;

// The whole run of the game: the application, the desktop's language and type, the real
// services, the signals that end it, the game's windows. main() is this alone; a test build
// may look on (`beforeStart`) once the game is made and before its first window opens.
int runGame(int argc, char** argv, const std::function<void(GameApp&, Services&)>& beforeStart = {});
