#include "app/window_drawing.h"
#include "app/yarvo_window.h"

// The play code calls these where the picture changes; the drawing itself lives behind Drawing, which a
// window without a screen does not have.

void TYarvoWindow::UpdateAllGraphics(int full) {
    if (Drawing) Drawing->UpdateAllGraphics(full);
}
void TYarvoWindow::DrawClocks() {
    if (Drawing) Drawing->DrawClocks();
}
void TYarvoWindow::DrawPieces() {
    if (Drawing) Drawing->DrawPieces();
}
void TYarvoWindow::DrawCurrentSearchPath(const TPath& path) {
    if (Drawing) Drawing->DrawCurrentSearchPath(path);
}
void TYarvoWindow::SlidePiece(TMove move) {
    if (Drawing) Drawing->SlidePiece(move);
}
void TYarvoWindow::ShowPieceArrived(TMove move) {
    if (Drawing) Drawing->ShowPieceArrived(move);
}
// The picture is shown as soon as the screen repaints.
void TYarvoWindow::UpdateWindow() {
    if (Drawing) Platform.Invalidate();
}
