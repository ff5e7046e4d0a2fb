#include "app/yarvo_window.h"
#include "gfx/window_layout.h"

#include <cstdint>

namespace {

// The screen cell under a point on the board: file 1 at the left, rank 1 at the bottom.
int FileAt(int x) {
    return (x - BoardLeft) / SquareSize + 1;
}
int RankAt(int y) {
    return 8 - (y - BoardTop) / SquareSize;
}

bool BelongsTo(int piece, int side) {
    return side == 0 ? IsWhitePiece(piece) : IsBlackPiece(piece);
}

} // namespace

int TYarvoWindow::SelectedSquareIndex(int file, int rank) const {
    return Game.Settings.Display.InvertBoard ? 99 - 10 * file - rank : 10 * file + rank;
}

// The first click picks a piece of the side to move, the second its destination; a click on another
// own piece picks that one instead.
void TYarvoWindow::EvLButtonDown(int x, int y) {
    if (Game.InSetup()) {
        PlaceSetupPiece(x, y);
        return;
    }
    // Only a click on the board shows a finished game's result again.
    // Analysis mode searches all the time, and a move on the board moves the analysis on.
    if (!BoardArea.Contains(x, y) || Game.ShowResultAgain() || (Game.IsSearching() && !Game.Analysing()))
        return;
    const int square = SelectedSquareIndex(FileAt(x), RankAt(y));
    const int piece = Game.Board().GetSquare(square);
    const int mover = Game.Board().GetMover();
    if (Game.Selection().From == 0) {
        Game.SelectSquare(square);
        if (piece == Empty) {
            Game.ClearSelection();
        } else if (!BelongsTo(piece, mover)) {
            Game.ClearSelection();
            if (Game.Settings.AllMessages)
                Platform.MessageBox(mover == 0 ? "It's White's turn" : "It's Black's turn", "Yarvo",
                                    TMessageButtons::Ok, TMessageIcon::Warning);
        } else {
            Game.UpdateAllGraphics(0);
        }
        return;
    }
    if (piece != Empty && BelongsTo(piece, mover)) {
        Game.SelectSquare(square);
        Game.UpdateAllGraphics(0);
    } else {
        Game.PlaySelectionTo(square);
    }
}

// In Self-take chess the right button captures an own piece, which the left one would only pick; every
// other right click opens the menu of the area under the point.
void TYarvoWindow::EvRButtonDown(int x, int y) {
    // Like the left button, the capture waits while the computer thinks and while the board is set up.
    // A piece picked before the game ended captures nothing after it.
    if (Game.Settings.Variant == 4 && Game.Selection().From != 0 && !Game.InSetup() &&
        (!Game.IsSearching() || Game.Analysing()) && BoardArea.Contains(x, y) && Game.BoardStatus() == 0) {
        const int square = SelectedSquareIndex(FileAt(x), RankAt(y));
        const int ownKing = Game.Board().GetMover() == 0 ? WKing : BKing;
        if (Game.Board().GetSquare(square) != ownKing) {
            Game.PlaySelectionTo(square);
            return;
        }
    }
    int menu = BackgroundMenu;
    if (BoardArea.StrictlyContains(x, y)) {
        menu = BoardMenu;
        if (Game.InSetup()) {
            const int square = SelectedSquareIndex(FileAt(x), RankAt(y));
            SetupFile = square / 10;
            SetupRank = square % 10;
            menu = SetupMenu;
        }
    } else if (AnalysisBoxArea.StrictlyContains(x, y)) {
        menu = AnalysisBoxMenu;
    } else if (MoveBoxArea.StrictlyContains(x, y)) {
        menu = MoveBoxMenu;
    }
    if (!ContextMenus) return;
    if (const int command = ContextMenus->TrackContextMenu(menu, x, y))
        EvCommand(static_cast<unsigned int>(command));
}

// In the window, Enter and Esc run Play Best and Stop Search while the computer searches for its move;
// the keys arrive here when it ponders, or builds a book, or when no accelerator took them.
void TYarvoWindow::EvKeyDown(unsigned int key) {
    if (key == VkReturn) Game.CmPlayBest();
    if (key != VkEscape) return;
    Game.CmStopSearch();
    Game.AbortLongJob();
}

// A piece picked on the palette is put on every square clicked, as the setup menu's items put it on the
// square right-clicked: it replaces what stood there, and nothing is checked until Exit Setup.
void TYarvoWindow::PlaceSetupPiece(int x, int y) {
    if (!Game.InSetup() || SetupPiece == 0 || !BoardArea.Contains(x, y)) return;
    Game.PutOnSetupBoard(SelectedSquareIndex(FileAt(x), RankAt(y)), SetupPiece);
    Game.UpdateAllGraphics(0);
}
