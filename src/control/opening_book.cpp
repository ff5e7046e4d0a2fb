/*
 * Loads the book's text lines into memory, finds book moves by trying each generated move and
 * looking up the position it leads to, and adds the results of finished games. Positions are
 * matched by a text key whose move counters are fixed at "0 0", so one position reached at
 * different move numbers shares its statistics. Entries stay in file order, and chains of indices
 * link those with equal keys. Probing only reads this cache; learning changes its counts and then
 * writes the whole file from it.
 */
#include "control/opening_book.h"

#include "control/book_file.h"
#include "control/trace.h"
#include "game/safe_files.h"
#include "game/variant.h"

#include <array>
#include <charconv>
#include <fstream>

namespace {

// A pawn reaching the last rank becomes a queen: a move without a promotion piece would leave the square
// holding no piece at all.
TMove WithPromotion(TMove move, const TChessBoard& board) {
    // The piece is read from the from-square, so this must run before the move is made on the
    // board.
    int piece = board.GetSquare(move.From);
    bool promotes = (piece == WPawn && RankOf(move.To) == 8) || (piece == BPawn && RankOf(move.To) == 1);
    move.Promote = static_cast<int8_t>(promotes ? WQueen : Empty);
    return move;
}

bool ReadCount(std::string_view text, int& value) {
    // The whole token must be a number that fits an int: "12x", "-3", an empty token and an
    // overflowing count are all refused. 'value' may already be changed when the result is false.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

// The share of the wins of the side to move, in percent, must exceed that side's threshold.
bool IsCandidate(const TOpeningEntry& entry, bool whiteToMove, const TBookProbeSettings& settings) {
    int total = entry.Total();
    // Too few results to judge, so the move is accepted whatever its score.
    if (total < settings.MinimumBookResults) return true;
    double wins = whiteToMove ? entry.WhiteWins : entry.BlackWins;
    // Draws count in the total. With a threshold of 40, 8 wins in 20 games give exactly 40 and are
    // refused, while 9 give 45 and pass. If the minimum is 0, an entry without results yields NaN,
    // which exceeds no threshold.
    double percent = wins / total * 100.0;
    return percent > (whiteToMove ? settings.WhitePercent : settings.BlackPercent);
}

// Reads one line into 'line', keeping at most BookLineLimit characters; 'tooLong' tells that more were
// dropped. False at the end of the file.
bool ReadCappedLine(std::streambuf& file, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    int c = file.sbumpc();
    if (c == std::char_traits<char>::eof()) return false;
    // The rest of an overlong line is still consumed, so the next call starts on a fresh line. A
    // last line without a newline is returned normally.
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = file.sbumpc()) {
        if (line.size() < BookLineLimit)
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return true;
}

} // namespace

bool BookCoversGame(int variant, const TChessBoard& game) {
    return variant == ChessVariant && game.IsOriginalPosition() &&
           game.GetInitialPosition() == StandardStartPosition();
}

bool BookMayBeUsed(int inBook, int openings, int variant, const TChessBoard& game, int computerWhite,
                   int computerBlack) {
    return inBook == 1 && openings != 0 && BookCoversGame(variant, game) && !(computerWhite && computerBlack);
}

std::string BookKey(const TChessBoard& board) {
    return board.GetFEN(1, 1);
}

bool ParseBookLine(std::string_view line, TOpeningEntry& entry) {
    // Six FEN fields, then W, B and D each followed by its count.
    std::array<std::string_view, 12> tokens;
    std::size_t count = 0;
    std::size_t pos = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (pos < line.size()) {
        while (pos < line.size() && isSpace(line[pos])) ++pos;
        if (pos == line.size()) break;
        std::size_t start = pos;
        while (pos < line.size() && !isSpace(line[pos])) ++pos;
        // A thirteenth token makes the line malformed.
        if (count == tokens.size()) return false;
        tokens[count++] = line.substr(start, pos - start);
    }
    if (count != tokens.size() || tokens[6] != "W" || tokens[8] != "B" || tokens[10] != "D") return false;
    TOpeningEntry parsed;
    if (!ReadCount(tokens[7], parsed.WhiteWins) || !ReadCount(tokens[9], parsed.BlackWins) ||
        !ReadCount(tokens[11], parsed.Draws))
        return false;
    // The last two FEN fields are dropped, so "... KQkq - 3 7" is stored as "... KQkq - 0 0", the
    // form BookKey produces for lookups.
    for (int field = 0; field < 4; ++field) {
        parsed.Key += tokens[field];
        parsed.Key += ' ';
    }
    parsed.Key += "0 0";
    if (parsed.Key.size() > BookKeyLimit) return false;
    // Assigned only after every check, so a refused line leaves the caller's entry untouched.
    entry = std::move(parsed);
    return true;
}

int TOpeningBook::CacheOpenings(const std::string& path) {
    DeleteOpeningPositions();
    if (!IsRegularFile(path)) return 0;
    std::ifstream file(path, std::ios::binary);
    std::string line;
    bool tooLong = false;
    TOpeningEntry entry;
    while (ReadCappedLine(*file.rdbuf(), line, tooLong)) {
        // Blank lines are passed over without counting as rejected.
        if (!tooLong && line.find_first_not_of(" \t\r") == std::string::npos) continue;
        if (!tooLong && ParseBookLine(line, entry))
            AddEntry(entry);
        else
            ++Rejected;
    }
    return OpeningCount();
}

// The chains hold indices into Entries, so all three containers must be cleared together.
void TOpeningBook::DeleteOpeningPositions() {
    Entries.clear();
    Chains.clear();
    NextWithKey.clear();
    Rejected = 0;
}

void TOpeningBook::AddEntry(const TOpeningEntry& entry) {
    int index = OpeningCount();
    Entries.push_back(entry);
    // Keeps NextWithKey the same length as Entries, one link per entry.
    NextWithKey.push_back(-1);
    auto [chain, added] = Chains.try_emplace(entry.Key, TKeyChain{index, index});
    if (added) return;
    // Appends through Last without walking the chain. If entries 0 and 3 share a key, First is 0,
    // Last is 3, NextWithKey[0] is 3 and NextWithKey[3] is -1.
    NextWithKey[chain->second.Last] = index;
    chain->second.Last = index;
}

// Passes indices rather than entries, so this const lookup also serves the learning code, which
// changes the counts.
template <typename Visit> void TOpeningBook::ForEachWithKey(const std::string& key, Visit visit) const {
    auto chain = Chains.find(key);
    if (chain == Chains.end()) return;
    for (int index = chain->second.First; index >= 0; index = NextWithKey[index]) visit(index);
}

std::vector<TMove> TOpeningBook::BookCandidates(const TChessBoard& game,
                                                const TBookProbeSettings& settings) const {
    std::vector<TMove> candidates;
    // Moves are tried on a copy, leaving the game's own board alone.
    TChessBoard scratch(game.GetPosition());
    // Taken before any trial move: the percentages are judged for the side choosing the move, not
    // the side to move in the position looked up.
    bool whiteToMove = scratch.GetMover() == 0;
    TMoveList moves;
    scratch.GetMoveList(moves);
    // The move list is numbered from 1.
    for (int i = 1; i <= moves.GetCount(); ++i) {
        TMove move = WithPromotion(moves.Get(i), scratch);
        scratch.BackUpBoard(0);
        scratch.MakeMove(move, 0);
        // A move whose position has several accepted entries is collected once for each, which
        // raises its chance of being picked.
        ForEachWithKey(BookKey(scratch), [&](int index) {
            if (static_cast<int>(candidates.size()) < MaxBookCandidates &&
                IsCandidate(Entries[index], whiteToMove, settings))
                candidates.push_back(move);
        });
        scratch.BackUpBoard(1);
    }
    return candidates;
}

int TOpeningBook::GetOpening(TChessBoard& game, TMove& move, const TBookProbeSettings& settings, int& inBook,
                             const std::function<int()>& random) const {
    Trace(settings.Logs, "Trying openings");
    std::vector<TMove> candidates = BookCandidates(game, settings);
    int n = static_cast<int>(candidates.size());
    if (n == 0) {
        Trace(settings.Logs, "No more openings");
        // BookMayBeUsed requires this flag to be 1, so it refuses further probes until the flag is
        // set again.
        inBook = 0;
        return 0;
    }
    // With two or more candidates the last one collected is never chosen.
    int pick = n == 1 ? 0 : static_cast<int>(static_cast<unsigned>(random()) % static_cast<unsigned>(n - 1));
    move = candidates[pick];
    // If verification fails, 'move' has already been overwritten but inBook is unchanged.
    return game.VerifyMove(move) == 0 ? 1 : 0;
}

bool TOpeningBook::RewriteTheOpeningBook(TChessBoard& game, const std::string& path) {
    // Read before the moves are taken back, because the status belongs to the final position.
    int result = game.GameStatus();
    game.TakeBackAllMoves();
    bool inBook = true;
    while (inBook && game.LastMoveMade() < game.TotalMovesMade()) {
        game.ReplayMove();
        // Set again by the visitor when the position has an entry; otherwise the loop ends here
        // and later positions learn nothing, even if they are in the book.
        inBook = false;
        ForEachWithKey(BookKey(game), [&](int index) {
            inBook = true;
            TOpeningEntry& entry = Entries[index];
            // Entries sharing the key all receive the result. Other statuses, such as a
            // resignation (11), change no count, though the file is still rewritten.
            if (result == 1) ++entry.WhiteWins;
            if (result == 2) ++entry.BlackWins;
            if (result >= 3 && result <= 5) ++entry.Draws;
        });
    }
    game.ReplayAllMoves();
    return WriteOpeningBook(path);
}

bool TOpeningBook::WriteOpeningBook(const std::string& path) const {
    TFileReplacement writer(path);
    if (!writer.IsOpen()) return false;
    // Keys are written in their stored "0 0" form, and lines rejected at loading are not carried
    // over.
    for (const TOpeningEntry& entry : Entries)
        writer.Write(FormatBookLine(entry.Key, entry.WhiteWins, entry.BlackWins, entry.Draws));
    return writer.Commit();
}
