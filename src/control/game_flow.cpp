/*
 * Carries a game from one move to the next: a user's move is verified, played on the board,
 * auto-saved, and then the result is tested before the computer replies. The front end hears of
 * results, draw offers and failed writes through Events, which may be null. Auto-saving rests on
 * GameNumber and ClaimedAutoSave, which have to change together, so a number is claimed before its
 * file is written. Material totals serve both the draw rule and the test for bare kings.
 */
#include "control/auto_save_names.h"
#include "control/game_controller.h"
#include "control/game_dialogs.h"
#include "control/game_results.h"
#include "control/trace.h"
#include "game/native_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// A pawn of a side the user plays reaching its last rank.
bool UserPromotes(const TChessBoard& board, TMove move, int computerWhite, int computerBlack) {
    // The pawn is looked up on its starting square, so this has to run before the move is made on
    // the board.
    if (board.GetMover() == 0)
        return !computerWhite && RankOf(move.To) == 8 && board.GetSquare(move.From) == WPawn;
    return !computerBlack && RankOf(move.To) == 1 && board.GetSquare(move.From) == BPawn;
}

int SideMaterial(const TChessBoard& board, bool white) {
    int total = 0;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const int code = board.GetSquare(SquareOf(file, rank));
            if (code != Empty && IsWhitePiece(code) == white) total += MaterialValue(code);
        }
    return total;
}

} // namespace

void TGameController::MakeMove(TChessBoard* board, TMove move) {
    // A search running on the user's time is ended without playing its move before the board
    // changes under it.
    if (Pondering) {
        SetPondering(0);
        Searcher->ExitWithoutMove();
    }
    // In engine mode the clocks are what the host last said: it adds increments and new periods itself.
    // While analysing the clocks stand, and the user moves for both sides.
    if (!Rules.HostSetsClocks && !Study.Analysing) TimeControl().AddClockBonuses(*board);
    if (Rules.UserChoosesPromotion && Settings.Variant != 2 &&
        UserPromotes(*board, move, Settings.ComputerWhite && !Study.Analysing,
                     Settings.ComputerBlack && !Study.Analysing)) {
        // Closing the dialog without OK still promotes, to the preselected queen.
        ShowPieceArrived(move);
        int piece = WQueen;
        TPromoteDialog dialog(piece);
        Platform.ExecuteDialog(dialog);
        move.Promote = static_cast<std::int8_t>(piece);
    }
    WhiteFlagged = 0;
    BlackFlagged = 0;
    board->MakeMove(move, 1);
    AutoSaveGame();
}

void TGameController::SetComputerSides(int white, int black) {
    Settings.ComputerWhite = white;
    Settings.ComputerBlack = black;
}

void TGameController::SetHostClock(int side, long ms) {
    TChessBoard& board = *GameBoard;
    // Until the first half-move the host's time becomes the side's starting time; after that it
    // only corrects the running clock.
    const bool start = board.TotalMovesMade() == 0;
    if (side == 0)
        start ? board.SetWhiteStart(ms) : board.SetWhiteClock(ms);
    else
        start ? board.SetBlackStart(ms) : board.SetBlackClock(ms);
}

bool TGameController::ComputerToMove() const {
    if (Study.Analysing) return false;
    return GameBoard->GetMover() == 0 ? Settings.ComputerWhite != 0 : Settings.ComputerBlack != 0;
}

void TGameController::VerifyAndMake(TMove move) {
    const int code = GameBoard->VerifyMove(move);
    if (code == 0) {
        SlidePiece(move);
        MakeMove(GameBoard.get(), move);
        EnteredMove.From = 0;
        UpdateAllGraphics(0);
        if (!GameOver() && ComputerToMove()) {
            // With pondering on, the reply is only marked as pending here instead of being
            // computed inside this call.
            if (Settings.Ponder)
                ComputerMovePending = 1;
            else
                ComputerMove();
        }
    } else if (Settings.AllMessages) {
        Platform.MessageBox(GetReason(code), "Illegal Move", TMessageButtons::Ok, TMessageIcon::Warning);
    }
    UpdateAllGraphics(0);
}

int TGameController::GameOver() {
    const int status = GameBoard->GameStatus();
    // This runs on every call that finds a positive status, so asking for the result twice would
    // learn from the same game twice; ShowResultAgain switches learning off for that reason.
    if (status > 0 && Settings.OpeningLearning) RewriteTheOpeningBook();
    if (Rules.ResultsToListener) {
        if (WhiteMaterial() + BlackMaterial() == 0) {
            if (Events) Events->DrawOffered();
            return 0;
        }
        // A status without a result line is not passed to the listener, yet status 9 still counts
        // as the end of the game.
        const bool told = !EngineResultLine(status).empty();
        if (told && Events) Events->GameEnded(status);
        return told || status == 9;
    }
    const std::string text = GameOverText(status, GameBoard->GetResigned());
    if (text.empty()) return 0;
    Platform.MessageBox(text, "Game Over", TMessageButtons::Ok, TMessageIcon::Warning);
    if (Events) Events->GameEnded(status);
    return 1;
}

int TGameController::ShowResultAgain() {
    const int learning = Settings.OpeningLearning;
    Settings.OpeningLearning = 0;
    const int over = GameOver();
    Settings.OpeningLearning = learning;
    return over;
}

int TGameController::WhiteMaterial() {
    return SideMaterial(*GameBoard, true);
}

int TGameController::BlackMaterial() {
    return SideMaterial(*GameBoard, false);
}

int TGameController::IsDrawPosition() {
    // A draw can be judged only when the computer plays exactly one side; with none or both the
    // answer is no.
    if (Settings.ComputerWhite + Settings.ComputerBlack != 1) return 0;
    const int computer = Settings.ComputerWhite ? WhiteMaterial() : BlackMaterial();
    const int opponent = Settings.ComputerWhite ? BlackMaterial() : WhiteMaterial();
    // A computer with rook and pawn (6) against rook and knight (8) has a deficit of 8 - 6 = 2,
    // enough early in the game; a negative deficit means it is ahead.
    return AcceptsDraw(opponent - computer, GameBoard->TotalMovesMade()) ? 1 : 0;
}

// A save that fails leaves the last complete copy in place; play goes on. The name is claimed here too,
// for a game whose variant changed or whose saves were switched on since it began.
void TGameController::AutoSaveGame() {
    if (!Settings.AutoSave) return;
    ClaimAutoSaveName();
    const std::string path = Session.WorkingPath(AutoSaveName(GameNumber, Settings.Variant));
    if (SaveGame(*GameBoard, path)) return;
    // Taken at once, because the calls that follow may overwrite errno.
    const int error = errno;
    Trace(Session.Logs, "AutoSave not written: " + path);
    TellWriteFailure("The auto-saved game", path, error);
}

void TGameController::TellWriteFailure(const std::string& what, const std::string& path, int error) {
    // emplace reports false for a game and path already in the set, which keeps repeated failures
    // at one message per file. Without a listener nothing is recorded as told.
    if (!Events || !ToldWriteFailures.emplace(GameNumber, path).second) return;
    Events->WriteFailed({what, path, std::strerror(error)});
}

void TGameController::TakeNextGameNumber() {
    GameNumber += 1;
    ClaimAutoSaveName();
}

void TGameController::ClaimAutoSaveName() {
    if (!Settings.AutoSave) return;
    // The path depends on number and variant, so a change of either leads to a new claim, while
    // repeated saves of the same game stop here.
    if (Session.WorkingPath(AutoSaveName(GameNumber, Settings.Variant)) == ClaimedAutoSave) return;
    ReleaseUnusedAutoSaveName();
    const std::optional<int> number =
        ClaimAutoSaveNumber(Session.WorkingDirectory, GameNumber, Settings.Variant);
    // After a failed claim GameNumber is unchanged and ClaimedAutoSave is empty, so the next
    // auto-save tries again.
    if (!number) return;
    // The number granted can differ from the one asked for, so the path is built again from it.
    GameNumber = *number;
    ClaimedAutoSave = Session.WorkingPath(AutoSaveName(GameNumber, Settings.Variant));
}

void TGameController::ReleaseUnusedAutoSaveName() {
    std::error_code error;
    // Only a file of zero bytes is removed; one that holds a saved game stays. If the size can't
    // be read, file_size sets the error instead of throwing, and nothing is deleted.
    if (!ClaimedAutoSave.empty() && std::filesystem::file_size(ClaimedAutoSave, error) == 0 && !error)
        std::filesystem::remove(ClaimedAutoSave, error);
    ClaimedAutoSave.clear();
}
