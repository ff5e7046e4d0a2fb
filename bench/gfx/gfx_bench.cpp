// Drawing speed on the byte arrays: a full refresh and one frame of a sliding piece.
#include "gfx/bitmap_resources.h"
#include "gfx/board_painter.h"
#include "gfx/pixel_ops.h"

#include <benchmark/benchmark.h>

namespace {

// The middle game the window shows most often: 32 pieces, a full analysis box and move list.
TViewState BusyView() {
    TViewState view;
    view.Squares.fill(50);
    // Piece codes from the a-file to the h-file: 4 rook, 2 knight, 3 bishop, 5 queen, 6 king.
    const int back[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    for (int file = 1; file <= 8; ++file) {
        // A square's index is its file times 10 plus its rank, so file 5, rank 2 is 52; Black's
        // codes are White's plus 100, which makes its knight 102.
        view.Squares[file * 10 + 1] = back[file - 1];
        view.Squares[file * 10 + 2] = 1;
        view.Squares[file * 10 + 7] = 101;
        view.Squares[file * 10 + 8] = back[file - 1] + 100;
    }
    // File 5, rank 2: the selection falls on a white pawn.
    view.Selected = 52;
    view.WhiteClock = 3723000;
    view.BlackClock = 1801000;
    view.Moves = {24, false, {"Nxe5", "Qd4", "Bc4", "Qxe5", "o-o", "Be7"}};
    view.Analysis.MoveTexts = {"Nc6", "Bb5", "a6", "Ba4", "Nf6", "o-o", "Be7", "Re1",
                               "b5",  "Bb3", "d6", "c3",  "o-o", "h3",  "Nb8", "d4"};
    view.Analysis.Depth = 11;
    view.Analysis.Score = -135;
    view.Analysis.Nodes = 123456789;
    return view;
}

void BM_UpdateAllGraphics(benchmark::State& state) {
    TBoardPainter painter;
    const TViewState view = BusyView();
    // Painted once outside the timing, so that the runs without background redraw over a picture
    // that already has one.
    painter.UpdateAllGraphics(view, true);
    const bool background = state.range(0) != 0;
    for (auto _ : state) {
        painter.UpdateAllGraphics(view, background);
        benchmark::DoNotOptimize(painter.Composition().Data());
    }
}
BENCHMARK(BM_UpdateAllGraphics)->Arg(0)->Arg(1)->ArgNames({"background"})->Unit(benchmark::kMicrosecond);

// One frame of a slide: grab what lies under the piece, draw it, put the background back.
void BM_SlideFrame(benchmark::State& state) {
    TBoardPainter painter;
    const TViewState view = BusyView();
    painter.UpdateAllGraphics(view, true);
    // Loaded before the loop to keep the loading out of the time per frame.
    const TSprite knight = LoadBitmapOrEmpty(PieceBitmap(0, 2));
    for (auto _ : state) {
        painter.Slide(knight, -32, 0, {150, 150}, {1, 0}, {});
        benchmark::DoNotOptimize(painter.Composition().Data());
    }
}
BENCHMARK(BM_SlideFrame)->Unit(benchmark::kNanosecond);

void BM_DrawClocks(benchmark::State& state) {
    TBoardPainter painter;
    painter.UpdateAllGraphics(BusyView(), true);
    long tick = 0;
    for (auto _ : state) {
        painter.DrawClocks(3723000 + tick, 1801000);
        // White's time grows on each pass while Black's stays, so no two successive passes draw
        // the same pair of times.
        tick += 1000;
        benchmark::DoNotOptimize(painter.Composition().Data());
    }
}
BENCHMARK(BM_DrawClocks)->Unit(benchmark::kMicrosecond);

// Times DibXY alone, on a bare surface with no painter. The surface is not cleared between passes,
// so from the second on the pawn lands on its own earlier pixels.
void BM_DibXYPiece(benchmark::State& state) {
    TSurface surface;
    const TSprite pawn = LoadBitmapOrEmpty(PieceBitmap(0, 1));
    for (auto _ : state) {
        DibXY(surface, 186, 274, pawn, KeyFirstPixel, -32, 224, 238);
        benchmark::DoNotOptimize(surface.Data());
    }
}
BENCHMARK(BM_DibXYPiece)->Unit(benchmark::kNanosecond);

} // namespace
