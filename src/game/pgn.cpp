#include "game/pgn.h"

#include "game/loaded_game.h"
#include "game/pgn_export.h"
#include "game/safe_files.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace {

using TFileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A FIFO would keep the reader waiting for a writer and a device may never end: only a regular file is read.
TFileHandle OpenForReading(const std::string& name) {
    return TFileHandle(IsRegularFile(name) ? std::fopen(name.c_str(), "r") : nullptr, &std::fclose);
}

// The FEN tag's position becomes the start; only the exact standard text counts as the standard start.
// False, with the board unchanged, when the position is not playable (a rejected text leaves it partly
// filled, often without a king).
bool StartFrom(TChessBoard& board, const std::string& fen) {
    if (fen == StandardStartFen) {
        board = TChessBoard();
        return true;
    }
    TPosition position{};
    TChessBoard::TranslateFenToBoard(fen, position);
    if (!IsPlayablePosition(board, position)) return false;
    board = TChessBoard(position);
    return true;
}

// Plays the move text on the board; false when it names no legal move.
bool PlayMoveText(TChessBoard& board, const std::string& text) {
    TMove move;
    board.TranslateAlgebraicMove(text, move);
    if (board.VerifyMove(move) != 0 || !CompleteLoadedPromotion(board, move)) return false;
    board.SetWhiteClock(0);
    board.SetBlackClock(0);
    board.MakeMove(move, 1);
    return true;
}

// The result a game's termination marker names, as the reader delivers it without its leading digit;
// empty for a move or anything else.
std::string TerminationResult(const std::string& token) {
    if (token == "-0") return "1-0";
    if (token == "-1") return "0-1";
    if (token == "/2-1/2") return "1/2-1/2";
    return "";
}

// The value of a Result tag line, empty for another tag.
std::string ResultTagValue(const std::string& line) {
    constexpr std::string_view name = "[Result \"";
    if (!line.starts_with(name)) return "";
    const std::size_t end = line.find('"', name.size());
    return end == std::string::npos ? "" : line.substr(name.size(), end - name.size());
}

// A record's result that the last position does not show (a resignation, a loss on time, an agreement or
// an arbiter's ruling) ends the game as the players' own decisions do, so it stays finished until a
// take-back: 1-0 as Black's resignation, 0-1 as White's, 1/2-1/2 as a draw agreed. A game without moves
// has nothing to take back, so it stays open.
void EndAsRecorded(TChessBoard& board, const std::string& result) {
    if (board.TotalMovesMade() == 0 || board.GameStatus() != 0) return;
    if (result == "1-0") board.SetResigned(1);
    if (result == "0-1") board.SetResigned(0);
    if (result == "1/2-1/2") board.SetDrawAgreed(1);
}

const char* ResultText(TChessBoard& board) {
    int status = board.GameStatus();
    if (board.GetResigned() == 1 || status == 1 || status == 7 || status == 8) return "1-0";
    if (board.GetResigned() == 0 || status == 2 || status == 6 || status == 9) return "0-1";
    if (board.GetDrawAgreed() || status == 3 || status == 4 || status == 5) return "1/2-1/2";
    return "*";
}

// Tag names are letters, digits and underscores; a line with anything else is no tag another reader takes.
bool IsTagName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

bool IsResult(std::string_view text) {
    return text == "1-0" || text == "0-1" || text == "1/2-1/2";
}

// The reader delivers a result token without its leading digits.
std::string ResultOfToken(const std::string& token) {
    for (const char* result : {"1-0", "0-1", "1/2-1/2"})
        if (token == std::string_view(result).substr(1)) return result;
    return "";
}

// A tag of the game; the start position and the variant are the board's own.
void KeepTag(TGameRecord& record, const std::string& line) {
    TGameTag tag;
    if (!ReadTagLine(line, tag) || !IsTagName(tag.Name)) return;
    if (tag.Name == "SetUp" || tag.Name == "Variant") return;
    record.Tags.Set(tag.Name, tag.Value);
}

// The result stands only for a game read whole: up to its result token, or to its end without one.
std::string LoadedResult(const TGameRecord& record, const TPGNLoadStop& stop) {
    if (stop.Code == PGNMoveText) return ResultOfToken(stop.Token);
    const std::string& tag = record.Tags.Get("Result");
    return stop.Refused || !IsResult(tag) ? "" : tag;
}

} // namespace

// The result its file gave while the game holds the moves it was loaded with (a game may go on after a
// repetition, or end on the clock); otherwise, or once a side has resigned or a draw is agreed here, what
// the board says at the game's last move. A board shown at an earlier move is rebuilt there after, with
// the clocks it had: the side to move has been thinking since the clock was recorded for that move, and
// the panel asks for the result on every repaint.
std::string GameResult(TChessBoard& board) {
    const std::string& loaded = board.Record().LoadedResult;
    if (!loaded.empty() && board.GetResigned() == 2 && !board.GetDrawAgreed()) return loaded;
    const int shown = board.LastMoveMade();
    if (shown == board.TotalMovesMade()) return ResultText(board);
    const long whiteClock = board.GetWhiteClock();
    const long blackClock = board.GetBlackClock();
    board.ReplayAllMoves();
    const std::string result = ResultText(board);
    board.TakeBackAllMoves();
    while (board.LastMoveMade() < shown) board.ReplayMove();
    board.SetWhiteClock(whiteClock);
    board.SetBlackClock(blackClock);
    return result;
}

TPGNLoadStop LoadPGNGame(TChessBoard& board, TPGNReader& reader, std::FILE* file) {
    board = TChessBoard();
    TGameRecord record;
    TPGNLoadStop stop;
    std::string taggedResult;
    for (;;) {
        reader.ClearToken();
        stop.Code = reader.ReadPGN(file, 0);
        stop.Token = reader.PGNToken();
        // What the reader passed over follows the last move played.
        for (const std::string& note : reader.Notes()) record.AddNote(board.TotalMovesMade(), note);
        record.SideLinesDropped |= reader.SkippedSideLine();
        if (stop.Code == PGNEndOfFile) break;
        // After a move, any tag (a FEN tag too) belongs to the next game.
        if ((stop.Code == PGNTag || stop.Code == PGNFenTag) && board.TotalMovesMade() > 0) break;
        if (const std::string value = ResultTagValue(stop.Token); stop.Code == PGNTag && !value.empty())
            taggedResult = value;
        if (stop.Code == PGNTag) KeepTag(record, stop.Token);
        if (stop.Code == PGNFenTag && !StartFrom(board, stop.Token)) {
            stop.Refused = true;
            break;
        }
        if (stop.Code == PGNMoveText && !PlayMoveText(board, stop.Token)) break;
    }
    record.LoadedResult = LoadedResult(record, stop);
    board.Record() = std::move(record);
    board.ReplayAllMoves();
    // A game cut short by a move that does not fit has no result of its own; one that ends without a
    // termination marker takes its Result tag.
    if (stop.Code == PGNMoveText)
        EndAsRecorded(board, TerminationResult(stop.Token));
    else if (!stop.Refused)
        EndAsRecorded(board, taggedResult);
    board.SetGameSaved(1);
    return stop;
}

namespace {

// Reads the game at the file's current position; the board is left as it was when the game's FEN tag
// gives no playable position.
bool LoadGameHere(TChessBoard& board, std::FILE* file) {
    TChessBoard before = board;
    TPGNReader reader;
    if (!LoadPGNGame(board, reader, file).Refused) return true;
    board = before;
    return false;
}

} // namespace

bool LoadPGN(TChessBoard& board, const std::string& fileName) {
    return LoadPGNAt(board, fileName, 0);
}

bool LoadPGNAt(TChessBoard& board, const std::string& fileName, long offset) {
    TFileHandle file = OpenForReading(fileName);
    if (!file || offset < 0 || std::fseek(file.get(), offset, SEEK_SET) != 0) return false;
    return LoadGameHere(board, file.get());
}

// The reader works on a file, so the text goes through a temporary one.
bool LoadPGNText(TChessBoard& board, const std::string& text) {
    TFileHandle file(std::tmpfile(), &std::fclose);
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) return false;
    std::rewind(file.get());
    return LoadGameHere(board, file.get());
}

std::string PGNText(TChessBoard& board, const TGameTags& tags) {
    const std::string result = GameResult(board);
    board.TakeBackAllMoves();
    // Movetext ends with its termination marker, the Result tag's value; readers refuse a game without one.
    return ExportTagSection(board, tags, result) + ExportMoveText(board, result);
}

std::string PGNText(TChessBoard& board, const std::string& event) {
    TGameTags tags = board.Record().Tags;
    tags.Set("Event", event);
    return PGNText(board, tags);
}

std::string PGNAppendSeparator(const std::string& fileName) {
    TFileHandle file = OpenForReading(fileName);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return "";
    const long size = std::ftell(file.get());
    if (size <= 0) return "";
    char tail[2] = {0, 0};
    const long back = std::min(size, 2L);
    if (std::fseek(file.get(), -back, SEEK_END) != 0 ||
        std::fread(tail, 1, static_cast<std::size_t>(back), file.get()) != static_cast<std::size_t>(back))
        return "\n\n";
    const bool endsLine = tail[back - 1] == '\n';
    const bool endsBlank = endsLine && (back == 1 || tail[0] == '\n');
    return endsBlank ? "" : endsLine ? "\n" : "\n\n";
}

// A replaced collection is written whole or kept as it was; an appended game is added whole or not at all.
bool SavePGN(TChessBoard& board, const std::string& fileName, int append, const TGameTags& tags) {
    const std::string text = (append ? PGNAppendSeparator(fileName) : "") + PGNText(board, tags);
    const bool written = append ? AppendFileText(fileName, text) : ReplaceFileText(fileName, text);
    if (written) board.SetGameSaved(1);
    return written;
}

bool SavePGN(TChessBoard& board, const std::string& fileName, int append, const std::string& event) {
    TGameTags tags = board.Record().Tags;
    tags.Set("Event", event);
    return SavePGN(board, fileName, append, tags);
}
