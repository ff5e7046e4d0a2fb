#include "app/file_errors.h"
#include "app/program_version.h"
#include "app/yarvo_window.h"

namespace {

// The About box, its line naming the version and the system the program runs on.
class TAboutDialog : public TDialog {
  public:
    TAboutDialog() : TDialog("1099") {}
    void SetupWindow() override { Controls[AboutLine].Text = AboutText(); }

  private:
    static constexpr int AboutLine = 10;
};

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
    case CmIdPieceSlide: Game.Settings.Display.PieceSlide = !Game.Settings.Display.PieceSlide; break;
    case CmIdAllMessages: Game.Settings.AllMessages = !Game.Settings.AllMessages; break;
    case CmIdAutoSave: Game.Settings.AutoSave = !Game.Settings.AutoSave; break;
    case CmIdAutoFlag: Game.AutoFlag = !Game.AutoFlag; break;
    case CmIdShowAnalysis:
        Game.Settings.Display.ShowAnalysis = !Game.Settings.Display.ShowAnalysis;
        // Off: the full refresh draws the background over the box, which empties at once.
        Game.UpdateAllGraphics(Game.Settings.Display.ShowAnalysis ? 0 : 1);
        break;
    case CmIdComputerWhite: ToggleComputerSide(Game.Settings.ComputerWhite, 0); break;
    case CmIdComputerBlack: ToggleComputerSide(Game.Settings.ComputerBlack, 1); break;
    case CmIdSwitchSides: SwitchSides(); break;
    case CmIdSaveOptions:
        if (!Game.WriteOptions()) ShowWriteError(Platform);
        break;
    case CmIdRestoreDefaults: {
        // The board and the searcher keep the rules of the game being played, so the variant stays with
        // them; a new game or the Variants menu changes it.
        const int variant = Game.Settings.Variant;
        Game.SetDefaultOptions();
        Game.Settings.Variant = variant;
        Game.UpdateAllGraphics(1);
        break;
    }
    default: break;
    }
}

// The computer takes over the side when it is to move, and lets go of it mid-thought.
void TYarvoWindow::ToggleComputerSide(int& computerPlays, int side) {
    computerPlays = !computerPlays;
    const bool sideToMove = Game.Board().GetMover() == side;
    if (computerPlays && sideToMove) {
        Game.Go();
    } else if (!computerPlays &&
               ((sideToMove && Game.IsSearching()) || (!sideToMove && Game.IsPondering()))) {
        Game.InterruptSearch();
    }
    Game.ResetVariables();
}

// The computer stops thinking for the side to move if it was, and starts if it was not.
void TYarvoWindow::SwitchSides() {
    const int moverPlayed = Game.IsSearching() ? 0 : 1;
    if (Game.Board().GetMover() == 0) {
        Game.Settings.ComputerWhite = moverPlayed;
        Game.Settings.ComputerBlack = !moverPlayed;
    } else {
        Game.Settings.ComputerBlack = moverPlayed;
        Game.Settings.ComputerWhite = !moverPlayed;
    }
    if (Game.IsSearching() || Game.IsPondering())
        Game.StopSearchWithoutMove();
    else
        Game.Go();
}

void TYarvoWindow::CmDisplayChangeToggler(unsigned int id) {
    switch (id) {
    case CmIdChangePieces: StepUp(Game.Settings.Display.Pieces, 2, 0); break;
    // The third board is reached only through the options file; the next change goes back to the first.
    case CmIdChangeChessboard: StepUp(Game.Settings.Display.Chessboard, 1, 0); break;
    case CmIdBackgroundStyle: StepUp(Game.Settings.Display.BackgroundStyle, 1, 0); break;
    case CmIdBackgroundColour: StepUp(Game.Settings.Display.BackgroundColour, 5, 0); break;
    case CmIdAnalysisBoxColour: StepUp(Game.Settings.Display.AnalysisBoxColour, 4, -1); break;
    case CmIdMoveBoxColour: StepUp(Game.Settings.Display.MoveBoxColour, 4, -1); break;
    case CmIdAnalysisTextColour: StepDown(Game.Settings.Display.AnalysisTextColour, -5, 0); break;
    case CmIdMoveBoxTextColour: StepDown(Game.Settings.Display.MoveBoxTextColour, -5, 0); break;
    case CmIdWhiteColour:
        StepPieceColour(Game.Settings.Display.WhiteColour, Game.Settings.Display.BlackColour);
        break;
    case CmIdBlackColour:
        StepPieceColour(Game.Settings.Display.BlackColour, Game.Settings.Display.WhiteColour);
        break;
    case CmIdInvertBoard: Game.Settings.Display.InvertBoard = !Game.Settings.Display.InvertBoard; break;
    case CmIdDefaultStyle: Game.SetDefaultDisplayOptions(); break;
    default: break;
    }
    // The drawing loads another piece set itself when that setting changed.
    Game.UpdateAllGraphics(1);
}

bool* TYarvoWindow::BoardMarkOf(unsigned int id) {
    switch (id) {
    case CmIdMarkLastMove: return &Game.Marks.LastMove;
    case CmIdShowCoordinates: return &Game.Marks.Coordinates;
    case CmIdBrightSelection: return &Game.Marks.BrightSelection;
    default: return nullptr;
    }
}

void TYarvoWindow::CmBoardMarkToggler(unsigned int id) {
    bool* mark = BoardMarkOf(id);
    if (!mark) return;
    *mark = !*mark;
    WriteBoardMarks(Platform.Preferences(), Game.Marks);
    // The coordinates belong to the background.
    Game.UpdateAllGraphics(1);
}

void TYarvoWindow::CmHelp(unsigned int id) {
    if (id != CmIdAbout) return;
    TAboutDialog about;
    Platform.ExecuteDialog(about);
}
