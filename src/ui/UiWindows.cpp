#include "core/WindowRegistry.h"

class Services;

void registerUiWindows(WindowRegistry&, Services&) {}
