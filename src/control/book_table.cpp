#include "control/book_table.h"

namespace {

void AddResult(TOpeningEntry& entry, int result) {
    if (result == BookWhiteWin) ++entry.WhiteWins;
    if (result == BookBlackWin) ++entry.BlackWins;
    if (result == BookDraw) ++entry.Draws;
}

} // namespace

int TBookTable::StoreOpeningPosition(const TChessBoard& board, int result) {
    return Store(board.GetFEN(0, 1), result);
}

int TBookTable::Store(std::string key, int result) {
    if (auto found = Index.find(key); found != Index.end()) {
        AddResult(Entries[found->second], result);
        return 0;
    }
    if (Count() >= Capacity) return 1;
    TOpeningEntry entry;
    entry.Key = key;
    AddResult(entry, result);
    Index.emplace(std::move(key), Count());
    Entries.push_back(std::move(entry));
    return 0;
}
