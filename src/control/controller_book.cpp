#include "control/game_controller.h"
#include "control/trace.h"
#include "engine/random_source.h"

#include <cerrno>

// The window's side of the opening book: its own settings handed to the book held in memory.

int TGameController::GetOpening(TMove& move) {
    if (PolyglotBook.IsOpen())
        return PolyglotBook.GetOpening(*GameBoard, move, InBook, NextRandom, Session.Logs);
    return OpeningCache.GetOpening(
        *GameBoard, move,
        {Settings.MinimumBookResults, Settings.WhitePercent, Settings.BlackPercent, Session.Logs}, InBook,
        NextRandom);
}

void TGameController::CacheOpenings() {
    OpeningCache.CacheOpenings(Session.OpeningsPath);
}

// Only a game the book covers teaches it; a book that cannot be written stays as it was.
void TGameController::RewriteTheOpeningBook() {
    if (!BookCoversGame(Settings.Variant, *GameBoard)) return;
    if (OpeningCache.RewriteTheOpeningBook(*GameBoard, Session.OpeningsPath)) return;
    const int error = errno;
    Trace(Session.Logs, "Opening book not written: " + Session.OpeningsPath);
    TellWriteFailure("The opening book", Session.OpeningsPath, error);
}
