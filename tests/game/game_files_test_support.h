#pragma once
#include "game/chess_board.h"
#include "support/temp_directory.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// A small reproducible generator, so the generated games are the same on every run.
class TRandom {
  public:
    explicit TRandom(std::uint32_t seed) : State(seed * 2654435761u + 1) {}
    std::uint32_t Next(std::uint32_t bound) {
        State = State * 1664525u + 1013904223u;
        return (State >> 8) % bound;
    }

  private:
    std::uint32_t State;
};

// Plays up to maxPlies random legal moves. Promotions take a random piece; each move sets the clock of the
// side that made it to a new value, as the play controller does, and leaves the other clock alone.
inline void PlayRandomGame(TChessBoard& board, std::uint32_t seed, int maxPlies) {
    TRandom random(seed);
    for (int ply = 0; ply < maxPlies && board.GameStatus() == 0; ++ply) {
        TMoveList list;
        board.GetMoveList(list);
        TMove move = list.Get(1 + static_cast<int>(random.Next(list.GetCount())));
        move.Promote = static_cast<int8_t>(WKnight + random.Next(4));
        long clock = static_cast<long>(random.Next(360000)) * 1000 + random.Next(1000);
        if (board.GetMover() == 0)
            board.SetWhiteClock(clock);
        else
            board.SetBlackClock(clock);
        board.MakeMove(move, 1);
    }
}
