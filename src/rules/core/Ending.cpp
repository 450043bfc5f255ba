#include "Ending.h"

#include <cstdio>
#include <cstdlib>

void ProcessEnding::endNow()
{
    ended_ = true;
    if (beforeEnd_)
        beforeEnd_();
    std::fflush(nullptr);
    std::_Exit(0);
}
