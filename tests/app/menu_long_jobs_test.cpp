// The Special menu's long jobs run from the window's menu, on the window's own board, searcher and timer.
#include "control/session.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

namespace {

const std::string Scholar = "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq -";

class MenuLongJobs : public TWindowTest {
  protected:
    std::string File(const std::string& name, const std::string& text) {
        WriteWholeFile(Directory.File(name), text);
        return Directory.File(name);
    }
    bool Shown(const std::string& text) const {
        for (const TShownMessage& message : Platform.Messages)
            if (message.Text == text) return true;
        return false;
    }
};

TEST_F(MenuLongJobs, SuiteRunsOnTheWindowsBoardAndLeavesItInfinite) {
    StartWindow();
    const std::string suite = File("mate.ysu", "depth 2 move Qxf7+ score mate\nfen: " + Scholar + "\n");
    Platform.Files.push_back(suite);
    Window->EvCommand(CmIdRunTestSuite);
    EXPECT_NE(ReadWholeFile(suite + ".suite").find("Solution found."), std::string::npos);
    EXPECT_TRUE(Shown("Done"));
    EXPECT_EQ(Window->Game.Settings.SearchMethod, 4);
    EXPECT_FALSE(Window->Game.IsSearching());
    EXPECT_EQ(TControllerSeam(Window->Game).SuiteTimed, 0);
    EXPECT_EQ(Window->Game.Board().GetSquare(85), 5) << "the queen of the suite position stands on h5";
}

// Only the window's timer can end a search that the depth would not end for a very long time.
TEST_F(MenuLongJobs, WindowTimerEndsEachSuitePositionAtItsTimeLimit) {
    StartWindow();
    const std::string suite = File("deep.epd", Scholar + " bm Qxf7+;\n");
    Platform.Files.push_back(suite);
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[16].Text = "2"; // seconds per position
        dialog.Controls[17].Text = "40";
        dialog.Controls[18].Text = "40";
        return IdOk;
    });
    const long start = Platform.Now;
    Window->EvCommand(CmIdRunTestSuite);
    EXPECT_TRUE(Shown("Done"));
    EXPECT_LT(Platform.Now - start, 10000) << "virtual milliseconds spent on one two-second position";
    EXPECT_NE(ReadWholeFile(suite + ".suite").find("Qxf7"), std::string::npos);
}

// Ten rooks a side make even the first iteration last minutes; the timer ends it there, without a move.
TEST_F(MenuLongJobs, WindowTimerEndsEvenTheFirstIteration) {
    StartWindow();
    const std::string suite = File("rooks.epd", "rrrrrrrr/rr1k4/8/8/8/8/RR1K4/RRRRRRRR w - - bm Rxa7;\n");
    Platform.Files.push_back(suite);
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[16].Text = "1"; // seconds per position
        dialog.Controls[17].Text = "1";
        dialog.Controls[18].Text = "1";
        return IdOk;
    });
    const long start = Platform.Now;
    // Only keeps a failing run short.
    Platform.EveryPump = [&] {
        if (Platform.Now - start > 60000) TControllerSeam(Window->Game).Searcher->ExitWithoutMove();
    };
    Window->EvCommand(CmIdRunTestSuite);
    EXPECT_LT(Platform.Now - start, 5000) << "virtual milliseconds spent on one one-second position";
    EXPECT_NE(ReadWholeFile(suite + ".suite").find("Solution not found."), std::string::npos);
}

TEST_F(MenuLongJobs, OpeningBookIsBuiltAndCachedFromTheMenu) {
    StartWindow();
    const std::string games = File("games.pgn", "[Result \"1-0\"]\n1. e4 e5 2. Nf3 1-0\n\n"
                                                "[Result \"0-1\"]\n1. e4 c5 0-1\n");
    Platform.Files.push_back(games);
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[18].Text = "1";    // results a position needs
        dialog.Controls[1018].Checked = 0; // no counting pass
        return IdOk;
    });
    Window->EvCommand(CmIdCreateOpeningBook);
    ASSERT_FALSE(Platform.Messages.empty());
    EXPECT_EQ(Platform.Messages.back().Caption, "Create Opening Book");
    EXPECT_FALSE(ReadWholeFile(Session.OpeningsPath).empty());
    TMove move;
    TControllerSeam(Window->Game).InBook = 1;
    EXPECT_EQ(Window->Game.GetOpening(move), 1) << "the new book answers the start position at once";
}

// A close asked for during a build is carried out afterwards, and still offers to save the game.
TEST_F(MenuLongJobs, CloseDeferredByABookBuildStillOffersToSave) {
    StartWindow("HashTableSize(K) 256\nAutoSave Off\n");
    Window->Game.MakeMove(Move("e2e4"));
    Platform.Files.push_back(File("games.pgn", "[Result \"1-0\"]\n1. e4 e5 1-0\n"));
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[1018].Checked = 0;
        return IdOk;
    });
    TControllerSeam(Window->Game).StopRequested =
        1;                           // the close request that arrived while the book was built
    Platform.Answers = {IdNo, IdNo}; // keep no openings, do not save the game
    Window->EvCommand(CmIdCreateOpeningBook);
    EXPECT_TRUE(Shown("Save Game?"));
    EXPECT_EQ(Platform.Closes, 1);
    EXPECT_TRUE(Window->IsClosed());
    EXPECT_EQ(TControllerSeam(Window->Game).StopRequested, 0);
}

TEST_F(MenuLongJobs, MatchLogIsAnalysedFromTheMenu) {
    StartWindow();
    Platform.Files.push_back(File("match.log", ">first : 1-0 {White mates}\n>first : 1/2-1/2 {Draw}\n"));
    Window->EvCommand(CmIdAnalyseLog);
    ASSERT_FALSE(Platform.Messages.empty());
    EXPECT_NE(Platform.Messages.back().Text.find('2'), std::string::npos) << Platform.Messages.back().Text;
}

} // namespace
