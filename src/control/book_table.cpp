/*
 * Counts game results per position key. Store asks FindSlot for the key's slot, then adds to the
 * entry found or appends a new one. Grow doubles the index and leaves the entries alone.
 */
#include "control/book_table.h"

namespace {

// BookUnknown raises no counter, though Store still keeps the entry.
void AddResult(TOpeningEntry& entry, int result) {
    if (result == BookWhiteWin) ++entry.WhiteWins;
    if (result == BookBlackWin) ++entry.BlackWins;
    if (result == BookDraw) ++entry.Draws;
}

} // namespace

int TBookTable::StoreOpeningPosition(const TChessBoard& board, int result) {
    return Store(board.GetFEN(0, 1), result);
}

// The mask works because the slot count starts at 1024 and only doubles; the loop ends because at
// least half the slots are empty on entry.
std::size_t TBookTable::FindSlot(std::string_view key, std::uint64_t hash) const {
    std::size_t mask = Slots.size() - 1;
    auto tag = static_cast<std::uint32_t>(hash >> 32);
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const TSlot& s = Slots[slot];
        if (s.Entry < 0 || (s.Tag == tag && Entries[s.Entry].Key == key)) return slot;
    }
}

void TBookTable::Grow() {
    std::vector<TSlot> old(Slots.size() * 2);
    old.swap(Slots);
    for (const TSlot& s : old)
        if (s.Entry >= 0)
            Slots[FindSlot(Entries[s.Entry].Key, std::hash<std::string_view>{}(Entries[s.Entry].Key))] = s;
}

int TBookTable::Store(std::string key, int result) {
    std::uint64_t hash = std::hash<std::string_view>{}(key);
    std::size_t slot = FindSlot(key, hash);
    if (Slots[slot].Entry >= 0) {
        AddResult(Entries[Slots[slot].Entry], result);
        return 0;
    }
    // Tested after the lookup, so a full table still counts results for positions it knows.
    if (Count() >= Capacity) return 1;
    Slots[slot] = {static_cast<std::uint32_t>(hash >> 32), Count()};
    TOpeningEntry entry;
    entry.Key = std::move(key);
    AddResult(entry, result);
    Entries.push_back(std::move(entry));
    // Half full at most, so probe runs stay short.
    if (Entries.size() * 2 > Slots.size()) Grow();
    return 0;
}
