#include "ProgressWindows.h"

#include "frmEnd.h"
#include "frmFinish.h"
#include "frmInfo.h"
#include "frmReset.h"
#include "frmRob.h"
#include "frmStatistics.h"
#include "frmWOW.h"
#include "frmYear.h"

#include "core/WindowRegistry.h"

void registerProgressWindows(WindowRegistry& windows, Services& services)
{
    windows.define(Window::frmStatistics, [&services] { return new frmStatistics(services); });
    windows.define(Window::frmInfo, [&services] { return new frmInfo(services); });
    windows.define(Window::frmYear, [&services] { return new frmYear(services); });
    // The award is handed out at the circus, and the player goes back there.
    windows.define(Window::frmWOW, [&services] {
        auto* w = new frmWOW(services);
        w->setReturnTarget(Window::frmCircus);
        return w;
    });
    windows.define(Window::frmRob, [&services] { return new frmRob(services); });
    windows.define(Window::frmFinish, [&services] { return new frmFinish(services); });
    // After a game over there is no main window: Restart begins again at the splash.
    windows.define(Window::frmEnd, [&services] {
        auto* w = new frmEnd(services);
        w->setReturnTarget(Window::frmSplash);
        return w;
    });
    windows.define(Window::frmReset, [&services] { return new frmReset(services); });
}
