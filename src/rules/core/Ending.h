#pragma once

#include <functional>

// "End the program at once": the store is flushed, then the process ends without running
// any window's close handler. The program ends once: whatever asks again while it is ending
// (a handler that runs meanwhile, a second signal from the desktop) changes nothing.
class Ending {
public:
    virtual ~Ending() = default;
    virtual void endNow() = 0;
    // The program has begun to end: no message box opens from here on.
    bool hasEnded() const { return ended_; }

protected:
    bool ended_ = false;
};

class ProcessEnding : public Ending {
public:
    // How the process ends once what it must do is done (tests hand in one that returns).
    using Exit = std::function<void(int code)>;
    // beforeEnd runs once, before the process ends: it flushes the store and releases the
    // instance lock.
    explicit ProcessEnding(std::function<void()> beforeEnd, Exit exit = exitProcess);
    void endNow() override;

    // Ends the process at once: nothing more of Qt runs, no destructor, no close handler.
    static void exitProcess(int code);

private:
    std::function<void()> beforeEnd_;
    Exit exit_;
};
