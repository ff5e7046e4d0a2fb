#include "app/yarvo_window.h"

// Stand-ins for the opening book until its code joins the window: no book move is ever found, nothing is
// cached and nothing is learnt. The book code replaces this file with the real members.

int TYarvoWindow::GetOpening(TMove& /*move*/, const TMoveList& /*previousMoves*/) {
    return 0;
}
void TYarvoWindow::CacheOpenings() {}
void TYarvoWindow::RewriteTheOpeningBook() {}
