/*
 * Copies the window's state into plain settings and view structs and hands them to the board
 * painter, which draws into its own surface; Picture then exposes that surface. The full redraw,
 * the games count, the slide and the arrived piece also invalidate the platform, while the clocks,
 * the pieces and the search path only change the painter's picture. The games count borrows the
 * analysis panel until RestoreAnalysisPanel gives it back.
 */
#include "ui/gfx/window_drawing_adapter.h"

#include "app/app_globals.h"
#include "app/board_factory.h"
#include "engine/globals.h"
#include "ui/gfx/bitmap_resources.h"
#include "ui/gfx/board_texts.h"

#include <span>

namespace {

// The analysis box remembers what it last showed, for the reports of the computer's move.
void RememberShownPath(const TPath& path) {
    const TMove& first = path.moves[0];
    // Nothing is stored when the node count is the remembered one, or when the same first move
    // comes again at the same depth. A path with e2e4 at depth 6 after another such one leaves
    // globalNodes at the older count; at depth 7 with a new count all three values are replaced.
    if (path.nodes == globalNodes) return;
    if (first.SameSquares(globalPVMove) && path.depth == globalDepth) return;
    globalNodes = static_cast<int>(path.nodes);
    globalPVMove = first;
    globalDepth = path.depth;
}

} // namespace

TDisplaySettings DisplaySettingsOf(const TYarvoWindow& window) {
    TDisplaySettings settings;
    settings.InvertBoard = window.InvertBoard;
    settings.ShowAnalysis = window.ShowAnalysis;
    settings.PieceSlide = window.PieceSlide;
    settings.WhiteColour = window.WhiteColour;
    settings.BlackColour = window.BlackColour;
    settings.BackgroundColour = window.BackgroundColour;
    settings.BackgroundStyle = window.BackgroundStyle;
    settings.Chessboard = window.Chessboard;
    settings.Pieces = window.Pieces;
    settings.AnalysisBoxColour = window.AnalysisBoxColour;
    settings.MoveBoxColour = window.MoveBoxColour;
    settings.AnalysisTextColour = window.AnalysisTextColour;
    settings.MoveBoxTextColour = window.MoveBoxTextColour;
    return settings;
}

TAnalysisView AnalysisOf(const TYarvoWindow& window, const TPath& path) {
    TAnalysisView analysis;
    // A first move from square 0 marks an empty path: the texts stay empty, but depth, score and
    // nodes are still copied.
    if (path.moves[0].From != 0) {
        // The line is replayed from the root snapshot on a scratch board, so the game's own board
        // is not used for it.
        std::unique_ptr<TChessBoard> scratch = NewBoard(window.Variant, window.RootSnapshot);
        analysis.MoveTexts = LineMoveTexts(*scratch, std::span<const TMove>(path.moves));
    }
    analysis.Depth = path.depth;
    analysis.Score = path.value;
    analysis.Nodes = static_cast<long>(path.nodes);
    analysis.SearchRunning = window.Searching || Pondering;
    return analysis;
}

TViewState ViewOf(TYarvoWindow& window) {
    TViewState view;
    TChessBoard& board = *window.GameBoard;
    for (int square = 0; square < static_cast<int>(view.Squares.size()); ++square)
        view.Squares[square] = window.SetupMode ? window.SetupPosition[square] : board.GetSquare(square);
    view.Selected = window.EnteredMove.From;
    view.WhiteClock = board.GetWhiteClock();
    view.BlackClock = board.GetBlackClock();
    view.Analysis = AnalysisOf(window, window.LastPath);
    view.Moves = CollectMoveBox(board);
    return view;
}

// Draws through ViewOf at once, so the window must already own its GameBoard when the adapter is
// made.
TWindowDrawingAdapter::TWindowDrawingAdapter(TYarvoWindow& window)
    : Window(window), BoardPainter(DisplaySettingsOf(window)) {
    BoardPainter.UpdateAllGraphics(ViewOf(Window), true);
}

void TWindowDrawingAdapter::FollowSettings() {
    // The old set number has to be read before the settings are overwritten, or a change of pieces
    // would go unnoticed.
    const int shownPieces = BoardPainter.Settings.Pieces;
    BoardPainter.Settings = DisplaySettingsOf(Window);
    if (BoardPainter.Settings.Pieces != shownPieces) BoardPainter.LoadPieces();
}

void TWindowDrawingAdapter::UpdateAllGraphics(int full) {
    FollowSettings();
    BoardPainter.UpdateAllGraphics(ViewOf(Window), full != 0);
    Window.Platform.Invalidate();
}

void TWindowDrawingAdapter::DrawClocks() {
    // Reads the two clocks straight from the board instead of through ViewOf, which would also
    // collect the move box.
    BoardPainter.DrawClocks(Window.GameBoard->GetWhiteClock(), Window.GameBoard->GetBlackClock());
}

void TWindowDrawingAdapter::DrawPieces() {
    FollowSettings();
    BoardPainter.DrawPieces(ViewOf(Window));
}

void TWindowDrawingAdapter::DrawCurrentSearchPath(const TPath& path) {
    BoardPainter.DrawCurrentSearchPath(AnalysisOf(Window, path));
    RememberShownPath(path);
}

void TWindowDrawingAdapter::ShowGamesCount(int gamesExamined) {
    // Only the first count switches the panel and redraws everything; later counts just draw their
    // number until RestoreAnalysisPanel clears the flag.
    if (!GamesPanelShown) {
        GamesPanelShown = true;
        BoardPainter.SetAnalysisPanel(GamesPanelBitmap);
        BoardPainter.UpdateAllGraphics(ViewOf(Window), true);
    }
    BoardPainter.DrawAnalysisNumber(gamesExamined);
    Window.Platform.Invalidate();
}

void TWindowDrawingAdapter::RestoreAnalysisPanel() {
    GamesPanelShown = false;
    BoardPainter.SetAnalysisPanel(AnalysisPanelBitmap);
    UpdateAllGraphics(1);
}

void TWindowDrawingAdapter::SlidePiece(TMove move) {
    FollowSettings();
    TViewState view;
    // Fills in the squares alone, without ViewOf, so a slide does not walk the game record; the
    // other view fields keep their defaults.
    for (int square = 0; square < static_cast<int>(view.Squares.size()); ++square)
        view.Squares[square] = Window.GameBoard->GetSquare(square);
    TPlatform& platform = Window.Platform;
    BoardPainter.SlidePiece(view, move.From, move.To, [&platform](const TSurface&, TRect) {
        platform.Invalidate();
        // One message is pumped per frame, so other window events may be handled in the middle of
        // a slide.
        platform.PumpOneMessage();
    });
}

void TWindowDrawingAdapter::ShowPieceArrived(TMove move) {
    if (!IsOnBoard(move.From) || !IsOnBoard(move.To)) return;
    FollowSettings();
    TViewState view = ViewOf(Window);
    // The move is made in the view only and the game board stays as it is. The piece must be
    // copied before its old square is emptied.
    view.Squares[move.To] = view.Squares[move.From];
    view.Squares[move.From] = Empty;
    view.Selected = 0;
    BoardPainter.UpdateAllGraphics(view, false);
    Window.Platform.Invalidate();
}

TPictureView TWindowDrawingAdapter::Picture() {
    const TSurface& shown = BoardPainter.Composition();
    // Hands out pointers into the painter's own surface and palette, so the view must not outlive
    // the adapter.
    return {shown.Data(), ClientWidth, ClientHeight, SurfaceWidth, BoardPainter.Palette().data()};
}
