/*
 * Plays the host of a UCI session: commands go into a pipe, and the tests check the lines that
 * come back and the state of the game controller behind them. Exchange does one round, writing the
 * lines, letting ReadHost handle them on the test's own thread and taking what was recorded in
 * Output. Connect has to come first, since it makes the controller and the session. Lines that
 * must arrive during a search are sent by WriteLater from a second thread. Options and the
 * position last from one round to the next within a test, so the order of rounds and table rows
 * counts.
 */
#include "protocol/host_fixture.h"
#include "protocol/uci_session.h"
#include "protocol/xboard_lines.h"

#include <chrono>
#include <memory>
#include <thread>

class UciSession : public THostTest {
  protected:
    // A UCI game reading the test's pipe; an options file it must not read is in the folder.
    void Connect() {
        // If this file were read, Contempt would be 5 and the null move off; the settings test
        // below expects neither.
        WriteWholeFile(Session.OptionsPath, "HashTableSize(K) 64 Contempt 5 NullMove Off");
        Game = std::make_unique<TGameController>(Platform, Session, UciRules());
        // The session works on *Game, so the controller is made before it, and TearDown drops the
        // session before the base class cleans up.
        Uci = std::make_unique<TUciSession>(*Game, Output);
        Uci->ListenToHost(HostPipe[0]);
        Game->Start();
    }
    // The whole batch is in the pipe before anything reads it, so it has to fit in the pipe's
    // buffer; a longer one would block in Write for good. TakeLines empties the record, so a round
    // returns its own lines and none of an earlier round.
    std::vector<std::string> Exchange(const std::vector<std::string>& lines) {
        Write(lines);
        Uci->ReadHost();
        return Output.TakeLines();
    }
    void TearDown() override {
        // The writer uses HostPipe, which the base class closes, so it must finish first.
        // Destroying a thread that is still joinable would also end the whole program.
        if (Writer.joinable()) Writer.join();
        Uci.reset();
        THostTest::TearDown();
    }
    // Lines that come while the engine searches, each after a pause.
    void WriteLater(std::vector<std::string> lines) {
        // The lines are captured by value because the caller's list is gone when the thread gets
        // to them. The pause comes before each line, so the first is sent after about 300 ms and
        // the second after about 600 ms, which lets the search begin.
        Writer = std::thread([this, lines] {
            for (const std::string& line : lines) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                Write({line});
            }
        });
    }
    std::unique_ptr<TUciSession> Uci;
    // Joinable only after WriteLater. It must be joined before WriteLater is called again, since
    // assigning to a running std::thread terminates the program.
    std::thread Writer;
};

TEST_F(UciSession, UciNamesTheEngineAndItsOptions) {
    Connect();
    const std::vector<std::string> lines = Exchange({"uci"});
    // An assertion and not an expectation, because the indexing and back() below would be
    // undefined on a short answer.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 20), "id name Yarvo Chess ");
    EXPECT_EQ(lines[1].substr(0, 10), "id author ");
    EXPECT_EQ(lines.back(), "uciok");
    for (const char* option :
         {"option name Hash type spin default 8 min 1 max 4096", "option name Clear Hash type button",
          "option name Ponder type check default false", "option name OwnBook type check default true",
          "option name Null Move type check default true",
          "option name History Heuristic type check default true",
          "option name Razoring type check default true",
          "option name Late Move Pruning type check default true",
          "option name Mate Distance Pruning type check default true"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), option), lines.end()) << option;
}

TEST_F(UciSession, CommandsAndTheirLines) {
    struct Row {
        std::vector<std::string> In;
        std::vector<std::string> Out;
    };
    // The rows share one session. Kinglet, chosen in one row, allows the e8f7 that the row before
    // it refuses, and shatranj is still in force for the FEN row after it, until the last row
    // returns to chess. Commands that should answer nothing are followed by isready: a lone
    // readyok shows that they were handled and stayed silent.
    const Row rows[] = {
        {{"isready"}, {"readyok"}},
        {{"setoption name Foo value 1"}, {"info string unknown option: Foo"}},
        {{"setoption name Hash value lots"}, {"info string bad value for Hash: lots"}},
        {{"setoption name Null Move value maybe"}, {"info string bad value for Null Move: maybe"}},
        {{"position fen 8/8/8/8/8/8/8/8 w - - 0 1", "isready"},
         {"info string illegal position: 8/8/8/8/8/8/8/8 w - - 0 1", "readyok"}},
        {{"position fen rubbish"}, {"info string illegal position: rubbish"}},
        {{"position startpos moves e2e4 e9e5"}, {"info string illegal move: e9e5"}},
        {{"position"}, {"info string position needs startpos or fen"}},
        {{"frobnicate"}, {"info string unknown command: frobnicate"}},
        {{"stop", "ponderhit", "debug on", "ucinewgame", "isready"}, {"readyok"}},
        {{"setoption name UCI_Variant value xiangqi"}, {"info string unknown variant: xiangqi"}},
        {{"setoption name UCI_Variant"}, {"info string unknown variant: "}},
        {{"position startpos moves e2e4 f7f6 d1h5 e8f7"},
         {"info string illegal move: e8f7 (That would leave the King in check)"}},
        {{"setoption name UCI_Variant value Kinglet", "position startpos moves e2e4 f7f6 d1h5 e8f7",
          "isready"},
         {"readyok"}},
        {{"setoption name UCI_Variant value shatranj", "ucinewgame", "position startpos moves e2e4"},
         {"info string illegal move: e2e4 (A Pawn moves one square forward)"}},
        {{"position fen 4k3/8/8/8/8/8/4P3/4K3 w - - 0 1 moves e2e4"},
         {"info string illegal move: e2e4 (A Pawn moves one square forward)"}},
        {{"setoption name UCI_Variant value chess", "position startpos moves e2e4", "isready"}, {"readyok"}},
    };
    Connect();
    // The whole list is compared, so an extra line fails a row just as a missing one does.
    for (const Row& row : rows) EXPECT_EQ(Exchange(row.In), row.Out) << row.In.front();
}

TEST_F(UciSession, SettingsAreItsOptionsAndTheStrongestByDefault) {
    Connect();
    EXPECT_EQ(Game->Settings.Contempt, -75) << "the options file is not read";
    EXPECT_EQ(Game->Settings.NullMove, 1);
    EXPECT_EQ(Game->Settings.UseHistory, 1);
    EXPECT_EQ(Game->Settings.AutoSave, 0);
    EXPECT_EQ(Game->Settings.OpeningLearning, 0);
    // Option names are matched whatever their case, as "hash" shows. The host gives the size in
    // megabytes and the setting holds kilobytes, so 16 becomes 16384.
    Exchange({"setoption name hash value 16", "setoption name Null Move value false",
              "setoption name Contempt value 10", "setoption name OwnBook value false",
              "setoption name Clear Hash"});
    EXPECT_EQ(Game->Settings.HashTableSize, 16 * 1024);
    EXPECT_EQ(Game->Settings.NullMove, 0);
    EXPECT_EQ(Game->Settings.Contempt, 10);
    EXPECT_EQ(Game->Settings.Openings, 0);
}

// Every technique of the search is on and is an option of its own that the next search follows.
TEST_F(UciSession, EachSearchTechniqueIsAnOptionOnByDefault) {
    Connect();
    // The reference is a default-made TSearchFeatures, so a feature whose default is changed there
    // changes what the session starts with.
    EXPECT_TRUE(Game->SearchFeatures == TSearchFeatures{});
    const struct {
        const char* Name;
        // A pointer to member lets one loop look at the same feature in two places, the
        // controller's SearchFeatures and the searcher's Features.
        bool TSearchFeatures::*Feature;
    } rows[] = {
        {"Principal Variation Search", &TSearchFeatures::PrincipalVariation},
        {"Adaptive Null Move", &TSearchFeatures::AdaptiveNullMove},
        {"Reverse Futility", &TSearchFeatures::ReverseFutility},
        {"Razoring", &TSearchFeatures::Razoring},
        {"Futility Pruning", &TSearchFeatures::Futility},
        {"Late Move Pruning", &TSearchFeatures::LateMovePruning},
        {"Graded Reductions", &TSearchFeatures::GradedReductions},
        {"Static Exchange", &TSearchFeatures::StaticExchange},
        {"Quiet History", &TSearchFeatures::QuietHistory},
        {"Counter Moves", &TSearchFeatures::CounterMoves},
        {"Continuation History", &TSearchFeatures::ContinuationHistory},
        {"Internal Iterative Reduction", &TSearchFeatures::InternalIterativeReduction},
        {"Mate Distance Pruning", &TSearchFeatures::MateDistancePruning},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(Exchange({std::string("setoption name ") + row.Name + " value false"}).empty())
            << row.Name;
        EXPECT_FALSE(Game->SearchFeatures.*(row.Feature)) << row.Name;
        // The searcher is looked at after a search has run, because an option is promised to the
        // next search and not to a searcher at rest.
        Exchange({"position startpos", "go depth 1"});
        EXPECT_FALSE(Game->CurrentSearcher()->Features.*(row.Feature)) << row.Name << " reaches the search";
        // Turned on again, so that each row runs with its own feature as the only one off.
        Exchange({std::string("setoption name ") + row.Name + " value true"});
        EXPECT_TRUE(Game->SearchFeatures.*(row.Feature)) << row.Name;
    }
    EXPECT_EQ(Exchange({"setoption name Razoring value sometimes"}),
              std::vector<std::string>{"info string bad value for Razoring: sometimes"});
}

// A Polyglot book gives the book moves; a path it refuses is reported and leaves the engine as it was.
TEST_F(UciSession, BookFileOptionSetsThePolyglotBook) {
    const std::string book = Directory.File("a3.bin");
    const std::string missing = Directory.File("missing.bin");
    WriteOneMoveBook(book);
    Connect();
    const std::vector<std::string> options = Exchange({"uci"});
    EXPECT_NE(std::find(options.begin(), options.end(), "option name BookFile type string default <empty>"),
              options.end());
    // isready ends the batch: exactly two lines mean one refusal and a session that carries on.
    const std::vector<std::string> refused =
        Exchange({"setoption name BookFile value " + missing, "isready"});
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].rfind("info string The Polyglot book " + missing + " cannot be used: ", 0), 0u)
        << refused[0];
    EXPECT_EQ(refused[1], "readyok");
    EXPECT_EQ(Game->PolyglotBookPath(), "");
    EXPECT_TRUE(Exchange({"setoption name BookFile value " + book}).empty());
    EXPECT_EQ(Game->PolyglotBookPath(), book);
    // Thirteen characters are the nine of "bestmove " and a move of four, which leaves out a
    // ponder move that may follow. The same cut is used in the tests below.
    EXPECT_EQ(Exchange({"position startpos", "go depth 3"}).back().substr(0, 13), "bestmove a2a3");
    // The path stays set while OwnBook is off, so this shows that the option governs the Polyglot
    // book too. The check relies on a search of depth 3 not choosing a2a3 by itself.
    Exchange({"setoption name OwnBook value false", "ucinewgame"});
    EXPECT_NE(Exchange({"position startpos", "go depth 3"}).back().substr(0, 13), "bestmove a2a3")
        << "OwnBook off plays no book move";
    Exchange({"setoption name OwnBook value true"});
    Exchange({"setoption name BookFile value " + missing});
    EXPECT_EQ(Game->PolyglotBookPath(), book) << "a refused path keeps the book in use";
    // UCI's word for an empty string is not taken as a file name: it removes the book, where a
    // path that cannot be used would have kept it.
    Exchange({"setoption name BookFile value <empty>"});
    EXPECT_EQ(Game->PolyglotBookPath(), "");
}

// The book's move is played only when it is one of the moves listed; otherwise the search chooses.
TEST_F(UciSession, SearchmovesKeepsTheBookToTheListedMoves) {
    const std::string book = Directory.File("a3.bin");
    WriteOneMoveBook(book);
    Connect();
    Exchange({"setoption name BookFile value " + book});
    // The book knows only a2a3. Listing e2e4 alone shuts it out, listing both moves lets it
    // answer, and without a list it answers as usual.
    const struct {
        const char* Go;
        const char* Best;
    } rows[] = {
        {"go depth 2 searchmoves e2e4", "bestmove e2e4"},
        {"go depth 2 searchmoves e2e4 a2a3", "bestmove a2a3"},
        {"go depth 2", "bestmove a2a3"},
    };
    // The position is sent again for each row because the engine's move is played on the board,
    // which is no longer the start position after a go.
    for (const auto& row : rows)
        EXPECT_EQ(Exchange({"ucinewgame", "position startpos", row.Go}).back().substr(0, 13), row.Best)
            << row.Go;
}

// UCI_Elo within the levels' ratings picks the nearest level while UCI_LimitStrength is on; bad values
// are reported and change nothing.
TEST_F(UciSession, LimitStrengthPlaysAtTheLevelOfTheElo) {
    const std::vector<TStrengthLevel>& levels = StrengthLevels();
    Connect();
    const std::vector<std::string> options = Exchange({"uci"});
    // The table of levels runs from the weakest to the strongest, so its ends are the bounds, and
    // the default is the strongest.
    const std::string elo = "option name UCI_Elo type spin default " + std::to_string(levels.back().Elo) +
                            " min " + std::to_string(levels.front().Elo) + " max " +
                            std::to_string(levels.back().Elo);
    for (const std::string& declared :
         {std::string("option name UCI_LimitStrength type check default false"), elo})
        EXPECT_NE(std::find(options.begin(), options.end(), declared), options.end()) << declared;
    // Level is 0 while the limit is off, otherwise the index in levels plus one. The rows build on
    // each other: the first Elo is stored with the limit off and gives level 0, and turning the
    // limit on then makes it 3, for levels[2]. One point above levels[6] is still nearest to level
    // 7, and 100 and 5000 go to the two ends. The refused values leave the highest level in place.
    const struct {
        std::vector<std::string> In;
        std::vector<std::string> Out;
        int Level;
    } rows[] = {
        {{"setoption name UCI_Elo value " + std::to_string(levels[2].Elo)}, {}, 0},
        {{"setoption name UCI_LimitStrength value true"}, {}, 3},
        {{"setoption name UCI_Elo value " + std::to_string(levels[6].Elo + 1)}, {}, 7},
        {{"setoption name UCI_Elo value 100"}, {}, 1},
        {{"setoption name UCI_Elo value 5000"}, {}, StrengthLevelCount},
        {{"setoption name UCI_Elo value strong"},
         {"info string bad value for UCI_Elo: strong"},
         StrengthLevelCount},
        {{"setoption name UCI_LimitStrength value maybe"},
         {"info string bad value for UCI_LimitStrength: maybe"},
         StrengthLevelCount},
        {{"setoption name uci_limitstrength value false"}, {}, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Exchange(row.In), row.Out) << row.In.front();
        EXPECT_EQ(Game->StrengthLevel(), row.Level) << row.In.front();
    }
    Exchange({"setoption name UCI_LimitStrength value true",
              "setoption name UCI_Elo value " + std::to_string(levels[1].Elo)});
    const std::vector<std::string> lines =
        Exchange({"position startpos moves e2e4", "go wtime 5000 btime 5000"});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back().rfind("bestmove ", 0), 0u) << lines.back();
    const std::string played = lines.back().substr(9, 4);
    // The line just before bestmove, which is why at least two lines are asserted above.
    const std::string& info = lines[lines.size() - 2];
    EXPECT_NE(info.find(" pv " + played), std::string::npos)
        << "the line shown starts with the move: " << info;
    // The pawn on a7 can take the rook on b8 and promote, with the limit still on. The move has
    // five characters here, so fourteen are compared.
    Exchange({"setoption name UCI_Elo value " + std::to_string(levels.back().Elo)});
    EXPECT_EQ(Exchange({"position fen 1r5k/P7/8/8/8/8/8/K7 w - - 0 1", "go wtime 5000 btime 5000"})
                  .back()
                  .substr(0, 14),
              "bestmove a7b8q")
        << "a promotion names its piece";
}

// One thread until the host asks for more, never more than the option's bound.
TEST_F(UciSession, ThreadsOptionSetsTheSearchThreads) {
    Connect();
    const std::vector<std::string> lines = Exchange({"uci"});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "option name Threads type spin default 1 min 1 max 64"),
              lines.end());
    EXPECT_EQ(Game->SearchThreads, 1);
    Exchange({"setoption name Threads value 4"});
    EXPECT_EQ(Game->SearchThreads, 4);
    // A number past the bound is cut to it, 500 to 64, while a value that is no number is reported
    // and leaves the 64 in place.
    Exchange({"setoption name threads value 500"});
    EXPECT_EQ(Game->SearchThreads, 64);
    EXPECT_EQ(Exchange({"setoption name Threads value many"}),
              std::vector<std::string>{"info string bad value for Threads: many"});
    EXPECT_EQ(Game->SearchThreads, 64);
}

TEST_F(UciSession, PositionAndGoGiveInfoAndALegalBestMoveWithItsPonderMove) {
    Connect();
    const std::vector<std::string> lines = Exchange({"position startpos moves e2e4 e7e5", "go depth 3"});
    // The prefix with "depth" keeps "info string" messages out, so infos.back() is the line of the
    // last iteration reported.
    const std::vector<std::string> infos = LinesStarting(lines, "info depth ");
    ASSERT_FALSE(infos.empty());
    EXPECT_NE(infos.back().find(" score cp "), std::string::npos) << infos.back();
    EXPECT_NE(infos.back().find(" nodes "), std::string::npos) << infos.back();
    EXPECT_NE(infos.back().find(" pv "), std::string::npos) << infos.back();
    ASSERT_EQ(lines.back().substr(0, 9), "bestmove ");
    EXPECT_NE(lines.back().find(" ponder "), std::string::npos) << lines.back();
    // Two moves from the position command and a third that is the engine's own: its best move is
    // played on the board.
    EXPECT_EQ(Game->Board().TotalMovesMade(), 3);
}

// The number after a word of an info line.
long InfoNumber(const std::string& line, const std::string& word) {
    // The spaces around the word keep "depth" from being found inside "seldepth". In "info depth
    // 4" the match is at 4 and the number starts at 4 + 5 + 2 = 11; stol stops at the space after
    // it. A missing word gives -1, which no count in these lines would be.
    const std::size_t at = line.find(" " + word + " ");
    return at == std::string::npos ? -1 : std::stol(line.substr(at + word.size() + 2));
}

// Each iteration that ends gives its line at once, however few evaluations it took, and the move played
// is the first of the last line; quiescence reaches beyond the iteration's depth.
TEST_F(UciSession, EveryFinishedIterationGivesItsLineWithTheDeepestPly) {
    Connect();
    const std::vector<std::string> lines = Exchange(
        {"position fen r1bqkbnr/pppp1ppp/2n5/4p3/3PP3/5N2/PPP2PPP/RNBQKB1R b KQkq d3 0 3", "go depth 4"});
    const std::vector<std::string> infos = LinesStarting(lines, "info depth ");
    // With exactly four lines, index i belongs to depth i + 1; a repeated or missing line would
    // shift those after it, so the loop runs only if the count is right.
    ASSERT_EQ(infos.size(), 4u) << "one line per iteration, none repeated at the end";
    for (std::size_t i = 0; i < infos.size(); ++i) {
        EXPECT_EQ(InfoNumber(infos[i], "depth"), static_cast<long>(i + 1)) << infos[i];
        EXPECT_GE(InfoNumber(infos[i], "seldepth"), InfoNumber(infos[i], "depth")) << infos[i];
        EXPECT_NE(infos[i].find(" pv "), std::string::npos) << infos[i];
    }
    EXPECT_GT(InfoNumber(infos.back(), "seldepth"), 4) << infos.back();
    // " pv " is four characters long, so the first move of the line starts four after the place
    // found.
    const std::string firstOfLine = infos.back().substr(infos.back().find(" pv ") + 4, 4);
    EXPECT_EQ(lines.back().substr(0, 13), "bestmove " + firstOfLine);
}

TEST_F(UciSession, NoLegalMoveIsBestmove0000AndMateScoresCountMoves) {
    Connect();
    // The queen on g7, guarded by the king on g6, has already mated the king on h8, so Black has
    // no move to give.
    EXPECT_EQ(Exchange({"position fen 7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go depth 2"}).back(),
              "bestmove 0000");
    const std::vector<std::string> lines =
        Exchange({"position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", "go depth 3"});
    const std::vector<std::string> infos = LinesStarting(lines, "info depth ");
    ASSERT_FALSE(infos.empty());
    // b1b8 mates at once, as the white king covers g7 and h7. The space after the 1 keeps a longer
    // count such as 10 from matching.
    EXPECT_NE(infos.back().find(" score mate 1 "), std::string::npos) << infos.back();
}

TEST_F(UciSession, InfiniteSearchAnswersIsreadyAndWaitsForStop) {
    Connect();
    Platform.TickStep = 1;
    // Written before the writer starts, so that "go infinite" is in the pipe ahead of "isready"
    // and "stop". Exchange would not do here: ReadHost stays in the search until "stop" arrives,
    // so the second thread must already be running.
    Write({"position startpos", "go infinite"});
    WriteLater({"isready", "stop"});
    Uci->ReadHost();
    Writer.join();
    const std::vector<std::string> lines = Output.TakeLines();
    ASSERT_GE(lines.size(), 2u);
    // readyok is among the lines and bestmove is the last of them, so isready was answered before
    // the search ended.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "readyok"), lines.end());
    EXPECT_EQ(lines.back().substr(0, 9), "bestmove ");
    EXPECT_NE(lines.back(), "bestmove 0000");
}

TEST_F(UciSession, MoveTimeStopsTheSearchByItself) {
    Connect();
    Platform.TickStep = 1;
    const std::vector<std::string> lines = Exchange({"position startpos", "go movetime 300"});
    EXPECT_EQ(lines.back().substr(0, 9), "bestmove ");
    // A move time is kept as the normal limit of the increment budget, and it may be less than the
    // 300 ms asked for but not more.
    EXPECT_LE(Game->MoveTimeControl().Limits().Increment.Normal, 300);
}

// The clocks and increments are the host's, a fraction of a second included, and the budget is made
// from them as for any engine host.
TEST_F(UciSession, GoTakesTheHostsClocksAndIncrements) {
    Connect();
    Platform.TickStep = 1;
    // After e2e4 Black is to move, so btime and binc are the engine's own: 1500 ms must be the
    // increment used, while White's 61000 still has to reach the board.
    const std::vector<std::string> lines =
        Exchange({"position startpos moves e2e4", "go wtime 61000 btime 4000 winc 2000 binc 1500"});
    EXPECT_EQ(lines.back().substr(0, 9), "bestmove ");
    EXPECT_EQ(Game->MoveTimeControl().GetSettings().IncrementMs, 1500);
    EXPECT_EQ(Game->Board().GetWhiteClock(), 61000);
    // This allows at most 3600 ms, however much the increment would add.
    EXPECT_LE(Game->MoveTimeControl().Limits().Increment.Extended, 4000 - 400)
        << "capped by Black's clock less its reserve";
}

// With "movestogo" the clock is shared out over the moves left in the period, the reserve kept back scaled
// to the clock; a "go ponder" takes the same budget on at "ponderhit".
TEST_F(UciSession, MovesToGoSharesTheClockOverThePeriod) {
    Connect();
    Platform.TickStep = 1;
    // In the second row Black moves, so the clock that counts is 2100 and not 5000; with one move
    // left it is spent whole but for 100 ms, which makes target and maximum both 2000. The ponder
    // row has the numbers of the first and must give the same budget.
    const struct {
        std::vector<std::string> In;
        long Target, Max;
    } rows[] = {
        {{"position startpos", "go wtime 2100 btime 2100 movestogo 10"}, 157, 587},
        {{"position startpos moves e2e4", "go wtime 5000 btime 2100 movestogo 1"}, 2000, 2000},
        {{"position startpos", "go ponder wtime 2100 btime 2100 movestogo 10"}, 157, 587},
    };
    for (const auto& row : rows) {
        Write(row.In);
        // ponderhit has to come while the engine is already pondering, so it is sent from the
        // second thread; the other rows need no writer.
        if (row.In.back().find("ponder") != std::string::npos) WriteLater({"ponderhit"});
        Uci->ReadHost();
        if (Writer.joinable()) Writer.join();
        const std::vector<std::string> lines = Output.TakeLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().substr(0, 9), "bestmove ") << row.In.back();
        // Method 2 goes with the Championship budget; the tests of move time and increment above
        // read the Increment limits instead.
        const TSearchLimits& limits = Game->MoveTimeControl().Limits();
        EXPECT_EQ(limits.Method, 2) << row.In.back();
        EXPECT_EQ(limits.Championship.Target, row.Target) << row.In.back();
        EXPECT_EQ(limits.Championship.Max, row.Max) << row.In.back();
    }
}

// A host whose clock for the engine falls by more than the engine thought makes the next budgets keep that
// lag back; a clock that fell by no more than the thinking leaves the budget as it was.
TEST_F(UciSession, ClockLostBeyondTheSearchIsKeptBack) {
    Connect();
    Platform.TickStep = 1;
    // The budget of a 9 s clock with no lag held back, which the lagging row has to stay below.
    const TChampionshipBudget exact = PeriodBudget(9000, 0, 40, 39, 0);
    const struct {
        // The first clock sent is 10000 in both rows. Sending 10000 again means that nothing was
        // lost, so the budget is the plain one; 9000 means that a whole second went on a move that
        // took far less thought, and the difference counts as lag.
        long SecondClock;
        bool Lagging;
    } rows[] = {{10000, false}, {9000, true}};
    for (const auto& row : rows) {
        const std::vector<std::string> first =
            Exchange({"ucinewgame", "position startpos", "go wtime 10000 btime 10000 movestogo 40"});
        ASSERT_FALSE(first.empty());
        // The engine's own first move goes back into the position command, so that the second go
        // continues the same game. a7a6 is legal after whatever White opens with.
        const std::string move = first.back().substr(9, 4);
        const std::string clock = std::to_string(row.SecondClock);
        Exchange(
            {"position startpos moves " + move + " a7a6", "go wtime " + clock + " btime 10000 movestogo 39"});
        const TChampionshipBudget& budget = Game->MoveTimeControl().Limits().Championship;
        if (row.Lagging) {
            EXPECT_LT(budget.Target, exact.Target) << "the host took 1 s for a move of a few hundred ms";
            EXPECT_LT(budget.Max, exact.Max);
        } else {
            EXPECT_EQ(budget.Target, PeriodBudget(row.SecondClock, 0, 40, 39, 0).Target);
        }
    }
}

// The variants a host may choose, named as xboard hosts name them, standard chess as "chess".
TEST_F(UciSession, UciVariantOffersTheVariants) {
    Connect();
    const std::vector<std::string> lines = Exchange({"uci"});
    // The whole line is compared, so the default and the order of the variants are fixed as well.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "option name UCI_Variant type combo default chess var chess var kinglet var shatranj "
                        "var selftake"),
              lines.end());
}

// The variant chosen is the game from its start position until another is chosen, a new game and a FEN
// included; the engine answers with a move of the variant.
TEST_F(UciSession, UciVariantPlaysTheVariantFromItsStart) {
    // Each move breaks a different rule of chess: the Kinglet king steps onto the diagonal of the
    // queen on h5, the Shatranj piece on c1 jumps over the pawn on d2, and the SelfTake queen
    // takes her own pawn there. The chess row has an ordinary move and shows the way back from the
    // variants.
    const struct {
        const char* Value;
        const char* Name;
        const char* OwnMove; // a move of the variant that chess forbids
    } rows[] = {
        {"kinglet", "Kinglet", "e2e4 f7f6 d1h5 e8f7"},
        {"shatranj", "Shatranj", "c1e3"},
        {"selftake", "SelfTake", "d1d2"},
        {"chess", "Chess", "e2e4"},
    };
    Connect();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Value);
        EXPECT_TRUE(Exchange({std::string("setoption name UCI_Variant value ") + row.Value}).empty());
        EXPECT_EQ(Game->Board().VariantName(), row.Name);
        // Board and searcher each hold a variant; if the two differed, the search could choose
        // moves that the board refuses.
        EXPECT_EQ(Game->CurrentSearcher()->Variant, Game->Settings.Variant);
        // A move that the variant forbids would add an "info string illegal move" line, so a lone
        // readyok means that all of them were played.
        EXPECT_EQ(Exchange({"ucinewgame", std::string("position startpos moves ") + row.OwnMove, "isready"}),
                  std::vector<std::string>{"readyok"});
        EXPECT_EQ(Game->Board().VariantName(), row.Name) << "a new game keeps the variant";
        Exchange({"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"});
        EXPECT_EQ(Game->Board().VariantName(), row.Name) << "a FEN sets up a board of the variant";
        const TChessBoard& board = Game->Board();
        const std::vector<std::string> lines = Exchange({"go depth 2"});
        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines.back().substr(0, 9), "bestmove ");
        // The FEN starts with no moves made, so the engine's reply is move 1 on the board, and it
        // has to be the one told to the host.
        ASSERT_EQ(board.TotalMovesMade(), 1) << lines.back();
        EXPECT_EQ(lines.back().substr(9, 4), CoordinateText(board.GetMove(1)).substr(0, 4));
    }
}

// The search keeps to the moves listed that are moves of the position; the others are told and left out,
// and with none left every move is searched. A list of one move is searched as deep as asked. The next
// search without a list chooses from every move again. The same on several threads.
TEST_F(UciSession, SearchmovesKeepsTheSearchToTheListedMoves) {
    const char* const mateInOne = "position fen 7k/8/6K1/8/8/8/8/1Q6 w - - 0 1";
    // Without its mate on b8, the mating position has to be searched to the full depth 3; the row
    // after it has no list and finds b1b8 again, so the list did not stay in force. e2e5 is
    // refused with a reason, while e9e5 names no square and gets none. In "searchmoves g1f3 depth
    // 3" the word depth ends the list.
    const struct {
        const char* Position;
        const char* Go;
        std::vector<std::string> Refusals;
        std::vector<std::string> Allowed; // empty for any move
        int Depth;                        // of the last line; 0 when a mate ends the search early
    } rows[] = {
        {"position startpos", "go depth 4 searchmoves a2a3 h2h3", {}, {"a2a3", "h2h3"}, 4},
        {mateInOne, "go depth 3 searchmoves b1b2 b1a1", {}, {"b1b2", "b1a1"}, 3},
        {mateInOne, "go depth 3", {}, {"b1b8"}, 0},
        {"position startpos",
         "go depth 3 searchmoves a2a3 e2e5 e9e5 h2h4",
         {"info string illegal move in searchmoves: e2e5 (A Pawn moves one square forward but has the option "
          "of "
          "moving two squares on its first move)",
          "info string illegal move in searchmoves: e9e5"},
         {"a2a3", "h2h4"},
         3},
        {"position startpos",
         "go depth 2 searchmoves e2e5",
         {"info string illegal move in searchmoves: e2e5 (A Pawn moves one square forward but has the option "
          "of "
          "moving two squares on its first move)",
          "info string no legal move in searchmoves: every move is searched"},
         {},
         2},
        {"position startpos", "go searchmoves g1f3 depth 3", {}, {"g1f3"}, 3},
        {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "go depth 3 searchmoves a7a8n", {}, {"a7a8n"}, 3},
    };
    Connect();
    for (const char* threads : {"1", "3"})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.Go) + " on threads " + threads);
            Exchange({std::string("setoption name Threads value ") + threads});
            const std::vector<std::string> lines = Exchange({row.Position, row.Go});
            EXPECT_EQ(LinesStarting(lines, "info string "), row.Refusals);
            const std::vector<std::string> infos = LinesStarting(lines, "info depth ");
            ASSERT_FALSE(infos.empty());
            if (row.Depth > 0) EXPECT_EQ(InfoNumber(infos.back(), "depth"), row.Depth) << infos.back();
            ASSERT_EQ(lines.back().substr(0, 9), "bestmove ");
            // Takes the move up to the next space, four characters or five with a promotion
            // letter, so a7a8n is not mistaken for another promotion. When no ponder move follows,
            // find gives npos, and the huge length just makes substr run to the end.
            const std::string best = lines.back().substr(9, lines.back().find(' ', 9) - 9);
            if (row.Allowed.empty()) continue;
            EXPECT_NE(std::find(row.Allowed.begin(), row.Allowed.end(), best), row.Allowed.end()) << best;
            // Each iteration's line has to begin with a listed move, not just the last one, so a
            // search that strays early is noticed too.
            for (const std::string& info : infos) {
                const std::string first = info.substr(info.find(" pv ") + 4, best.size());
                EXPECT_NE(std::find(row.Allowed.begin(), row.Allowed.end(), first), row.Allowed.end())
                    << info;
            }
        }
}

// With several threads the nodes of the info lines are those of every thread; on one, the searcher's own.
TEST_F(UciSession, InfoNodesCountEveryThread) {
    Connect();
    // Thread count 1 comes first and must match exactly, which shows that the two counts measure
    // the same thing before the second row asks for a difference.
    for (const char* threads : {"1", "3"}) {
        SCOPED_TRACE(threads);
        const std::vector<std::string> lines =
            Exchange({std::string("setoption name Threads value ") + threads, "ucinewgame",
                      "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                      "go depth 8"});
        const std::vector<std::string> infos = LinesStarting(lines, "info depth ");
        ASSERT_FALSE(infos.empty());
        const long told = InfoNumber(infos.back(), "nodes");
        // The count of this one searcher, without the nodes of the other threads; with three
        // threads the told number must therefore be strictly greater. Depth 8 in a position with
        // many moves gives the other threads time to add theirs.
        const long own = static_cast<long>(Game->CurrentSearcher()->GetCurrentPathNodes());
        if (std::string(threads) == "1")
            EXPECT_EQ(told, own) << infos.back();
        else
            EXPECT_GT(told, own) << infos.back();
    }
}
