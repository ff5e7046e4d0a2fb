/*
 * Checks the board's text forms in both directions: positions as FEN and moves as algebraic text.
 * Most tests set up a board, often from a FEN, play coordinate moves if needed, and compare the
 * result with a table row. The readers are also tested for what they reject and what they leave in
 * the caller's position or move. A recursive walk then joins the move writer and reader by feeding
 * each written move back in.
 */
#include "game/fen_export.h"
#include "game/variants/shatranj_board.h"
#include "support/positions.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w QKqk - 0 1";

TEST(GetFEN, StandardAndCompactForms) {
    TChessBoard board;
    // The calls in this test and the next show the two flags at work: a first argument of 1 writes
    // both counters as 0, and a second of 1 drops the empty squares at the end of a rank. Those
    // before a piece stay, so the c5 pawn's rank is "2p" and not "2p5".
    EXPECT_EQ(board.GetFEN(0, 0), StartFen);
    // Every rank but the last is followed by "/", so the compact form reads back as eight ranks.
    EXPECT_EQ(board.GetFEN(1, 1), "rnbqkbnr/pppppppp/////PPPPPPPP/RNBQKBNR w QKqk - 0 0");
    PlayMoves(board, {"e2e4"});
    EXPECT_EQ(board.GetFEN(0, 0), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b QKqk e3 0 1");
    PlayMoves(board, {"c7c5"});
    EXPECT_EQ(board.GetFEN(0, 0), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w QKqk c6 0 2");
    EXPECT_EQ(board.GetFEN(1, 1), "rnbqkbnr/pp1ppppp//2p/4P//PPPP1PPP/RNBQKBNR w QKqk c6 0 0");
}

TEST(GetFEN, MovedKingLosesBothRightsAndCastlingOrderIsQKqk) {
    TChessBoard board = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    EXPECT_EQ(board.GetFEN(1, 0), "r3k2r/8/8/8/8/8/8/R3K2R w QKqk - 0 0");
    // Both kings step out and come back, so the placement ends as it began, yet the rights must be
    // gone. Four quiet moves have been played; the counters still show 0 0 because the first flag
    // is set.
    PlayMoves(board, {"e1e2", "e8e7", "e2e1", "e7e8"});
    EXPECT_EQ(board.GetFEN(1, 0), "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 0");
    TChessBoard rookGone = BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 1");
    EXPECT_EQ(rookGone.GetFEN(1, 0), "r3k2r/8/8/8/8/8/8/R3K2R w Kq - 0 0");
}

// The fullmove number goes on from the one the position's FEN gave; Black's moves count it up.
TEST(GetFEN, FullMoveGoesOnFromTheFensNumber) {
    // A number that is missing or below 1 reads as 1, and an oversized one stops at 1073741823,
    // which is 2^30 - 1. From 40 with Black to move, e8d8 gives 41 and White's reply e1d1 leaves
    // it at 41.
    const struct {
        const char* Start;
        // The array behind each list lives as long as cases because the rows are initialised in
        // place with braces; a list copied out of this test would dangle.
        std::initializer_list<const char*> Moves;
        const char* Expected;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 b - - 7 40", {}, "4k3/8/8/8/8/8/8/4K3 b - - 7 40"},
        {"4k3/8/8/8/8/8/8/4K3 b - - 7 40", {"e8d8"}, "3k4/8/8/8/8/8/8/4K3 w - - 8 41"},
        {"4k3/8/8/8/8/8/8/4K3 b - - 7 40", {"e8d8", "e1d1"}, "3k4/8/8/8/8/8/8/3K4 b - - 9 41"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 12", {"e1d1"}, "4k3/8/8/8/8/8/8/3K4 b - - 1 12"},
        {"4k3/8/8/8/8/8/8/4K3 b - - 0 1", {"e8d8"}, "3k4/8/8/8/8/8/8/4K3 w - - 1 2"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", {}, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 -5", {}, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0", {}, "4k3/8/8/8/8/8/8/4K3 w - - 0 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999", {}, "4k3/8/8/8/8/8/8/4K3 w - - 0 1073741823"},
    };
    for (const auto& c : cases) {
        TChessBoard board = BoardFromFen(c.Start);
        PlayMoves(board, c.Moves);
        EXPECT_EQ(board.GetFEN(0, 0), c.Expected) << c.Start;
    }
}

// What other programs read: castling rights in the order K, Q, k, q, none in Shatranj, and the game's
// fullmove number.
TEST(ExportFEN, PublishedCastlingOrderAndMoveNumber) {
    const struct {
        const char* Name;
        // A pointer keeps the Shatranj board as its own type, where a TChessBoard value would
        // slice it. The loop's const rows don't make the board itself const, so PlayMoves can
        // still change it.
        std::unique_ptr<TChessBoard> Board;
        std::initializer_list<const char*> Moves;
        const char* Expected;
    } cases[] = {
        {"start",
         std::make_unique<TChessBoard>(),
         {},
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
        {"after 1.e4",
         std::make_unique<TChessBoard>(),
         {"e2e4"},
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
        {"some rights",
         std::make_unique<TChessBoard>(BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w Qk - 4 30")),
         {},
         "r3k2r/8/8/8/8/8/8/R3K2R w Qk - 4 30"},
        {"no rights",
         std::make_unique<TChessBoard>(BoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R b - - 0 7")),
         {"e8d8"},
         "r2k3r/8/8/8/8/8/8/R3K2R w - - 1 8"},
        {"Shatranj",
         std::make_unique<TShatranjBoard>(),
         {"e2e3"},
         "rnbqkbnr/pppppppp/8/8/8/4P3/PPPP1PPP/RNBQKBNR b - - 0 1"},
    };
    for (const auto& c : cases) {
        PlayMoves(*c.Board, c.Moves);
        EXPECT_EQ(ExportFEN(*c.Board), c.Expected) << c.Name;
    }
}

struct FenCase {
    const char* Name;
    const char* Fen;
    int Result;
};

// The side to move is the last field a FEN must have; those after it may be missing. A rank may
// fall short, as "k" does with one square, but must not pass eight: in "44p" the digits fill 4 + 4
// = 8 squares and the pawn would be the ninth.
const FenCase FenCases[] = {
    {"EmptyBoardNoCastling", "8/8/8/8/8/8/8/8 w - -", 1},
    {"NineFilesInARank", "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", -1},
    {"RankOverrun", "rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", -1},
    {"DigitsOverrun", "rnbqkbnr/pppppppp/44p/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", -1},
    {"EndsAfterPlacement", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", -1},
    {"EndsInsideARank", "rnbqkbnr/pppp", -1},
    {"EndsAfterPlacementSpace", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR ", -1},
    {"BadSide", "8/8/8/8/8/8/8/8 x - -", -1},
    {"BadPiece", "8/8/8/8/8/8/8/7X w - -", -1},
    {"Empty", "", -1},
    {"OnlySpaces", "    ", -1},
    {"ShortRanksAreFilledWithEmpty", "k/8/8/8/8/8/8/K w", 1},
    {"LeadingSpaces", "   8/8/8/8/8/8/8/8 b", 1},
    {"SlashBeforeSide", "8/8/8/8/8/8/8/8/ w", 1},
};

class FenReaderTest : public ::testing::TestWithParam<FenCase> {};

TEST_P(FenReaderTest, AcceptsOrRejects) {
    TPosition position{};
    EXPECT_EQ(TChessBoard::TranslateFenToBoard(GetParam().Fen, position), GetParam().Result);
}

// Each Name becomes part of a test's name, so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Fen, FenReaderTest, ::testing::ValuesIn(FenCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TranslateFenToBoard, FieldsFillTheStateCells) {
    TPosition position{};
    ASSERT_EQ(TChessBoard::TranslateFenToBoard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 12 1",
                                               position),
              1);
    EXPECT_EQ(position[ReversibleCount], 12);
    for (int cell = 1; cell <= 6; ++cell) EXPECT_EQ(position[cell], 0) << cell;
    EXPECT_EQ(position, [] {
        TPosition expected = StandardStartPosition();
        expected[ReversibleCount] = 12;
        return expected;
    }());

    // The same position is filled again without being cleared, so the reader must overwrite what
    // the last FEN left. The lone k keeps the cells of Black's king and king rook at 0, while
    // White's king counts as moved although it stands on e1. File e gives 5.
    ASSERT_EQ(TChessBoard::TranslateFenToBoard("4k3/8/8/8/8/8/8/4K2R b k e3 99999999999", position), 1);
    EXPECT_EQ(position[SideToMove], 1);
    EXPECT_EQ(position[WhiteKingMoved], 1);
    EXPECT_EQ(position[BlackKingMoved], 0);
    EXPECT_EQ(position[BlackKingRookMoved], 0);
    EXPECT_EQ(position[BlackQueenRookMoved], 1);
    EXPECT_EQ(position[EnPassantFile], 5);
    EXPECT_GT(position[ReversibleCount], 0);

    ASSERT_EQ(TChessBoard::TranslateFenToBoard("8/8/8/8/8/8/8/8 w - - -", position), 1);
    EXPECT_EQ(position[ReversibleCount], 0);
    for (int cell = 1; cell <= 6; ++cell) EXPECT_EQ(position[cell], 1) << cell;
}

struct SanCase {
    const char* Fen;
    const char* Text;
    const char* Move; // expected from and to squares, or "" for no match
    int Promote;
};

// Several rows differ in one thing. N1f3 fails while White's other knight stands on f3 and
// succeeds when the square is free. A small b means the bishop in bb3, but plain b3 moves the pawn
// even though the bishop could go there. Bare coordinates match the pawn in e2e4, not the knight
// in g1f3.
const SanCase SanCases[] = {
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "Nbd2", "b1d2", 0},
    {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", "Nd2", "b1d2", 0},
    {"4k3/8/8/8/8/5N2/8/4K1N1 w - - 0 1", "N1f3", "", 0},
    {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "N1f3", "g1f3", 0},
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd5", "e4d5", 0},
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "exd", "e4d5", 0},
    {"4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "ed", "e4d5", 0},
    {"1k6/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=Q+", "e7e8", WQueen},
    {"1k6/4P3/8/8/8/8/8/4K3 w - - 0 1", "e8=n", "e7e8", WKnight},
    {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "O-O", "e1g1", 0},
    {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "o-o", "e1g1", 0},
    {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "0-0-0+", "e8c8", 0},
    {"4k3/8/8/8/8/8/8/1B2K3 w - - 0 1", "Bb5", "", 0},
    {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", "Bb3", "d1b3", 0},
    {"4k3/8/8/8/8/8/8/3BK3 w - - 0 1", "bb3", "d1b3", 0},
    {"4k3/8/8/8/8/8/1P6/3BK3 w - - 0 1", "b3", "b2b3", 0},
    {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "Nf", "", 0},
    {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "g1f3", "", 0},
    {"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e2e4", "e2e4", 0},
    {"4k3/8/8/8/8/8/8/R3K2R w - - 0 1", "Rad1", "a1d1", 0},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "Kd2#", "e1d2", 0},
    {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "Z", "", 0},
};

class SanReaderTest : public ::testing::TestWithParam<SanCase> {};

TEST_P(SanReaderTest, FindsTheListedMove) {
    const SanCase& c = GetParam();
    TChessBoard board = BoardFromFen(c.Fen);
    TMove move;
    int result = board.TranslateAlgebraicMove(c.Text, move);
    if (std::string(c.Move).empty()) {
        EXPECT_EQ(result, -1);
        return;
    }
    ASSERT_EQ(result, 0);
    EXPECT_EQ(SquareName(move.From) + SquareName(move.To), c.Move);
    if (c.Promote) {
        EXPECT_EQ(move.Promote, c.Promote);
    }
    EXPECT_EQ(board.VerifyMove(move), 0);
}

// Without a name function gtest numbers these tests by row from 0, so a row put in the middle
// shifts the later ones.
INSTANTIATE_TEST_SUITE_P(San, SanReaderTest, ::testing::ValuesIn(SanCases));

// A return of 0 doesn't prove that a move was found, since empty text gives 0 too and leaves the
// move alone. After -1 the move may have changed: the squares spelled out in the text are still
// written to it.
TEST(TranslateAlgebraicMove, UnmatchedTextsKeepTheirSquaresAndEmptyTextIsUntouched) {
    TChessBoard board = BoardFromFen("4k3/8/8/8/8/8/8/4K1N1 w - - 0 1");
    TMove move;
    EXPECT_EQ(board.TranslateAlgebraicMove("g1f3", move), -1);
    EXPECT_EQ(move.From, SquareOf(7, 1));
    EXPECT_EQ(move.To, SquareOf(6, 3));
    TMove untouched;
    untouched.From = 33;
    EXPECT_EQ(board.TranslateAlgebraicMove("", untouched), 0);
    EXPECT_EQ(untouched.From, 33);
    std::string endless(5000, 'x');
    EXPECT_EQ(board.TranslateAlgebraicMove(endless, move), -1);
}

struct SanWriteCase {
    const char* Fen;
    const char* Move;
    int Promote;
    const char* Text;
};

// The file letter tells like pieces apart first, then the rank, then both. The queen on h4 shares
// its rank with e4 and its file with h1, hence Qh4xe1, while the one on e4 is alone on its file
// and needs just Qexe1. En passant counts as a capture although d6 is empty. Promotion value 50
// has no letter, so the text ends at "=", and the illegal a1b2 leaves just "R".
const SanWriteCase SanWriteCases[] = {
    {"4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", 0, "Nbd2"},
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", 0, "R1a3"},
    {"4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a5a3", 0, "R5a3"},
    {"4k3/8/8/8/8/8/4K3/R6R w - - 0 1", "a1d1", 0, "Rad1"},
    {"1k6/8/8/8/4Q2Q/8/8/K3n2Q w - - 0 1", "h4e1", 0, "Qh4xe1"},
    {"1k6/8/8/8/4Q2Q/8/8/K3n2Q w - - 0 1", "e4e1", 0, "Qexe1"},
    {"4k3/8/8/8/8/8/8/4K1N1 w - - 0 1", "g1f3", 0, "Nf3"},
    {"4k3/8/8/8/4p3/8/8/4K1N1 w - - 0 1", "g1e2", 0, "Ne2"},
    {"4k3/8/8/8/8/8/4p3/4K1N1 w - - 0 1", "e1e2", 0, "Kxe2"},
    {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 0, "exd6"},
    {"1k6/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", WQueen, "e8=Q+"},
    {"1k6/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7e8", 50, "e8="},
    {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", 0, "o-o"},
    {"5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", 0, "o-o+"},
    {"r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", 0, "o-o-o"},
    {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", 0, "Ra8+"},
    {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1b2", 0, "R"},
};

TEST(TranslateMoveToAlgebraic, WritesSanWithDisambiguationAndCheck) {
    for (const SanWriteCase& c : SanWriteCases) {
        TChessBoard board = BoardFromFen(c.Fen);
        TPosition before = board.GetPosition();
        EXPECT_EQ(board.TranslateMoveToAlgebraic(MoveOf(c.Move, c.Promote)), c.Text)
            << c.Fen << " " << c.Move;
        EXPECT_EQ(board.GetPosition(), before);
    }
}

// Every listed move of every position within three plies writes as SAN that reads back to the same squares.
void ExpectSanRoundTrip(TChessBoard& board, int depth, int& checked) {
    TMoveList list;
    board.GetMoveList(list);
    // One child board serves all moves of this level; the walk relies on ResetBoard to return it
    // to the position it was built from.
    TChessBoard child(board.GetPosition());
    for (int i = 1; i <= list.GetCount(); ++i) {
        TMove move = list.Get(i);
        move.Promote = WQueen;
        std::string text = board.TranslateMoveToAlgebraic(move);
        TMove read;
        // A failed ASSERT ends just this call; the loops of the calling levels go on with their
        // next move.
        ASSERT_EQ(board.TranslateAlgebraicMove(text, read), 0) << board.GetFEN(0, 0) << " " << text;
        ASSERT_TRUE(read.SameSquares(move)) << board.GetFEN(0, 0) << " " << text;
        ++checked;
        if (depth > 1) {
            child.ResetBoard();
            child.MakeMove(move, 0);
            ExpectSanRoundTrip(child, depth - 1, checked);
        }
    }
}

TEST(SanRoundTrip, EveryMoveWithinThreePlies) {
    // The start position has 20 + 400 + 8902 = 9322 moves within three plies, so the floor of 8000
    // catches a walk that ends early. The second position adds castling rights on both wings for
    // both colours.
    for (const char* fen : {StartFen, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -"}) {
        TChessBoard board = BoardFromFen(fen);
        int checked = 0;
        ExpectSanRoundTrip(board, 3, checked);
        EXPECT_GT(checked, 8000) << fen;
    }
}

} // namespace

TEST(PieceLetters, EachLetterNamesItsPieceInEitherCase) {
    struct Case {
        char Letter;
        int Type;
    };
    // PieceTypeOfLetter gives White's value for either case, while ToPieceValue takes the colour
    // from the case: q is a black queen, N a white knight.
    for (const Case& c : {Case{'P', WPawn}, Case{'n', WKnight}, Case{'B', WBishop}, Case{'r', WRook},
                          Case{'Q', WQueen}, Case{'k', WKing}, Case{'x', 0}, Case{'-', 0}, Case{'\0', 0}})
        EXPECT_EQ(PieceTypeOfLetter(c.Letter), c.Type) << c.Letter;
    EXPECT_EQ(TChessBoard::ToPieceValue('q'), BQueen);
    EXPECT_EQ(TChessBoard::ToPieceValue('N'), WKnight);
    EXPECT_EQ(TChessBoard::ToPieceValue('-'), Empty);
    EXPECT_EQ(TChessBoard::ToPieceValue('z'), 0);
}
