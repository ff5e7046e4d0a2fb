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
    // Number, rating, depth, nodes, margin, temperature, blunder chance and margin.
    static const std::vector<TStrengthLevel> levels{
        {1, 600, 2, 400, 400, 200, 30, 1500},  {2, 800, 2, 800, 300, 150, 22, 1000},
        {3, 1000, 2, 1500, 220, 110, 16, 800}, {4, 1150, 3, 3000, 160, 80, 12, 600},
        {5, 1300, 3, 6000, 120, 60, 9, 450},   {6, 1450, 4, 12000, 90, 45, 6, 350},
        {7, 1600, 4, 25000, 60, 30, 4, 250},   {8, 1750, 5, 50000, 40, 20, 2, 180},
        {9, 1900, 6, 100000, 25, 12, 1, 120},  {10, 2050, 8, 200000, 10, 5, 0, 0},
    };
    return levels;
}

const TStrengthLevel* FindStrengthLevel(int number) {
    if (number < 1 || number > StrengthLevelCount) return nullptr;
    return &StrengthLevels()[static_cast<std::size_t>(number - 1)];
}

int LevelForElo(int elo) {
    int nearest = 1;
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
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::size_t ChooseLevelMove(const std::vector<TScoredMove>& moves, const TStrengthLevel& level,
                            TLevelRandom& random) {
    int best = Capped(moves.front().Score);
    for (const TScoredMove& move : moves) best = std::max(best, Capped(move.Score));
    const bool blunder = random.Next() * 100.0 < level.BlunderPercent;
    const int margin = blunder ? std::max(level.BlunderMargin, level.Margin) : level.Margin;
    std::vector<double> weights;
    weights.reserve(moves.size());
    double total = 0;
    for (const TScoredMove& move : moves) {
        const int behind = best - Capped(move.Score);
        double weight = 0;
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
