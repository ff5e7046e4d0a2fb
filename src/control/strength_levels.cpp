/*
 * Holds a fixed table of playing levels and picks a move for a level from root moves already
 * scored. A level is looked up by its number or by its nearest rating, and ChooseLevelMove then
 * makes a weighted random choice among the moves close enough to the best. The random numbers come
 * from a TLevelRandom the caller owns, so one seed and the same calls give the same choices.
 */
#include "control/strength_levels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Mates count as a large gain, so that margins and weights stay finite.
constexpr int ScoreCap = 3000;

int Capped(int score) {
    return std::clamp(score, -ScoreCap, ScoreCap);
}

} // namespace

const std::vector<TStrengthLevel>& StrengthLevels() {
    // Number, rating, depth, nodes, margin, temperature, blunder chance and margin; the ratings are those
    // of the matches in bench/README.md.
    static const std::vector<TStrengthLevel> levels{
        {1, 250, 3, 1000, 220, 110, 20, 700}, {2, 580, 3, 2000, 170, 85, 14, 500},
        {3, 790, 3, 3000, 140, 70, 10, 450},  {4, 870, 3, 5000, 120, 60, 8, 400},
        {5, 1050, 3, 8000, 100, 50, 6, 350},  {6, 1260, 4, 15000, 80, 40, 5, 300},
        {7, 1420, 4, 25000, 60, 30, 4, 250},  {8, 1570, 5, 50000, 40, 20, 2, 180},
        {9, 1660, 6, 100000, 25, 12, 1, 120}, {10, 1710, 8, 200000, 10, 5, 0, 0},
    };

    return levels;
}

const TStrengthLevel* FindStrengthLevel(int number) {
    if (number < 1 || number > StrengthLevelCount) return nullptr;
    // The number serves as an index, so the table must stay in order from 1 without gaps.
    return &StrengthLevels()[static_cast<std::size_t>(number - 1)];
}

int LevelForElo(int elo) {
    int nearest = 1;
    // The strict comparison keeps the earlier level on a tie: 415 lies 165 from both 250 and 580
    // and gives level 1.
    for (const TStrengthLevel& level : StrengthLevels())
        if (std::abs(level.Elo - elo) < std::abs(FindStrengthLevel(nearest)->Elo - elo))
            nearest = level.Number;
    return nearest;
}

// SplitMix64: small, fast and the same on every platform.
double TLevelRandom::Next() {
    State += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::size_t ChooseLevelMove(const std::vector<TScoredMove>& moves, const TStrengthLevel& level,
                            TLevelRandom& random) {
    int best = Capped(moves.front().Score);
    for (const TScoredMove& move : moves) best = std::max(best, Capped(move.Score));
    // Drawn even at 0 percent, where it can't succeed, so each call takes two numbers from the
    // generator.
    const bool blunder = random.Next() * 100.0 < level.BlunderPercent;
    const int margin = blunder ? std::max(level.BlunderMargin, level.Margin) : level.Margin;
    std::vector<double> weights;
    weights.reserve(moves.size());
    double total = 0;
    for (const TScoredMove& move : moves) {
        // Scores beyond the cap become equal: 9000 and 4000 both count as 3000, neither behind the
        // other.
        const int behind = best - Capped(move.Score);
        double weight = 0;
        // With temperature 50, a move 50 behind weighs about 0.37 against 1 for the best.
        if (behind <= margin)
            weight = blunder ? 1.0 : std::exp(-static_cast<double>(behind) / std::max(level.Temperature, 1));
        weights.push_back(weight);
        total += weight;
    }
    double pick = random.Next() * total;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (weights[i] == 0) continue;
        if (pick < weights[i]) return i;
        pick -= weights[i];
    }
    // Rounding left the pick at the end: the last candidate.
    for (std::size_t i = moves.size(); i-- > 0;)
        if (weights[i] > 0) return i;
    return 0;
}
