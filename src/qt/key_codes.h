#pragma once
#include <Qt>

// The Windows virtual-key code of a Qt key (app/window_events.h), 0 for keys the program has no use for.
unsigned int VirtualKeyFromQt(int qtKey);
