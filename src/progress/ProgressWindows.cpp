#include "MilestoneWindows.h"

#include "core/WindowRegistry.h"

void registerProgressWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmYear, [&s] { return new frmYear(s); });
    w.define(Window::frmWOW, [&s] { return new frmWOW(s); });
    w.define(Window::frmRob, [&s] { return new frmRob(s); });
    w.define(Window::frmFinish, [&s] { return new frmFinish(s); });
    w.define(Window::frmEnd, [&s] { return new frmEnd(s); });
    w.define(Window::frmReset, [&s] { return new frmReset(s); });
}
