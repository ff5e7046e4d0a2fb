#include "control/game_controller.h"
#include "control/game_dialogs.h"
#include "engine/log_writer.h"

#include <utility>

void TGameController::StopSearchWithoutMove() {
    if (Searching || Pondering) Searcher->ExitWithoutMove();
}

// The host always starts a chess game with the engine as Black, so the variant becomes chess (in memory:
// the options file keeps its own); the user picks the variant.
void TGameController::CmNewGame() {
    TakeNextGameNumber();
    StopSearchWithoutMove();
    if (Rules.NewGameIsChessAsBlack) {
        Settings.ComputerWhite = 0;
        Settings.ComputerBlack = 1;
        Settings.Variant = 1;
        InstallBoard(std::make_unique<TChessBoard>());
        ReplaceSearcher();
        ClearAnalysis();
        UpdateAllGraphics(0);
    } else {
        int variant = Settings.Variant;
        TNewGameDialog dialog(variant);
        if (Platform.ExecuteDialog(dialog) != IdOk) return;
        SetUpStandardGame(variant);
    }
    BeginGame();
}

void TGameController::StartNewGame(int variant) {
    GameNumber += 1;
    StopSearchWithoutMove();
    SetUpStandardGame(variant);
    BeginGame();
}

void TGameController::SetUpStandardGame(int variant) {
    SetupMode = 0;
    Settings.Variant = variant;
    EnteredMove.From = 0;
    CreateSearcherAndBoard();
    ClearAnalysis();
    UpdateAllGraphics(0);
    Settings.ComputerWhite = 0;
}

void TGameController::BeginGame() {
    SetBothClockStarts();
    if (Session.Logs.Verbose) {
        writeMessage(Session.Logs.VerbosePath, "Game", GameNumber);
        writeMessage(Session.Logs.VerbosePath, "=========");
    }
    WhiteFlagged = 0;
    BlackFlagged = 0;
    ResetVariables();
}

// A computer move that falls due while the user answers a question waits for the answer: started from a
// tick under the box, it would search and then ponder there, and the answer would take effect only when
// that search ended. An answer that ends the game drops it.
class TGameController::THeldComputerMove {
  public:
    explicit THeldComputerMove(TGameController& game)
        : Game(game), Pending(std::exchange(game.ComputerMovePending, 0)) {}
    ~THeldComputerMove() {
        if (Game.GameBoard->GameStatus() == 0) Game.ComputerMovePending |= Pending;
    }
    THeldComputerMove(const THeldComputerMove&) = delete;
    THeldComputerMove& operator=(const THeldComputerMove&) = delete;

  private:
    TGameController& Game;
    int Pending;
};

void TGameController::CmResign() {
    THeldComputerMove held(*this);
    if (Platform.MessageBox("Do you wish to resign?", "Resign", TMessageButtons::YesNo,
                            TMessageIcon::Question) != IdYes)
        return;
    const int side = ResigningSide();
    if (Searching) {
        // The search ends with its move, whose recording clears the mark, so the computer's move sets it
        // again once played.
        Searcher->ExitWithMove();
        GameBoard->SetResigned(side);
        ResignationAfterMove = side;
    } else {
        // The ponder's result is never played, nor a computer move still waiting for its tick.
        if (Pondering) Searcher->ExitWithoutMove();
        GameBoard->SetResigned(side);
        GameOver();
    }
}

// The user's side: the one the computer does not play, whoever is on move (the computer's move may be
// searched, pondered or waiting for its tick). Between people it is the side to move.
int TGameController::ResigningSide() const {
    if ((Settings.ComputerWhite != 0) != (Settings.ComputerBlack != 0)) return Settings.ComputerWhite ? 1 : 0;
    return GameBoard->GetMover();
}

void TGameController::CmOfferDraw() {
    THeldComputerMove held(*this);
    if (Platform.MessageBox("Do you wish to offer a draw?", "Offer Draw", TMessageButtons::YesNo,
                            TMessageIcon::Question) != IdYes)
        return;
    if (IsDrawPosition()) {
        Platform.MessageBox("Yarvo accepts your offer of a draw.", "Offer Draw", TMessageButtons::Ok,
                            TMessageIcon::Information);
        StopSearchWithoutMove();
        GameBoard->SetDrawAgreed(1);
        // A search still on the stack announces the result once it has returned.
        if (!Searching) GameOver();
    } else {
        Platform.MessageBox("Yarvo declines your offer of a draw.", "Offer Draw", TMessageButtons::Ok,
                            TMessageIcon::Information);
    }
}

// A take-back reopens a finished game: a resignation or an agreed draw no longer stands, and the clocks
// run from now, not from when the game ended.
void TGameController::ReopenGame() {
    GameBoard->SetResigned(2);
    GameBoard->SetDrawAgreed(0);
    OldTime = Platform.TickCount();
}

// After a take-back the computer no longer plays the side now to move, so it does not at once replay.
void TGameController::ShowTakenBack(bool wasOver) {
    if (wasOver) ReopenGame();
    ClearAnalysis();
    EnteredMove.From = 0;
    UpdateAllGraphics(0);
    if (ComputerToMove()) (GameBoard->GetMover() == 0 ? Settings.ComputerWhite : Settings.ComputerBlack) = 0;
}

void TGameController::CmTakeBackOneMove() {
    if (GameBoard->LastMoveMade() > 0) {
        const bool wasOver = GameBoard->GameStatus() != 0;
        UpdateWindow();
        StopSearchWithoutMove();
        TMove last = GameBoard->GetLastMoveDetails();
        std::swap(last.From, last.To);
        SlidePiece(last);
        GameBoard->TakeBackMove();
        ShowTakenBack(wasOver);
    }
    ResetVariables();
}

void TGameController::CmReplayOneMove() {
    if (GameBoard->LastMoveMade() >= GameBoard->TotalMovesMade()) return;
    UpdateWindow();
    StopSearchWithoutMove();
    GameBoard->ReplayMove();
    const TMove next = GameBoard->GetLastMoveDetails();
    GameBoard->TakeBackMove();
    SlidePiece(next);
    GameBoard->ReplayMove();
    ClearAnalysis();
    EnteredMove.From = 0;
    UpdateAllGraphics(0);
}

void TGameController::CmTakeBackAllMoves() {
    if (GameBoard->LastMoveMade() > 0) {
        const bool wasOver = GameBoard->GameStatus() != 0;
        StopSearchWithoutMove();
        GameBoard->TakeBackAllMoves();
        ShowTakenBack(wasOver);
    }
    ResetVariables();
}

void TGameController::CmReplayAllMoves() {
    if (GameBoard->LastMoveMade() >= GameBoard->TotalMovesMade()) return;
    StopSearchWithoutMove();
    GameBoard->ReplayAllMoves();
    ClearAnalysis();
    EnteredMove.From = 0;
    UpdateAllGraphics(0);
}

void TGameController::CmGoToMove(int halfMove) {
    const int current = GameBoard->LastMoveMade();
    if (halfMove < 0 || halfMove > GameBoard->TotalMovesMade() || halfMove == current) return;
    if (halfMove > current) {
        StopSearchWithoutMove();
        while (GameBoard->LastMoveMade() < halfMove) GameBoard->ReplayMove();
        EnteredMove.From = 0;
        UpdateAllGraphics(0);
        return;
    }
    const bool wasOver = GameBoard->GameStatus() != 0;
    StopSearchWithoutMove();
    while (GameBoard->LastMoveMade() > halfMove) GameBoard->TakeBackMove();
    if (wasOver) ReopenGame();
    EnteredMove.From = 0;
    UpdateAllGraphics(0);
    if (ComputerToMove()) (GameBoard->GetMover() == 0 ? Settings.ComputerWhite : Settings.ComputerBlack) = 0;
    ResetVariables();
}
