// The games the program saves are read by other chess software: pgn-extract (Debian package pgn-extract)
// accepts every one, and our own reader reads each back move for move.
#include "game/pgn.h"

#include "game_files_test_support.h"
#include "pgn_extract.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TPosition Position(const char* fen) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
    return position;
}

// Squares of every move, with the piece a pawn became on its last rank.
std::vector<std::string> MovesOf(TChessBoard game) {
    game.TakeBackAllMoves();
    std::vector<std::string> moves;
    for (int i = 1; i <= game.TotalMovesMade(); ++i) {
        const TMove move = game.GetMove(i);
        const bool promotes = PieceType(game.GetSquare(move.From)) == WPawn && RankOf(move.To) % 7 == 1;
        moves.push_back(std::to_string(move.From) + "-" + std::to_string(move.To) +
                        (promotes ? "=" + std::to_string(move.Promote) : ""));
        game.ReplayMove();
    }
    return moves;
}

// Tags with quotes and backslashes, and comments and glyphs along the main line, comments long enough to
// be broken over lines.
void Annotate(TChessBoard& game, std::uint32_t seed) {
    TGameRecord& record = game.Record();
    record.Tags.Set("White", "O'Neil \"Tex\" \\ Jr.");
    record.Tags.Set("Black", "Back\\slash");
    record.Tags.Set("Annotator", "seed " + std::to_string(seed));
    record.AddNote(0, "{Before the first move.}");
    for (int move = 1; move <= game.TotalMovesMade(); move += 7) {
        record.AddNote(move, "$" + std::to_string(move % 20));
        if (move % 3 == 1)
            record.AddNote(move, "{Move " + std::to_string(move) +
                                     ": a remark long enough to need a line "
                                     "of its own, (with brackets) [and more].}");
    }
}

// Random games from the start and from a position with every castling and promotion at hand that Black
// begins late in a game, ended every way a game is: mate or draw on the board, resignation, agreed draw,
// or going on.
std::vector<TChessBoard> SampleGames() {
    const char* starts[] = {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                            "r3k2r/1P4P1/8/8/8/8/1p4p1/R3K2R b KQkq - 0 37",
                            "r3k2r/pppq1ppp/2np1n2/2b1p1B1/2B1P1b1/2NP1N2/PPPQ1PPP/R3K2R w KQkq - 0 1"};
    std::vector<TChessBoard> games;
    for (const char* fen : starts)
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            TChessBoard game(Position(fen));
            PlayRandomGame(game, seed, seed % 2 ? 40 : 300);
            if (game.GameStatus() == 0) {
                game.SetResigned(seed % 4 == 1 ? 0 : seed % 4 == 3 ? 1 : 2);
                game.SetDrawAgreed(seed % 4 == 2);
            }
            Annotate(game, seed);
            games.push_back(game);
        }
    TChessBoard mated;
    for (const char* move : {"f3", "e5", "g4", "Qh4#"}) {
        TMove played;
        mated.TranslateAlgebraicMove(move, played);
        mated.MakeMove(played, 1);
    }
    games.push_back(mated);
    return games;
}

TEST(PGNInterchange, PgnExtractAcceptsEverySavedGameAndOurReaderReadsItBack) {
    const std::string tool = FindPgnExtract();
    if (tool.empty()) GTEST_SKIP() << "pgn-extract is not installed (Debian package pgn-extract)";
    TTempDirectory dir;
    std::vector<TChessBoard> games = SampleGames();
    const std::string all = dir.File("all.pgn");
    for (std::size_t i = 0; i < games.size(); ++i) {
        TChessBoard& game = games[i];
        ASSERT_TRUE(SavePGN(game, all, i > 0, "Game " + std::to_string(i + 1)));
        ASSERT_TRUE(SavePGN(game, dir.File("one.pgn"), 0, "Alone"));
        TChessBoard loaded;
        ASSERT_TRUE(LoadPGN(loaded, dir.File("one.pgn")));
        EXPECT_EQ(MovesOf(loaded), MovesOf(game)) << "game " << i + 1;
        EXPECT_EQ(loaded.GetInitialPosition(), game.GetInitialPosition()) << "game " << i + 1;
        TGameTags alone = game.Record().Tags;
        alone.Set("Event", "Alone");
        EXPECT_EQ(loaded.Record().Tags, ExportedTags(alone, GameResult(game))) << "game " << i + 1;
        EXPECT_EQ(loaded.Record().Notes, game.Record().Notes) << "game " << i + 1;
    }
    const std::string text = ReadWholeFile(all);
    for (const char* shape : {" O-O ", " O-O-O", "=N", "=Q", "# ", " 1-0\n", " 0-1\n", " 1/2-1/2\n", " *\n",
                              "37... ", "\\\"Tex\\\" \\\\ Jr.", " $1 ", "{Before"})
        EXPECT_NE(text.find(shape), std::string::npos) << "no game holds " << shape;

    ExpectPgnExtractAcceptsAll(tool, dir, all, games.size());
}

} // namespace
