#pragma once

#include <functional>

// "End the program at once": the store is flushed, then the process ends without running
// any window's close handler.
class Ending {
public:
    virtual ~Ending() = default;
    virtual void endNow() = 0;
    bool hasEnded() const { return ended_; }

protected:
    bool ended_ = false;
};

class ProcessEnding : public Ending {
public:
    // Runs before the process ends: flushes the store and releases the instance lock.
    explicit ProcessEnding(std::function<void()> beforeEnd) : beforeEnd_(std::move(beforeEnd)) {}
    void endNow() override;

private:
    std::function<void()> beforeEnd_;
};
