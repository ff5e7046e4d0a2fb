#pragma once
// The book builder's table: one entry per distinct compact FEN (counters included), in the order first
// seen, with the results of the games that reached it. A hash index keeps storing constant-time however
// many positions the table holds; the entries and their order are those of a plain list.
#include "control/opening_book.h"

#include <string>
#include <unordered_map>
#include <vector>

// Game results as the builder reads them from the Result tag.
enum TBookResult : int { BookWhiteWin = 0, BookBlackWin = 1, BookDraw = 2, BookUnknown = 3 };

class TBookTable {
  public:
    explicit TBookTable(int capacity) : Capacity(capacity) {}

    // Adds one game result to the position's entry, creating it when new. Returns 1, storing nothing,
    // when the position is new and the table already holds its capacity.
    int StoreOpeningPosition(const TChessBoard& board, int result);
    int Store(std::string key, int result);

    int Count() const { return static_cast<int>(Entries.size()); }
    const std::vector<TOpeningEntry>& GetEntries() const { return Entries; }

  private:
    int Capacity;
    std::vector<TOpeningEntry> Entries;
    std::unordered_map<std::string, int> Index;
};
