/*
 * Plays the host's side of the xboard protocol against a session and checks both the lines it
 * writes back and the state of the game behind it. Commands go into a pipe, a tick of the
 * session's monitor reads and acts on them, and the output collected since the last look is
 * compared with what a host should see. A test connects first, which starts the game and then the
 * session on it, and announces protocol 2 before relying on that protocol's behaviour. The last
 * tests add a thread that sends lines while a search is running inside a tick.
 */
#include "protocol/host_fixture.h"
#include "protocol/xboard_lines.h"
#include "protocol/xboard_session.h"

#include <chrono>
#include <memory>
#include <thread>

class XBoardProtocol2 : public THostTest {
  protected:
    // A game on a small table that searches two plies, and the session reading the test's pipe.
    void Connect(const std::string& options = "HashTableSize(K) 64 SearchMethod 0 Level 2 Openings Off") {
        // The game has to exist first, because the session is built on it.
        StartGame(options);
        XBoard = std::make_unique<TXBoardSession>(*Game, Output);
        XBoard->ListenToHost(HostPipe[0]);
    }
    // The host's lines, then one tick of timer 2; what the engine wrote.
    std::vector<std::string> Exchange(const std::vector<std::string>& lines) {
        Write(lines);
        XBoard->MonitorXBoard();
        // Hands over what was written since the previous take, not only the answer to these lines,
        // so output left untaken by an earlier step would turn up here.
        return Output.TakeLines();
    }
    // The host's "protover 2" and the features it gets back, a tick of their own.
    void SpeakProtocol2() {
        // The feature lines are taken and dropped here, so the next exchange starts without them.
        // A test that checks them sends "protover 2" through Exchange itself.
        Exchange({"protover 2"});
        // A fatal assertion leaves only this helper; the test that called it carries on.
        ASSERT_EQ(XBoard->Version, 2);
    }
    void TearDown() override {
        // The session was built on the fixture's game and output, so it goes before the base class
        // tears those down.
        XBoard.reset();
        THostTest::TearDown();
    }
    // Null until Connect, which a test must therefore call before it exchanges any lines.
    std::unique_ptr<TXBoardSession> XBoard;
};

TEST_F(XBoardProtocol2, ProtoverAnswersTheFeaturesAtOnceEndingInDone) {
    Connect();
    Write({"xboard", "protover 2"});
    XBoard->MonitorXBoard();
    XBoard->MonitorXBoard();
    const std::vector<std::string> lines = Output.TakeLines();
    // Stops the test before the second line is indexed in a shorter answer.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "feature done=0");
    EXPECT_EQ(lines.back(), "feature done=1");
    const std::string& main = lines[1];
    // Each feature is looked for anywhere in the line, so their order is free. The name is left
    // without its closing quote, so whatever follows it is not pinned.
    for (const char* feature : {"ping=1", "setboard=1", "usermove=1", "time=1", "draw=1", "sigint=0",
                                "sigterm=0", "reuse=1", "analyze=1", "colors=0", "memory=1",
                                "myname=\"Yarvo Chess ", "variants=\"normal,kinglet,shatranj,selftake\""})
        EXPECT_NE(main.find(feature), std::string::npos) << feature;
    // An exact count: adding or removing an option in the session means changing this number.
    EXPECT_EQ(LinesStarting(lines, "feature option=\"").size(), 21u);
    EXPECT_EQ(LinesStarting(lines, "feature smp=1").size(), 1u);
    EXPECT_EQ(XBoard->Version, 2);
}

// The first protocol ignores what it does not know; "protover 1" keeps it.
TEST_F(XBoardProtocol2, ProtoverOneAndUnknownWordsStayQuietInTheFirstProtocol) {
    Connect();
    Write({"protover 1", "ping 7", "foo"});
    for (int token = 0; token < 4; ++token) XBoard->MonitorXBoard();
    EXPECT_TRUE(Output.TakeLines().empty());
    EXPECT_EQ(XBoard->Version, 1);
}

// The rows share one session and run in order, so what one row sets is still in force for the
// next. That is why the row that sets level 3 puts it back to 0, and why "new" and "force" come
// before the illegal move.
TEST_F(XBoardProtocol2, CommandsAndTheirLines) {
    struct Row {
        std::vector<std::string> In;
        std::vector<std::string> Out;
    };
    TChessBoard start;
    // The reason is asked of the rules themselves, so rewording it does not break the test; only
    // the form of the line around it is fixed.
    const std::string e2e5Reason = GetReason(start.VerifyMove(Move("e2e5")));
    // Whole outputs are compared, so an empty second list means the commands must produce no line.
    // The board without kings is followed by a ping to show that the session still answers after a
    // refusal. Levels 11 and -1 lie just outside the range 0 to 10.
    const Row rows[] = {
        {{"ping 5"}, {"pong 5"}},
        {{"foo bar"}, {"Error (unknown command): foo"}},
        {{"nps 1000"}, {"Error (not supported): nps"}},
        {{"accepted ping", "rejected colors", "cores 4", "random", "computer", "name Fairy-Max 5.0",
          "rating 1 2", "egtpath syzygy /tb", "hint", "bk", ".", "?"},
         {}},
        {{"setboard 8/8/8/8/8/8/8/8 w - - 0 1", "ping 6"}, {"tellusererror Illegal position", "pong 6"}},
        {{"setboard not a fen"}, {"tellusererror Illegal position"}},
        {{"variant fischerandom"}, {"Error (unknown variant): fischerandom"}},
        {{"option Contempt=x"}, {"Error (bad option): Contempt=x"}},
        {{"option Level=11"}, {"Error (bad option): Level=11"}},
        {{"option Level=-1"}, {"Error (bad option): Level=-1"}},
        {{"option Level=two"}, {"Error (bad option): Level=two"}},
        {{"option Level=3", "option Level=0"}, {}},
        {{"new", "force", "usermove e2e5"}, {"Illegal move (" + e2e5Reason + "): e2e5 "}},
        {{"usermove castle"}, {"Illegal move: castle"}},
    };
    Connect();
    SpeakProtocol2();
    for (const Row& row : rows) EXPECT_EQ(Exchange(row.In), row.Out) << row.In.front();
}

// The options file's null move and history hold under the first protocol; the second starts from the
// strongest settings, each an option the host may turn off.
TEST_F(XBoardProtocol2, SecondProtocolPlaysAtFullStrengthWithEachPartAnOption) {
    Connect("HashTableSize(K) 64 SearchMethod 0 Level 2 Openings Off NullMove Off UseHistory Off");
    Write({"new"});
    XBoard->MonitorXBoard();
    EXPECT_EQ(Game->Settings.NullMove, 0) << "the first protocol keeps the options file";
    EXPECT_EQ(Game->Settings.UseHistory, 0);
    // Sent through Exchange and not SpeakProtocol2, because the feature lines are needed below.
    const std::vector<std::string> features = Exchange({"protover 2"});
    EXPECT_EQ(Game->Settings.NullMove, 1);
    EXPECT_EQ(Game->Settings.UseHistory, 1);
    for (const char* option :
         {"feature option=\"Null move -check 1\"", "feature option=\"History heuristic -check 1\"",
          "feature option=\"Razoring -check 1\"", "feature option=\"Principal variation search -check 1\"",
          "feature option=\"Mate distance pruning -check 1\""})
        EXPECT_NE(std::find(features.begin(), features.end(), option), features.end()) << option;
    // One bad value among three: only that one gets a line, the two good ones still take effect,
    // and Razoring keeps the value it had.
    EXPECT_TRUE(Exchange({"option Late move pruning=0", "option Null move=0", "option Razoring=x"}) ==
                std::vector<std::string>{"Error (bad option): Razoring=x"});
    EXPECT_FALSE(Game->SearchFeatures.LateMovePruning);
    EXPECT_TRUE(Game->SearchFeatures.Razoring);
    EXPECT_EQ(Game->Settings.NullMove, 0);
    // The engine has to think about a reply, so the searcher looked at next has worked since the
    // option changed.
    Exchange({"usermove e2e4"});
    EXPECT_FALSE(Game->CurrentSearcher()->Features.LateMovePruning) << "the search follows the option";
}

// Full strength until the host picks a level; level 0 is full strength again.
TEST_F(XBoardProtocol2, LevelOptionSetsTheStrengthLevel) {
    Connect("HashTableSize(K) 64 SearchMethod 0 Level 4 Openings Off");
    const std::vector<std::string> features = Exchange({"protover 2"});
    EXPECT_NE(std::find(features.begin(), features.end(), "feature option=\"Level -spin 0 0 10\""),
              features.end());
    // Not the Level 4 of the options string, which under SearchMethod 0 is a depth in plies.
    EXPECT_EQ(Game->StrengthLevel(), 0);
    EXPECT_TRUE(Exchange({"option Level=2"}).empty());
    EXPECT_EQ(Game->StrengthLevel(), 2);
    EXPECT_EQ(Exchange({"option Level=12"}), std::vector<std::string>{"Error (bad option): Level=12"});
    EXPECT_EQ(Game->StrengthLevel(), 2) << "a bad level changes nothing";
    const std::vector<std::string> moved = Exchange({"new", "go"});
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved.back().rfind("move ", 0), 0u) << moved.back();
    // Dropping the five characters of "move " leaves the move itself. A thinking line has two
    // spaces before its first move, so the match finds the move only at the head of the line.
    EXPECT_NE(moved[0].find("  " + moved.back().substr(5) + " "), std::string::npos)
        << "the line shown starts with the move played: " << moved[0];
    // The depth is looked up from the level, so changing the level's depth needs no change here.
    EXPECT_EQ(Game->ShownLine().depth, FindStrengthLevel(2)->Depth) << "the level's search made the move";
    Exchange({"option Level=0"});
    EXPECT_EQ(Game->StrengthLevel(), 0);
}

TEST_F(XBoardProtocol2, SettingsFromTheHost) {
    Connect();
    SpeakProtocol2();
    Exchange({"memory 2", "option Contempt=25", "option Null move=1", "st 7", "sd 3", "variant shatranj"});
    // The host gives megabytes and the setting is in K: 2 * 1024 = 2048.
    EXPECT_EQ(Game->Settings.HashTableSize, 2048);
    EXPECT_EQ(Game->Settings.Contempt, 25);
    EXPECT_EQ(Game->Settings.NullMove, 1);
    // The game was started with SearchMethod 0. The "sd 3" that follows "st 7" neither brings that
    // back nor clears the seven seconds.
    EXPECT_EQ(Game->Settings.SearchMethod, 1);
    EXPECT_EQ(Game->Settings.TimePerMove, 7);
    EXPECT_EQ(Game->Board().VariantName(), "Shatranj");
    Exchange({"setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 1"});
    EXPECT_EQ(Game->Board().GetMover(), 1);
    // File 5, rank 2 is e2, where the FEN puts the white pawn.
    EXPECT_EQ(Game->Board().GetSquare(SquareOf(5, 2)), WPawn);
}

// "cores" gives the searches their threads, one until the host sends it, at most 64.
TEST_F(XBoardProtocol2, CoresSetsTheSearchThreads) {
    Connect();
    SpeakProtocol2();
    EXPECT_EQ(Game->SearchThreads, 1);
    Exchange({"cores 4"});
    EXPECT_EQ(Game->SearchThreads, 4);
    // Zero and a word that is no number leave the count alone, while a number above the limit is
    // cut down to 64 and not refused.
    Exchange({"cores 0", "cores many"});
    EXPECT_EQ(Game->SearchThreads, 4);
    Exchange({"cores 1000"});
    EXPECT_EQ(Game->SearchThreads, 64);
}

// "time" is the engine's clock and "otim" its opponent's, whoever is to move: here the engine plays Black.
TEST_F(XBoardProtocol2, TimeIsTheEnginesClockAndOtimTheOpponents) {
    Connect("HashTableSize(K) 64 Openings Off");
    Platform.TickStep = 1;
    SpeakProtocol2();
    // "force" keeps the engine from answering e2e4, so Black is to move when the clocks arrive and
    // "go" gives the engine that side.
    Exchange({"new", "level 40 5 0", "force", "usermove e2e4"});
    const std::vector<std::string> lines = Exchange({"time 30", "otim 29000", "go"});
    ASSERT_EQ(LinesStarting(lines, "move ").size(), 1u);
    const TChessBoard& board = Game->Board();
    // The host counts in centiseconds and the board in milliseconds: 29000 becomes 290000.
    // Likewise "time 30" is 300 ms, the bound on the longest search below.
    EXPECT_EQ(board.GetWhiteClock(), 290000) << "the opponent's, White's";
    EXPECT_LE(Game->MoveTimeControl().Limits().Championship.Max, 300)
        << "the engine's 0.3 s, not the opponent's";
}

// 40 moves in 10 s at the first move: the second protocol keeps back a reserve scaled to the clock and the
// moves to go, the first its fixed 3 s.
TEST_F(XBoardProtocol2, SecondProtocolKeepsAReserveScaledToThePeriod) {
    const struct {
        bool SecondProtocol;
        // In milliseconds. First protocol: 10000 - 3000 = 7000, which over 40 moves is 175 each.
        // Second: 190 over 40 moves spends 7600, so about 2400 is kept back.
        long Target, Max;
    } rows[] = {{false, 175, 7000}, {true, 190, 2424}};
    for (const auto& row : rows) {
        // Ends the previous row's session before Connect starts another game, as that session
        // belongs to the old one. On the first row there is nothing to end.
        XBoard.reset();
        Connect("HashTableSize(K) 64 Openings Off Ponder Off");
        Platform.TickStep = 1;
        if (row.SecondProtocol) SpeakProtocol2();
        for (const char* command : {"new", "level 40 0:10 0", "time 1000", "otim 1000", "go"}) {
            Write({command});
            XBoard->MonitorXBoard();
        }
        ASSERT_EQ(LinesStarting(Output.TakeLines(), "move ").size(), 1u);
        const TSearchLimits& limits = Game->MoveTimeControl().Limits();
        EXPECT_EQ(limits.Championship.Target, row.Target) << "protocol " << (row.SecondProtocol ? 2 : 1);
        EXPECT_EQ(limits.Championship.Max, row.Max) << "protocol " << (row.SecondProtocol ? 2 : 1);
    }
}

TEST_F(XBoardProtocol2, UsermoveIsAnsweredAndPingWaitsForTheMove) {
    Connect();
    SpeakProtocol2();
    const std::vector<std::string> lines = Exchange({"new", "usermove e2e4", "ping 9"});
    // Guards the index below: with fewer than two lines the unsigned subtraction would wrap.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 5), "move ");
    EXPECT_EQ(lines.back(), "pong 9");
    // The host's e2e4 and the engine's reply.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 2);
}

// The host's book file gives the book moves; a path it refuses is told to the user and changes nothing.
TEST_F(XBoardProtocol2, PolyglotBookOptionSetsTheBook) {
    const std::string book = Directory.File("a3.bin");
    const std::string missing = Directory.File("missing.bin");
    WriteOneMoveBook(book);
    // Openings are not switched off here as they are in the default options, since this test needs
    // book moves.
    Connect("HashTableSize(K) 64 SearchMethod 0 Level 2");
    const std::vector<std::string> features = Exchange({"protover 2"});
    EXPECT_NE(std::find(features.begin(), features.end(), "feature option=\"Polyglot book -file \""),
              features.end());
    const std::vector<std::string> refused = Exchange({"option Polyglot book=" + missing, "ping 3"});
    ASSERT_EQ(refused.size(), 2u);
    // Only the start of the line is checked; the reason after the colon is free to vary.
    EXPECT_EQ(refused[0].rfind("tellusererror The Polyglot book " + missing + " cannot be used: ", 0), 0u)
        << refused[0];
    EXPECT_EQ(refused[1], "pong 3");
    EXPECT_EQ(Game->PolyglotBookPath(), "");
    EXPECT_TRUE(Exchange({"option Polyglot book=" + book}).empty());
    EXPECT_EQ(Game->PolyglotBookPath(), book);
    // The move is the whole output, without the thinking line that a searched move shows in the
    // level test.
    EXPECT_EQ(Exchange({"new", "go"}), std::vector<std::string>{"move a2a3"});
    Exchange({"option Polyglot book="});
    EXPECT_EQ(Game->PolyglotBookPath(), "");
}

// "undo" and "remove" take moves back; "result" ends the engine's play.
TEST_F(XBoardProtocol2, UndoRemoveAndResult) {
    Connect();
    SpeakProtocol2();
    // Under "force" the engine adds no replies, so three moves are on the board. "undo" takes back
    // one, leaving 2, and "remove" takes back two, leaving 0.
    Exchange({"new", "force", "usermove e2e4", "usermove e7e5", "usermove g1f3"});
    Exchange({"undo"});
    EXPECT_EQ(Game->Board().LastMoveMade(), 2);
    Exchange({"remove"});
    EXPECT_EQ(Game->Board().LastMoveMade(), 0);
    Exchange({"new", "result 1-0 {White mates}"});
    // Zero means that the engine plays neither side.
    EXPECT_EQ(Game->Settings.ComputerWhite + Game->Settings.ComputerBlack, 0);
}

// With "post" the second protocol shows a line at the end of each iteration, however short; the first keeps
// its one line a second, so a search of a few milliseconds shows none.
TEST_F(XBoardProtocol2, ThinkingLinesAtEveryIterationInTheSecondProtocolOnly) {
    const struct {
        bool SecondProtocol;
        std::vector<int> Depths;
    } rows[] = {{false, {}}, {true, {1, 2, 3, 4}}};
    for (const auto& row : rows) {
        XBoard.reset();
        Output.TakeLines();
        Connect("HashTableSize(K) 64 SearchMethod 0 Level 4 Openings Off Ponder Off");
        if (row.SecondProtocol) SpeakProtocol2();
        std::vector<std::string> lines;
        // The move is sent bare, without "usermove", so that the same commands serve both
        // protocols.
        for (const char* command : {"new", "post", "e2e4"}) {
            Write({command});
            XBoard->MonitorXBoard();
        }
        lines = Output.TakeLines();
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines.back().substr(0, 5), "move ");
        std::vector<int> depths;
        // Stops short of the last line, which is the move. The conversion reads the leading
        // number, the depth, and ends at the space after it.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) depths.push_back(std::stoi(lines[i]));
        EXPECT_EQ(depths, row.Depths) << "protocol " << (row.SecondProtocol ? 2 : 1);
        // In the first protocol the move is the only line, so there is no line before it to
        // compare. Otherwise the four characters after the double space must match the four after
        // "move ".
        if (!depths.empty())
            EXPECT_EQ(lines[lines.size() - 2].substr(lines[lines.size() - 2].find("  ") + 2, 4),
                      lines.back().substr(5, 4))
                << "the move played is the first of the last line";
    }
}

TEST(XBoardLines, ThinkingLineShowsDepthScoreCentisecondsNodesAndEightMoves) {
    TSearchProgress progress;
    progress.Depth = 4;
    progress.Score = -23;
    progress.Milliseconds = 1234;
    progress.Nodes = 5678;
    // Ten moves go in so that the cut to eight shows. A square is file times ten plus rank, so 52
    // to 54 is e2e4.
    for (int i = 0; i < 10; ++i)
        progress.Line.push_back(TMove{static_cast<std::int8_t>(52), static_cast<std::int8_t>(54)});
    // 1234 ms is shown as 123 centiseconds, the remainder dropped.
    std::string expected = "4 -23 123 5678  ";
    for (int i = 0; i < 8; ++i) expected += "e2e4 ";
    EXPECT_EQ(XBoardThinkingLine(progress), expected + "\n");
}

// Lines that come while the engine searches, as a host sends them: each after a pause.
class XBoardDuringSearch : public XBoardProtocol2 {
  protected:
    // The lines are copied into the thread, so the caller's list may go away at once. Call this
    // once per test: assigning over a thread that has not been joined ends the program.
    void WriteLater(std::vector<std::string> lines) {
        Writer = std::thread([this, lines] {
            for (const std::string& line : lines) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                Write({line});
            }
        });
    }
    void TearDown() override {
        // The thread writes through the fixture, so it must finish before anything is torn down,
        // also when an assertion left the test early. A test may have joined it already, and a
        // second join would throw.
        if (Writer.joinable()) Writer.join();
        XBoardProtocol2::TearDown();
    }
    std::thread Writer;
};

TEST_F(XBoardDuringSearch, AnalyzeShowsLinesAndStatusPlaysNoMoveAndFollowsTheHostsMoves) {
    Connect("HashTableSize(K) 64 Openings Off");
    // The virtual clock runs fast enough for several thinking lines (one a virtual second) in each pause of
    // the host, however slowly a sanitized build on a loaded machine searches.
    Platform.TickStep = 200;
    SpeakProtocol2();
    Write({"new", "force", "post", "analyze"});
    WriteLater({".", "usermove e2e4", "exit", "ping 3"});
    for (int tick = 0; tick < 3; ++tick) XBoard->MonitorXBoard();
    // With the writer finished, all its lines are in the pipe, and the tick after this reads
    // whatever the earlier ones left.
    Writer.join();
    XBoard->MonitorXBoard();
    const std::vector<std::string> lines = Output.TakeLines();
    EXPECT_EQ(LinesStarting(lines, "stat01: ").size(), 1u);
    EXPECT_TRUE(LinesStarting(lines, "move ").empty());
    // The status line and the pong account for two of the four.
    EXPECT_GE(lines.size(), 4u) << "thinking lines before and after the host's move";
    EXPECT_EQ(lines.back(), "pong 3");
    // Only the host's e2e4 counts; analysis adds no move of its own.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 1);
}

TEST_F(XBoardDuringSearch, QuestionMarkMovesNow) {
    Connect("HashTableSize(K) 64 Openings Off");
    Platform.TickStep = 1;
    SpeakProtocol2();
    // A time per move of 100000 seconds, so that "?" and not the clock ends the search.
    Write({"new", "st 100000", "usermove e2e4"});
    // The writer must be started before the tick, because the search runs inside it and picks up
    // the "?" there.
    WriteLater({"?"});
    XBoard->MonitorXBoard();
    EXPECT_EQ(LinesStarting(Output.TakeLines(), "move ").size(), 1u);
}
