/*
 * Checks how a move is picked from the book and when the book may be consulted. BookCandidates
 * tries the legal moves and keeps those whose resulting position matches an entry that passes the
 * result thresholds. GetOpening then chooses among them with a number from the caller, or clears
 * the in-book flag and returns 0 when there are none. BookMayBeUsed is the separate test of
 * variant, starting position and computer sides.
 */
#include "control/opening_book.h"
#include "fixtures/book_boards.h"

#include <gtest/gtest.h>

namespace {

TOpeningEntry Line(const TChessBoard& board, int white, int black, int draws) {
    return {BookKey(board), white, black, draws};
}

// Settings holds, in order, the number of results from which the percentage applies, the
// percentage White needs and the percentage Black needs.
struct TCandidateCase {
    const char* Name;
    int White, Black, Draws;
    TBookProbeSettings Settings;
    bool Candidate;
};

class BookCandidateRules : public ::testing::TestWithParam<TCandidateCase> {};

// White to move from the start; the book knows the position after 1.e4.
TEST_P(BookCandidateRules, WhiteMoveToAKnownPosition) {
    const auto& c = GetParam();
    TOpeningBook book;
    book.AddEntry(Line(BoardAfter({"e4"}), c.White, c.Black, c.Draws));
    auto candidates = book.BookCandidates(TChessBoard(), c.Settings);
    ASSERT_EQ(candidates.size(), c.Candidate ? 1u : 0u);
    // Without a candidate there is no first element to read.
    if (c.Candidate) {
        EXPECT_EQ(candidates[0].To, SquareOf(5, 4));
    }
}

// The share is the mover's wins out of all results, draws included, and must be above the
// threshold. 10 of 25 is exactly 40 % and fails, while 11 of 25 is 44 % and passes. With 15
// results the minimum of 20 is not met, so even no wins will do; with exactly 20 the percentage
// applies. 9 of 25 is 36 %, which would pass under Black's 0.
const TCandidateCase CandidateCases[] = {
    {"FewResultsAlwaysCount", 0, 15, 0, {20, 40, 25}, true},
    {"NoResultsAtAllCount", 0, 0, 0, {20, 40, 25}, true},
    {"ShareEqualToThresholdIsNotEnough", 10, 10, 5, {20, 40, 25}, false},
    {"ShareAboveThreshold", 11, 9, 5, {20, 40, 25}, true},
    {"MinimumReachedExactlyAppliesPercent", 0, 10, 10, {20, 40, 25}, false},
    {"ZeroPercentNeedsOneWin", 0, 10, 15, {20, 0, 0}, false},
    {"ZeroPercentWithOneWin", 1, 10, 14, {20, 0, 0}, true},
    {"BlackPercentDoesNotApplyToWhite", 9, 0, 16, {20, 40, 0}, false},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BookCandidateRules, ::testing::ValuesIn(CandidateCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Judged by White's wins the outcome would be reversed: c5 has none, while e5 has 20 of 25. Both
// entries reach the minimum of 20, so neither gets in for lack of results.
TEST(BookCandidates, BlackMovesUseBlackWinsAndBlackPercent) {
    TOpeningBook book;
    book.AddEntry(Line(BoardAfter({"e4", "c5"}), 0, 6, 14)); // 30 %
    book.AddEntry(Line(BoardAfter({"e4", "e5"}), 20, 5, 0)); // 20 %
    auto candidates = book.BookCandidates(BoardAfter({"e4"}), {20, 40, 25});
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].To, SquareOf(3, 5));
}

TEST(BookCandidates, DuplicateLinesWeighTheMoveMoreInListOrder) {
    TOpeningBook book;
    book.AddEntry(Line(BoardAfter({"Nf3"}), 0, 0, 1));
    book.AddEntry(Line(BoardAfter({"e4"}), 0, 0, 1));
    book.AddEntry(Line(BoardAfter({"Nf3"}), 0, 0, 2));
    auto candidates = book.BookCandidates(TChessBoard(), {20, 40, 25});
    ASSERT_EQ(candidates.size(), 3u);
    // Moves come in the order of the legal move list, each once per matching line.
    int e4 = 0, nf3 = 0;
    // Counts each move by its target square; anything that is not e4 is taken as Nf3.
    for (const TMove& move : candidates) (move.To == SquareOf(5, 4) ? e4 : nf3) += 1;
    EXPECT_EQ(e4, 1);
    EXPECT_EQ(nf3, 2);
    // The middle candidate must equal a neighbour, so the two Nf3 copies stand together although
    // e4 lies between them in the book.
    EXPECT_TRUE(candidates[1].SameSquares(candidates[0]) || candidates[1].SameSquares(candidates[2]));
}

TEST(BookCandidates, CollectingStopsAtTheLimit) {
    TOpeningBook book;
    // These lines alone exceed the limit, so collecting has to stop in the middle of the matches
    // for one move.
    for (int i = 0; i < MaxBookCandidates + 500; ++i) book.AddEntry(Line(BoardAfter({"d4"}), 0, 0, 1));
    book.AddEntry(Line(BoardAfter({"e4"}), 0, 0, 1));
    EXPECT_EQ(book.BookCandidates(TChessBoard(), {20, 40, 25}).size(),
              static_cast<size_t>(MaxBookCandidates));
}

TEST(BookCandidates, KeyIgnoresTheCounters) {
    TOpeningBook book;
    TOpeningEntry entry;
    // The counters 7 and 42 are dropped in parsing. If they stayed in the key, the position after
    // 1.e4 would not match.
    ASSERT_TRUE(ParseBookLine("rnbqkbnr/pppppppp///4P//PPPP1PPP/RNBQKBNR b QKqk e3 7 42 W 1 B 0 D 0", entry));
    book.AddEntry(entry);
    EXPECT_EQ(book.BookCandidates(TChessBoard(), {20, 40, 25}).size(), 1u);
}

// Expected is an index from 0 into the candidates, while the move list counts from 1.
struct TPickCase {
    int Candidates;
    int Random;
    int Expected;
};

class BookPick : public ::testing::TestWithParam<TPickCase> {};

// Candidate i is the i-th of distinct first moves a3, a4, b3, ... as the move list orders them.
TEST_P(BookPick, ChoosesRandomModuloAllButTheLast) {
    const auto& c = GetParam();
    TChessBoard start;
    TMoveList moves;
    start.GetMoveList(moves);
    TOpeningBook book;
    for (int i = 1; i <= c.Candidates; ++i) {
        // Each entry starts again from the initial position, so it lies one ply away and makes
        // exactly one legal move a candidate.
        TChessBoard after(start.GetPosition());
        after.MakeMove(moves.Get(i), 0);
        book.AddEntry(Line(after, 0, 0, 1));
    }
    TMove move;
    int inBook = 1;
    // The lambda stands in for the random source and makes the choice predictable.
    ASSERT_EQ(book.GetOpening(start, move, {20, 40, 25}, inBook, [&] { return c.Random; }), 1);
    EXPECT_TRUE(move.SameSquares(moves.Get(c.Expected + 1)));
    EXPECT_EQ(move.Promote, Empty);
    EXPECT_EQ(inBook, 1);
}

// With n candidates the index is the random number modulo n - 1: for 3 and 5 it is 5 % 2 = 1, for
// 5 and 7 it is 7 % 4 = 3. A single candidate would mean modulo 0, so it has to be taken without
// dividing.
INSTANTIATE_TEST_SUITE_P(Table, BookPick,
                         ::testing::Values(TPickCase{1, 7, 0}, TPickCase{2, 0, 0}, TPickCase{2, 12345, 0},
                                           TPickCase{3, 4, 0}, TPickCase{3, 5, 1}, TPickCase{5, 7, 3},
                                           TPickCase{5, 1 << 30, 0}));

TEST(BookPick, TheLastOfSeveralIsNeverChosen) {
    TOpeningBook book;
    book.AddEntry(Line(BoardAfter({"d4"}), 0, 0, 1));
    book.AddEntry(Line(BoardAfter({"e4"}), 0, 0, 1));
    book.AddEntry(Line(BoardAfter({"Nf3"}), 0, 0, 1));
    auto candidates = book.BookCandidates(TChessBoard(), {20, 40, 25});
    ASSERT_EQ(candidates.size(), 3u);
    // With three candidates the divisor is 2, so these values alternate between the first and the
    // second.
    for (int random = 0; random < 50; ++random) {
        TChessBoard start;
        TMove move;
        int inBook = 1;
        ASSERT_EQ(book.GetOpening(start, move, {20, 40, 25}, inBook, [&] { return random; }), 1);
        EXPECT_FALSE(move.SameSquares(candidates.back()));
    }
}

TEST(BookPick, NoCandidateLeavesTheBook) {
    TOpeningBook book;
    // 30 results reach the minimum and White won none, so the only known move is refused.
    book.AddEntry(Line(BoardAfter({"e4"}), 0, 30, 0));
    TChessBoard start;
    TMove move;
    int inBook = 1;
    EXPECT_EQ(book.GetOpening(start, move, {20, 40, 25}, inBook, [] { return 0; }), 0);
    EXPECT_EQ(inBook, 0);
}

TEST(BookPick, EmptyBookFindsNothing) {
    TOpeningBook book;
    TChessBoard start;
    TMove move;
    // Starts at 1 so that the 0 expected below can only come from GetOpening.
    int inBook = 1;
    EXPECT_EQ(book.GetOpening(start, move, {}, inBook, [] { return 0; }), 0);
    EXPECT_EQ(inBook, 0);
}

TEST(BookPick, PromotionFromTheBookBecomesAQueen) {
    TPosition position{};
    ASSERT_GT(TChessBoard::TranslateFenToBoard("7k/P7/8/8/8/8/8/K7 w - - 0 1", position), 0);
    TChessBoard game(position);
    TChessBoard after(position);
    TMove push;
    push.From = static_cast<int8_t>(SquareOf(1, 7));
    push.To = static_cast<int8_t>(SquareOf(1, 8));
    // The entry is keyed by the position with a queen on a8. Another piece there would give a
    // different key, so the queen is the one promotion that matches.
    push.Promote = WQueen;
    after.MakeMove(push, 0);
    TOpeningBook book;
    book.AddEntry(Line(after, 0, 0, 1));
    TMove move;
    int inBook = 1;
    ASSERT_EQ(book.GetOpening(game, move, {}, inBook, [] { return 0; }), 1);
    EXPECT_EQ(move.Promote, WQueen);
}

struct TUseCase {
    const char* Name;
    int InBook, Openings, Variant, ComputerWhite, ComputerBlack;
    bool FromStart;
    bool Expected;
};

class BookUse : public ::testing::TestWithParam<TUseCase> {};

// The set-up position differs from the initial one, which must rule out the book even in standard
// chess.
TEST_P(BookUse, OnlyStandardChessFromTheStart) {
    const auto& c = GetParam();
    TPosition position{};
    TChessBoard::TranslateFenToBoard("4k3/8/8/8/8/8/8/4K3 w - - 0 1", position);
    TChessBoard game = c.FromStart ? TChessBoard() : TChessBoard(position);
    EXPECT_EQ(BookMayBeUsed(c.InBook, c.Openings, c.Variant, game, c.ComputerWhite, c.ComputerBlack),
              c.Expected);
}

// Each row after the first changes one field of it, so a wrong answer points to one condition. The
// book is refused when the computer plays both sides but allowed when it plays neither.
INSTANTIATE_TEST_SUITE_P(Table, BookUse,
                         ::testing::Values(TUseCase{"Chess", 1, 1, 1, 0, 1, true, true},
                                           TUseCase{"OutOfBook", 0, 1, 1, 0, 1, true, false},
                                           TUseCase{"BookOff", 1, 0, 1, 0, 1, true, false},
                                           TUseCase{"Kinglet", 1, 1, 2, 0, 1, true, false},
                                           TUseCase{"Shatranj", 1, 1, 3, 0, 1, true, false},
                                           TUseCase{"ComputerBoth", 1, 1, 1, 1, 1, true, false},
                                           TUseCase{"NoComputerSide", 1, 1, 1, 0, 0, true, true},
                                           TUseCase{"SetUpPosition", 1, 1, 1, 0, 1, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
