#include "app/yarvo_window.h"
#include "engine/globals.h"

// The rules that grey out or tick the menu items, applied each time a menu opens.

void TYarvoWindow::CeSaveEnabler(TCommandEnabler& ce) {
    ce.Enable(!SetupMode);
}
void TYarvoWindow::CeTakeBackOneMove(TCommandEnabler& ce) {
    ce.Enable(GameBoard->LastMoveMade() >= 1 && !SetupMode);
}
void TYarvoWindow::CeReplayOneMove(TCommandEnabler& ce) {
    ce.Enable(GameBoard->LastMoveMade() < GameBoard->TotalMovesMade() && !SetupMode);
}
void TYarvoWindow::CeTakeBackAllMoves(TCommandEnabler& ce) {
    CeTakeBackOneMove(ce);
}
void TYarvoWindow::CeReplayAllMoves(TCommandEnabler& ce) {
    CeReplayOneMove(ce);
}
// Only a game between the computer and a person can be resigned or drawn by agreement.
void TYarvoWindow::CeResignOrOfferDraw(TCommandEnabler& ce) {
    ce.Enable(GameBoard->GameStatus() == 0 && (ComputerWhite != 0) != (ComputerBlack != 0));
}
void TYarvoWindow::CeIsSearching(TCommandEnabler& ce) {
    ce.Enable(Searching != 0);
}
void TYarvoWindow::CeIsNotSearching(TCommandEnabler& ce) {
    ce.Enable(Searching == 0);
}
void TYarvoWindow::CePieceSlide(TCommandEnabler& ce) {
    ce.SetCheck(PieceSlide != 0);
}
void TYarvoWindow::CeMessages(TCommandEnabler& ce) {
    ce.SetCheck(AllMessages != 0);
}
void TYarvoWindow::CeShowAnalysis(TCommandEnabler& ce) {
    ce.SetCheck(ShowAnalysis != 0);
}
void TYarvoWindow::CeAutoSave(TCommandEnabler& ce) {
    ce.SetCheck(AutoSave != 0);
}
void TYarvoWindow::CeFlag(TCommandEnabler& ce) {
    ce.SetCheck(AutoFlag != 0);
}
void TYarvoWindow::CeComputerWhite(TCommandEnabler& ce) {
    ce.SetCheck(ComputerWhite != 0);
}
void TYarvoWindow::CeComputerBlack(TCommandEnabler& ce) {
    ce.SetCheck(ComputerBlack != 0);
}
void TYarvoWindow::CeInvertBoard(TCommandEnabler& ce) {
    ce.SetCheck(InvertBoard != 0);
}
void TYarvoWindow::CeVerbose(TCommandEnabler& ce) {
    ce.SetCheck(Verbose != 0);
}
void TYarvoWindow::CeTimings(TCommandEnabler& ce) {
    ce.SetCheck(PrintInfo != 0);
}
void TYarvoWindow::CePV(TCommandEnabler& ce) {
    ce.SetCheck(PrintPV != 0);
}
void TYarvoWindow::CeChess(TCommandEnabler& ce) {
    ce.SetCheck(Variant == 1);
    ce.Enable(!SetupMode);
}
void TYarvoWindow::CeShatranj(TCommandEnabler& ce) {
    ce.SetCheck(Variant == 3);
    ce.Enable(!SetupMode);
}
void TYarvoWindow::CeKinglet(TCommandEnabler& ce) {
    ce.SetCheck(Variant == 2);
    ce.Enable(!SetupMode);
}
void TYarvoWindow::CeSelfTake(TCommandEnabler& ce) {
    ce.SetCheck(Variant == 4);
    ce.Enable(!SetupMode);
}
void TYarvoWindow::CeSetup(TCommandEnabler& ce) {
    ce.Enable(!SetupMode && !Searching);
}
