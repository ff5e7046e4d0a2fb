#include "control/game_controller.h"

// The play code calls these where the picture changes; a game without a view shows nothing.

void TGameController::UpdateAllGraphics(int full) {
    if (View) View->UpdateAllGraphics(full);
}
void TGameController::DrawClocks() {
    if (View) View->DrawClocks();
}
void TGameController::DrawPieces() {
    if (View) View->DrawPieces();
}
void TGameController::DrawCurrentSearchPath(const TPath& path) {
    if (View) View->DrawCurrentSearchPath(path);
}
void TGameController::SlidePiece(TMove move) {
    if (View) View->SlidePiece(move);
}
void TGameController::ShowPieceArrived(TMove move) {
    if (View) View->ShowPieceArrived(move);
}
// The picture is shown as soon as the screen repaints.
void TGameController::UpdateWindow() {
    if (View) Platform.Invalidate();
}
