/*
 * Connects the running game to the board painter. ViewOf and its helpers copy the game's state
 * into plain values, and the adapter passes these to BoardPainter, which draws them on its
 * surface. Full updates, the games count and an arrived piece also invalidate the window; drawing
 * only the clocks, the pieces or the search path does not. Settings and marks are copied from the
 * game by FollowSettings, which has to run before a drawing that should show changed ones.
 */
#include "gfx/window_drawing_adapter.h"

#include "control/board_factory.h"
#include "gfx/bitmap_resources.h"
#include "gfx/board_texts.h"

#include <span>

namespace {

// Scores above this are mates, counted in plies from the root.
constexpr int MateScores = 9000;
constexpr int MateScore = 10000;

// The moves to mate of a score for the side to move at the root, 0 for no mate.
int MateMoves(int score) {
    const int size = score < 0 ? -score : score;
    if (size <= MateScores) return 0;
    // The distance to 10000 is in plies and rounds up to moves: 9997 is 3 plies and gives 2, while
    // -9998 is 2 plies and gives -1.
    const int moves = (MateScore - size + 1) / 2;
    return score < 0 ? -moves : moves;
}

} // namespace

// Analysis mode reads every score from White's side, mates as the moves to them; the computer's own line
// keeps its score for the side that searched.
TAnalysisView AnalysisOf(const TGameController& game, const TPath& path) {
    TAnalysisView analysis;
    // A first move from square 0 means the path is empty. MoveTexts then stays empty, and the
    // painter leaves out depth and score.
    if (path.moves[0].From != 0) {
        // The texts are made on a scratch board set to the search root, because the line starts
        // there and the game's own board must stay as it is.
        std::unique_ptr<TChessBoard> scratch = NewBoard(game.Settings.Variant, game.SearchRoot());
        analysis.MoveTexts = LineMoveTexts(*scratch, std::span<const TMove>(path.moves));
    }
    analysis.Depth = path.depth;
    analysis.Score = path.value;
    if (game.Analysing()) {
        // A nonzero cell 0 in the root marks a score seen from Black's side: 150 becomes -150. The
        // flip has to come before MateMoves, whose sign tells which side mates.
        if (game.SearchRoot()[0] != 0) analysis.Score = -analysis.Score;
        analysis.MateIn = MateMoves(analysis.Score);
    }
    analysis.Nodes = static_cast<long>(path.nodes);
    analysis.SearchRunning = game.IsSearching() || game.IsPondering();
    return analysis;
}

// A flag falls where the controller marks one: a count-down clock at zero, after the first move, with Auto
// Flag on. The mark stays while that clock reads zero.
TFallenFlags FallenFlagsOf(const TGameController& game) {
    const TChessBoard& board = game.Board();
    const int method = game.Settings.SearchMethod;
    if (!game.AutoFlag || (method != 2 && method != 3) || board.TotalMovesMade() == 0) return {};
    return {board.GetWhiteClock() <= 0, board.GetBlackClock() <= 0};
}

TViewState ViewOf(const TGameController& game) {
    TViewState view;
    const TChessBoard& board = game.Board();
    // In setup mode only the pieces come from the set-up position; the clocks and the move box
    // below still come from the game's board.
    for (int square = 0; square < static_cast<int>(view.Squares.size()); ++square)
        view.Squares[square] = game.InSetup() ? game.SetupBoard()[square] : board.GetSquare(square);
    view.Selected = game.Selection().From;
    // With no move made there is none to fetch, and both squares keep 0, which means no mark.
    if (!game.InSetup() && board.LastMoveMade() > 0) {
        const TMove last = board.GetMove(board.LastMoveMade());
        view.LastMoveFrom = last.From;
        view.LastMoveTo = last.To;
    }
    const TMove hint = game.ShownHint();
    view.HintFrom = hint.From;
    view.HintTo = hint.To;
    view.WhiteClock = board.GetWhiteClock();
    view.BlackClock = board.GetBlackClock();
    view.Fallen = FallenFlagsOf(game);
    view.Analysis = AnalysisOf(game, game.ShownLine());
    const std::unique_ptr<TChessBoard> scratch = NewBoard(game.Settings.Variant);
    view.Moves = CollectMoveBox(board, *scratch);
    return view;
}

// The adapter keeps a reference to the game, so the game must outlive it. The marks are copied
// before the first drawing, which already uses them.
TWindowDrawingAdapter::TWindowDrawingAdapter(const TGameController& game)
    : Game(game), BoardPainter(game.Settings.Display) {
    BoardPainter.Marks = Game.Marks;
    BoardPainter.UpdateAllGraphics(ViewOf(Game), true);
}

void TWindowDrawingAdapter::FollowSettings() {
    // Remembered before Settings is overwritten; afterwards the two values would always match and
    // a new piece set would not be loaded.
    const int shownPieces = BoardPainter.Settings.Pieces;
    BoardPainter.Settings = Game.Settings.Display;
    BoardPainter.Marks = Game.Marks;
    if (BoardPainter.Settings.Pieces != shownPieces) BoardPainter.LoadPieces();
}

void TWindowDrawingAdapter::UpdateAllGraphics(int full) {
    FollowSettings();
    BoardPainter.UpdateAllGraphics(ViewOf(Game), full != 0);
    Game.Platform.Invalidate();
}

// Draws with the settings last copied and leaves the rest of the picture alone.
void TWindowDrawingAdapter::DrawClocks() {
    BoardPainter.DrawClocks(Game.Board().GetWhiteClock(), Game.Board().GetBlackClock(), FallenFlagsOf(Game));
}

void TWindowDrawingAdapter::DrawPieces() {
    FollowSettings();
    BoardPainter.DrawPieces(ViewOf(Game));
}

void TWindowDrawingAdapter::DrawCurrentSearchPath(const TPath& path) {
    BoardPainter.DrawCurrentSearchPath(AnalysisOf(Game, path));
}

void TWindowDrawingAdapter::ShowGamesCount(int gamesExamined) {
    // Only the first count swaps the panel picture and redraws everything; later counts replace
    // just the number.
    if (!GamesPanelShown) {
        GamesPanelShown = true;
        BoardPainter.SetAnalysisPanel(GamesPanelBitmap);
        BoardPainter.UpdateAllGraphics(ViewOf(Game), true);
    }
    BoardPainter.DrawAnalysisNumber(gamesExamined);
    Game.Platform.Invalidate();
}

void TWindowDrawingAdapter::RestoreAnalysisPanel() {
    // Clearing the flag lets the next count swap the panel in again. The analysis picture must be
    // set before the full redraw that shows it.
    GamesPanelShown = false;
    BoardPainter.SetAnalysisPanel(AnalysisPanelBitmap);
    UpdateAllGraphics(1);
}

void TWindowDrawingAdapter::SlidePiece(TMove move) {
    FollowSettings();
    // Only the squares are filled in, as the painter's slide reads nothing else from the view;
    // ViewOf would also walk the game record.
    TViewState view;
    for (int square = 0; square < static_cast<int>(view.Squares.size()); ++square)
        view.Squares[square] = Game.Board().GetSquare(square);
    TPlatform& platform = Game.Platform;
    // Runs once per frame while the piece is still on the surface. Pumping a message gives the
    // window a chance to repaint before the piece is lifted off again. A slide of two squares
    // takes 88 steps and so 89 frames.
    BoardPainter.SlidePiece(view, move.From, move.To, [&platform](const TSurface&, TRect) {
        platform.Invalidate();
        platform.PumpOneMessage();
    });
}

void TWindowDrawingAdapter::ShowPieceArrived(TMove move) {
    // The squares index the view's cells below, so a move off the board must stop here.
    if (!IsOnBoard(move.From) || !IsOnBoard(move.To)) return;
    FollowSettings();
    TViewState view = ViewOf(Game);
    // The move is played in the view alone, and the game's board is not changed. The target is
    // filled before the origin is emptied, or the piece would be lost.
    view.Squares[move.To] = view.Squares[move.From];
    view.Squares[move.From] = Empty;
    view.Selected = 0;
    view.LastMoveFrom = move.From;
    view.LastMoveTo = move.To;
    BoardPainter.UpdateAllGraphics(view, false);
    Game.Platform.Invalidate();
}

// Lends pointers into the painter's surface and palette, so they are valid only while the adapter
// lives. The stride is the surface's width, because rows are stored at that length whatever part
// of them the window shows.
TPictureView TWindowDrawingAdapter::Picture() {
    const TSurface& shown = BoardPainter.Composition();
    return {shown.Data(), ClientWidth, ClientHeight, SurfaceWidth, BoardPainter.Palette().data()};
}
