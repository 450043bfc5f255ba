#include "core/WindowRegistry.h"

class Services;

void registerStatisticsWindows(WindowRegistry&, Services&) {}
