#include "app/yarvo_window.h"

// The drawing of the board, panels and clocks lives in ui/gfx; until it is connected to the window these
// members draw nothing. The play code calls them where the picture changes.

void TYarvoWindow::UpdateAllGraphics(int /*full*/) {}
void TYarvoWindow::DrawClocks() {}
void TYarvoWindow::DrawPieces() {}
void TYarvoWindow::DrawCurrentSearchPath(const TPath& /*path*/) {}
void TYarvoWindow::SlidePiece(TMove /*move*/) {}
void TYarvoWindow::UpdateWindow() {}
