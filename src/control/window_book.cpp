#include "app/app_globals.h"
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

void TYarvoWindow::RewriteTheOpeningBook() {
    OpeningCache.RewriteTheOpeningBook(*GameBoard, OPENINGS);
}
