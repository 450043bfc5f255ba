#include "ProgressWindows.h"

#include "frmEnd.h"
#include "frmFinish.h"
#include "frmInfo.h"
#include "frmReset.h"
#include "frmRob.h"
#include "frmStatistics.h"
#include "frmWOW.h"
#include "frmYear.h"

#include "windows/base/WindowRegistry.h"

namespace {

// The window, told to go back to another window than the main one.
GameWindow* goingBackTo(GameWindow* window, const QString& target)
{
    window->setReturnTarget(target);
    return window;
}

} // namespace

void registerProgressWindows(WindowRegistry& windows, Services& services)
{
    windows.define(Window::frmInfo, [&services] { return new frmInfo(services); });
    windows.define(Window::frmYear, [&services] { return new frmYear(services); });
    // The award is handed out at the circus, and the player goes back there.
    windows.define(Window::frmWOW, [&services] { return goingBackTo(new frmWOW(services), Window::frmCircus); });
    windows.define(Window::frmRob, [&services] { return new frmRob(services); });
    windows.define(Window::frmFinish, [&services] { return new frmFinish(services); });
    // After a game over there is no main window: Restart begins again at the splash.
    windows.define(Window::frmEnd, [&services] { return goingBackTo(new frmEnd(services), Window::frmSplash); });
}

void registerProgressGameWindows(WindowRegistry& windows, Services& services, GameState& game)
{
    windows.define(Window::frmStatistics, [&services, &game] { return new frmStatistics(services, game); });
    windows.define(Window::frmReset, [&services, &game] { return new frmReset(services, game); });
}
