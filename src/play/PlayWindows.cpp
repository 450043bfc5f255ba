#include "core/WindowRegistry.h"

class Services;

void registerPlayWindows(WindowRegistry&, Services&) {}
