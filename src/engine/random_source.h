#pragma once

// The process's pseudo-random source: non-negative 31-bit values from a seed, the same sequence on
// every platform, so that a fixed seed gives the same hash keys and therefore the same search tree.
void SeedRandom(unsigned int seed);
int NextRandom();
