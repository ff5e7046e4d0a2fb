/*
 * Steps one shared state by modular multiplication; seeding restarts the sequence.
 */
#include "engine/random_source.h"

#include <cstdint>

namespace {
// Park-Miller minimal standard generator: state in 1 .. 2^31 - 2.
std::uint32_t State = 1;
} // namespace

void SeedRandom(unsigned int seed) {
    State = seed % 2147483647u;
    // Zero would repeat forever; seed 2147483647 also lands here.
    if (State == 0) State = 1;
}

int NextRandom() {
    // The product can outgrow 32 bits before the remainder.
    State = static_cast<std::uint32_t>((static_cast<std::uint64_t>(State) * 48271u) % 2147483647u);
    return static_cast<int>(State);
}
