#pragma once
// The opening book held in memory: reading the book file, choosing a book move, and learning from the
// result of a finished game.
//
// The window owns one TOpeningBook (its OpeningCache) and calls, with its own settings:
//     start-up and after a build:  Book.CacheOpenings(Session.OpeningsPath);
//     ComputerMove, when BookMayBeUsed(...):
//         found = Book.GetOpening(*GameBoard, move, {MinimumBookResults, WhitePercent, BlackPercent},
//                                 InBook, NextRandom);
//     GameOver, status > 0, OpeningLearning on and BookCoversGame(...):
//         Book.RewriteTheOpeningBook(*GameBoard, Session.OpeningsPath);
#include "engine/search_mode.h"
#include "game/chess_board.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A key is at most this long (the first four FEN fields and " 0 0"); longer lines are refused.
constexpr std::size_t BookKeyLimit = 99;
// A line is read no further than this, well past the longest the program writes (a key, two counters and
// three counts); a longer line is refused.
constexpr std::size_t BookLineLimit = 255;
// Collecting book moves stops at this many candidates.
constexpr int MaxBookCandidates = 2000;

struct TOpeningEntry {
    std::string Key;
    int WhiteWins = 0;
    int BlackWins = 0;
    int Draws = 0;

    int Total() const { return WhiteWins + BlackWins + Draws; }
};

// The settings a probe reads.
struct TBookProbeSettings {
    int MinimumBookResults = 20;
    int WhitePercent = 40;
    int BlackPercent = 25;
    // The verbose trace of the probe.
    const TLogSettings& Logs = NoLogs;
};

// The book holds standard chess from the standard start: only such a game may use it or teach it.
bool BookCoversGame(int variant, const TChessBoard& game);

// The book is consulted only for a game it covers, while still in book, with the book switched on, and not
// when the computer plays both sides.
bool BookMayBeUsed(int inBook, int openings, int variant, const TChessBoard& game, int computerWhite,
                   int computerBlack);

// The book key of a board: the first four FEN fields of the compact form followed by " 0 0".
std::string BookKey(const TChessBoard& board);

// Parses one line of the book file into an entry whose key ends " 0 0"; false for a malformed line.
bool ParseBookLine(std::string_view line, TOpeningEntry& entry);

class TOpeningBook {
  public:
    // Reads the book file; a missing or unreadable file, or one that is not a regular file, gives an empty
    // book. Malformed lines are skipped and counted in RejectedLines. Returns the number of entries.
    int CacheOpenings(const std::string& path);
    void DeleteOpeningPositions();
    // Adds one entry at the end, as a line of the file would.
    void AddEntry(const TOpeningEntry& entry);

    int OpeningCount() const { return static_cast<int>(Entries.size()); }
    const TOpeningEntry& Entry(int index) const { return Entries[index]; }
    int RejectedLines() const { return Rejected; }

    // Every candidate book move of the game position, in the order collected: one per matching entry.
    std::vector<TMove> BookCandidates(const TChessBoard& game, const TBookProbeSettings& settings) const;
    // Chooses a book move; 1 when 'move' holds one that is legal on the game board. Clears inBook when
    // the position has no candidate.
    int GetOpening(TChessBoard& game, TMove& move, const TBookProbeSettings& settings, int& inBook,
                   const std::function<int()>& random) const;

    // Adds the result of the finished game to every book position it passed, from the first move until
    // the first position not in the book or the end of the game, and rewrites the file from the cache.
    // The game ends back at its last move. False, with errno saying why, when the file could not be
    // rewritten (one the user cannot write is left as it is).
    bool RewriteTheOpeningBook(TChessBoard& game, const std::string& path);
    // Writes every entry in order; the previous file stays whole if writing fails, and errno says why.
    bool WriteOpeningBook(const std::string& path) const;

  private:
    // Calls visit(entry index) for each entry with the key, in file order.
    template <typename Visit> void ForEachWithKey(const std::string& key, Visit visit) const;

    std::vector<TOpeningEntry> Entries;
    // First entry of each key and the next entry with the same key, so a probe costs one lookup per move
    // however large the book is.
    struct TKeyChain {
        int First;
        int Last;
    };
    std::unordered_map<std::string, TKeyChain> Chains;
    std::vector<int> NextWithKey; // -1 ends a chain
    int Rejected = 0;
};
