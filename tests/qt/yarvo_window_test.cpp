// The program's window on real widgets (Qt's offscreen platform): its picture, its slides and closing
// while the computer searches.
#include "app/window_drawing_events.h"
#include "gfx/window_drawing_adapter.h"
#include "qt/qt_platform.h"
#include "qt/qt_program.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The bytes of one board cell of a picture, for comparing cells.
std::vector<uint8_t> Cell(const TPictureView& picture, int square, bool invert) {
    // Squares are numbered as ten times the file plus the rank, so e2 is 5 * 10 + 2 = 52. With
    // invert the same square lies elsewhere in the picture, so the flag must match the board side
    // the window was opened with.
    const TPoint corner = CellOfSquare(square, invert);
    std::vector<uint8_t> bytes;
    // Copies SquareSize * SquareSize bytes row by row, so two cells compare equal only when every
    // pixel matches. Rows are stepped by Stride, which need not equal the picture's width.
    for (int y = corner.Y; y < corner.Y + SquareSize; ++y)
        for (int x = corner.X; x < corner.X + SquareSize; ++x)
            bytes.push_back(picture.Pixels[static_cast<size_t>(y) * picture.Stride + x]);
    return bytes;
}

class YarvoWindowDrawing : public TWindowTest {
  protected:
    // The options file is written first, so that the window is built with it in place. A further
    // call builds the new window before the assignment destroys the old one, so references from an
    // earlier call must not be used afterwards.
    TYarvoWindowEvents& Open(const std::string& options = "HashTableSize(K) 64\n") {
        WriteWholeFile(Session.OptionsPath, options);
        Events = std::make_unique<TYarvoWindowEvents>(Platform, Session, [](TGameController& game) {
            return std::make_unique<TWindowDrawingAdapter>(game);
        });
        Events->SetupWindow();
        return *Events;
    }
    // The window was built on Platform and Session, so it goes before the base class tears its
    // part down.
    void TearDown() override {
        Events.reset();
        TWindowTest::TearDown();
    }
    std::unique_ptr<TYarvoWindowEvents> Events;
};

// Compares e2 (52), c4 (34) and e4 (54). File plus rank is odd for all three (7, 7 and 9), so they
// share a colour and a difference can only come from a piece or a mark.
TEST_F(YarvoWindowDrawing, PictureFollowsTheBoardAndItsSide) {
    for (bool invert : {false, true}) {
        TYarvoWindowEvents& events =
            Open(invert ? "HashTableSize(K) 64\nInvertBoard On\n" : "HashTableSize(K) 64\n");
        TPictureView picture = events.Picture();
        ASSERT_NE(picture.Pixels, nullptr);
        EXPECT_EQ(picture.Width, ClientWidth);
        EXPECT_EQ(picture.Height, ClientHeight);
        // e2 and c4 are both light squares: they differ while the pawn stands on e2.
        EXPECT_NE(Cell(picture, 52, invert), Cell(picture, 34, invert)) << invert;
        TGameController& game = events.Window().Game;
        game.MakeMove(Move("e2e4"));
        game.UpdateAllGraphics(0);
        EXPECT_NE(Cell(events.Picture(), 54, invert), Cell(events.Picture(), 34, invert)) << invert;
        // The pawn has left e2, which shows the last move's mark; without the marks it is a bare square.
        EXPECT_NE(Cell(events.Picture(), 52, invert), Cell(events.Picture(), 34, invert)) << invert;
        // Marks is cleared before the redraw, because the comparison needs a picture drawn without
        // them.
        game.Marks = NoBoardMarks;
        game.UpdateAllGraphics(1);
        EXPECT_EQ(Cell(events.Picture(), 52, invert), Cell(events.Picture(), 34, invert)) << invert;
    }
}

// The expected counts are one frame per pixel travelled plus one for each straight leg: e2e3 is
// one leg of one square, while the knight's g1f3 is a leg of two squares and a leg of one.
TEST_F(YarvoWindowDrawing, SlideShowsEveryFrameThroughThePlatform) {
    struct TCase {
        const char* Options;
        const char* Move;
        int Frames;
    } cases[] = {
        {"PieceSlide On\n", "e2e3", SquareSize + 1},
        {"PieceSlide On\n", "g1f3", 2 * SquareSize + 1 + SquareSize + 1},
        {"PieceSlide Off\n", "e2e3", 0},
    };
    for (const TCase& c : cases) {
        TYarvoWindowEvents& events = Open(std::string("HashTableSize(K) 64\n") + c.Options);
        // The platform's counters run on through all cases, so they are read after the window is
        // open and only the slide's own share is compared.
        const int pumps = Platform.Pumps, invalidations = Platform.Invalidations;
        events.Window().Game.SlidePiece(Move(c.Move));
        EXPECT_EQ(Platform.Pumps - pumps, c.Frames) << c.Move << " " << c.Options;
        EXPECT_EQ(Platform.Invalidations - invalidations, c.Frames) << c.Move << " " << c.Options;
    }
}

TEST_F(YarvoWindowDrawing, AnalysisIsWrittenFromThePositionBeforeTheSearch) {
    TYarvoWindowEvents& events = Open();
    TYarvoWindow& window = events.Window();
    // The seam holds references into the controller, so assigning through this temporary changes
    // the game itself. No search has run here to set the root position, which the moves are
    // written from.
    TControllerSeam(window.Game).RootSnapshot = window.Game.Board().GetPosition();
    TPath path;
    path.moves[0] = Move("e2e4");
    path.moves[1] = Move("e7e5");
    path.moves[2] = Move("g1f3");
    path.depth = 7;
    path.value = 35;
    path.nodes = 1234;
    TControllerSeam(window.Game).Searching = 1;
    TAnalysisView analysis = AnalysisOf(window.Game, path);
    EXPECT_EQ(analysis.MoveTexts, (std::vector<std::string>{"e4", "e5", "Nf3"}));
    EXPECT_EQ(analysis.Depth, 7);
    EXPECT_EQ(analysis.Score, 35);
    EXPECT_EQ(analysis.Nodes, 1234);
    EXPECT_TRUE(analysis.SearchRunning);
    // Only the flag and the path change from here: an empty path gives no move texts even though
    // the root position is still set.
    TControllerSeam(window.Game).Searching = 0;
    EXPECT_TRUE(AnalysisOf(window.Game, TPath{}).MoveTexts.empty());
    EXPECT_FALSE(AnalysisOf(window.Game, TPath{}).SearchRunning);
}

TEST_F(YarvoWindowDrawing, ShownPathIsRememberedOnlyWhenItsCountAndLineOrDepthChange) {
    TYarvoWindowEvents& events = Open();
    TYarvoWindow& window = events.Window();
    TControllerSeam(window.Game).RootSnapshot = window.Game.Board().GetPosition();
    TPath path;
    path.moves[0] = Move("e2e4");
    path.depth = 5;
    path.nodes = 100;
    window.Game.DrawCurrentSearchPath(path);
    EXPECT_EQ(TControllerSeam(window.Game).ShownPath.Nodes, 100);
    EXPECT_EQ(TControllerSeam(window.Game).ShownPath.Depth, 5);
    path.nodes = 200; // same first move and depth: kept
    window.Game.DrawCurrentSearchPath(path);
    EXPECT_EQ(TControllerSeam(window.Game).ShownPath.Nodes, 100);
    // The node count is still 200 against the remembered 100, so count and depth now both differ,
    // which is what lets the path replace the old one.
    path.depth = 6; // deeper: taken
    window.Game.DrawCurrentSearchPath(path);
    EXPECT_EQ(TControllerSeam(window.Game).ShownPath.Nodes, 200);
    EXPECT_EQ(TControllerSeam(window.Game).ShownPath.Depth, 6);
    path.moves[0] = Move("d2d4"); // another move, same count: kept
    window.Game.DrawCurrentSearchPath(path);
    EXPECT_TRUE(TControllerSeam(window.Game).ShownPath.FirstMove.SameSquares(Move("e2e4")));
}

// The close request has to arrive inside ComputerMove, while the search handles window events. The
// test calls close only once, so the window loop returning at all shows that the window closes by
// itself after the search has stopped.
TEST(YarvoWindowOnScreen, ClosingDuringASearchStopsItAndThenCloses) {
    TTempDirectory directory;
    TSession session(directory.Path);
    WriteWholeFile(session.OptionsPath,
                   "HashTableSize(K) 256\nSearchMethod 4\nOpenings Off\nPieceSlide Off\n");
    TYarvoWindowEvents* shown = nullptr;
    // These starting values fail the checks below if a callback never runs.
    int searchingWhenAsked = -1, searchingAfter = -1;
    bool refusedWhileSearching = false;
    int result = RunQtWindow([&](TPlatform& platform) -> std::unique_ptr<TWindowEvents> {
        auto events = std::make_unique<TYarvoWindowEvents>(platform, session, [](TGameController& game) {
            return std::make_unique<TWindowDrawingAdapter>(game);
        });
        // Returning the pointer at the end hands over ownership without moving the object, so this
        // plain pointer stays good for the callbacks while the window loop runs.
        shown = events.get();
        auto& qt = static_cast<TQtPlatform&>(platform);
        QTimer::singleShot(0, &qt.Window(), [&shown, &searchingAfter] {
            shown->Window().Game.ComputerMove();
            searchingAfter = shown->Window().Game.IsSearching();
        });
        // Fires while the first callback is still inside ComputerMove, so searchingWhenAsked is
        // set before searchingAfter.
        QTimer::singleShot(300, &qt.Window(), [&qt, &shown, &searchingWhenAsked, &refusedWhileSearching] {
            searchingWhenAsked = shown->Window().Game.IsSearching();
            refusedWhileSearching = !qt.Window().close();
        });
        return events;
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(searchingWhenAsked, 1) << "the close request came while the computer searched";
    EXPECT_TRUE(refusedWhileSearching) << "the first request only stops the search";
    EXPECT_EQ(searchingAfter, 0);
}

} // namespace
