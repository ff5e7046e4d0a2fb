/*
 * Carries out what a front end asks of the game by changing the controller's own flags, entered
 * move and board, or by passing the request to the searcher or a file writer. Setup, loading and
 * move entry share EnteredMove, whose From of 0 means no square is picked, and SetupMode, which
 * decides where a new board comes from.
 */
#include "control/game_controller.h"
#include "game/native_file.h"
#include "game/pgn.h"

void TGameController::BeginSetup() {
    SetupMode = 1;
    EnteredMove.From = 0;
    SetupPosition = GameBoard->GetPosition();
}

void TGameController::AbortSetup() {
    SetupMode = 0;
    // Counting restarts from now, so the next clock update does not charge the time spent in
    // setup.
    OldTime = Platform.TickCount();
}

void TGameController::StartFromPosition(const TPosition& position) {
    SetupPosition = position;
    // Setup mode is on only around this call, which takes the new board from SetupPosition while
    // it is set.
    SetupMode = 1;
    CreateSearcherAndBoard();
    SetupMode = 0;
}

// The searcher of the variant is made with a fresh board, whose place the loaded game then takes.
void TGameController::InstallLoadedGame(std::unique_ptr<TChessBoard> board, int variant) {
    // Cleared before the searcher is made, and Variant set, because CreateSearcherAndBoard reads
    // both.
    SetupMode = 0;
    Settings.Variant = variant;
    TakeNextGameNumber();
    CreateSearcherAndBoard();
    InstallBoard(std::move(board));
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
    // With no job running the flags stay untouched, so no stale stop request is left behind.
    if (!LongJobRunning) return;
    StopRequested = 1;
    AbortRequested = 1;
}

void TGameController::ResetClocksForTimeControl() {
    if (TimeControl().CountsDown()) {
        SetBothClockStarts();
        return;
    }
    GameBoard->SetWhiteClock(0);
    GameBoard->SetBlackClock(0);
}

bool TGameController::SaveGameFile(const std::string& path) {
    return SaveGame(*GameBoard, path);
}

bool TGameController::SaveGamePgn(const std::string& path, int append, const TGameTags& tags) {
    return SavePGN(*GameBoard, path, append, tags);
}

// Writing the text walks the board through the game; it is brought back to the move it showed.
std::string TGameController::GamePgnText() {
    TChessBoard& board = *GameBoard;
    const int shownMove = board.LastMoveMade();
    std::string text = PGNText(board, GameTags());
    // Replay starts from move 0 wherever the writer left the board: with move 10 of 40 shown, ten
    // moves are replayed.
    board.TakeBackAllMoves();
    while (board.LastMoveMade() < shownMove) board.ReplayMove();
    return text;
}

void TGameController::SetGameTag(const std::string& name, const std::string& value) {
    GameBoard->Record().Tags.Set(name, value);
}

void TGameController::MarkSideLinesToldAbout() {
    GameBoard->Record().SideLinesToldAbout = true;
}
