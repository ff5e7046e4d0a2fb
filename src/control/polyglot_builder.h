#pragma once
// Writing a Polyglot book from PGN collections: the dialog, the command and the builder. Every move is
// scored from its mover's side, 2 for a win, 1 for a draw or an unknown result and 0 for a loss; a move
// played fewer times than the minimum, or that scored nothing, is left out, and the weights are the scores,
// scaled down together when the largest would not fit in 16 bits. From the same standard games this is the
// book polyglot make-book writes, as long as no score needs scaling (polyglot scales its own way then).
#include "control/book_builder.h"
#include "game/polyglot_format.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The record the "Create Polyglot Book" dialog edits.
struct TPolyglotTransferBuffer {
    int MaxPly = 30;
    int MinGames = 3;
};

// Dialog resource 146: the two numbers in edit controls.
class TPolyglotBookDialog : public TDialog {
  public:
    TPolyglotBookDialog(TPolyglotTransferBuffer& buffer, TPlatform& platform)
        : TDialog("146"), Buffer(buffer), Platform(platform) {}
    void SetupWindow() override;
    // Each field must hold a whole number within its range; a refusal names the field and keeps the
    // dialog open.
    bool CanClose() override;

  private:
    TPolyglotTransferBuffer& Buffer;
    TPlatform& Platform;
};

// The moves of the games, gathered position by position.
class TPolyglotCollector {
  public:
    // Adds the move played on the board (before it is played) by a side whose game scored 'score'; each
    // time a game plays it counts.
    void AddMove(const TChessBoard& board, TMove move, int score);
    // The book's entries: the moves played at least minTimes times with a score above 0.
    std::vector<TPolyglotEntry> Entries(int minTimes) const;

  private:
    struct TTally {
        std::uint32_t Times = 0;
        std::uint64_t Score = 0;
    };
    struct TEntryKey {
        std::uint64_t Key;
        std::uint16_t Move;
        bool operator==(const TEntryKey&) const = default;
    };
    struct TEntryHash {
        std::size_t operator()(const TEntryKey& key) const { return key.Key ^ (std::size_t{key.Move} << 17); }
    };
    std::unordered_map<TEntryKey, TTally, TEntryHash> Tallies;
};

struct TPolyglotBuildCounts {
    int FilesUsed = 0;
    int GamesRead = 0;
    int GamesUsed = 0;
    int GamesWithIllegalMoves = 0;
    int MovesRead = 0;
    int EntriesWritten = 0;
};

// Builds the book at host.BookPath from the PGN files, one after the other: games from another start or of
// another variant are not used, and a game's moves end at its first move that cannot be played. Escape or
// closing the window stops the build, and nothing is written. Returns the number of entries written, or -1
// when no book was written.
int CreatePolyglotBook(TBookBuildHost& host, const std::vector<std::string>& names,
                       const TPolyglotTransferBuffer& options, TPolyglotBuildCounts& counts);

// The summary shown after a build.
std::string PolyglotBuildSummary(const TPolyglotBuildCounts& counts, const std::string& path);

// The menu command: the dialog, the PGN files (several at once), the book's name, the build and its
// summary. Returns the path written, empty when nothing was.
std::string CmCreatePolyglotBook(TBookBuildHost& host);
