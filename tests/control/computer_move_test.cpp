/*
 * Runs the computer's moves on a scripted platform with virtual time and checks how a search ends,
 * what it plays and what it logs. A call such as VerifyAndMake returns only after the search it
 * starts, so a test installs its EveryPump hook first; the hook watches the search and posts the
 * user's command into the pump. Pondering and some replies start from the timer instead, which
 * Platform.RunFor drives. The TimingReport tests need no game and check the text made from given
 * figures.
 */
#include "control/opening_book.h"
#include "control/timing_report.h"
#include "engine/globals.h"
#include "support/controller_seam.h"
#include "support/game_harness.h"

#include <functional>
#include <optional>
#include <regex>
#include <sstream>

class ComputerMove : public TGameTest {
  protected:
    // After the given virtual time of the computer's search, the user gives a command through the pump.
    void CommandDuringSearch(long afterMs, std::function<void()> command) {
        // The hook runs at every pump, so the flag kept inside the mutable lambda makes sure the
        // command is posted only once. The delay is counted from SearchStart, and RequestTick
        // keeps the moment of posting so that a test can measure how fast the search reacts.
        Platform.EveryPump = [this, afterMs, command, sent = false]() mutable {
            if (!sent && Game->IsSearching() && Platform.Now - Game->SearchStart() >= afterMs) {
                sent = true;
                RequestTick = Platform.Now;
                Platform.Posted.push_back(command);
            }
        };
    }
    long RequestTick = 0;
    // Collects the texts in the order they were shown, leaving out other boxes, so that comparing
    // the whole list also proves that a result was announced only once.
    std::vector<std::string> GameOverBoxes() const {
        std::vector<std::string> texts;
        for (const TShownMessage& message : Platform.Messages)
            if (message.Caption == "Game Over") texts.push_back(message.Text);
        return texts;
    }
};

TEST_F(ComputerMove, StopSearchPlaysNothingAndGivesUpTheSide) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off");
    CommandDuringSearch(2000, [this] { Game->CmStopSearch(); });
    Game->VerifyAndMake(Move("e2e4"));
    // Only the user's e2e4 is on the board: the best move found so far is dropped, and clearing
    // ComputerBlack keeps the computer from starting again for that side.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1);
    EXPECT_EQ(Game->Settings.ComputerBlack, 0);
    EXPECT_FALSE(Game->IsSearching());
    EXPECT_LT(Platform.Now - RequestTick, 200) << "the search stopped as soon as it was told";
}

TEST_F(ComputerMove, PlayBestPlaysTheBestMoveSoFar) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off");
    CommandDuringSearch(2000, [this] { Game->CmPlayBest(); });
    Game->VerifyAndMake(Move("e2e4"));
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2);
    EXPECT_EQ(Game->Settings.ComputerBlack, 1);
    // The move played must be the first one of the line on show, which is the best line the
    // stopped search had found.
    EXPECT_EQ(Game->Board().GetLastMoveDetails().From, Game->ShownLine().moves[0].From);
    EXPECT_LT(Platform.Now - RequestTick, 200);
}

TEST_F(ComputerMove, CloseDuringSearchWaitsForTheSearchToStop) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off AutoSave On");
    CommandDuringSearch(1000, [this] {
        // While a search runs, CloseWindow only asks it to stop. The window closes once the search
        // has returned, so IsClosed is still false here and true after VerifyAndMake.
        Game->CloseWindow();
        EXPECT_FALSE(Game->IsClosed());
        EXPECT_EQ(TControllerSeam(*Game).StopRequested, 1);
    });
    Game->VerifyAndMake(Move("e2e4"));
    EXPECT_TRUE(Game->IsClosed());
    EXPECT_EQ(Platform.Closes, 1);
    EXPECT_TRUE(Platform.Messages.empty()) << "the auto-saved game needs no question";
}

TEST_F(ComputerMove, NodeAndTimingLogs) {
    StartGame("HashTableSize(K) 256 SearchMethod 0 Level 3 Openings Off Timings On");
    Game->VerifyAndMake(Move("e2e4"));
    Game->VerifyAndMake(Move("d2d4"));
    const std::regex nodeLine(R"(Searched \d+ nodes in \d+\.\d{6} Seconds \[\d+\])");
    std::istringstream nodes(ReadWholeFile(Session.Logs.NodesPath));
    std::string line;
    int lines = 0;
    while (std::getline(nodes, line)) {
        EXPECT_TRUE(std::regex_match(line, nodeLine)) << line;
        ++lines;
    }
    EXPECT_EQ(lines, 2) << "one line per computer move";

    const std::string report = ReadWholeFile(Session.Logs.TimingsPath);
    // The node log gains a line with each move, but the timing report is written afresh. One
    // "Searched " at the very start and no second one show that the first move's report is gone.
    EXPECT_EQ(report.find("Searched "), 0u);
    EXPECT_EQ(report.find("Searched ", 1), std::string::npos)
        << "the timings file holds the last report only";
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 24);
    EXPECT_NE(report.find("\nDepth 3\n"), std::string::npos);
}

// The figures are chosen so that each kind of quotient can be checked by hand. 90 generated moves
// in 4 calls average 22.5, and 2 ms in 8 MakeMove calls give 0.2500 ms. Per node, 8 calls over
// 1000 nodes are 0.008, printed as 0.01, and 4 ms of Evaluate are 0.0040 ms. Call counts the test
// leaves unset appear as 1, so their averages come out as zero instead of dividing by zero.
TEST(TimingReport, ExactLayout) {
    TSearchStatistics statistics;
    statistics.Reset();
    statistics.HashSuccesses = 5;
    statistics.HashCalls = 20;
    statistics.GMLCalls = 4;
    statistics.GMLCMCalls = 90;
    statistics.MakeMoveCalls = 8;
    statistics.MakeMoveTimer = 2;
    statistics.EvaluateCalls = 16;
    statistics.EvaluateTimer = 4;
    statistics.Case2Calls = 2;
    statistics.Case2Timer = 1;
    const std::string expected = "Searched 1000 nodes in 0.500000 Seconds\n"
                                 "Nodes/Seconds = 2000\n"
                                 "Average time spent at each node = 0.5000ms\n"
                                 "Hash Successes = 5/20\n"
                                 "Score 35\n"
                                 "Depth 4\n"
                                 "Average Number of Moves Generated 22.5\n"
                                 "Average Number of QuickMoves Generated 1.0\n"
                                 "MakeMove ACT 2ms/8=0.2500ms\n"
                                 "GetMoveList ACT 0ms/4=0.0000ms\n"
                                 "GetQuickMoveList ACT 0ms/1=0.0000ms\n"
                                 "GetHashMove ACT 0ms/20=0.0000ms\n"
                                 "StoreHashMove ACT 0ms/1=0.0000ms\n"
                                 "Evaluate ACT 4ms/16=0.2500ms\n"
                                 "Case 1 ACT 0ms/1=0.0000ms pn=0.0000ms\n"
                                 "Case 2 ACT 1ms/2=0.5000ms pn=0.0010ms\n"
                                 "Case 3 ACT 0ms/1=0.0000ms pn=0.0000ms\n"
                                 "Case 4 ACT 0ms/1=0.0000ms pn=0.0000ms\n"
                                 "MakeMove Calls/Node 0.01, Time 0.0020ms\n"
                                 "GetMoveList Calls/Node 0.00, Time 0.0000ms\n"
                                 "GetQuickMoveList Calls/Node 0.00, Time 0.0000ms\n"
                                 "GetHashMove Calls/Node 0.02, Time 0.0000ms\n"
                                 "StoreHashMove Calls/Node 0.00, Time 0.0000ms\n"
                                 "Evaluate Calls/Node 0.02, Time 0.0040ms\n";
    // 1000 nodes in 0.5 seconds give 2000 nodes per second and 0.5 ms per node; 35 and 4 are
    // printed as the score and the depth.
    EXPECT_EQ(TimingReport(statistics, 1000, 0.5f, 35, 4), expected);
}

TEST(TimingReport, NodeLogLines) {
    EXPECT_EQ(NodeLogLine(0, 0.001f), "No nodes searched (may be book move)");
    // The figure in brackets is nodes per second: 12345 / 0.25 = 49380. With no nodes a fixed
    // sentence takes the place of the whole line.
    EXPECT_EQ(NodeLogLine(12345, 0.25f), "Searched 12345 nodes in 0.250000 Seconds [49380]");
}

// A search stopped before its first node must not divide by zero.
TEST(TimingReport, NoNodesGivesZeroFigures) {
    TSearchStatistics statistics;
    statistics.Reset();
    const std::string report = TimingReport(statistics, 0, 0.001f, 0, 0);
    EXPECT_NE(report.find("Nodes/Seconds = 0\n"), std::string::npos);
    EXPECT_NE(report.find("Average time spent at each node = 0.0000ms\n"), std::string::npos);
    // A nonzero float divided by zero prints as "inf", so this search covers every figure in the
    // report, not just the two lines checked above.
    EXPECT_EQ(report.find("inf"), std::string::npos);
}

TEST_F(ComputerMove, ComputerAgainstItselfRaisesShallowDepthAndClearsTheTable) {
    StartGame("HashTableSize(K) 256 SearchMethod 0 Level 2 Openings Off Verbose On ComputerWhite On");
    Game->Settings.Level = 2;
    // The computer has both sides and would go on playing against itself. Taking Black away during
    // the first search leaves it no side to play when Black is on move, so ComputerMove can
    // return.
    CommandDuringSearch(0,
                        [this] { Game->Settings.ComputerBlack = 0; }); // end the run after a couple of moves
    Game->ComputerMove();
    const std::string trace = ReadWholeFile(Session.Logs.VerbosePath);
    EXPECT_NE(trace.find("Hash Table Cleared\nChanged depth to 3 for computer play\n"), std::string::npos);
    EXPECT_GE(Game->ShownLine().depth, 3);
}

TEST_F(ComputerMove, PonderingRunsOnTheOpponentsTimeUntilTheUserMoves) {
    StartGame("HashTableSize(K) 256 SearchMethod 1 Time(permove) 2 Openings Off Ponder On Timings On");
    Game->VerifyAndMake(Move("e2e4"));
    // The reply has been played, yet a computer move is still due: with Ponder on, the next tick
    // starts a search on the user's time.
    ASSERT_TRUE(Game->ComputerMoveDue());
    long whiteWhilePondering = -1;
    Platform.EveryPump = [&, sent = false]() mutable {
        // The user's move is held back until 6 seconds into the ponder search, well past the 2
        // second budget of a normal move, and the user's clock is read just before it is posted.
        if (!Game->IsPondering() || sent || Platform.Now - Game->SearchStart() < 6000) return;
        sent = true;
        whiteWhilePondering = Game->Board().GetWhiteClock();
        Platform.Posted.push_back([this] { Game->VerifyAndMake(Move("d2d4")); });
    };
    // RunFor only has to reach the tick that starts the ponder search. The search pumps and moves
    // virtual time on by itself, so more than 6 seconds pass inside this call.
    Platform.RunFor(500);
    EXPECT_FALSE(Game->IsPondering());
    // The three moves are e2e4, the computer's reply and d2d4; the interrupted ponder search adds
    // none of its own.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 3);
    EXPECT_GE(whiteWhilePondering, 3000) << "the user's clock ran while the computer pondered";
    EXPECT_TRUE(Game->ComputerMoveDue()) << "the reply waits for a clean stack";
    EXPECT_NE(ReadWholeFile(Session.Logs.NodesPath).find("Finished Pondering "), std::string::npos);

    // The reply comes from the next tick; Stop Search then ends the next ponder.
    Platform.EveryPump = [this] {
        if (Game->IsPondering()) Game->CmStopSearch();
    };
    // This one call covers both steps: the due reply is searched and played as the fourth move,
    // then the ponder search that follows it is stopped by the hook.
    Platform.RunFor(500);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 4);
    EXPECT_FALSE(Game->IsPondering());
    EXPECT_EQ(Game->Settings.ComputerBlack, 1) << "stopping a ponder gives up nothing";
}

namespace {

// The reply the last ponder search was made for, as the node log names it.
std::optional<TMove> PonderedReply(const std::string& nodeLog) {
    // Returns nullopt when the log has no ponder line, so the caller can tell a missing search
    // from a wrong reply. The log gives squares as file times ten plus rank, the same numbers
    // TMove holds: "42-44" is d2 to d4.
    std::smatch found;
    if (!std::regex_search(nodeLog, found, std::regex(R"(Finished Pondering \d+ nodes for (\d+)-(\d+)\.)")))
        return std::nullopt;
    TMove reply;
    reply.From = static_cast<std::int8_t>(std::stoi(found[1]));
    reply.To = static_cast<std::int8_t>(std::stoi(found[2]));
    return reply;
}

} // namespace

// Where the computer's line holds no reply (a book move, the only legal move) the reply to ponder on is
// found in the game after the computer's move: a move of the user's side that the game accepts, and the
// ponder search then runs on the user's time at its full depth until it is stopped.
TEST_F(ComputerMove, PonderingFindsTheReplyAfterABookMoveOrAnOnlyMove) {
    TChessBoard afterReply;
    afterReply.MakeMove(Move("e2e4"), 1);
    afterReply.MakeMove(Move("g8f6"), 1);
    const char* const options =
        "HashTableSize(K) 64 SearchMethod 1 Time(permove) 1 Ponder On Timings On OpeningLearning Off";
    const std::pair<const char*, std::function<void()>> starts[] = {
        {"book move",
         [&] {
             // A book entry is keyed by the position after the computer's move, so the key of the
             // board after e2e4 g8f6 makes g8f6 the reply to e2e4.
             WriteWholeFile(Session.OpeningsPath, BookKey(afterReply) + " W 0 B 30 D 0\n");
             StartGame(options);
             Game->VerifyAndMake(Move("e2e4"));
             Platform.RunFor(500); // the computer's move starts from the timer
         }},
        {"only move",
         [&] {
             StartGame(options);
             StartFromFen("k7/8/8/8/8/8/8/1R5K b - - 0 1"); // Ka8-a7 is Black's only move
             Game->ComputerMove();
         }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        long ponderStart = -1;
        long ponderedMs = 0;
        TChessBoard afterComputer;
        // The hook has to be in place before start() is called, because the computer's move and
        // the ponder search both run inside that call.
        Platform.EveryPump = [&, sent = false]() mutable {
            if (!Game->IsPondering() || sent) return;
            if (ponderStart < 0) {
                ponderStart = Platform.Now;
                // The board is copied at the first pump of the ponder search, when the computer's
                // move has been made and the user has not answered. The logged reply is checked
                // against this copy later.
                afterComputer = Game->Board();
            }
            // Updated at every pump, so a ponder search that ends early leaves a figure below 3000
            // and fails the test. Three seconds are also three times the budget of a normal move
            // here, which shows that the budget does not end a ponder search.
            ponderedMs = Platform.Now - ponderStart;
            if (ponderedMs < 3000) return;
            sent = true;
            Platform.Posted.push_back([this] { Game->CmStopSearch(); });
        };
        start();
        // The hook refers to variables of this loop pass, so it must be removed before they go out
        // of scope.
        Platform.EveryPump = nullptr;
        EXPECT_GE(ponderedMs, 3000) << "the ponder search ran on at its full depth";
        const std::string nodeLog = ReadWholeFile(Session.Logs.NodesPath);
        const std::optional<TMove> reply = PonderedReply(nodeLog);
        if (!reply) {
            // ADD_FAILURE with continue lets the other start still run, where a fatal assertion
            // would leave the whole test.
            ADD_FAILURE() << "no ponder search in\n" << nodeLog;
            continue;
        }
        EXPECT_EQ(afterComputer.GetMover(), 0);
        EXPECT_EQ(afterComputer.VerifyMove(*reply), 0)
            << "a reply of the user's, legal after the computer's move";
    }
}

// The searcher replaced by a new game must outlive the search that is still running on it.
TEST_F(ComputerMove, NewGameDuringTheSearchStartsAFreshGame) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off");
    CommandDuringSearch(1000, [this] {
        // CmNewGame opens a dialog, so its answer must be queued before the command is given.
        Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        Game->CmNewGame();
    });
    Game->VerifyAndMake(Move("e2e4"));
    // Game 0 has given way to game 1. The call that was searching for the old game returns only
    // now, and the empty board shows that it did not play its move into the new one.
    EXPECT_EQ(Game->CurrentGameNumber(), 1);
    EXPECT_EQ(Game->Board().TotalMovesMade(), 0);
    EXPECT_FALSE(Game->IsSearching());
    EXPECT_EQ(Game->Settings.ComputerWhite, 0);
}

TEST_F(ComputerMove, TakeBackDuringTheSearchPlaysNothing) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off");
    CommandDuringSearch(1000, [this] { Game->CmTakeBackOneMove(); });
    Game->VerifyAndMake(Move("e2e4"));
    // The user's e2e4 is taken back while the computer thinks about its answer. White is on move
    // again, and the result of the search must not be played on the changed board.
    EXPECT_EQ(Game->Board().LastMoveMade(), 0);
    EXPECT_EQ(Game->Board().GetMover(), 0);
}

TEST_F(ComputerMove, ResignDuringTheSearchIsTheUsers) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off");
    // Queues a yes for the question that CmResign asks.
    Platform.Answers = {IdYes};
    CommandDuringSearch(1000, [this] { Game->CmResign(); });
    Game->VerifyAndMake(Move("e2e4"));
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2) << "the computer's search ends with its move";
    // Sides are numbered 0 for White and 1 for Black. Black is on move when the command arrives,
    // yet the resignation must count for the user's side.
    EXPECT_EQ(Game->Board().GetResigned(), 0) << "White resigned, and the computer's move keeps that";
    EXPECT_EQ(Game->BoardStatus(), 11);
    EXPECT_EQ(GameOverBoxes(), std::vector<std::string>{"White Resigns\n\nBlack Wins"})
        << "announced once, after the computer's move";
}

TEST_F(ComputerMove, ADrawAgreedDuringTheSearchIsAnnouncedOnce) {
    StartGame("HashTableSize(K) 256 SearchMethod 4 Openings Off");
    StartFromFen("4k3/8/8/8/8/8/8/3NK3 w - - 0 1"); // the computer, Black, is a knight down
    Platform.Answers = {IdYes};
    CommandDuringSearch(1000, [this] { Game->CmOfferDraw(); });
    Game->VerifyAndMake(Move("e1f1"));
    // Unlike a resignation, which lets the computer's move through, an agreed draw drops it, so
    // only e1f1 remains on the board.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1) << "the search ends without a move";
    EXPECT_EQ(Game->BoardStatus(), 12);
    EXPECT_EQ(GameOverBoxes(), std::vector<std::string>{"Draw Agreed"});
}

TEST_F(ComputerMove, ResignWhilePonderingIsTheUsers) {
    StartGame("HashTableSize(K) 256 SearchMethod 1 Time(permove) 1 Openings Off Ponder On");
    Game->VerifyAndMake(Move("e2e4"));
    Platform.Answers = {IdYes};
    // Waits for the ponder search that the timer starts after the computer's reply, then resigns
    // once. The count of two moves below shows that the stopped ponder search played nothing.
    Platform.EveryPump = [this, sent = false]() mutable {
        if (Game->IsPondering() && !sent) {
            sent = true;
            Platform.Posted.push_back([this] { Game->CmResign(); });
        }
    };
    Platform.RunFor(500);
    EXPECT_FALSE(Game->IsPondering());
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2);
    EXPECT_EQ(Game->Board().GetResigned(), 0) << "White, the user on move, resigned";
}

TEST_F(ComputerMove, BookMoveTakesNoSearch) {
    TChessBoard afterReply;
    afterReply.MakeMove(Move("e2e4"), 1);
    afterReply.MakeMove(Move("g8f6"), 1);
    WriteWholeFile(Session.OpeningsPath, BookKey(afterReply) + " W 0 B 30 D 0\n");
    StartGame("HashTableSize(K) 64 SearchMethod 0 Level 2 Timings On OpeningLearning Off");
    Game->VerifyAndMake(Move("e2e4"));
    // The squares are given as file and rank: 7, 8 is g8 and 6, 6 is f6, the move that leads to
    // the stored position.
    EXPECT_EQ(Game->Board().GetLastMoveDetails().From, SquareOf(7, 8));
    EXPECT_EQ(Game->Board().GetLastMoveDetails().To, SquareOf(6, 6));
    EXPECT_EQ(Game->ShownLine().value, 0);
    EXPECT_EQ(Game->ShownLine().nodes, 0);
    EXPECT_EQ(ReadWholeFile(Session.Logs.NodesPath), "No nodes searched (may be book move)\n");
    EXPECT_EQ(ReadWholeFile(Session.Logs.TimingsPath), "") << "a book move writes no timing report";

    // The only book entry has been used, so no stored position can follow d2d4 and the computer
    // has to search for the fourth move.
    Game->VerifyAndMake(Move("d2d4"));
    EXPECT_EQ(TControllerSeam(*Game).InBook, 0) << "out of book the computer searches";
    EXPECT_EQ(Game->Board().TotalMovesMade(), 4);
}

TEST_F(ComputerMove, BookIsNotUsedAfterASetUpPosition) {
    TChessBoard afterReply;
    afterReply.MakeMove(Move("e2e4"), 1);
    afterReply.MakeMove(Move("g8f6"), 1);
    WriteWholeFile(Session.OpeningsPath, BookKey(afterReply) + " W 0 B 30 D 0\n");
    StartGame("HashTableSize(K) 64 SearchMethod 0 Level 2 OpeningLearning Off");
    // This is the position after e2e4, for which the book does hold an answer. Only the way it was
    // reached differs from the test above, so a node count over zero shows that the set-up start
    // kept the book out.
    StartFromFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    Game->ComputerMove();
    EXPECT_GT(Game->ShownLine().nodes, 0);
}
