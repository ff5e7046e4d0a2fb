#include "game/pgn.h"

#include "game/loaded_game.h"

#include <memory>
#include <string_view>

namespace {

using TFileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TFileHandle OpenFile(const std::string& name, const char* mode) {
    return TFileHandle(std::fopen(name.c_str(), mode), &std::fclose);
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

// A line break inside the event text would end the tag early and start a line of its own.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

// The program's FEN names castling rights Q before K; a PGN FEN tag takes the published order, K before Q,
// which other readers demand. Ours reads the letters in any order.
std::string PGNFen(std::string fen) {
    const std::size_t side = fen.find(' ');
    const std::size_t field = side == std::string::npos ? side : fen.find(' ', side + 1);
    const std::size_t end = field == std::string::npos ? field : fen.find(' ', field + 1);
    if (end == std::string::npos) return fen;
    std::string rights;
    for (char right : {'K', 'Q', 'k', 'q'})
        if (fen.find(right, field) < end) rights += right;
    return fen.replace(field + 1, end - field - 1, rights.empty() ? "-" : rights);
}

// Castling in PGN is O-O and O-O-O; the notation's own lower-case form stays in the move box.
std::string PGNMoveWord(std::string text) {
    if (text.starts_with("o-o"))
        for (char& c : text)
            if (c == 'o') c = 'O';
    return text;
}

std::string TagSection(TChessBoard& board, const std::string& event, const char* result) {
    std::string text = "[Event \"" + OneLine(event) + "\"]\n";
    if (!board.IsOriginalPosition()) text += "[FEN \"" + PGNFen(board.GetFEN(0, 0)) + "\"]\n";
    text += "[Variant \"" + board.VariantName() + "\"]\n";
    text += "[Result \"" + std::string(result) + "\"]\n\n";
    return text;
}

// The move text on one line, each move in the position before it; the board ends at the last move. The
// result token that ends it is the caller's.
std::string MoveSection(TChessBoard& board) {
    board.TakeBackAllMoves();
    bool blackBegan = board.GetMover() == 1;
    std::string text = blackBegan ? "1." : "";
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        bool whiteMove = (i % 2 == 1) != blackBegan;
        if (whiteMove) text += std::to_string(i / 2 + 1) + ".";
        text += " " + PGNMoveWord(board.TranslateMoveToAlgebraic(board.GetMove(i))) + " ";
        board.ReplayMove();
    }
    return text;
}

} // namespace

TPGNLoadStop LoadPGNGame(TChessBoard& board, TPGNReader& reader, std::FILE* file) {
    board = TChessBoard();
    TPGNLoadStop stop;
    std::string taggedResult;
    for (;;) {
        reader.ClearToken();
        stop.Code = reader.ReadPGN(file, 0);
        stop.Token = reader.PGNToken();
        if (stop.Code == PGNEndOfFile) break;
        // After a move, any tag (a FEN tag too) belongs to the next game.
        if ((stop.Code == PGNTag || stop.Code == PGNFenTag) && board.TotalMovesMade() > 0) break;
        if (const std::string value = ResultTagValue(stop.Token); stop.Code == PGNTag && !value.empty())
            taggedResult = value;
        if (stop.Code == PGNFenTag && !StartFrom(board, stop.Token)) {
            stop.Refused = true;
            break;
        }
        if (stop.Code == PGNMoveText && !PlayMoveText(board, stop.Token)) break;
    }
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
    TFileHandle file = OpenFile(fileName, "r");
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

std::string PGNText(TChessBoard& board, const std::string& event) {
    const char* result = ResultText(board);
    board.TakeBackAllMoves();
    std::string text = TagSection(board, event, result);
    // Movetext ends with its termination marker, the Result tag's value; readers refuse a game without one.
    text += MoveSection(board) + result;
    board.ReplayAllMoves();
    return text;
}

bool SavePGN(TChessBoard& board, const std::string& fileName, int append, const std::string& event) {
    TFileHandle file = OpenFile(fileName, append ? "a" : "w");
    if (!file) return false;
    const std::string text = (append ? "\n\n" : "") + PGNText(board, event);
    bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size();
    written = std::fclose(file.release()) == 0 && written;
    if (written) board.SetGameSaved(1);
    return written;
}
