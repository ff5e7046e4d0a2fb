#include "control/game_controller.h"
#include "control/session.h"
#include "control/trace.h"
#include "engine/random_source.h"

// The window's side of the opening book: its own settings handed to the book held in memory.

int TGameController::GetOpening(TMove& move) {
    return OpeningCache.GetOpening(
        *GameBoard, move, {Settings.MinimumBookResults, Settings.WhitePercent, Settings.BlackPercent}, InBook,
        NextRandom);
}

void TGameController::CacheOpenings() {
    OpeningCache.CacheOpenings(OPENINGS);
}

// Only a game the book covers teaches it; a book that cannot be written stays as it was.
void TGameController::RewriteTheOpeningBook() {
    if (!BookCoversGame(Settings.Variant, *GameBoard)) return;
    if (!OpeningCache.RewriteTheOpeningBook(*GameBoard, OPENINGS))
        Trace("Opening book not written: " + OPENINGS);
}
