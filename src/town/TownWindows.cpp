#include "core/WindowRegistry.h"

class Services;

void registerTownWindows(WindowRegistry&, Services&) {}
