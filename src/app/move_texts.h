#pragma once
#include "game/chess_board.h"

#include <cstdint>
#include <string>
#include <vector>

// The moves of a game as a score sheet writes them (SAN): castling as O-O and O-O-O, a check marked +
// and a mate #. Each move is written in the position before it, on a board of the variant of its own, so
// the game's board is left untouched.
std::vector<std::string> SanMoveTexts(const TChessBoard& board, int variant);

// The texts of one game's record, written again only when the record, its start or the variant changed:
// the panel asks for them on every clock tick.
class TMoveTextCache {
  public:
    const std::vector<std::string>& Texts(const TChessBoard& board, int variant);
    // Counts the times the texts were written anew.
    std::uint64_t Version() const { return Writes; }

  private:
    bool Unchanged(const TChessBoard& board, int variant) const;

    std::vector<TMove> Record;
    TPosition Start{};
    int Variant = 0;
    std::vector<std::string> Written;
    std::uint64_t Writes = 0;
};
