// The human strength levels: their table, the choice among scored root moves, and the computer's move
// at a level through the controller.
#include "control/strength_levels.h"
#include "support/game_harness.h"

#include <set>

namespace {

// Each step up the table searches no less and errs no more.
TEST(StrengthLevels, StrongerLevelsSearchMoreAndErrLess) {
    const std::vector<TStrengthLevel>& levels = StrengthLevels();
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(StrengthLevelCount));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].Number, static_cast<int>(i) + 1);
        EXPECT_GE(levels[i].Depth, 2) << "every root move is searched a ply at least";
        if (i == 0) continue;
        const TStrengthLevel& weaker = levels[i - 1];
        const TStrengthLevel& stronger = levels[i];
        EXPECT_GT(stronger.Elo, weaker.Elo) << stronger.Number;
        EXPECT_GE(stronger.Depth, weaker.Depth) << stronger.Number;
        EXPECT_GT(stronger.Nodes, weaker.Nodes) << stronger.Number;
        EXPECT_LE(stronger.Margin, weaker.Margin) << stronger.Number;
        EXPECT_LE(stronger.Temperature, weaker.Temperature) << stronger.Number;
        EXPECT_LE(stronger.BlunderPercent, weaker.BlunderPercent) << stronger.Number;
        EXPECT_LE(stronger.BlunderMargin, weaker.BlunderMargin) << stronger.Number;
    }
    EXPECT_EQ(levels.back().BlunderPercent, 0);
    EXPECT_EQ(FindStrengthLevel(0), nullptr);
    EXPECT_EQ(FindStrengthLevel(StrengthLevelCount + 1), nullptr);
    EXPECT_EQ(FindStrengthLevel(-1), nullptr);
}

TEST(StrengthLevels, AnEloGoesToTheNearestLevel) {
    const std::vector<TStrengthLevel>& levels = StrengthLevels();
    const struct {
        int Elo;
        int Level;
    } cases[] = {
        {0, 1},
        {levels.front().Elo, 1},
        {levels[3].Elo, 4},
        {levels[3].Elo + (levels[4].Elo - levels[3].Elo) / 2 - 1, 4},
        {levels[3].Elo + (levels[4].Elo - levels[3].Elo) / 2 + 1, 5},
        {levels.back().Elo, StrengthLevelCount},
        {9999, StrengthLevelCount},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelForElo(c.Elo), c.Level) << c.Elo;
}

TEST(StrengthLevels, TheSameSeedGivesTheSameChoices) {
    TLevelRandom first(42);
    TLevelRandom second(42);
    TLevelRandom other(43);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const double value = first.Next();
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
        EXPECT_EQ(value, second.Next());
        differs = differs || value != other.Next();
    }
    EXPECT_TRUE(differs);
}

TMove SquareMove(int from, int to) {
    TMove move;
    move.From = static_cast<std::int8_t>(from);
    move.To = static_cast<std::int8_t>(to);
    return move;
}

// The moves a level plays in so many choices among the same scored moves.
std::multiset<std::size_t> Choices(const std::vector<TScoredMove>& moves, int level, int times) {
    TLevelRandom random(7);
    std::multiset<std::size_t> chosen;
    for (int i = 0; i < times; ++i) chosen.insert(ChooseLevelMove(moves, *FindStrengthLevel(level), random));
    return chosen;
}

// The best move, a second 40 centipawns behind, and a blunder that loses a rook.
TEST(StrengthLevels, AWeakLevelSometimesPlaysTheSecondBestTheTopNever) {
    const std::vector<TScoredMove> moves{
        {SquareMove(52, 54), -20}, {SquareMove(71, 63), 20}, {SquareMove(41, 85), -480}};
    const std::multiset<std::size_t> weak = Choices(moves, 1, 400);
    EXPECT_GT(weak.count(0), 0u);
    EXPECT_GT(weak.count(1), weak.count(0)) << "the better move stays the likelier";
    EXPECT_GT(weak.count(2), 0u) << "the weakest level blunders now and then";
    const std::multiset<std::size_t> top = Choices(moves, StrengthLevelCount, 400);
    EXPECT_EQ(top.count(1), 400u);
    const std::multiset<std::size_t> middle = Choices(moves, 6, 400);
    EXPECT_EQ(middle.count(2), 0u) << "a rook is beyond the middle level's blunders";
}

class StrengthLevelPlay : public TGameTest {
  protected:
    // The computer's move for White from the position at the level, with the seed.
    TMove ComputerMoveAt(const std::string& fen, int level, std::uint64_t seed) {
        StartGame("HashTableSize(K) 256 SearchMethod 0 Level 6 Openings Off");
        StartFromFen(fen);
        Game->SetStrengthLevel(level);
        Game->SeedStrengthLevel(seed);
        Game->Settings.ComputerWhite = 1;
        Game->Settings.ComputerBlack = 0;
        Game->ComputerMove();
        EXPECT_EQ(Game->Board().TotalMovesMade(), 1) << fen;
        return Game->Board().GetLastMoveDetails();
    }
};

// White's queen takes Black's undefended knight, or leaves it.
constexpr const char* HangingKnight = "4k3/8/8/3n4/8/8/8/3QK3 w - - 0 1";

TEST_F(StrengthLevelPlay, TheTopLevelTakesTheKnightTheWeakestNotAlways) {
    const TMove capture = Move("d1d5");
    std::set<std::pair<int, int>> weakMoves;
    for (std::uint64_t seed = 1; seed <= 24; ++seed) {
        const TMove top = ComputerMoveAt(HangingKnight, StrengthLevelCount, seed);
        EXPECT_TRUE(top.SameSquares(capture)) << seed;
        const TMove weak = ComputerMoveAt(HangingKnight, 1, seed);
        weakMoves.insert({weak.From, weak.To});
    }
    EXPECT_TRUE(weakMoves.count({capture.From, capture.To})) << "the weakest level sees a knight too";
    EXPECT_GT(weakMoves.size(), 1u) << "and sometimes plays another move";
}

// The line shown is the move played with its reply's line, scored for the mover; the search is left
// without a node limit and at its depth.
TEST_F(StrengthLevelPlay, TheMovePlayedIsTheLineShown) {
    const TMove played = ComputerMoveAt(HangingKnight, StrengthLevelCount, 3);
    EXPECT_TRUE(Game->ShownLine().moves[0].SameSquares(played));
    EXPECT_GT(Game->ShownLine().value, 200);
    EXPECT_EQ(Game->ShownLine().depth, FindStrengthLevel(StrengthLevelCount)->Depth);
    EXPECT_EQ(Game->CurrentSearcher()->GetMaxDepth(), 6);
}

// White mates at once with the rook; the top level finds it, a mate being worth more than anything.
TEST_F(StrengthLevelPlay, TheTopLevelMatesInOne) {
    const TMove mate = ComputerMoveAt("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", StrengthLevelCount, 5);
    EXPECT_TRUE(mate.SameSquares(Move("a1a8")));
    EXPECT_EQ(Game->BoardStatus(), 1);
}

// The pawn takes the rook and promotes, to a queen, as a searched move would.
TEST_F(StrengthLevelPlay, APromotionPlayedAtALevelMakesAQueen) {
    const TMove promotion = ComputerMoveAt("1r5k/P7/8/8/8/8/8/K7 w - - 0 1", StrengthLevelCount, 2);
    EXPECT_TRUE(promotion.SameSquares(Move("a7b8")));
    EXPECT_EQ(Game->Board().GetSquare(Move("b8b8").From), WQueen);
}

// Full strength is the normal search: the same move and line as with no level ever set.
TEST_F(StrengthLevelPlay, LevelOffIsTheNormalSearch) {
    const std::string fen = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    ComputerMoveAt(fen, 0, 1);
    const TPath normal = Game->ShownLine();
    ComputerMoveAt(fen, 3, 1);
    ComputerMoveAt(fen, 0, 9);
    EXPECT_EQ(Game->StrengthLevel(), 0);
    EXPECT_TRUE(Game->ShownLine().moves[0].SameSquares(normal.moves[0]));
    EXPECT_EQ(Game->ShownLine().value, normal.value);
    EXPECT_EQ(Game->ShownLine().depth, 6);
    Game->SetStrengthLevel(StrengthLevelCount + 1);
    EXPECT_EQ(Game->StrengthLevel(), 0) << "no such level: full strength";
}

} // namespace
