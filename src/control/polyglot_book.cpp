/*
 * Checks a book file once from end to end, then answers lookups by seeking in it. Open puts a new
 * file through the checker and only then stores its handle, path and count, so the probes can rely
 * on sorted keys and on Count as their bound. A choice of move runs from GetOpening through
 * BookMoves, which turns the position into a key and codes into moves, to EntriesOf and ReadEntry.
 * The lookups are const but share one file position, so two of them on the same book must not
 * overlap.
 */
#include "control/polyglot_book.h"

#include "control/trace.h"
#include "game/polyglot_key.h"
#include "game/safe_files.h"

#include <array>
#include <cinttypes>

namespace {

// Entries checked per read when a book is opened.
constexpr std::size_t CheckChunkEntries = 4096;

// Indexes count from 0 and messages from 1: index 0 is reported as entry 1.
std::string EntryNumber(std::uint64_t index) {
    return std::to_string(index + 1);
}

std::string HexCode(std::uint16_t code) {
    char text[8];
    std::snprintf(text, sizeof text, "%04x", code);
    return text;
}

// Reads the whole file chunk by chunk and names the first fault; counts the entries.
std::string CheckEntries(std::FILE* file, std::uint64_t& count) {
    // The buffer holds a whole number of entries, so no entry is split between two full reads.
    std::vector<unsigned char> chunk(CheckChunkEntries * PolyglotEntrySize);
    std::uint64_t previousKey = 0;
    std::uint64_t index = 0;
    std::uint64_t bytes = 0;
    for (;;) {
        const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file);
        bytes += read;
        // A partial entry at the end is not decoded: with 40 bytes read, the entries at 0 and 16
        // are checked and the loop stops at 32. The size check below reports the rest.
        for (std::size_t offset = 0; offset + PolyglotEntrySize <= read;
             offset += PolyglotEntrySize, ++index) {
            const TPolyglotEntry entry = DecodePolyglotEntry(chunk.data() + offset);
            // Equal keys pass, because a position may have several moves. previousKey lives
            // outside the read loop, so the order is also checked from one chunk to the next.
            if (index > 0 && entry.Key < previousKey)
                return "its entries are not sorted by position key (entry " + EntryNumber(index) + ")";
            if (const std::string fault = PolyglotMoveCodeFault(entry.Move); !fault.empty())
                return "entry " + EntryNumber(index) + " holds the move code " + HexCode(entry.Move) +
                       ", which is no move: " + fault;
            previousKey = entry.Key;
        }
        if (read < chunk.size()) break;
    }
    // This comes before the size checks, since a failed read also leaves a short or zero byte
    // count.
    if (std::ferror(file)) return "it cannot be read";
    if (bytes == 0) return "it is empty";
    if (bytes % PolyglotEntrySize != 0)
        return "its size, " + std::to_string(bytes) +
               " bytes, is not a whole number of 16-byte entries (the file may be cut short)";
    count = index;
    return {};
}

} // namespace

std::string TPolyglotBook::Open(const std::string& path) {
    if (!IsRegularFile(path)) return "it is not a file that can be read";
    std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return "it cannot be read";
    std::uint64_t count = 0;
    if (std::string fault = CheckEntries(file.get(), count); !fault.empty()) return fault;
    // The assignment closes the book that was open before.
    File = std::move(file);
    BookPath = path;
    Count = count;
    return {};
}

void TPolyglotBook::Close() {
    File.reset();
    BookPath.clear();
    Count = 0;
}

bool TPolyglotBook::ReadEntry(std::uint64_t index, TPolyglotEntry& entry) const {
    std::array<unsigned char, PolyglotEntrySize> bytes;
    if (!File || index >= Count ||
        fseeko(File.get(), static_cast<off_t>(index * PolyglotEntrySize), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), File.get()) != bytes.size())
        return false;
    entry = DecodePolyglotEntry(bytes.data());
    return true;
}

std::vector<TPolyglotEntry> TPolyglotBook::EntriesOf(std::uint64_t key) const {
    // Finds the first entry whose key is not below the wanted one. With keys 3, 5, 5, 9 and the
    // key 5, middle goes 2, 1, 0 and low ends at 1, the first 5.
    std::uint64_t low = 0, high = Count;
    TPolyglotEntry entry;
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (!ReadEntry(middle, entry)) return {};
        if (entry.Key < key)
            low = middle + 1;
        else
            high = middle;
    }
    std::vector<TPolyglotEntry> entries;
    // ReadEntry refuses index Count, which ends the scan after the last entry.
    for (std::uint64_t index = low; ReadEntry(index, entry) && entry.Key == key; ++index)
        entries.push_back(entry);
    return entries;
}

std::vector<TPolyglotBookMove> TPolyglotBook::BookMoves(TChessBoard& game) const {
    std::vector<TPolyglotBookMove> moves;
    TChessBoard scratch(game.GetPosition());
    for (const TPolyglotEntry& entry : EntriesOf(PolyglotKey(game.GetPosition()))) {
        TMove move;
        if (DecodePolyglotMove(scratch, entry.Move, move)) moves.push_back({move, entry.Weight});
    }
    return moves;
}

int TPolyglotBook::GetOpening(TChessBoard& game, TMove& move, int& inBook, const std::function<int()>& random,
                              const TLogSettings& logs) const {
    Trace(logs, "Trying Polyglot book");
    const std::vector<TPolyglotBookMove> moves = BookMoves(game);
    std::uint64_t total = 0;
    for (const TPolyglotBookMove& candidate : moves) total += candidate.Weight;
    // The sum is 0 for no moves and for moves that all weigh 0; leaving here also keeps the modulo
    // below from dividing by 0.
    if (total == 0) {
        Trace(logs, "No more openings");
        inBook = 0;
        return 0;
    }
    // The cast to unsigned keeps a negative random number from giving a wrong remainder. With
    // weights 5, 0, 3 the picks 0 to 4 take the first move and 5 to 7 the third: 6 becomes 1 after
    // the first, passes the second and is below 3.
    std::uint64_t pick = static_cast<std::uint64_t>(static_cast<unsigned>(random())) % total;
    for (const TPolyglotBookMove& candidate : moves) {
        if (pick < candidate.Weight) {
            move = candidate.Move;
            break;
        }
        pick -= candidate.Weight;
    }
    return game.VerifyMove(move) == 0 ? 1 : 0;
}

// The reason is a fragment set after the colon, so it carries no capital or full stop of its own.
std::string PolyglotRefusal(const std::string& path, const std::string& reason) {
    return "The Polyglot book " + path + " cannot be used: " + reason + ".";
}
