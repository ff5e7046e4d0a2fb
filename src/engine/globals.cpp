/*
 * Keeps one process-wide tick source pointer, consulted at each reading, so a switch takes effect
 * at the next call.
 */
#include "engine/globals.h"

#include <chrono>

namespace {
long (*TickSource)() = nullptr;
}

void SetTickSource(long (*source)()) {
    TickSource = source;
}

long GetTickCount() {
    if (TickSource) return TickSource();
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
