/*
 * Registers factories for the statistics and information windows; the services are captured by
 * reference, so they must outlive those factories.
 */
#include "frmInfo.h"
#include "frmStatistics.h"

#include "core/WindowRegistry.h"

class Services;

void registerStatisticsWindows(WindowRegistry& w, Services& s)
{
    w.define(Window::frmStatistics, [&s] { return new frmStatistics(s); });
    w.define(Window::frmInfo, [&s] { return new frmInfo(s); });
}
