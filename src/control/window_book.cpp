#include "app/app_globals.h"
#include "app/trace.h"
#include "app/yarvo_window.h"
#include "engine/random_source.h"

// The window's side of the opening book: its own settings handed to the book held in memory.

int TYarvoWindow::GetOpening(TMove& move) {
    return OpeningCache.GetOpening(*GameBoard, move, {MinimumBookResults, WhitePercent, BlackPercent}, InBook,
                                   NextRandom);
}

void TYarvoWindow::CacheOpenings() {
    OpeningCache.CacheOpenings(OPENINGS);
}

// Only a game the book covers teaches it; a book that cannot be written stays as it was.
void TYarvoWindow::RewriteTheOpeningBook() {
    if (!BookCoversGame(Variant, *GameBoard)) return;
    if (!OpeningCache.RewriteTheOpeningBook(*GameBoard, OPENINGS))
        Trace("Opening book not written: " + OPENINGS);
}
