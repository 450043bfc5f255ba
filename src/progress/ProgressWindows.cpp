#include "core/WindowRegistry.h"

class Services;

void registerProgressWindows(WindowRegistry&, Services&) {}
