#include "app/file_errors.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"

namespace {

// One step of a display setting that runs through a range and starts again.
void StepUp(int& setting, int last, int first) {
    setting += 1;
    if (setting > last) setting = first;
}
void StepDown(int& setting, int last, int first) {
    setting -= 1;
    if (setting < last) setting = first;
}

// The piece colours step down past each other, so the two sides never share a colour.
void StepPieceColour(int& colour, int otherColour) {
    colour -= 1;
    while (colour == otherColour) colour -= 1;
    if (colour < -5) colour = otherColour == 0 ? -1 : 0;
}

} // namespace

void TYarvoWindow::CmOptionToggler(unsigned int id) {
    switch (id) {
    case CmIdPieceSlide: PieceSlide = !PieceSlide; break;
    case CmIdAllMessages: AllMessages = !AllMessages; break;
    case CmIdAutoSave: AutoSave = !AutoSave; break;
    case CmIdAutoFlag: AutoFlag = !AutoFlag; break;
    case CmIdShowAnalysis:
        ShowAnalysis = !ShowAnalysis;
        // Off: the full refresh draws the background over the box, which empties at once.
        UpdateAllGraphics(ShowAnalysis ? 0 : 1);
        break;
    case CmIdComputerWhite: ToggleComputerSide(ComputerWhite, 0); break;
    case CmIdComputerBlack: ToggleComputerSide(ComputerBlack, 1); break;
    case CmIdSwitchSides: SwitchSides(); break;
    case CmIdSaveOptions:
        if (!WriteOptions()) ShowWriteError(Platform);
        break;
    case CmIdRestoreDefaults: {
        // The board and the searcher keep the rules of the game being played, so the variant stays with
        // them; a new game or the Variants menu changes it.
        const int variant = Variant;
        SetDefaultOptions();
        Variant = variant;
        UpdateAllGraphics(1);
        break;
    }
    default: break;
    }
}

// The computer takes over the side when it is to move, and lets go of it mid-thought.
void TYarvoWindow::ToggleComputerSide(int& computerPlays, int side) {
    computerPlays = !computerPlays;
    const bool sideToMove = GameBoard->GetMover() == side;
    if (computerPlays && sideToMove) {
        if (Ponder)
            ComputerMovePending = 1;
        else
            ComputerMove();
    } else if (!computerPlays && ((sideToMove && Searching) || (!sideToMove && Pondering))) {
        Searcher->ExitWithoutMove();
    }
    InBook = 1;
}

// The computer stops thinking for the side to move if it was, and starts if it was not.
void TYarvoWindow::SwitchSides() {
    const int moverPlayed = Searching ? 0 : 1;
    if (GameBoard->GetMover() == 0) {
        ComputerWhite = moverPlayed;
        ComputerBlack = !moverPlayed;
    } else {
        ComputerBlack = moverPlayed;
        ComputerWhite = !moverPlayed;
    }
    if (Searching || Pondering)
        Searcher->ExitWithoutMove();
    else if (Ponder)
        ComputerMovePending = 1;
    else
        ComputerMove();
}

void TYarvoWindow::CmDisplayChangeToggler(unsigned int id) {
    switch (id) {
    case CmIdChangePieces: StepUp(Pieces, 2, 0); break;
    // The third board is reached only through the options file; the next change goes back to the first.
    case CmIdChangeChessboard: StepUp(Chessboard, 1, 0); break;
    case CmIdBackgroundStyle: StepUp(BackgroundStyle, 1, 0); break;
    case CmIdBackgroundColour: StepUp(BackgroundColour, 5, 0); break;
    case CmIdAnalysisBoxColour: StepUp(AnalysisBoxColour, 4, -1); break;
    case CmIdMoveBoxColour: StepUp(MoveBoxColour, 4, -1); break;
    case CmIdAnalysisTextColour: StepDown(AnalysisTextColour, -5, 0); break;
    case CmIdMoveBoxTextColour: StepDown(MoveBoxTextColour, -5, 0); break;
    case CmIdWhiteColour: StepPieceColour(WhiteColour, BlackColour); break;
    case CmIdBlackColour: StepPieceColour(BlackColour, WhiteColour); break;
    case CmIdInvertBoard: InvertBoard = !InvertBoard; break;
    case CmIdDefaultStyle: SetDefaultDisplayOptions(); break;
    default: break;
    }
    // The drawing loads another piece set itself when that setting changed.
    UpdateAllGraphics(1);
}

void TYarvoWindow::CmHelp(unsigned int id) {
    if (id != CmIdAbout) return;
    TDialog about("1099");
    Platform.ExecuteDialog(about);
}
