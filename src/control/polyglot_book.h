#pragma once
// A Polyglot opening book (.bin) that the computer plays from instead of the program's own book. The whole
// file is checked when it is opened, then probed on disk: a binary search over its sorted entries finds the
// moves of a position, so a book of any size costs no memory.
#include "engine/search_mode.h"
#include "game/chess_board.h"
#include "game/polyglot_format.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TPolyglotBookMove {
    TMove Move;
    std::uint16_t Weight = 0;
};

class TPolyglotBook {
  public:
    // Opens the book and checks every entry: the file must be a whole number of 16-byte entries, sorted
    // by key, with sound move codes. Returns why the book is refused, empty when it is taken; a refused
    // book leaves the one open before as it was.
    std::string Open(const std::string& path);
    void Close();
    bool IsOpen() const { return File != nullptr; }
    const std::string& Path() const { return BookPath; }
    std::uint64_t EntryCount() const { return Count; }

    // The entries of a key, in file order; empty when the key is not in the book or the file can no longer
    // be read.
    std::vector<TPolyglotEntry> EntriesOf(std::uint64_t key) const;
    // The legal moves the book gives the game position, with their weights, in file order; a code that
    // names no legal move there is left out.
    std::vector<TPolyglotBookMove> BookMoves(TChessBoard& game) const;
    // Chooses one of the position's moves, each with the chance of its weight in the sum of the weights
    // (a move of weight 0 is never chosen); 1 when 'move' holds one. A position with nothing to choose
    // clears inBook, as the own book does.
    int GetOpening(TChessBoard& game, TMove& move, int& inBook, const std::function<int()>& random,
                   const TLogSettings& logs = NoLogs) const;

  private:
    struct TFileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    bool ReadEntry(std::uint64_t index, TPolyglotEntry& entry) const;

    std::unique_ptr<std::FILE, TFileCloser> File;
    std::string BookPath;
    std::uint64_t Count = 0;
};

// The sentence a refused book is reported with.
std::string PolyglotRefusal(const std::string& path, const std::string& reason);
