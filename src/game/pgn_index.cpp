/*
 * Builds a list of the games in a PGN file without playing any move. Step pulls tags and move
 * words from the reader, opens a new entry where a tag follows move text, and files what comes
 * next under the last entry. The entry list, the MoveTextSeen flag and the reader's place in the
 * file carry over between calls, so a caller can repeat Step until it returns false and then take
 * the list.
 */
#include "game/pgn_index.h"

#include "game/game_record.h"
#include "game/safe_files.h"

#include <array>
#include <string_view>

namespace {

// A longer tag value is cut: a list has no room for it.
constexpr std::size_t MaxTagValueChars = 100;

// The reader strips a result token of its leading digits: 1-0, 0-1 and 1/2-1/2 arrive like this.
constexpr std::array<std::string_view, 3> StrippedResults{"-0", "-1", "/2-1/2"};

bool IsResult(const std::string& word) {
    for (std::string_view result : StrippedResults)
        if (word == result) return true;
    return false;
}

// Name and value of a line such as [White "Kasparov, G."]; an empty name when the line has no pair of
// quotes.
std::pair<std::string, std::string> TagNameAndValue(const std::string& line) {
    TGameTag tag;
    if (!ReadTagLine(line, tag)) return {};
    if (tag.Value.size() > MaxTagValueChars) tag.Value.resize(MaxTagValueChars);
    return {tag.Name, tag.Value};
}

long SizeOf(std::FILE* file) {
    if (file == nullptr || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(file);
    // Measuring left the file at its end; the reader has to start from the first byte.
    std::rewind(file);
    return size < 0 ? 0 : size;
}

std::FILE* OpenRegular(const std::string& fileName) {
    return IsRegularFile(fileName) ? std::fopen(fileName.c_str(), "r") : nullptr;
}

} // namespace

TPGNIndexer::TPGNIndexer(const std::string& fileName) : File(OpenRegular(fileName), &std::fclose) {
    Size = SizeOf(File.get());
}

long TPGNIndexer::BytesDone() const {
    return Finished ? Size : Reader.LineOffset();
}

void TPGNIndexer::BeginGame(long offset) {
    Entries.emplace_back();
    Entries.back().Offset = offset;
    // Cleared so that the remaining tags of this game join the same entry instead of each opening
    // another.
    MoveTextSeen = false;
}

void TPGNIndexer::ReadTag(const std::string& line) {
    auto [name, value] = TagNameAndValue(line);
    TPGNGameEntry& game = Entries.back();
    const std::array<std::pair<std::string_view, std::string*>, 6> shown{{{"White", &game.White},
                                                                          {"Black", &game.Black},
                                                                          {"Result", &game.Result},
                                                                          {"Event", &game.Event},
                                                                          {"Date", &game.Date},
                                                                          {"Variant", &game.Variant}}};
    for (const auto& [tag, field] : shown)
        if (name == tag) *field = value;
}

bool TPGNIndexer::Step(int tokens) {
    if (!File || Finished) return false;
    for (int i = 0; i < tokens; ++i) {
        Reader.ClearToken();
        const int code = Reader.ReadPGN(File.get(), 0);
        if (code == PGNEndOfFile) {
            Finished = true;
            return false;
        }
        const bool tag = code == PGNTag || code == PGNFenTag;
        // MoveTextSeen starts true, so the first token opens an entry even when it is a move, and
        // Entries.back() below has something to refer to. In a file holding just "1. e4 e5 1-0",
        // e4 opens the entry, e5 brings HalfMoves to 2 and the result adds nothing.
        if (MoveTextSeen && (tag || Entries.empty())) BeginGame(Reader.LineOffset());
        if (code == PGNTag) ReadTag(Reader.PGNToken());
        if (code != PGNMoveText) continue;
        MoveTextSeen = true;
        if (!IsResult(Reader.PGNToken())) ++Entries.back().HalfMoves;
    }
    return true;
}

std::vector<TPGNGameEntry> IndexPGNFile(const std::string& fileName) {
    TPGNIndexer indexer(fileName);
    // A file that did not open makes the first Step return false, which leaves the list empty.
    while (indexer.Step(1 << 16)) {
    }
    return indexer.TakeGames();
}
