#pragma once
// The book builder's table: one entry per distinct compact FEN (counters included), in the order first
// seen, with the results of the games that reached it. A hash index keeps storing constant-time however
// many positions the table holds; the entries and their order are those of a plain list.
#include "control/opening_book.h"

#include <cstdint>
#include <string>
#include <string_view>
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
    // Open addressing over the entries: each slot holds part of a key's hash and its entry's index, so
    // most probes compare no text at all and touch one cache line.
    struct TSlot {
        std::uint32_t Tag = 0;
        std::int32_t Entry = -1;
    };
    std::size_t FindSlot(std::string_view key, std::uint64_t hash) const;
    void Grow();

    int Capacity;
    std::vector<TOpeningEntry> Entries;
    std::vector<TSlot> Slots = std::vector<TSlot>(1024);
};
