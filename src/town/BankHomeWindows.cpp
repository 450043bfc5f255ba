#include "core/WindowRegistry.h"

class Services;

void registerBankHomeWindows(WindowRegistry&, Services&) {}
