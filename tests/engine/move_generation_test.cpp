/*
 * Checks move generation and move making on small positions whose right answers can be worked out
 * by hand. SearcherAt sets up a FEN, GetMoveList or GetQuickMoveList fills a list from index 1 and
 * returns the count, and MakeMove then writes the resulting position into a separate array and
 * answers 1 for a legal move or 0 for a refused one. Generation may therefore offer moves that
 * only making them rules out. Squares are numbered file times ten plus rank, so e4 is 54 and h1 is
 * 81.
 */
#include "searcher_fixture.h"

#include <algorithm>
#include <cstring>

namespace {

using Texts = std::vector<std::string>;

bool Contains(const Texts& texts, const std::string& move) {
    return std::find(texts.begin(), texts.end(), move) != texts.end();
}

// The generated move with these squares, made on a scratch position; fails the test when absent.
int MakeGenerated(TSearcher& searcher, const char* text, unsigned int* after, TMove* made = nullptr) {
    int n = searcher.GetMoveList(searcher.RootPosition, searcher.PlyMoves[0]);
    for (int i = 1; i <= n; ++i) {
        TMove move = searcher.PlyMoves[0][i];
        // The text holds only the two squares, so for a promotion this matches whichever of the
        // four pieces comes first in the list.
        if (MoveText(move) != text) continue;
        int legal = searcher.MakeMove(after, move, searcher.RootPosition);
        // Copied after MakeMove, which takes the move by reference, so the caller sees its fields
        // as they stand once it has been made.
        if (made) *made = move;
        return legal;
    }
    ADD_FAILURE() << text << " not generated";
    // Neither 0 nor 1, so a caller comparing with a legality answer fails as well instead of
    // taking an absent move for a refused one.
    return -1;
}

TEST(GetMoveList, StartPositionKeepsGenerationOrderWithoutScores) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    Texts expected = {"h2h3", "h2h4", "g2g3", "g2g4", "f2f3", "f2f4", "e2e3", "e2e4", "d2d3", "d2d4",
                      "c2c3", "c2c4", "b2b3", "b2b4", "a2a3", "a2a4", "g1f3", "g1h3", "b1a3", "b1c3"};
    EXPECT_EQ(RootMoveTexts(*searcher), expected);
    // Sixteen pawn moves and four knight moves.
    EXPECT_EQ(searcher->GeneratedCount, 20);
    // Equal scores leave nothing to sort by, which is why the exact order above can be expected.
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(searcher->PlyMoves[0][i].Extra, 0);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(searcher->PlyMoves[0][i].Promote, Empty);
}

TEST(GetMoveList, PromotionsComeInEachPieceAndByValue) {
    // The queen first; rook before bishop by value; bishop before knight as generated (equal values).
    auto searcher = SearcherAt("k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
    int n = searcher->GetMoveList(searcher->RootPosition, searcher->PlyMoves[0]);
    ASSERT_GE(n, 4);
    const int promotes[4] = {WQueen, WRook, WBishop, WKnight};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(MoveText(searcher->PlyMoves[0][i + 1]), "e7e8");
        EXPECT_EQ(searcher->PlyMoves[0][i + 1].Promote, promotes[i]);
    }
}

TEST(GetMoveList, CapturesAndRecapturesGoFirst) {
    // The last move arrived on d5: taking there earns the recapture bonus over the bigger capture on f5.
    auto searcher = SearcherAt("4k3/8/8/3p1q2/4P3/8/8/4K3 w - - 0 1");
    // The FEN carries no last move, so the cell is set by hand; 45 is d5. Both captures are made
    // by the e4 pawn, so without this bonus the queen on f5 would be the better victim.
    searcher->RootPosition[LastToSquare] = 45;
    Texts moves = RootMoveTexts(*searcher);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0], "e4d5");
    EXPECT_EQ(moves[1], "e4f5");
}

TEST(GetMoveList, HashMoveGoesFirstAndPrincipalMoveOnFirstBranch) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    searcher->HashMove = MoveOf("b1c3");
    EXPECT_EQ(RootMoveTexts(*searcher).front(), "b1c3");
    // Cleared so that the hash move cannot compete with the principal move for the first place.
    searcher->HashMove = TMove{};
    TPath line;
    line.moves[0] = MoveOf("g2g3");
    searcher->PrincipalPath = line;
    searcher->PrincipalLength = 1;
    searcher->FirstBranch = 1;
    Texts moves = RootMoveTexts(*searcher);
    EXPECT_EQ(moves[0], "g2g3");
    EXPECT_EQ(moves[1], "h2h3");
    // The principal line is still set here; switching off this flag alone must bring back plain
    // generation order.
    searcher->FirstBranch = 0;
    EXPECT_EQ(RootMoveTexts(*searcher).front(), "h2h3");
}

TEST(GetMoveList, EnPassantIsGeneratedAndRemovesThePassedPawn) {
    auto searcher = SearcherAt("rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3");
    unsigned int after[SearchPositionSize];
    TMove made;
    ASSERT_EQ(MakeGenerated(*searcher, "e5d6", after, &made), 1);
    EXPECT_EQ(made.Captured, BPawn);
    // The passed pawn stood on d5 (45), not on the arrival square d6 (46), so emptying its cell is
    // a separate step from placing the capturing pawn.
    EXPECT_EQ(after[45], static_cast<unsigned>(Empty));
    EXPECT_EQ(after[46], static_cast<unsigned>(WPawn));
    // The FEN offered en passant on the d-file; the right lasts one move, so the cell must return
    // to zero.
    EXPECT_EQ(after[EnPassantFile], 0u);
    EXPECT_EQ(after[BlackPawnList], 7u);
    // The index kept up to date by MakeMove must equal one computed afresh, here after a capture
    // whose victim is not on the arrival square.
    EXPECT_EQ(static_cast<unsigned>(searcher->ComputeHashKey(after)), after[HashIndexCell]);
}

TEST(GetMoveList, DoublePushSetsTheEnPassantFile) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(MakeGenerated(*searcher, "e2e4", after), 1);
    // Files count from 1, so e is 5 and 0 is left to mean that no en passant is possible.
    EXPECT_EQ(after[EnPassantFile], 5u);
    EXPECT_EQ(after[SideToMove], 1u);
    EXPECT_EQ(after[LastToSquare], 54u);
}

TEST(MakeMove, KingMoveIntoCheckIsGeneratedButRefused) {
    auto searcher = SearcherAt("4k3/8/8/8/8/8/3r4/4K3 w - - 0 1");
    unsigned int after[SearchPositionSize];
    // The rook on d2 covers d1 and, along the second rank, e2 and f2. Taking the rook is legal
    // because nothing defends it, and f1 is out of its reach.
    for (const char* refused : {"e1e2", "e1d1", "e1f2"})
        EXPECT_EQ(MakeGenerated(*searcher, refused, after), 0);
    for (const char* legal : {"e1d2", "e1f1"}) EXPECT_EQ(MakeGenerated(*searcher, legal, after), 1);
}

// Legal is read only for rows with Generated true; in the others its 0 is just a filler.
struct CastlingCase {
    const char* Fen;
    bool Generated;
    int Legal; // MakeMove's answer when generated
};

TEST(GetMoveList, CastlingNeedsSafePassage) {
    const CastlingCase cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 0 1", true, 1},
        {"4kr2/8/8/8/8/8/8/4K2R w K - 0 1", false, 0},  // f1 attacked
        {"4k1r1/8/8/8/8/8/8/4K2R w K - 0 1", true, 0},  // g1 attacked: generated, refused when made
        {"4k3/8/8/8/8/8/8/4K2R w - - 0 1", false, 0},   // no right
        {"4k3/8/8/8/4r3/8/8/4K2R w K - 0 1", false, 0}, // in check
    };
    for (const CastlingCase& c : cases) {
        auto searcher = SearcherAt(c.Fen);
        bool generated = Contains(RootMoveTexts(*searcher), "e1g1");
        EXPECT_EQ(generated, c.Generated) << c.Fen;
        // MakeGenerated reports a failure for an absent move, so rows that expect no castling must
        // stop here.
        if (!generated) continue;
        unsigned int after[SearchPositionSize];
        EXPECT_EQ(MakeGenerated(*searcher, "e1g1", after), c.Legal) << c.Fen;
        if (c.Legal) {
            // Castling has to move the rook too, from h1 (81) to f1 (61).
            EXPECT_EQ(after[61], static_cast<unsigned>(WRook));
            EXPECT_EQ(after[81], static_cast<unsigned>(Empty));
            EXPECT_EQ(after[WhiteCastled], 1u);
        }
    }
}

TEST(GetMoveList, BlackCastlesBothWays) {
    auto searcher = SearcherAt("r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1");
    Texts moves = RootMoveTexts(*searcher);
    EXPECT_TRUE(Contains(moves, "e8g8"));
    EXPECT_TRUE(Contains(moves, "e8c8"));
    unsigned int after[SearchPositionSize];
    ASSERT_EQ(MakeGenerated(*searcher, "e8c8", after), 1);
    // On the queen's side the rook goes from a8 (18) to d8 (48).
    EXPECT_EQ(after[48], static_cast<unsigned>(BRook));
    EXPECT_EQ(after[18], static_cast<unsigned>(Empty));
    EXPECT_EQ(after[BlackCastled], 1u);
    EXPECT_EQ(static_cast<unsigned>(searcher->ComputeHashKey(after)), after[HashIndexCell]);
}

TEST(GetQuickMoveList, OnlyCapturesAndQueenPromotions) {
    auto quiet = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    // No man can capture or promote from the start position, so an empty list is the right answer,
    // not an error.
    EXPECT_EQ(quiet->GetQuickMoveList(quiet->RootPosition, quiet->PlyMoves[0]), 0);
    auto busy = SearcherAt("1r2k3/2P5/8/3q4/4P3/8/8/4K3 w - - 0 1");
    int n = busy->GetQuickMoveList(busy->RootPosition, busy->PlyMoves[0]);
    Texts moves;
    for (int i = 1; i <= n; ++i) moves.push_back(MoveText(busy->PlyMoves[0][i]));
    // Queen taken by a pawn first, then the rook by promotion, then the quiet promotion.
    EXPECT_EQ(moves, (Texts{"e4d5", "c7b8", "c7c8"}));
    // The texts do not show the piece, so it is checked apart. The exact three-move list above
    // already proves that no underpromotion was added.
    EXPECT_EQ(busy->PlyMoves[0][2].Promote, WQueen);
    EXPECT_EQ(busy->PlyMoves[0][3].Promote, WQueen);
}

TEST(TranslateMove, WritesCoordinatesAndASpace) {
    // Six characters are needed: four coordinates, the space and the closing zero. The promotion
    // piece is not written, as the first case shows.
    char text[8];
    TSearcher::TranslateMove(MoveOf("e7e8", WQueen), text);
    EXPECT_STREQ(text, "e7e8 ");
    TSearcher::TranslateMove(MoveOf("a1h8"), text);
    EXPECT_STREQ(text, "a1h8 ");
}

// Black has no legal move in either position. The rook on a8 gives check in the first; in the
// second the queen covers g8, g7 and h7 but not h8 itself.
TEST(WinnerWhenNoMoves, MateLosesStalemateDraws) {
    auto mate = SearcherAt("R5k1/5ppp/8/8/8/8/8/6K1 b - - 0 1");
    EXPECT_EQ(mate->WinnerWhenNoMoves(mate->RootPosition), -1);
    auto stalemate = SearcherAt("7k/5Q2/8/8/8/8/8/6K1 b - - 0 1");
    EXPECT_EQ(stalemate->WinnerWhenNoMoves(stalemate->RootPosition), 0);
}

TEST(VerifyMove, AcceptsTableMovesThatFitAndRefusesOthers) {
    auto searcher = SearcherAt("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    unsigned int* pos = searcher->RootPosition;
    // Slides pass over enemy men (f3f7 through the knight on f6): only the mover's own men block.
    for (const char* good : {"e5f7", "f3h3", "f3f7", "e1g1", "a2a4", "d5e6", "a1b1", "e2a6"})
        EXPECT_EQ(searcher->VerifyMove(pos, MoveOf(good)), 1) << good;
    // Each one breaks a different rule or meets a different blocker: a knight stepping straight, a
    // queen stopped by f2, a pawn jumping diagonally, a Black bishop on White's turn, a rook
    // stopped by h2, a move to its own square, and a capture of White's own bishop.
    for (const char* bad : {"e5e6", "f3f1", "a2b4", "a6b5", "h1h3", "d2d2", "c3e2"})
        EXPECT_EQ(searcher->VerifyMove(pos, MoveOf(bad)), 0) << bad;
    // A pawn arriving on its last rank needs a promotion piece; leaving the king in check is refused.
    auto promotion = SearcherAt("k7/4P3/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(promotion->VerifyMove(promotion->RootPosition, MoveOf("e7e8", Empty)), 0);
    EXPECT_EQ(promotion->VerifyMove(promotion->RootPosition, MoveOf("e7e8", WQueen)), 1);
    auto pinned = SearcherAt("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1");
    EXPECT_EQ(pinned->VerifyMove(pinned->RootPosition, MoveOf("e2d3")), 0);
    TMove offBoard;
    offBoard.From = 51;
    // The start square 51 is e1 with White's king on it, so the arrival cell alone is at fault.
    offBoard.To = 3;
    EXPECT_EQ(pinned->VerifyMove(pinned->RootPosition, offBoard), 0);
}

TEST(MakeMove, RefusesMovesOfNoManOfTheMover) {
    auto searcher = SearcherAt("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    unsigned int after[SearchPositionSize];
    // With White to move, e4 is empty and e7 holds a Black pawn; the third move starts from
    // White's own pawn on e2 but arrives at 0, which is no square.
    TMove fromEmpty = MoveOf("e4e5");
    TMove enemy = MoveOf("e7e5");
    TMove offBoard;
    offBoard.From = 52;
    offBoard.To = 0;
    EXPECT_EQ(searcher->MakeMove(after, fromEmpty, searcher->RootPosition), 0);
    EXPECT_EQ(searcher->MakeMove(after, enemy, searcher->RootPosition), 0);
    EXPECT_EQ(searcher->MakeMove(after, offBoard, searcher->RootPosition), 0);
}

// The largest known number of legal moves in one position; the move lists have room for any position.
TEST(GetMoveList, FullestPositionsFitTheList) {
    auto most = SearcherAt("3Q4/1Q4Q1/4Q3/2Q4R/Q4Q2/3Q4/1Q4Rp/1K1BBNNk w - - 0 1");
    int n = most->GetMoveList(most->RootPosition, most->PlyMoves[0]);
    EXPECT_GE(n, 218);
    // Moves fill indexes 1 to n, so n itself must be a valid index, hence strictly less.
    EXPECT_LT(n, MaxMoveListSize);
    int legal = 0;
    unsigned int after[SearchPositionSize];
    // MakeMove answers 1 or 0, so the sum counts the legal moves; n may be larger because it
    // includes moves that are refused here.
    for (int i = 1; i <= n; ++i) legal += most->MakeMove(after, most->PlyMoves[0][i], most->RootPosition);
    EXPECT_EQ(legal, 218);

    // Nine queens a side is what one queen and eight promoted pawns give.
    auto queens = SearcherAt("k7/qqqqqqqq/q7/8/8/Q7/QQQQQQQQ/7K w - - 0 1");
    n = queens->GetMoveList(queens->RootPosition, queens->PlyMoves[0]);
    EXPECT_GT(n, 0);
    EXPECT_LT(n, MaxMoveListSize);
}

} // namespace
