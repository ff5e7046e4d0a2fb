/*
 * Checks the two ways the board answers which moves are legal: GetMoveList produces every move it
 * offers, and VerifyMove judges a single move and returns 0 or the code of a broken rule. The two
 * must agree, so castling and en passant are put to both. Neither may alter the position, which is
 * compared before and after the call. The remaining tests cover check detection, boards no real
 * game could reach, and the sentences GetReason gives for codes.
 */
#include "support/positions.h"

#include <gtest/gtest.h>

namespace {

// Turns the generated list into text such as e2e4, keeping the generator's order so that tests can
// compare whole lists. Entries are numbered from 1 to GetCount inclusive. A promotion piece does
// not appear in the text.
std::vector<std::string> ListedMoves(TChessBoard& board) {
    TMoveList list;
    board.GetMoveList(list);
    std::vector<std::string> moves;
    for (int i = 1; i <= list.GetCount(); ++i)
        moves.push_back(SquareName(list.Get(i).From) + SquareName(list.Get(i).To));
    return moves;
}

bool Listed(TChessBoard& board, const std::string& move) {
    auto moves = ListedMoves(board);
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

// The whole vector is compared, so the order is part of the contract: departure squares go up file
// by file and, within a file, rank by rank. A generator that finds the same twenty moves in
// another order fails here.
TEST(MoveGeneration, StartPositionListsTwentyMovesFileByFile) {
    TChessBoard board;
    std::vector<std::string> expected = {"a2a3", "a2a4", "b1a3", "b1c3", "b2b3", "b2b4", "c2c3",
                                         "c2c4", "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4",
                                         "g1f3", "g1h3", "g2g3", "g2g4", "h2h3", "h2h4"};
    EXPECT_EQ(ListedMoves(board), expected);
}

// The pawn on a7 could become any of four pieces, yet the list holds a7a8 once; the choice of
// piece is not part of the listed squares.
TEST(MoveGeneration, PromotionIsOneEntryAndPositionIsUnchanged) {
    TChessBoard board = BoardFromFen("7k/P7/8/8/8/8/8/K7 w - - 0 1");
    TPosition before = board.GetPosition();
    auto moves = ListedMoves(board);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "a7a8"), 1);
    EXPECT_EQ(board.GetPosition(), before);
}

// In a generated list Captured holds the moving piece, unlike in the game history, where it holds
// the piece taken. Entry 1 is a2a3 and entry 3 is b1a3, so the indexes here depend on the
// generation order.
TEST(MoveGeneration, ListedMovesRecordTheArrivingPieceAsCaptured) {
    TChessBoard board;
    TMoveList list;
    board.GetMoveList(list);
    EXPECT_EQ(list.Get(1).Captured, WPawn);
    EXPECT_EQ(list.Get(3).Captured, WKnight);
}

// Code is the expected VerifyMove result, with 0 for a legal move. Name becomes part of the test's
// name, so it must be unique and use only letters, digits or underscores.
struct VerifyCase {
    const char* Name;
    const char* Fen;
    const char* Move;
    int Code;
};

// Each position isolates one rule; the code is the first check the move fails.
const VerifyCase VerifyCases[] = {
    {"FromOffBoard", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "i1e2", 299},
    {"ToOffBoard", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1i1", 300},
    {"SameSquareEvenWhenEmpty", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "d4d4", 301},
    {"BlackMovesWhitePiece", "4k3/8/8/8/8/8/8/4K3 b - - 0 1", "e1e2", 302},
    {"WhiteMovesBlackPiece", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e8e7", 303},
    {"EmptyFromSquare", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "d4d5", 304},
    {"WhiteTakesOwnPiece", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1", "e1e2", 305},
    {"BlackTakesOwnPiece", "4k3/4p3/8/8/8/8/8/4K3 b - - 0 1", "e8e7", 306},
    {"PawnTwoStepsBlocked", "4k3/8/8/8/8/4p3/4P3/4K3 w - - 0 1", "e2e4", 17},
    {"PawnThreeStepsPastABlocker", "4k3/8/8/8/8/4p3/4P3/K7 w - - 0 1", "e2e5", 8},
    {"PawnDiagonalToEmpty", "4k3/8/8/8/8/4p3/4P3/K7 w - - 0 1", "e2d3", 18},
    {"PawnBackward", "4k3/8/8/8/8/4p3/4P3/K7 w - - 0 1", "e2e1", 16},
    {"PawnLongStepsFromStart", "4k3/8/8/8/8/8/4P3/K7 w - - 0 1", "e2e5", 8},
    {"PawnTwoStepsLater", "4k3/8/8/8/8/4P3/8/K7 w - - 0 1", "e3e5", 10},
    {"PawnSideways", "4k3/8/8/8/8/4P3/8/K7 w - - 0 1", "e3d3", 8},
    {"PawnStraightCapture", "4k3/8/8/8/8/4p3/4P3/K7 w - - 0 1", "e2e3", 9},
    {"BlackPawnBackward", "4k3/8/3p4/8/8/8/8/K7 b - - 0 1", "d6d7", 16},
    {"KnightBishopShape", "4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", "b1d3", 5},
    {"BishopStraight", "4k3/8/8/8/8/8/8/2B1K3 w - - 0 1", "c1c4", 12},
    {"BishopJumps", "4k3/8/8/8/8/8/3P4/2B1K3 w - - 0 1", "c1e3", 15},
    {"RookDiagonal", "4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1b2", 6},
    {"RookJumps", "4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", "a1a4", 14},
    {"QueenKnightShape", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1e3", 7},
    {"QueenJumps", "4k3/8/8/8/8/8/3P4/3QK3 w - - 0 1", "d1d4", 20},
    {"KingTwoSteps", "4k3/8/8/8/8/8/8/4K3 w - - 0 1", "e1e3", 1},
    {"CastlingBlocked", "4k3/8/8/8/8/8/8/4KB1R w K - 0 1", "e1g1", 13},
    {"CastlingRookMoved", "4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", "e1g1", 3},
    {"CastlingInCheck", "4k3/8/8/8/8/8/8/r3K2R w K - 0 1", "e1g1", 22},
    {"CastlingThroughCheck", "4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", "e1g1", 21},
    {"CastlingIntoCheck", "4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", "e1g1", 2},
    {"QueenSideThroughCheck", "4k3/8/8/8/8/8/3r4/R3K3 w Q - 0 1", "e1c1", 21},
    {"QueenSideOnlyB1Attacked", "4k3/8/8/8/8/8/1r6/R3K3 w Q - 0 1", "e1c1", 0},
    {"PinnedPiece", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", "e2d3", 2},
    {"EnPassant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", 0},
    {"EnPassantWithoutRight", "4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1", "e5d6", 18},
    {"BlackCastles", "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8c8", 0},
};

class VerifyMoveTest : public ::testing::TestWithParam<VerifyCase> {};

// The position is compared even when the move is refused, since a trial move made to look for
// check must be undone on every path.
TEST_P(VerifyMoveTest, ReturnsTheFirstFailingRule) {
    const VerifyCase& c = GetParam();
    TChessBoard board = BoardFromFen(c.Fen);
    TPosition before = board.GetPosition();
    EXPECT_EQ(board.VerifyMove(MoveOf(c.Move)), c.Code);
    EXPECT_EQ(board.GetPosition(), before);
}

INSTANTIATE_TEST_SUITE_P(Rules, VerifyMoveTest, ::testing::ValuesIn(VerifyCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Castling, ListAgreesWithVerification) {
    struct Case {
        const char* Fen;
        bool Listed;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", true},
        {"4k3/8/8/8/8/8/5r2/4K2R w K - 0 1", false}, // f1 attacked
        {"4k3/8/8/8/8/8/6r1/4K2R w K - 0 1", false}, // g1 attacked
        {"4k3/8/8/8/8/8/8/r3K2R w K - 0 1", false},  // in check
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", false},   // no right
    };
    // The generator and the verifier are asked about the same castling move, so a rule changed in
    // one of them but not in the other shows up here.
    for (const Case& c : cases) {
        TChessBoard board = BoardFromFen(c.Fen);
        EXPECT_EQ(Listed(board, "e1g1"), c.Listed) << c.Fen;
        EXPECT_EQ(board.VerifyMove(MoveOf("e1g1")) == 0, c.Listed) << c.Fen;
    }
}

TEST(EnPassant, CaptureIsListedOnlyWithTheRightFile) {
    TChessBoard board = BoardFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    EXPECT_TRUE(Listed(board, "e5d6"));
    TChessBoard without = BoardFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - - 0 1");
    EXPECT_FALSE(Listed(without, "e5d6"));
    TChessBoard edge = BoardFromFen("4k3/8/8/P7/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(ListedMoves(edge).size(), 6u); // a6 and five king moves; no capture off the a-file
}

// IsCheck looks at the king of the side to move. A white pawn on d7 attacks upwards to e8, and a
// black pawn on d2 attacks downwards to e1, so the direction depends on the pawn's colour. In the
// last board the bishop gives a real check along the long diagonal: squares 11, 22 and so on up to
// 88, each a step of 11.
TEST(IsCheck, LastKingFoundCountsAndRaysStopAtTheEdge) {
    TChessBoard board = BoardFromFen("4k3/8/8/8/8/8/8/R3K3 b - - 0 1");
    EXPECT_EQ(board.IsCheck(), 0);
    TChessBoard rookOnRank = BoardFromFen("R3k3/8/8/8/8/8/8/4K3 b - - 0 1");
    EXPECT_EQ(rookOnRank.IsCheck(), 1);
    TChessBoard pawn = BoardFromFen("4k3/3P4/8/8/8/8/8/4K3 b - - 0 1");
    EXPECT_EQ(pawn.IsCheck(), 1);
    TChessBoard pawnBehind = BoardFromFen("8/8/8/8/8/8/3p4/4K2k w - - 0 1");
    EXPECT_EQ(pawnBehind.IsCheck(), 1);
    TChessBoard wrapping = BoardFromFen("7k/8/8/8/8/8/8/B3K3 b - - 0 1");
    EXPECT_EQ(wrapping.IsCheck(), 1);
}

// With no king for the side to move, IsCheck must answer 0. The results of GetMoveList and
// GameStatus are not compared for these boards; the calls only have to finish without reading out
// of range.
TEST(UnplayablePositions, MissingKingReadsNothingOutsideThePosition) {
    // Under the sanitizers these would report any read outside the 89 cells.
    const char* fens[] = {"8/8/8/8/8/8/8/8 w - - 0 1", "8/8/8/8/8/8/8/QQQQQQQQ b - - 0 1",
                          "k7/8/8/8/8/8/8/8 w - - 0 1", "K6k/8/8/8/8/8/8/8 w - - 0 1"};
    for (const char* fen : fens) {
        TChessBoard board = BoardFromFen(fen);
        EXPECT_EQ(board.IsCheck(), 0) << fen;
        TMoveList list;
        board.GetMoveList(list);
        board.GameStatus();
    }
    // The generator does not leave out a capture of the enemy king: the open d-file lets the queen
    // go from d1 to d8.
    TChessBoard kingCapture = BoardFromFen("3k4/8/8/8/8/8/8/3QK3 w - - 0 1");
    EXPECT_TRUE(Listed(kingCapture, "d1d8"));
}

// Square 12 is a2 and holds a pawn, but 120 would be file 12. MakeMove must ignore the whole move,
// leaving both the board and the history alone.
TEST(UnplayablePositions, OffBoardMoveIsNeitherPlayedNorRecorded) {
    TChessBoard board;
    TMove wild;
    wild.From = 12;
    wild.To = 120;
    board.MakeMove(wild, 1);
    EXPECT_EQ(board.TotalMovesMade(), 0);
    EXPECT_EQ(board.GetPosition(), StandardStartPosition());
}

TEST(Reasons, SentencesForKnownAndUnknownCodes) {
    EXPECT_EQ(GetReason(2), "That would leave the King in check");
    EXPECT_EQ(GetReason(21), "You can not castle through check");
    EXPECT_EQ(GetReason(33), "You cannot take your own King");
    EXPECT_EQ(GetReason(99), "I verified that move but it is not in the Move List");
    // Codes 299 and 305 are real VerifyMove results, yet they share the general sentence with
    // unused numbers and with 0 and -1.
    for (int code : {0, 23, 29, 34, 98, 299, 305, -1})
        EXPECT_EQ(GetReason(code), "An error has occured, an invalid move has been returned") << code;
    // Scanning 0 to 400 goes past the highest code expected in the table above, 306, so a new
    // sentence in that range is also held to 90 characters.
    size_t longest = 0;
    for (int code = 0; code <= 400; ++code) longest = std::max(longest, GetReason(code).size());
    EXPECT_LE(longest, 90u);
}

} // namespace
