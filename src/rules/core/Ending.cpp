#include "Ending.h"

#include <cstdio>
#include <cstdlib>

ProcessEnding::ProcessEnding(std::function<void()> beforeEnd, Exit exit)
    : beforeEnd_(std::move(beforeEnd)), exit_(std::move(exit))
{
}

void ProcessEnding::endNow()
{
    // Asked again while it ends (from inside the store's last write, or by a signal heard
    // meanwhile): the first ending goes on, and nothing is done twice.
    if (ended_)
        return;
    ended_ = true;
    if (beforeEnd_)
        beforeEnd_();
    exit_(0);
}

void ProcessEnding::exitProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}
