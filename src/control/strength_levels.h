#pragma once
#include "game/move.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A human strength level: a search cut short by depth and nodes, and a choice among the root moves that
// plays a move near the best, or now and then a plain blunder. Level 0 is full strength.
struct TStrengthLevel {
    int Number = 0;
    // The approximate rating the level plays at, from matches.
    int Elo = 0;
    // The root's depth: each root move is searched this many plies less one.
    int Depth = 0;
    // The nodes of the whole move, shared out among the root moves.
    std::int64_t Nodes = 0;
    // Moves scoring no more than this below the best are played, the better ones more often
    // (their weight falls by a factor e every Temperature centipawns).
    int Margin = 0;
    int Temperature = 1;
    // The chance in percent of a blunder: any move within BlunderMargin of the best, all alike.
    int BlunderPercent = 0;
    int BlunderMargin = 0;
};

constexpr int StrengthLevelCount = 10;

// Levels 1 to StrengthLevelCount, the weakest first.
const std::vector<TStrengthLevel>& StrengthLevels();
// The level of that number; null for 0 (full strength) and for numbers outside the table.
const TStrengthLevel* FindStrengthLevel(int number);
// The level whose rating is nearest (the weaker one of a tie).
int LevelForElo(int elo);

// A root move with its score from the mover's side, in centipawns.
struct TScoredMove {
    TMove Move;
    int Score = 0;
};

// The level's random choices: a small generator of its own, the same sequence from a seed everywhere.
class TLevelRandom {
  public:
    explicit TLevelRandom(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed) { State = seed; }
    // Uniform in [0, 1).
    double Next();

  private:
    std::uint64_t State = 0;
};

// The index of the move a level plays among the scored root moves (at least one).
std::size_t ChooseLevelMove(const std::vector<TScoredMove>& moves, const TStrengthLevel& level,
                            TLevelRandom& random);
