#pragma once

class Services;
class WindowRegistry;

// Defines the town's windows: the Town Centre, the employers and shops, the circus, the bank
// and the home.
void registerTownWindows(WindowRegistry& windows, Services& services);
