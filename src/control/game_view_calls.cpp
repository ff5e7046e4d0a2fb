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
    if (!View) return;
    View->DrawCurrentSearchPath(path);
    RememberShownPath(path);
}

void TGameController::RememberShownPath(const TPath& path) {
    const TMove& first = path.moves[0];
    if (path.nodes == ShownPath.Nodes) return;
    if (first.SameSquares(ShownPath.FirstMove) && path.depth == ShownPath.Depth) return;
    ShownPath.Nodes = static_cast<int>(path.nodes);
    ShownPath.FirstMove = first;
    ShownPath.Depth = path.depth;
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
