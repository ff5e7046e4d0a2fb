/*
 * Chooses the board and searcher classes for a variant number and installs them in the game
 * controller. CreateSearcherAndBoard replaces the searcher first, then the board, and goes on to
 * the game record and the clocks, which are set from the new board.
 */
#include "control/board_factory.h"

#include "control/game_controller.h"
#include "engine/chess_searcher.h"
#include "engine/variants/kinglet_searcher.h"
#include "engine/variants/self_take_searcher.h"
#include "engine/variants/shatranj_searcher.h"
#include "game/variants/kinglet_board.h"
#include "game/variants/self_take_board.h"
#include "game/variants/shatranj_board.h"

namespace {

// The pack holds either nothing, for the variant's own start, or one position, so both NewBoard
// overloads share this one switch.
template <typename... Start> std::unique_ptr<TChessBoard> MakeBoard(int variant, const Start&... start) {
    switch (variant) {
    case 2: return std::make_unique<TKingletBoard>(start...);
    case 3: return std::make_unique<TShatranjBoard>(start...);
    case 4: return std::make_unique<TSelfTakeBoard>(start...);
    default: return std::make_unique<TChessBoard>(start...);
    }
}

} // namespace

std::unique_ptr<TChessBoard> NewBoard(int variant) {
    return MakeBoard(variant);
}

std::unique_ptr<TChessBoard> NewBoard(int variant, const TPosition& position) {
    return MakeBoard(variant, position);
}

std::unique_ptr<TSearcher> NewSearcher(int variant, int hashSizeK, const TLogSettings& logs) {
    switch (variant) {
    case 2: return std::make_unique<TKingletSearcher>(hashSizeK, logs);
    case 3: return std::make_unique<TShatranjSearcher>(hashSizeK, logs);
    case 4: return std::make_unique<TSelfTakeSearcher>(hashSizeK, logs);
    default: return std::make_unique<TChessSearcher>(hashSizeK, logs);
    }
}

void TGameController::InstallBoard(std::unique_ptr<TChessBoard> board) {
    // The repetition rule is set on the board itself, so a board put into GameBoard without
    // passing through here would lack the current setting.
    board->SetRepetitionNeedsSameRights(Rules.RepetitionNeedsSameRights);
    GameBoard = std::move(board);
}

void TGameController::CreateSearcherAndBoard() {
    ReplaceSearcher();
    InstallBoard(SetupMode ? NewBoard(Settings.Variant, SetupPosition) : NewBoard(Settings.Variant));
    BeginGameRecord();
    SetBothClockStarts();
    // The clocks of a new game run from now: the time before it, on a finished game too, is nobody's.
    OldTime = Platform.TickCount();
    GameOver();
}

void TGameController::SetBothClockStarts() {
    TimeControl().SetClockStarts(*GameBoard);
}

void TGameController::ReplaceSearcher() {
    // A searcher that is still searching or pondering has calls on the stack, so destroying it
    // here would leave them running in a dead object. It is parked in RetiredSearchers instead,
    // which FindHint, for one, clears once its search has returned.
    if ((Searching || Pondering) && Searcher) RetiredSearchers.push_back(std::move(Searcher));
    // The old table goes before the new one is made, so that memory holds one table at a time.
    Searcher.reset();
    Searcher = NewSearcher(Settings.Variant, Settings.HashTableSize, Session.Logs);
    TellSearcherMode();
}
