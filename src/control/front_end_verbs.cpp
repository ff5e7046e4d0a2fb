#include "control/game_controller.h"

void TGameController::BeginSetup() {
    SetupMode = 1;
    EnteredMove.From = 0;
    SetupPosition = GameBoard->GetPosition();
}

void TGameController::AbortSetup() {
    SetupMode = 0;
    OldTime = Platform.TickCount();
}

void TGameController::StartFromPosition(const TPosition& position) {
    SetupPosition = position;
    SetupMode = 1;
    CreateSearcherAndBoard();
    SetupMode = 0;
}

// The searcher of the variant is made with a fresh board, whose place the loaded game then takes.
void TGameController::InstallLoadedGame(std::unique_ptr<TChessBoard> board, int variant) {
    SetupMode = 0;
    Settings.Variant = variant;
    TakeNextGameNumber();
    CreateSearcherAndBoard();
    GameBoard = std::move(board);
    EnteredMove.From = 0;
}

void TGameController::PlaySelectionTo(int square) {
    EnteredMove.To = static_cast<std::int8_t>(square);
    VerifyAndMake(EnteredMove);
}

void TGameController::EnterHostMove(TMove wire) {
    EnteredMove.From = wire.From;
    EnteredMove.To = wire.To;
    EnteredMove.Promote = wire.Promote;
}

void TGameController::Go() {
    if (Settings.Ponder)
        ComputerMovePending = 1;
    else
        ComputerMove();
}

void TGameController::StopPondering() {
    if (Pondering) Searcher->ExitWithoutMove();
}

void TGameController::AbortLongJob() {
    if (!LongJobRunning) return;
    StopRequested = 1;
    AbortRequested = 1;
}
