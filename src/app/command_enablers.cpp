#include "app/yarvo_window.h"

// The rules that grey out or tick the menu items, applied each time a menu opens.

void TYarvoWindow::CeSaveEnabler(TCommandEnabler& ce) {
    ce.Enable(!Game.InSetup());
}
void TYarvoWindow::CeTakeBackOneMove(TCommandEnabler& ce) {
    ce.Enable(Game.Board().LastMoveMade() >= 1 && !Game.InSetup());
}
void TYarvoWindow::CeReplayOneMove(TCommandEnabler& ce) {
    ce.Enable(Game.Board().LastMoveMade() < Game.Board().TotalMovesMade() && !Game.InSetup());
}
void TYarvoWindow::CeTakeBackAllMoves(TCommandEnabler& ce) {
    CeTakeBackOneMove(ce);
}
void TYarvoWindow::CeReplayAllMoves(TCommandEnabler& ce) {
    CeReplayOneMove(ce);
}
// Only a game between the computer and a person can be resigned or drawn by agreement.
void TYarvoWindow::CeResignOrOfferDraw(TCommandEnabler& ce) {
    ce.Enable(Game.BoardStatus() == 0 &&
              (Game.Settings.ComputerWhite != 0) != (Game.Settings.ComputerBlack != 0));
}
void TYarvoWindow::CeIsSearching(TCommandEnabler& ce) {
    ce.Enable(Game.IsSearching());
}
// Analysis mode plays nothing, so it has no best move to play.
void TYarvoWindow::CePlayBest(TCommandEnabler& ce) {
    ce.Enable(Game.IsSearching() && !Game.Analysing());
}
void TYarvoWindow::CeAnalysisMode(TCommandEnabler& ce) {
    ce.SetCheck(Game.Analysing());
    ce.Enable(!Game.InSetup() && !Game.LongJobRuns());
}
// A hint is asked for on the player's move; a ponder search gives way to it.
void TYarvoWindow::CeHint(TCommandEnabler& ce) {
    ce.Enable(Game.HintPossible());
}
void TYarvoWindow::CeIsNotSearching(TCommandEnabler& ce) {
    ce.Enable(!Game.IsSearching());
}
void TYarvoWindow::CePieceSlide(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Display.PieceSlide != 0);
}
void TYarvoWindow::CeMessages(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.AllMessages != 0);
}
void TYarvoWindow::CeShowAnalysis(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Display.ShowAnalysis != 0);
}
void TYarvoWindow::CeAutoSave(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.AutoSave != 0);
}
void TYarvoWindow::CeFlag(TCommandEnabler& ce) {
    ce.SetCheck(Game.AutoFlag != 0);
}
void TYarvoWindow::CeComputerWhite(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.ComputerWhite != 0);
}
void TYarvoWindow::CeComputerBlack(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.ComputerBlack != 0);
}
void TYarvoWindow::CeInvertBoard(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Display.InvertBoard != 0);
}
void TYarvoWindow::CeBoardMark(TCommandEnabler& ce) {
    const bool* mark = BoardMarkOf(ce.Id);
    ce.SetCheck(mark && *mark);
}
void TYarvoWindow::CeVerbose(TCommandEnabler& ce) {
    ce.SetCheck(Session.Logs.Verbose != 0);
}
void TYarvoWindow::CeTimings(TCommandEnabler& ce) {
    ce.SetCheck(Session.Logs.PrintInfo != 0);
}
void TYarvoWindow::CePV(TCommandEnabler& ce) {
    ce.SetCheck(Session.Logs.PrintPV != 0);
}
void TYarvoWindow::CeChess(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Variant == 1);
    ce.Enable(!Game.InSetup());
}
void TYarvoWindow::CeShatranj(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Variant == 3);
    ce.Enable(!Game.InSetup());
}
void TYarvoWindow::CeKinglet(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Variant == 2);
    ce.Enable(!Game.InSetup());
}
void TYarvoWindow::CeSelfTake(TCommandEnabler& ce) {
    ce.SetCheck(Game.Settings.Variant == 4);
    ce.Enable(!Game.InSetup());
}
void TYarvoWindow::CeSetup(TCommandEnabler& ce) {
    // Analysis searches all the time; setting up a position moves it to the new one.
    ce.Enable(!Game.InSetup() && (!Game.IsSearching() || Game.Analysing()));
}
