#pragma once
// Static exchange evaluation for standard chess: what a capture wins once both sides have taken on its
// square with their cheapest men for as long as it pays (pins and checks ignored).
#include "game/move.h"

// The material the mover wins (a pawn 100), negative when the exchange loses.
int StaticExchange(const unsigned int* pos, const TMove& move);
// The capturing man is worth more than its victim, so the exchange can lose (otherwise it cannot).
bool MayLoseMaterial(const unsigned int* pos, const TMove& move);
