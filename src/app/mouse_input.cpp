#include "app/window_layout.h"
#include "app/yarvo_window.h"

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

// A click on a finished game shows its result again. The book learnt that result when the game ended,
// so the click must not count it once more.
int GameOverWithoutLearning(TYarvoWindow& window) {
    const int learning = window.OpeningLearning;
    window.OpeningLearning = 0;
    const int over = window.GameOver();
    window.OpeningLearning = learning;
    return over;
}

} // namespace

int TYarvoWindow::SelectedSquareIndex(int file, int rank) const {
    return InvertBoard ? 99 - 10 * file - rank : 10 * file + rank;
}

// The first click picks a piece of the side to move, the second its destination; a click on another
// own piece picks that one instead.
void TYarvoWindow::EvLButtonDown(int x, int y) {
    // Only a click on the board shows a finished game's result again.
    if (SetupMode || !BoardArea.Contains(x, y) || GameOverWithoutLearning(*this) || Searching) return;
    const int square = SelectedSquareIndex(FileAt(x), RankAt(y));
    const int piece = GameBoard->GetSquare(square);
    const int mover = GameBoard->GetMover();
    if (EnteredMove.From == 0) {
        EnteredMove.From = static_cast<std::int8_t>(square);
        if (piece == Empty) {
            EnteredMove.From = 0;
        } else if (!BelongsTo(piece, mover)) {
            EnteredMove.From = 0;
            if (AllMessages)
                Platform.MessageBox(mover == 0 ? "It's White's turn" : "It's Black's turn", "Yarvo",
                                    TMessageButtons::Ok, TMessageIcon::Warning);
        } else {
            UpdateAllGraphics(0);
        }
        return;
    }
    EnteredMove.To = static_cast<std::int8_t>(square);
    if (piece != Empty && BelongsTo(piece, mover)) {
        EnteredMove.From = static_cast<std::int8_t>(square);
        UpdateAllGraphics(0);
    } else {
        VerifyAndMake(EnteredMove);
    }
}

// In Self-take chess the right button captures an own piece, which the left one would only pick; every
// other right click opens the menu of the area under the point.
void TYarvoWindow::EvRButtonDown(int x, int y) {
    // Like the left button, the capture waits while the computer thinks and while the board is set up.
    // A piece picked before the game ended captures nothing after it.
    if (Variant == 4 && EnteredMove.From != 0 && !SetupMode && !Searching && BoardArea.Contains(x, y) &&
        GameBoard->GameStatus() == 0) {
        const int square = SelectedSquareIndex(FileAt(x), RankAt(y));
        const int ownKing = GameBoard->GetMover() == 0 ? WKing : BKing;
        if (GameBoard->GetSquare(square) != ownKing) {
            EnteredMove.To = static_cast<std::int8_t>(square);
            VerifyAndMake(EnteredMove);
            return;
        }
    }
    int menu = BackgroundMenu;
    if (BoardArea.StrictlyContains(x, y)) {
        menu = BoardMenu;
        if (SetupMode) {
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
    if (key == VkReturn) CmPlayBest();
    if (key != VkEscape) return;
    CmStopSearch();
    if (LongJobRunning) {
        StopRequested = 1;
        AbortRequested = 1;
    }
}
