#pragma once

#include <QObject>

class Services;

// The run of the game: every window defined, the splash first, and the end of the run when
// its last window has closed.
class GameApp : public QObject {
    Q_OBJECT
public:
    explicit GameApp(Services& services);
    // Opens the splash window.
    void start();
    // The end-of-run handler: no window of the game is left.
    void runEnded();

private:
    void tellSaveFailed(const QString& path);

    Services& s;
};

// Makes the game's pictures available (they live in the library).
void initPictures();
