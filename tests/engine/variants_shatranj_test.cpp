/*
 * Tests the Shatranj searcher for move generation, check detection, the verdict when no move
 * exists, its value tables and short searches. The Shatranj board is the second opinion: both are
 * built from the same FEN and must agree on moves, perft counts and checks. Moves go through
 * GetMoveList or GetQuickMoveList into PlyMoves, then through MakeMove, which writes a new
 * position and refuses illegal ones. A position is an array holding squares by file times ten plus
 * rank, so a8 is 18, along with piece lists that start with their count.
 */
#include "engine/variants/shatranj_searcher.h"
#include "game/variants/shatranj_board.h"
#include "variants_test_support.h"

namespace {

// The castling field is a dash even though kings and rooks stand at home, so no castling right
// enters the position.
constexpr const char* ShatranjStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1";

std::unique_ptr<TShatranjSearcher> ShatranjAt(const char* fen) {
    return SearcherAt<TShatranjSearcher>(fen);
}

// Positions of every kind the game reaches; elephants are written B and generals Q.
const char* const Positions[] = {
    ShatranjStart,
    "r1bqkb1r/ppp2ppp/2n2n2/3pp3/3PP3/2N2N2/PPP2PPP/R1BQKB1R w - - 0 5",
    "r1bqkb1r/ppp2ppp/2n2n2/3pp3/3PP3/2N2N2/PPP2PPP/R1BQKB1R b - - 0 5",
    "r3k2r/pp3ppp/2n1bn2/2qpp3/3PP3/2NBQN2/PP3PPP/R3K2R w - - 0 9",
    "4k3/P7/8/8/8/8/8/4K3 w - - 0 1",      // a pawn about to become a general
    "1n2k3/P7/8/8/8/8/6p1/4K2R b - - 0 1", // Black promotes, and takes on the way
    "4k3/4r3/8/8/8/8/8/4K3 w - - 0 1",     // White has a bare king
    "4k3/8/8/8/8/8/3R4/4K3 w - - 0 1",     // Black has a bare king, White to move
    "4k3/8/8/8/8/8/1P1P4/2B1K3 w - - 0 1", // elephant leaping over its own pawns
    "4k3/8/8/8/8/2b5/3P4/4K3 w - - 0 1",   // check by an elephant over a pawn
    "4k3/8/8/8/8/5n2/4P3/4K3 w - - 0 1",   // check by a knight
    "4k3/8/8/4q3/3Q4/8/8/4K3 w - - 0 1",   // generals facing each other
    "2r1k3/8/8/8/8/8/2P5/2K4R w - - 0 1",  // pinned pawn in front of the king
    "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",      // Black bare, stalemated as well
};

// No skip rule is passed, so the searcher and the board must agree without exception. WQueen is
// the single promotion piece given to BoardPerft, which makes each promotion count once.
TEST(ShatranjSearcherMoves, AcceptsExactlyTheBoardsMovesAndPerftAgrees) {
    for (const char* fen : Positions) {
        auto searcher = ShatranjAt(fen);
        auto board = VariantBoard<TShatranjBoard>(fen);
        EXPECT_EQ(SearcherMoves(*searcher, searcher->RootPosition), BoardMoves(board)) << fen;
        for (int depth = 2; depth <= 3; ++depth)
            EXPECT_EQ(SearcherPerft(*searcher, searcher->RootPosition, depth, 0),
                      BoardPerft(board, depth, {WQueen}))
                << fen << " depth " << depth;
    }
}

// The first count can be checked by hand: 8 single pawn steps, 4 knight moves and 4 elephant leaps
// make 16, and Black's 16 replies to each give 256. Comparing both generators with fixed numbers
// catches a mistake they share, which the comparison between them would miss.
TEST(ShatranjSearcherMoves, StartPositionReproducesThePublishedCounts) {
    const uint64_t published[] = {16, 256, 4176, 68122, 1164248};
    auto searcher = ShatranjAt(ShatranjStart);
    auto board = VariantBoard<TShatranjBoard>(ShatranjStart);
    for (int depth = 1; depth <= 5; ++depth) {
        EXPECT_EQ(SearcherPerft(*searcher, searcher->RootPosition, depth, 0), published[depth - 1])
            << "depth " << depth;
        EXPECT_EQ(BoardPerft(board, depth, {WQueen}), published[depth - 1]) << "board, depth " << depth;
    }
}

// The ascending order is that of the From squares: a2 is 12, b1 is 21, b2 is 22 and c1 is 31.
// Targets of one piece need not ascend, as c1e3 (53) comes before c1a3 (13).
TEST(ShatranjSearcherMoves, StartPositionListsSquaresInAscendingOrder) {
    auto searcher = ShatranjAt(ShatranjStart);
    const std::vector<std::string> expected = {"a2a3", "b1a3", "b1c3", "b2b3", "c1e3", "c1a3",
                                               "c2c3", "d2d3", "e2e3", "f1h3", "f1d3", "f2f3",
                                               "g1f3", "g1h3", "g2g3", "h2h3"};
    EXPECT_EQ(RootMoveTexts(*searcher), expected);
}

TEST(ShatranjSearcherMoves, PawnBecomesAGeneralInBothGenerators) {
    auto searcher = ShatranjAt("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    unsigned int* root = searcher->RootPosition;
    int n = searcher->GetMoveList(root, searcher->PlyMoves[0]);
    // Entry 1 is read next, and it holds a move of this position only if the generator found at
    // least one.
    ASSERT_GE(n, 1);
    TMove push = searcher->PlyMoves[0][1];
    EXPECT_EQ(MoveText(push), "a7a8");
    EXPECT_EQ(push.Promote, WQueen);
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(searcher->MakeMove(after, push, root), 1);
    EXPECT_EQ(after[18], static_cast<unsigned>(WQueen));
    // The pawn must leave its list and the general must enter the other one, with its square 18
    // stored right after the count. Checking the square alone would not show a stale list.
    EXPECT_EQ(after[WhitePawnList], 0u);
    EXPECT_EQ(after[WhiteQueenList], 1u);
    EXPECT_EQ(after[WhiteQueenList + 1], 18u);

    // The quick list is written over the full one in PlyMoves[0]. It holds exactly the promotion,
    // so the king's quiet moves are absent.
    ASSERT_EQ(searcher->GetQuickMoveList(root, searcher->PlyMoves[0]), 1);
    EXPECT_EQ(MoveText(searcher->PlyMoves[0][1]), "a7a8");
    EXPECT_EQ(searcher->PlyMoves[0][1].Promote, WQueen);
}

TEST(ShatranjSearcherMoves, ElephantLeapsOverOccupiedSquares) {
    auto searcher = ShatranjAt("4k3/8/8/8/8/8/1P1P4/2B1K3 w - - 0 1");
    auto moves = RootMoveTexts(*searcher);
    std::vector<std::string> elephant;
    for (const auto& text : moves)
        if (text.rfind("c1", 0) == 0) elephant.push_back(text);
    // The pawns on b2 and d2 stand on the squares between c1 and its targets a3 and e3, so both
    // moves exist only if the elephant jumps.
    EXPECT_EQ(elephant, (std::vector<std::string>{"c1e3", "c1a3"}));
}

TEST(ShatranjSearcherMoves, QuickListHoldsCapturesAndPushesNearTheLastRankMirroredForBothSides) {
    struct Case {
        const char* Fen;
        std::vector<std::string> Moves;
    };
    // In the first case a6a7 is listed but the other pawn's push b5b6 is not; for Black, a3a2 is
    // listed and b4b3 is not. The last two cases hold one capture each, seen from either side, and
    // the pawns' quiet pushes must be missing.
    const Case cases[] = {
        {"4k3/8/P7/1P6/8/8/8/4K3 w - - 0 1", {"a6a7"}},  {"4k3/8/8/8/1p6/p7/8/4K3 b - - 0 1", {"a3a2"}},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", {}},           {"4k3/8/8/8/3p4/4P3/8/4K3 w - - 0 1", {"e3d4"}},
        {"4k3/8/8/8/3p4/4P3/8/4K3 b - - 0 1", {"d4e3"}},
    };
    for (const Case& c : cases) {
        auto searcher = ShatranjAt(c.Fen);
        int n = searcher->GetQuickMoveList(searcher->RootPosition, searcher->PlyMoves[0]);
        std::vector<std::string> moves;
        for (int i = 1; i <= n; ++i) moves.push_back(MoveText(searcher->PlyMoves[0][i]));
        EXPECT_EQ(moves, c.Moves) << c.Fen;
    }
}

// Each case asks whether the side to move is in check, and the same answer is expected from the
// board, from IsCheck and from UseAllMovesOnQuiesce. Pairs of cases separate the rules: on a1 with
// an open rank to e1, a general gives 0 and a rook gives 1.
TEST(ShatranjSearcherChecks, LeapersCheckOverPiecesAndLinePiecesOnlyAsRooks) {
    struct Case {
        const char* Fen;
        int Check;
    };
    const Case cases[] = {
        {"4k3/8/8/8/8/2b5/3P4/4K3 w - - 0 1", 1}, // elephant two squares away, a pawn between
        {"4k3/8/8/8/8/5n2/4P3/4K3 w - - 0 1", 1}, // knight
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 0 1", 1},   // general one step away
        {"4k3/8/8/8/8/8/8/q3K3 w - - 0 1", 0},    // a general does not slide like a queen
        {"4k3/8/8/8/b7/8/8/4K3 w - - 0 1", 0},    // an elephant does not slide like a bishop
        {"4k3/8/8/8/8/8/5p2/4K3 w - - 0 1", 1},   // pawn
        {"4r1k1/8/8/8/8/8/8/4K3 w - - 0 1", 1},   // rook along the file
        {"4r1k1/8/8/8/8/8/4P3/4K3 w - - 0 1", 0}, // rook blocked
        {"4k3/8/8/8/8/8/8/r3K3 w - - 0 1", 1},    // rook along the rank
        {"4k3/4Q3/8/8/8/8/8/4K3 b - - 0 1", 0},   // general straight ahead does not attack
        {"4k3/3Q4/8/8/8/8/8/4K3 b - - 0 1", 1},   // general diagonally adjacent
        {"4k3/5P2/8/8/8/8/8/4K3 b - - 0 1", 1},   // White pawn attacks upward
    };
    for (const Case& c : cases) {
        auto board = VariantBoard<TShatranjBoard>(c.Fen);
        EXPECT_EQ(board.IsCheck(), c.Check) << "board " << c.Fen;
        auto searcher = ShatranjAt(c.Fen);
        EXPECT_EQ(searcher->IsCheck(searcher->RootPosition), c.Check) << c.Fen;
        EXPECT_EQ(searcher->UseAllMovesOnQuiesce(searcher->RootPosition), c.Check) << c.Fen;
    }
}

TEST(ShatranjSearcherVerdict, BareKingHasNoMovesAndHasLost) {
    auto searcher = ShatranjAt("4k3/8/8/8/8/8/3R4/4K3 b - - 0 1");
    unsigned int* root = searcher->RootPosition;
    // The king on e8 has free squares around it, yet both lists must be empty because a bare king
    // ends the game.
    EXPECT_EQ(searcher->GetMoveList(root, searcher->PlyMoves[0]), 0);
    EXPECT_EQ(searcher->GetQuickMoveList(root, searcher->PlyMoves[0]), 0);
    EXPECT_EQ(searcher->WinnerWhenNoMoves(root), -1);

    // Here Black still has a pawn, so the bare king rule does not apply. The pawn on a7 is blocked
    // by a6, and the rook covers b8 and b7. That is a stalemate, which gives 0 instead of the -1
    // above.
    auto stalemate = ShatranjAt("k7/p7/P7/8/8/8/8/1R2K3 b - - 0 1");
    EXPECT_TRUE(SearcherMoves(*stalemate, stalemate->RootPosition).empty());
    EXPECT_EQ(stalemate->WinnerWhenNoMoves(stalemate->RootPosition), 0);
}

TEST(ShatranjSearcherSearch, TakesTheLastEnemyPieceForTheWin) {
    auto searcher = ShatranjAt("4k3/8/8/8/8/8/3r4/3RK3 w - - 0 1");
    searcher->SetMaxDepth(3);
    TPath path = searcher->Search();
    // Only the target is checked, because the rook on d1 and the king on e1 can both take on d2.
    // Either capture leaves Black with a bare king, hence a value above 9000.
    EXPECT_EQ(SquareName(path.moves[0].To), "d2");
    EXPECT_GT(path.value, 9000);
}

TEST(ShatranjSearcherSetup, PieceValuesAndRookDistanceTable) {
    auto searcher = NewSearcher<TShatranjSearcher>();
    EXPECT_EQ(searcher->Variant, 3);
    const int values[] = {100, 325, 335, 500, 900};
    for (int type = 1; type <= 5; ++type) {
        EXPECT_EQ(searcher->PieceValue[type], values[type - 1]);
        EXPECT_EQ(searcher->PieceValue[type + BlackOffset], values[type - 1]);
        // The tenths are whole numbers, so 325 becomes 32 and 335 becomes 33.
        EXPECT_EQ(searcher->PieceValueTenth[type], values[type - 1] / 10);
    }
    EXPECT_EQ(searcher->RookTropism[11][44], 48);
    EXPECT_EQ(searcher->QueenTropism[11][44], 24);
    // From a1 (11) to d4 (44) is three files plus three ranks, which matches the 6 in the formula.
    // The entry is therefore negative, -12, and the table must be able to hold such values.
    EXPECT_EQ(searcher->KnightTropism[11][44], 12 * (5 - 6));
}

TEST(ShatranjSearcherSearch, FromTheStartToDepthFiveReturnsALegalMove) {
    auto searcher = ShatranjAt(ShatranjStart);
    searcher->SetMaxDepth(5);
    TPath path = searcher->Search();
    auto board = VariantBoard<TShatranjBoard>(ShatranjStart);
    TMove move = path.moves[0];
    // A fresh board at the start position judges the move, so the check does not depend on state
    // the search left in the searcher. A result of 0 means the move is accepted.
    EXPECT_EQ(board.VerifyMove(move), 0) << MoveText(move);
    EXPECT_GT(path.nodes, 0);
}

} // namespace
