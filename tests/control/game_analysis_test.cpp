// Analyse Game on the scripted platform: every position of the game searched for the time per move on
// the virtual clock, one score per position from White's side, the blunder marked, the scores kept as
// eval comments that our reader and pgn-extract read back, and a cancel that leaves the game as it was.
#include "control/game_analysis.h"
#include "game/eval_note.h"
#include "game/pgn.h"
#include "game/pgn_extract.h"
#include "support/controller_seam.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* QuietOptions =
    "HashTableSize(K) 256\nComputerWhite Off\nComputerBlack Off\nAutoSave Off\n";
// 3...Nf6 lets White mate at once.
const std::vector<const char*> ScholarsMate{"e4", "e5", "Bc4", "Nc6", "Qh5", "Nf6", "Qxf7"};
constexpr int BlunderPly = 6;

class GameAnalysis : public TGameTest {
  protected:
    TChessBoard& Board() { return *TControllerSeam(*Game).GameBoard; }

    void Play(const std::vector<const char*>& moves) {
        for (const char* san : moves) {
            TMove move;
            ASSERT_EQ(Board().TranslateAlgebraicMove(san, move), 0) << san;
            ASSERT_EQ(Board().VerifyMove(move), 0) << san;
            Game->MakeMove(move);
        }
    }

    int EvalNotesAfter(const TChessBoard& board, int move) {
        int count = 0;
        for (const std::string& note : board.Record().NotesAfter(move))
            if (note.find("[%eval") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(GameAnalysis, ScoresEveryPositionFromWhitesSideAndMarksTheBlunder) {
    StartGame(QuietOptions);
    Play(ScholarsMate);
    ASSERT_TRUE(Game->AnalyseGame(100));

    int plies = 0;
    const TGameAnalysis* analysis = Game->ShownAnalysis(plies);
    ASSERT_NE(analysis, nullptr);
    ASSERT_EQ(plies, 8) << "the start and one position after each move";
    ASSERT_EQ(analysis->Plies.size(), 8u);
    for (int ply = 0; ply < 7; ++ply) {
        EXPECT_GE(analysis->Plies[ply].Depth, 3) << ply;
        EXPECT_NE(analysis->Plies[ply].BestMove.From, 0) << ply;
    }
    EXPECT_LT(std::abs(analysis->Plies[0].Score), 100) << "the start is about even";
    const TPlyAnalysis& afterBlunder = analysis->Plies[BlunderPly];
    EXPECT_GT(afterBlunder.Score, MateThreshold) << "White mates next, whoever is to move";
    EXPECT_EQ(afterBlunder.BestMove.From, 85); // Qh5xf7
    EXPECT_EQ(afterBlunder.BestMove.To, 67);
    EXPECT_EQ(analysis->Plies[7].Score, MateScore) << "the mate on the board";
    EXPECT_EQ(analysis->Plies[7].Depth, 0);
    EXPECT_TRUE(afterBlunder.Mistake);
    EXPECT_GE(afterBlunder.Drop, MateThreshold / 10);
    EXPECT_FALSE(analysis->Plies[7].Mistake) << "mating is no mistake";
    EXPECT_EQ(Board().LastMoveMade(), 7) << "the game stays where it was";
    EXPECT_EQ(Platform.ProgressEnds, 1);
    EXPECT_EQ(Platform.Progress.front().first, "Analysing position 1 of 8");
}

// The eval comments follow the moves in the saved game, once each however often the game is analysed;
// the user's own comments stay. Our reader keeps them as comments, pgn-extract reads the game whole.
TEST_F(GameAnalysis, SavedGameCarriesOneEvalCommentPerMoveThatReadersTakeBack) {
    StartGame(QuietOptions);
    Play(ScholarsMate);
    Board().Record().AddNote(1, "{best by test}");
    Board().Record().AddNote(2, "{[%eval 0.17] [%clk 0:00:30]}");
    ASSERT_TRUE(Game->AnalyseGame(100));
    ASSERT_TRUE(Game->AnalyseGame(100));
    EXPECT_EQ(Board().IsGameSaved(), 0) << "the comments are news to the file";

    const std::string path = Directory.File("analysed.pgn");
    ASSERT_TRUE(SavePGN(Board(), path, 0, Game->GameTags()));
    TChessBoard read;
    ASSERT_TRUE(LoadPGN(read, path));
    ASSERT_EQ(read.TotalMovesMade(), 7);
    for (int move = 1; move <= 6; ++move) EXPECT_EQ(EvalNotesAfter(read, move), 1) << move;
    EXPECT_EQ(EvalNotesAfter(read, 7), 0) << "the mate on the board needs no score";
    const TGameRecord& notes = read.Record();
    ASSERT_EQ(notes.NotesAfter(1).size(), 2u);
    EXPECT_EQ(notes.NotesAfter(1).front(), "{best by test}");
    EXPECT_EQ(notes.NotesAfter(2).front(), "{[%clk 0:00:30]}");
    EXPECT_EQ(notes.NotesAfter(BlunderPly), std::vector<std::string>{"{[%eval #1]}"});

    const std::string tool = FindPgnExtract();
    if (tool.empty()) GTEST_SKIP() << "pgn-extract is not installed";
    ExpectPgnExtractAcceptsAll(tool, Directory, path, 1);
    const std::string extracted = ReadWholeFile(Directory.File("extracted.pgn"));
    EXPECT_NE(extracted.find("[%eval #1]"), std::string::npos) << extracted;
}

// Cancelled in its progress box, the analysis leaves the game, its comments, its clocks and the earlier
// analysis as they were: the clocks stand while it runs.
TEST_F(GameAnalysis, CancelLeavesTheGameAsItWas) {
    StartGame(QuietOptions);
    Play({"e4", "e5", "Nf3", "Nc6"});
    ASSERT_TRUE(Game->AnalyseGame(100));
    const TGameRecord record = Board().Record();
    const TPosition position = Board().GetPosition();
    const long whiteClock = Board().GetWhiteClock();
    const long blackClock = Board().GetBlackClock();
    const int saved = Board().IsGameSaved();

    Platform.Progress.clear();
    Platform.CancelProgressAt = 15;
    EXPECT_FALSE(Game->AnalyseGame(2000));
    EXPECT_EQ(Platform.Progress.size(), 15u) << "nothing runs on after the cancel";
    EXPECT_EQ(Platform.ProgressEnds, 2);
    EXPECT_GT(Platform.Now, 1000) << "the window's timer had its ticks meanwhile";
    EXPECT_EQ(Board().Record(), record);
    EXPECT_EQ(Board().GetPosition(), position);
    EXPECT_EQ(Board().TotalMovesMade(), 4);
    EXPECT_EQ(Board().GetWhiteClock(), whiteClock);
    EXPECT_EQ(Board().GetBlackClock(), blackClock);
    EXPECT_EQ(Board().IsGameSaved(), saved);
    int plies = 0;
    ASSERT_NE(Game->ShownAnalysis(plies), nullptr);
    EXPECT_EQ(Game->ShownAnalysis(plies)->MsPerMove, 100) << "the earlier analysis stays";
}

// A close asked for while the analysis runs stops it; the window closes once it has unwound.
TEST_F(GameAnalysis, CloseDuringTheAnalysisStopsItFirst) {
    StartGame(QuietOptions);
    Play({"d4", "d5"});
    Board().SetGameSaved(1);
    bool refused = false;
    Platform.Posted.push_back([&] { refused = !Game->CanClose(); });
    EXPECT_FALSE(Game->AnalyseGame(5000));
    EXPECT_TRUE(refused);
    EXPECT_LT(Platform.Now, 5000) << "the first position's search was cut short";
    EXPECT_EQ(Platform.Closes, 1);
}

// Analysis mode waits while the game is analysed: no search of its own starts inside the analysis's
// pumps, and it goes on once the analysis has ended.
TEST_F(GameAnalysis, AnalysisModeStartsNoSearchWhileTheGameIsAnalysed) {
    StartGame(QuietOptions);
    Play({"e4", "e5"});
    Game->SetAnalysing(true);
    bool nested = false;
    Platform.EveryPump = [&] { nested |= Game->IsSearching(); };
    ASSERT_TRUE(Game->AnalyseGame(300));
    EXPECT_FALSE(nested);
    Platform.EveryPump = nullptr;
    EXPECT_TRUE(Game->Analysing());
}

// An analysis describes the game only as far as its moves are still the game's.
TEST_F(GameAnalysis, ReplacedMoveCutsTheAnalysisShort) {
    StartGame(QuietOptions);
    Play({"e4", "e5", "Nf3", "Nc6"});
    ASSERT_TRUE(Game->AnalyseGame(100));
    Game->CmGoToMove(2);
    int plies = 0;
    EXPECT_NE(Game->ShownAnalysis(plies), nullptr);
    EXPECT_EQ(plies, 5) << "going back changes no move";
    Play({"Bc4"});
    EXPECT_NE(Game->ShownAnalysis(plies), nullptr);
    EXPECT_EQ(plies, 3);
    Game->StartNewGame(1);
    EXPECT_EQ(Game->ShownAnalysis(plies), nullptr);
}

// White's mistakes lower White's score, Black's raise it; both capped at ten pawns, so that a lost game
// lost further and a mate found are no mistakes. Of White's four drops of a pawn or more, the three largest.
TEST(MarkMistakes, TheLargestDropsOfEachSideFromAPawnOn) {
    TGameAnalysis analysis;
    analysis.Start = StandardStartPosition();
    for (int score : {0, -150, -150, -270, -270, -700, -100, -2000, 9990, 9990, 9999})
        analysis.Plies.push_back({score, 5, {}, 0, false});
    MarkMistakes(analysis);
    struct TCase {
        int Drop;
        bool Mistake;
    };
    // Plies 1 to 10; White made the odd ones.
    const TCase cases[] = {{150, true}, {0, false},  {120, false}, {0, false}, {430, true},
                           {600, true}, {900, true}, {2000, true}, {0, false}, {0, false}};
    for (int ply = 1; ply <= 10; ++ply) {
        EXPECT_EQ(analysis.Plies[ply].Drop, cases[ply - 1].Drop) << ply;
        EXPECT_EQ(analysis.Plies[ply].Mistake, cases[ply - 1].Mistake) << ply;
    }
}

} // namespace
