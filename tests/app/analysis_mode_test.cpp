// Analysis mode thinks on the board's position for either side and plays nothing; every new position
// starts it again there. A hint shows the move the computer would play for the player, and plays it not.
#include "gfx/window_drawing_adapter.h"
#include "gfx/window_layout.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The analysis box as the timer fills it while a search runs: each path drawn, from the position the
// search started in.
class TRecordedBox : public TGameView {
  public:
    void UpdateAllGraphics(int) override {}
    void DrawClocks() override {}
    void DrawPieces() override {}
    void DrawCurrentSearchPath(const TPath& path) override {
        Paths.push_back(path);
        Roots.push_back(Game->SearchRoot());
        Views.push_back(AnalysisOf(*Game, path));
    }
    void SlidePiece(TMove) override {}
    void ShowPieceArrived(TMove) override {}
    void ShowGamesCount(int) override {}
    void RestoreAnalysisPanel() override {}
    void Clear() {
        Paths.clear();
        Roots.clear();
        Views.clear();
    }

    std::vector<TPath> Paths;
    std::vector<TPosition> Roots;
    std::vector<TAnalysisView> Views;
    const TGameController* Game = nullptr;
};

constexpr const char* QuietOptions = "HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nComputerBlack On\n"
                                     "ComputerWhite Off\nSearchMethod 0\nLevel 3\n";

class AnalysisMode : public TWindowTest {
  protected:
    TGameController& Game() { return Window->Game; }

    void Start(const std::string& options = QuietOptions) {
        StartWindow(options);
        Box.Game = &Game();
        Game().SetView(&Box);
    }
    void TearDown() override {
        if (Window) Window->Game.SetView(nullptr);
        TWindowTest::TearDown();
    }

    // The move's two squares clicked on the board, White at the bottom.
    void Click(const char* move) {
        for (int at : {0, 2}) {
            const int file = move[at] - 'a', rank = move[at + 1] - '0';
            Window->EvLButtonDown(BoardLeft + file * SquareSize + SquareSize / 2,
                                  BoardTop + (8 - rank) * SquareSize + SquareSize / 2);
        }
    }

    // The box shows a line of at least this depth, searched from the board's position as it is, whose
    // first move is legal there.
    bool ShowsLineOfBoard(int depth) {
        if (Box.Paths.empty() || Box.Roots.back() != Game().Board().GetPosition()) return false;
        const TPath& path = Box.Paths.back();
        return path.depth >= depth && path.moves[0].From != 0 && Game().VerifyMove(path.moves[0]) == 0;
    }

    struct TStep {
        std::string Name;
        std::function<bool()> Ready;
        std::function<void()> Act;
    };

    // Runs the window's clock while analysis searches. Each step acts inside the search's message pump
    // once it is ready, as a command or a click does there; after the last one, or when one is not ready
    // within the time, the mode is left so that the search unwinds. Returns the steps that ran.
    size_t RunSteps(std::vector<TStep> steps, long limitMs = 120000) {
        size_t next = 0;
        const long deadline = Platform.Now + limitMs;
        Platform.EveryPump = [&] {
            if (!Game().Analysing()) return;
            if (next < steps.size() && steps[next].Ready()) {
                steps[next++].Act();
                return;
            }
            if (next == steps.size() || Platform.Now > deadline) Window->EvCommand(CmIdAnalysisMode);
        };
        Platform.RunFor(limitMs + 1000);
        Platform.EveryPump = nullptr;
        EXPECT_EQ(next, steps.size()) << (next < steps.size() ? steps[next].Name + " never came" : "");
        return next;
    }

    // What the box shows once the line reaches the depth; a search that ended by itself (a mate found)
    // leaves its line in the box.
    TAnalysisView AnalysedView(int depth) {
        std::optional<TAnalysisView> shown;
        Platform.EveryPump = [&] {
            if (!Game().Analysing() || shown || !ShowsLineOfBoard(depth)) return;
            shown = Box.Views.back();
            Window->EvCommand(CmIdAnalysisMode);
        };
        Window->EvCommand(CmIdAnalysisMode);
        Platform.RunFor(60000);
        Platform.EveryPump = nullptr;
        return shown ? *shown : AnalysisOf(Game(), Game().ShownLine());
    }

    TRecordedBox Box;
};

} // namespace

// A move on the board is played and the computer, which plays Black, does not answer; take-back, replay,
// a move picked in the list, a loaded and a pasted position each move the analysis to the new position at
// once.
TEST_F(AnalysisMode, EveryNewPositionIsAnalysedAndNothingIsPlayed) {
    Start();
    Window->EvCommand(CmIdAnalysisMode);
    const auto act = [this](std::function<void()> command) {
        return [this, command] {
            Box.Clear();
            command();
        };
    };
    const auto lineOfBoard = [this] { return ShowsLineOfBoard(3); };
    int movesMade = -1, computerBlack = -1;
    const std::string position = Directory.File("position.fen");
    WriteWholeFile(position, "8/8/3k4/8/8/3K4/3P4/8 w - - 0 1\n");
    const std::vector<TStep> steps{
        {"the start position", lineOfBoard, act([this] { Click("e2e4"); })},
        {"the move on the board", lineOfBoard, act([this, &movesMade] {
             movesMade = Game().Board().TotalMovesMade();
             Game().VerifyAndMake(Move("e7e5"));
         })},
        {"Black's move", lineOfBoard, act([this] { Window->EvCommand(CmIdTakeBackOneMove); })},
        {"Take Back Move", lineOfBoard, act([this] { Window->EvCommand(CmIdReplayOneMove); })},
        {"Replay Move", lineOfBoard, act([this] { Window->GoToMove(0); })},
        {"a move picked in the list", lineOfBoard, act([this, &position, &computerBlack] {
             computerBlack = Game().Settings.ComputerBlack;
             Platform.Files.push_back(position);
             Window->EvCommand(CmIdLoadPosition);
         })},
        {"a loaded position", lineOfBoard, act([this] {
             Platform.SetClipboardText("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
             Window->EvCommand(CmIdPaste);
         })},
        {"a pasted position", lineOfBoard, [] {}},
    };
    RunSteps(steps);
    EXPECT_EQ(movesMade, 1) << "the computer answered e4";
    EXPECT_EQ(Game().Board().TotalMovesMade(), 0) << "the pasted position has no moves";
    EXPECT_EQ(computerBlack, 1) << "the computer kept its side through take-back and replay";
}

// The clocks stand while the computer analyses; once the mode is left they run from that moment.
TEST_F(AnalysisMode, ClocksStandStill) {
    Start(std::string(QuietOptions) + "ComputerBlack Off\n");
    Platform.RunFor(1600);
    const long whiteBefore = Game().Board().GetWhiteClock();
    ASSERT_GT(whiteBefore, 0) << "White's clock runs before the mode";
    Window->EvCommand(CmIdAnalysisMode);
    const long start = Platform.Now;
    long whiteAtEnd = -1, endTick = 0;
    RunSteps({{"five seconds", [&] { return Platform.Now - start > 5000; },
               [&] {
                   whiteAtEnd = Game().Board().GetWhiteClock();
                   endTick = Platform.Now;
                   Window->EvCommand(CmIdAnalysisMode);
               }}});
    EXPECT_EQ(whiteAtEnd, whiteBefore);
    EXPECT_EQ(Game().Board().GetBlackClock(), 0);
    const long ranAfter = Game().Board().GetWhiteClock() - whiteBefore;
    EXPECT_GT(ranAfter, 0) << "the clock runs again";
    EXPECT_LE(ranAfter, Platform.Now - endTick + 500) << "the clock counts only the time after the mode";
}

// The computer analyses each variant's position and plays nothing in any.
TEST_F(AnalysisMode, WorksInEveryVariant) {
    for (int variant : {1, 2, 3, 4}) {
        Start();
        Game().StartNewGame(variant);
        Window->EvCommand(CmIdAnalysisMode);
        RunSteps({{"a line", [this] { return ShowsLineOfBoard(3); }, [] {}}});
        EXPECT_EQ(Game().Board().TotalMovesMade(), 0) << "variant " << variant;
        EXPECT_EQ(Game().Settings.Variant, variant);
    }
}

// Scores read from White's side whoever is to move, and mates as the moves to them.
TEST_F(AnalysisMode, ScoresFromWhitesSideWithMateDistances) {
    struct Case {
        const char* Fen;
        int MateIn;
        int ScoreSign;
    };
    const Case cases[] = {
        {"6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", 1, 1}, {"r5k1/8/8/8/8/8/5PPP/6K1 b - - 0 1", -1, -1},
        {"k7/8/8/8/8/8/q7/7K w - - 0 1", 0, -1},     {"k7/8/8/8/8/8/q7/7K b - - 0 1", 0, -1},
        {"K7/8/8/8/8/8/Q7/7k b - - 0 1", 0, 1},
    };
    for (const Case& c : cases) {
        Start();
        StartFromFen(c.Fen);
        const TAnalysisView shown = AnalysedView(3);
        ASSERT_FALSE(shown.MoveTexts.empty()) << c.Fen;
        EXPECT_EQ(shown.MateIn, c.MateIn) << c.Fen;
        if (c.MateIn == 0) EXPECT_GT(shown.Score * c.ScoreSign, 500) << c.Fen;
    }
}

// Leaving the mode gives the computer the move again where it is its turn.
TEST_F(AnalysisMode, LeavingReturnsToNormalPlay) {
    Start();
    Window->EvCommand(CmIdAnalysisMode);
    RunSteps(
        {{"a line", [this] { return ShowsLineOfBoard(2); }, [this] { Game().VerifyAndMake(Move("d2d4")); }},
         {"Black's line", [this] { return ShowsLineOfBoard(2); }, [] {}}});
    EXPECT_FALSE(Game().Analysing());
    EXPECT_EQ(Game().Board().TotalMovesMade(), 2) << "the computer answered once the mode was left";
}

// The hint is the searched move for the player on move: its squares are marked, it is in the box, and
// nothing is played. Another position has no hint.
TEST_F(AnalysisMode, HintMarksTwoSquaresAndPlaysNothing) {
    Start();
    StartFromFen("4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1");
    ASSERT_TRUE(Window->CommandState(CmIdHint).Enabled);
    Window->EvCommand(CmIdHint);
    const TViewState view = ViewOf(Game());
    EXPECT_EQ(view.HintFrom, 41);
    EXPECT_EQ(view.HintTo, 45);
    ASSERT_FALSE(view.Analysis.MoveTexts.empty());
    EXPECT_EQ(view.Analysis.MoveTexts.front(), "Rxd5");
    EXPECT_EQ(Game().Board().TotalMovesMade(), 0);
    Game().VerifyAndMake(Move("e1e2"));
    EXPECT_EQ(ViewOf(Game()).HintFrom, 0) << "the hint was of the position before";
    StartFromFen("4k3/8/8/3q4/8/8/8/3RK3 b - - 0 1");
    EXPECT_FALSE(Window->CommandState(CmIdHint).Enabled) << "the computer's move";
}

// Under a time control without a limit the hint still thinks for about a second only.
TEST_F(AnalysisMode, HintThinksBriefly) {
    Start("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nComputerBlack On\nSearchMethod 4\n");
    const long start = Platform.Now;
    Window->EvCommand(CmIdHint);
    EXPECT_NE(Game().ShownHint().From, 0);
    EXPECT_LT(Platform.Now - start, 2500);
    EXPECT_EQ(Game().Board().TotalMovesMade(), 0);
}

// At a strength level the hint is the best move of a search cut to the level's limits, never one of the
// level's mistakes; at full strength the limits are gone.
TEST_F(AnalysisMode, HintAtALevelKeepsToItsLimits) {
    Start("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nComputerBlack On\nSearchMethod 4\n");
    StartFromFen("4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1");
    Game().SetStrengthLevel(1);
    for (int i = 0; i < 6; ++i) {
        Window->EvCommand(CmIdHint);
        EXPECT_TRUE(Game().ShownHint().SameSquares(Move("d1d5"))) << i;
        EXPECT_LE(Game().ShownLine().depth, FindStrengthLevel(1)->Depth);
    }
    Game().SetStrengthLevel(0);
    Window->EvCommand(CmIdHint);
    EXPECT_GT(Game().ShownLine().depth, FindStrengthLevel(1)->Depth) << "full strength searches deeper again";
    EXPECT_EQ(Game().Board().TotalMovesMade(), 0);
}

// A hint asked for while the computer ponders on the player's time stops the ponder; the next tick looks,
// and the computer's move stays the one it played.
TEST_F(AnalysisMode, HintStopsThePonder) {
    Start(std::string(QuietOptions) + "Ponder On\n");
    bool asked = false;
    Platform.EveryPump = [&] {
        if (asked || !Game().IsPondering()) return;
        asked = true;
        Window->EvCommand(CmIdHint);
    };
    Game().VerifyAndMake(Move("e2e4"));
    Platform.RunFor(5000);
    Platform.EveryPump = nullptr;
    ASSERT_TRUE(asked) << "the computer pondered";
    EXPECT_EQ(Game().Board().TotalMovesMade(), 2);
    EXPECT_NE(Game().ShownHint().From, 0);
    EXPECT_FALSE(Game().IsPondering());
}
