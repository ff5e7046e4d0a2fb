#include "protocol/xboard_session.h"
#include "support/game_harness.h"

#include <filesystem>
#include <unistd.h>
#include <utility>

class EngineMode : public TGameTest {
  protected:
    void SetUp() override {
        TGameTest::SetUp();
        Session.WinBoard = 1;
    }
    void TearDown() override {
        DisconnectHost();
        XBoard.reset();
        TGameTest::TearDown();
    }

    // A new game replaces the controller, so the protocol reader of the old one goes first.
    TGameController& StartGame(const std::string& options = "HashTableSize(K) 256\n") {
        XBoard.reset();
        return TGameTest::StartGame(options);
    }

    // The engine reads its commands from a pipe whose other end the test holds, as a host's.
    void ConnectHost() {
        ASSERT_EQ(pipe(HostPipe), 0);
        XBoard = std::make_unique<TXBoardSession>(*Game);
        XBoard->ListenToHost(HostPipe[0]);
    }
    void DisconnectHost() {
        for (int& fd : HostPipe)
            if (fd >= 0) close(std::exchange(fd, -1));
    }

    // Each line is one command with its numbers, handled as one tick of timer 2 handles it. What the
    // engine writes is kept in Sent.
    void Send(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            const std::string text = std::string(line) + "\n";
            ASSERT_EQ(write(HostPipe[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
            testing::internal::CaptureStdout();
            XBoard->MonitorXBoard();
            Sent += testing::internal::GetCapturedStdout();
        }
    }

    int HostPipe[2] = {-1, -1};
    std::unique_ptr<TXBoardSession> XBoard;
    std::string Sent;
};

TEST_F(EngineMode, MovesAreSentInCoordinateForm) {
    StartGame();
    ConnectHost();
    struct Case {
        const char* Squares;
        int Promote;
        const char* Line;
    };
    const Case cases[] = {
        {"e7e5", Empty, "move e7e5\n"},  {"e7e8", WQueen, "move e7e8q\n"},  {"a2a1", BKnight, "move a2a1n\n"},
        {"h7h8", WRook, "move h7h8r\n"}, {"b2b1", BBishop, "move b2b1b\n"}, {"g1f3", 0, "move g1f3\n"},
    };
    for (const Case& c : cases) {
        TMove move = Move(c.Squares);
        move.Promote = static_cast<std::int8_t>(c.Promote);
        testing::internal::CaptureStdout();
        XBoard->SendXBoard(move);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.Line);
        EXPECT_EQ(XBoard->MoveText, c.Line);
    }
}

TEST_F(EngineMode, ComputerMoveIsSentToTheHost) {
    StartGame("HashTableSize(K) 64 SearchMethod 0 Level 2 Openings Off");
    ConnectHost();
    Game->MakeMove(Move("e2e4"));
    testing::internal::CaptureStdout();
    Game->ComputerMove();
    const std::string sent = testing::internal::GetCapturedStdout();
    const TMove played = Game->Board().GetLastMoveDetails();
    ASSERT_EQ(sent.size(), 10u) << sent;
    EXPECT_EQ(sent.substr(0, 5), "move ");
    EXPECT_EQ(sent[5] - 'a' + 1, FileOf(played.From));
    EXPECT_EQ(sent[8] - '0', RankOf(played.To));
}

// The game is chess whatever the options file says, and it is saved as chess; the file is not written.
TEST_F(EngineMode, NewGameIsChessWithTheEngineAsBlack) {
    const std::string options = "HashTableSize(K) 64 Variant 2 ComputerWhite On ComputerBlack Off";
    StartGame(options);
    EXPECT_EQ(Game->Board().VariantName(), "Kinglet");
    Game->CmNewGame();
    EXPECT_TRUE(Platform.DialogsShown.empty());
    EXPECT_EQ(Game->Board().VariantName(), "Chess");
    EXPECT_EQ(Game->Settings.ComputerWhite, 0);
    EXPECT_EQ(Game->Settings.ComputerBlack, 1);
    EXPECT_EQ(Game->Settings.Variant, 1);
    Game->MakeMove(Move("e2e4"));
    EXPECT_TRUE(std::filesystem::exists(Directory.File("AutoSave1.yar")));
    EXPECT_FALSE(std::filesystem::exists(Directory.File("AutoSave1.ykl")));
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), options);
}

// Before "new" the engine plays the options file's variant: a position the host edits, or a side it names
// to move, gives a board of the searcher's variant, so the searcher's move is the board's too.
TEST_F(EngineMode, BoardsBuiltBeforeNewPlayTheSearchersVariant) {
    struct Case {
        int Variant;
        const char* Name;
    };
    const std::initializer_list<const char*> hostCommands[] = {
        {"edit\n#\nKe1\nRa1\nNb1\nPa2\nc\nKe8\nPa7\n.", "go"}, // the edit is read in one command
        {"black", "go"},
    };
    for (const Case c : {Case{2, "Kinglet"}, Case{3, "Shatranj"}, Case{4, "SelfTake"}})
        for (const auto& commands : hostCommands) {
            SCOPED_TRACE(c.Name + std::string(" after ") + *commands.begin());
            StartGame("HashTableSize(K) 64 SearchMethod 0 Level 2 Openings Off Variant " +
                      std::to_string(c.Variant));
            ConnectHost();
            Sent.clear();
            Send(commands);
            EXPECT_EQ(Game->Board().VariantName(), c.Name);
            EXPECT_EQ(Sent.substr(0, 5), "move ") << Sent;
            EXPECT_EQ(Game->Board().TotalMovesMade(), 1);
            EXPECT_TRUE(Platform.Messages.empty()) << Platform.Messages.front().Text;
            DisconnectHost();
        }
}

// The host's "time" and "otim" are the clocks: playing a move adds no increment and no new period.
TEST_F(EngineMode, HostClocksGainNothingWhenAMoveIsPlayed) {
    StartGame();
    ConnectHost();
    Send({"new", "level 0 1 12", "force", "time 800", "otim 6000", "e2e4"});
    EXPECT_EQ(Game->Board().GetWhiteClock(), 60000);
    EXPECT_EQ(Game->Board().GetBlackClock(), 8000);
    // Two moves in 10 s: the fourth half-move ends a period.
    Send({"new", "level 2 0:10 0", "force", "e2e4", "e7e5", "g1f3", "time 300", "otim 900", "b8c6"});
    EXPECT_EQ(Game->Board().GetWhiteClock(), 3000);
    EXPECT_EQ(Game->Board().GetBlackClock(), 9000);
    EXPECT_EQ(Game->Board().GetWhiteClockHistory(4), 3000);
}

// The engine's move is budgeted from the clock the host sent last, and from the moves of the whole game:
// XBoard names Black and then White to move before "go" (after the opening of a match, say), and that
// pair leaves the game as it was.
TEST_F(EngineMode, GoUsesTheLastClockAndTheWholeGame) {
    const std::initializer_list<const char*> starts[] = {
        {"force", "e2e4", "e7e5", "black", "time 700", "otim 800", "white", "go"},
        {"force", "e2e4", "e7e5", "otim 700", "go"},
    };
    for (const auto& commands : starts) {
        StartGame("HashTableSize(K) 64 Openings Off");
        ConnectHost();
        Platform.TickStep = 1; // the search's own time checks read the clock
        Send({"new", "nopost", "level 40 1 0"});
        Send(commands);
        EXPECT_EQ(Sent.substr(0, 5), "move ");
        EXPECT_EQ(Game->Board().TotalMovesMade(), 3);
        EXPECT_EQ(Game->MoveTimeControl().Limits().Championship.Max, 4000) << "7 s less the reserve of 3 s";
        EXPECT_EQ(Game->MoveTimeControl().Limits().Championship.Target, 4000 / 39)
            << "one move made, 39 to come";
        Sent.clear();
        DisconnectHost();
    }
}

// XBoard gives an increment with a fraction of a second ("level 0 0:05 0.5"): the budget of the
// engine's move counts it whole, three quarters of 500 ms on a short clock. Without the fraction the
// clock would be shared out with no increment (200 ms, up to 300).
TEST_F(EngineMode, FractionalIncrementIsReadAndBudgeted) {
    StartGame("HashTableSize(K) 64 Openings Off");
    ConnectHost();
    Platform.TickStep = 1;
    Send({"new", "nopost", "level 0 0:05 0.5", "time 500", "otim 500", "e2e4"});
    EXPECT_EQ(Sent.substr(0, 5), "move ");
    EXPECT_EQ(Game->Settings.SearchMethod, 3);
    EXPECT_EQ(Game->Settings.Increment, 0) << "the whole seconds, as the options file keeps them";
    EXPECT_EQ(Game->MoveTimeControl().GetSettings().IncrementMs, 500);
    EXPECT_EQ(Game->MoveTimeControl().Limits().Increment.Normal, 375);
    EXPECT_EQ(Game->MoveTimeControl().Limits().Increment.Extended, 0);
    Send({"level 0 1 12"});
    EXPECT_EQ(Game->TimeControl().GetSettings().IncrementMs, 12000);
}

// A host's move without a promotion letter promotes nothing, unless a pawn reaches its last rank: that
// pawn becomes a queen. The native file writes a space where no piece is named.
TEST_F(EngineMode, HostMovesPromoteOnlyWhereTheyMust) {
    StartGame("HashTableSize(K) 64");
    StartFromFen("4k3/PP6/8/8/8/8/8/4K3 w - - 0 1");
    ConnectHost();
    Send({"force", "a7a8n", "e8d7", "e1e2", "d7c6", "b7b8"});
    const TChessBoard& board = Game->Board();
    ASSERT_EQ(board.TotalMovesMade(), 5);
    EXPECT_EQ(board.GetMove(1).Promote, WKnight);
    EXPECT_EQ(board.GetMove(3).Promote, 0);
    EXPECT_EQ(board.GetSquare(SquareOf(1, 8)), WKnight);
    EXPECT_EQ(board.GetSquare(SquareOf(2, 8)), WQueen);
    const std::string saved = ReadWholeFile(Directory.File("AutoSave0.yar"));
    EXPECT_NE(saved.find("E1-E2 "), std::string::npos) << saved;
    EXPECT_NE(saved.find("A7-A8N"), std::string::npos) << saved;
}

// Only q, r, b and n (either case) name a piece a pawn may become; any other letter makes the move illegal,
// answered as any refused move, and the board stays as it was.
TEST_F(EngineMode, PromotionLettersNamingNoPieceAreIllegal) {
    struct Case {
        const char* Token;
        int Piece; // on a8 after the move; 0 when it is refused
    };
    const Case cases[] = {{"a7a8q", WQueen},  {"a7a8R", WRook}, {"a7a8b", WBishop},
                          {"a7a8N", WKnight}, {"a7a8k", 0},     {"a7a8p", 0},
                          {"a7a8x", 0},       {"a7a8K", 0},     {"a7a81", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Token);
        StartGame("HashTableSize(K) 64");
        StartFromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
        ConnectHost();
        Sent.clear();
        Send({"force", c.Token});
        const TChessBoard& board = Game->Board();
        if (c.Piece != 0) {
            EXPECT_EQ(Sent, "");
            EXPECT_EQ(board.GetSquare(SquareOf(1, 8)), c.Piece);
        } else {
            EXPECT_EQ(Sent,
                      std::string("Illegal move (A Pawn may only be promoted to a Queen, Rook, Bishop or "
                                  "Knight): ") +
                          c.Token + "\n");
            EXPECT_EQ(board.TotalMovesMade(), 0);
            EXPECT_EQ(board.GetSquare(SquareOf(1, 7)), WPawn);
        }
        DisconnectHost();
    }
}

TEST_F(EngineMode, HostMoveTraceHasNoBlankLineAfterIt) {
    StartGame("HashTableSize(K) 64 Verbose On");
    ConnectHost();
    Send({"force", "e2e4", "e7e5"});
    const std::string trace = ReadWholeFile(Session.Logs.VerbosePath);
    EXPECT_NE(trace.find("\n\nMaking opposition move: e2-e4-  with 52-54-0\nReceieved Command"),
              std::string::npos)
        << trace;
}

TEST_F(EngineMode, TimerTwoDrivesTheProtocolReader) {
    StartGame();
    ConnectHost();
    ASSERT_EQ(write(HostPipe[1], "quit\n", 5), 5);
    EXPECT_TRUE(Platform.TimerRunning(2));
    Platform.RunFor(1);
    EXPECT_TRUE(Game->IsClosed());
    EXPECT_EQ(Game->Board().GetWhiteClock(), 0) << "the host keeps the clocks in engine mode";
}

TEST_F(EngineMode, ResultLinesAndTheDrawOfferWithBareKingsGoToTheHost) {
    StartGame("HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave Off ");
    ConnectHost();
    testing::internal::CaptureStdout();
    StartFromFen("7k/6Q1/6K1/8/8/8/8/8 b - - 0 1");
    EXPECT_EQ(Game->GameOver(), 1);
    StartFromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(Game->GameOver(), 0) << "two bare kings are not a finished game";
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "1-0 {White mates}\n1-0 {White mates}\noffer draw\noffer draw\n");
    EXPECT_TRUE(Platform.Messages.empty());
}
