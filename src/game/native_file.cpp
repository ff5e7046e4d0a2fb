#include "game/native_file.h"

#include "game/loaded_game.h"
#include "game/safe_files.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using TFileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr const char* StateLabels[6] = {
    "White left hand rook moved  :", "White king moved            :", "White right hand rook moved :",
    "Black left hand rook moved  :", "Black king moved            :", "Black right hand rook moved :",
};
// Two digits per field: larger clocks would break the fixed layout the reader relies on.
constexpr long MaxStoredClock = (99L * 3600 + 59 * 60 + 59) * 1000;

char SquareLetter(int code) {
    char letter = TChessBoard::ToPieceChar(code);
    return letter == '\0' ? '-' : letter;
}

std::string StartSection(const TPosition& start) {
    std::string text = "YARVO CHESS FOR WINDOWS SAVE GAME.\n---------------------------------.\n";
    text += "\nInitial board status.\n--------------------.\n";
    text += start[SideToMove] ? "Black to move.\n" : "White to move.\n";
    for (int cell = 1; cell <= 6; ++cell)
        text += std::string(StateLabels[cell - 1]) + (start[cell] ? "Yes\n" : "No\n");
    text += "En passant file             :" + std::to_string(start[EnPassantFile]) + "\n";
    // A negative count (a FEN may give one) would put a '-' where the reader expects digits.
    text += "Reversable Moves            :" + std::to_string(std::max(start[ReversibleCount], 0)) + "\n";
    for (int rank = 8; rank >= 1; --rank) {
        text += '\n';
        for (int file = 1; file <= 8; ++file) text += SquareLetter(start[SquareOf(file, rank)]);
    }
    return text;
}

std::string SquareText(int square) {
    return {static_cast<char>('A' + FileOf(square) - 1), static_cast<char>('0' + RankOf(square))};
}

std::string TwoDigits(long value) {
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string MoveField(const TMove& move, long clock) {
    char promote = move.Promote == 0 ? ' ' : TChessBoard::ToPieceChar(move.Promote);
    long seconds = std::clamp(clock, 0L, MaxStoredClock) / 1000;
    return SquareText(move.From) + (move.Captured == Empty ? '-' : '*') + SquareText(move.To) +
           (promote == '\0' ? ' ' : promote) + ' ' + TwoDigits(seconds / 3600) + ':' +
           TwoDigits(seconds % 3600 / 60) + ':' + TwoDigits(seconds % 60);
}

// Each move carries the clock of the side that made it, so games that Black began keep every time too.
std::string MoveSection(const TChessBoard& board) {
    std::string text = "\n\n  Moves\n  -----\n";
    bool blackBegan = board.GetInitialPosition()[SideToMove] != 0;
    for (int i = 1; i <= board.TotalMovesMade(); ++i) {
        bool whiteMoved = (i % 2 == 1) != blackBegan;
        long clock = whiteMoved ? board.GetWhiteClockHistory(i) : board.GetBlackClockHistory(i);
        if (i % 2 == 1) {
            char number[16];
            std::snprintf(number, sizeof number, "\n%3d. ", (i + 1) / 2);
            text += number;
        } else {
            text += "  ";
        }
        text += MoveField(board.GetMove(i), clock);
    }
    text += board.TotalMovesMade() == 0 ? ".." : ".";
    return text;
}

// Reads characters and stays at the end of the file once it is reached.
class TCharSource {
  public:
    explicit TCharSource(std::FILE* file) : File(file) {}
    int Next() {
        if (!AtEnd) AtEnd = (Last = std::getc(File)) == EOF;
        return AtEnd ? EOF : Last;
    }
    // Reads up to and including the character; false at the end of the file.
    bool SkipPast(char wanted) {
        for (int c = Next(); c != EOF; c = Next())
            if (c == wanted) return true;
        return false;
    }

  private:
    std::FILE* File;
    bool AtEnd = false;
    int Last = 0;
};

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// Reads the start position into 'start', field by field; false when the file ends or a field does not fit.
bool ReadStartPosition(TCharSource& source, TPosition& start) {
    for (int dots = 0; dots < 4; ++dots)
        if (!source.SkipPast('.')) return false;
    int c = source.Next();
    while (c == ' ' || c == '\n' || c == '\r' || c == '\t') c = source.Next();
    std::string word;
    for (; c != EOF && c > ' ' && word.size() < 15; c = source.Next()) word += static_cast<char>(c);
    if (word.empty()) return false;
    start[SideToMove] = word == "White" ? 0 : 1;
    for (int cell = 1; cell <= 6; ++cell) {
        if (!source.SkipPast(':') || (c = source.Next()) == EOF) return false;
        start[cell] = c == 'Y' ? 1 : 0;
    }
    if (!source.SkipPast(':') || (c = source.Next()) == EOF) return false;
    start[EnPassantFile] = c >= '0' && c <= '8' ? c - '0' : 0;
    if (!source.SkipPast(':')) return false;
    int count = 0;
    // All digits are read so a count above 99 keeps the layout; the first other character is the line end.
    for (c = source.Next(); IsDigit(c); c = source.Next()) count = std::min(count * 10 + (c - '0'), 9999);
    start[ReversibleCount] = count;
    for (int rank = 8; rank >= 1; --rank) {
        if (source.Next() == EOF) return false;
        for (int file = 1; file <= 8; ++file) {
            if ((c = source.Next()) == EOF) return false;
            int code = TChessBoard::ToPieceValue(static_cast<char>(c));
            // A character that names no piece leaves the square empty rather than holding a code 0.
            start[SquareOf(file, rank)] = code == 0 ? Empty : code;
        }
    }
    return true;
}

struct TStoredMove {
    TMove Move;
    long Clock = 0;
};

bool ReadTwoDigits(TCharSource& source, long& value) {
    int tens = source.Next(), units = source.Next();
    if (!IsDigit(tens) || !IsDigit(units)) return false;
    value = (tens - '0') * 10 + (units - '0');
    return true;
}

// Reads one square such as E2; 0 when the characters name no square.
int ReadSquare(TCharSource& source) {
    int file = source.Next(), rank = source.Next();
    if (file < 'A' || file > 'H' || rank < '1' || rank > '8') return 0;
    return SquareOf(file - 'A' + 1, rank - '0');
}

// Reads one move with its clock, such as "E2-E4  00:05:00"; false when a field does not fit.
bool ReadMove(TCharSource& source, TStoredMove& stored) {
    TMove move;
    int from = ReadSquare(source);
    source.Next(); // the capture mark: replaying the move finds what it takes
    int to = ReadSquare(source);
    int promote = source.Next();
    if (from == 0 || to == 0 || promote == EOF || source.Next() == EOF) return false;
    move.From = static_cast<int8_t>(from);
    move.To = static_cast<int8_t>(to);
    move.Promote = static_cast<int8_t>(TChessBoard::ToPieceValue(static_cast<char>(promote)) % 100);
    long hours = 0, minutes = 0, seconds = 0;
    if (!ReadTwoDigits(source, hours) || source.Next() != ':' || !ReadTwoDigits(source, minutes) ||
        source.Next() != ':' || !ReadTwoDigits(source, seconds))
        return false;
    stored.Move = move;
    stored.Clock = (hours * 3600 + minutes * 60 + seconds) * 1000;
    return true;
}

// Reads the moves, two to a line, up to the end mark, the end of the file or the first field that does not
// fit.
std::vector<TStoredMove> ReadMoves(TCharSource& source) {
    std::vector<TStoredMove> moves;
    TStoredMove stored;
    for (;;) {
        if (!source.SkipPast('.')) return moves;
        int c = source.Next();
        if (c == '.' || c == EOF || !ReadMove(source, stored)) return moves;
        moves.push_back(stored);
        c = source.Next();
        if (c == '.' || c == EOF || source.Next() == EOF || !ReadMove(source, stored)) return moves;
        moves.push_back(stored);
        c = source.Next();
        if (c == '.' || c == EOF) return moves;
    }
}

// Replays the stored moves as the game's history; each clock belongs to the side that moved. Every move the
// program records was legal, so the first one that is not ends a damaged file.
void PlayStoredMoves(TChessBoard& board, const std::vector<TStoredMove>& moves) {
    for (TStoredMove stored : moves) {
        if (board.VerifyMove(stored.Move) != 0 || !CompleteLoadedPromotion(board, stored.Move)) return;
        if (board.GetMover() == 0)
            board.SetWhiteClock(stored.Clock);
        else
            board.SetBlackClock(stored.Clock);
        board.MakeMove(stored.Move, 1);
    }
}

} // namespace

std::string SavedGameExtension(const TChessBoard& board) {
    std::string name = board.VariantName();
    if (name == "Shatranj") return ShatranjGameExtension;
    if (name == "Kinglet") return KingletGameExtension;
    if (name == "SelfTake") return SelfTakeGameExtension;
    return ChessGameExtension;
}

bool SaveGame(TChessBoard& board, const std::string& fileName) {
    TFileReplacement file(fileName);
    if (!file.IsOpen()) return false;
    file.Write(StartSection(board.GetInitialPosition()) + MoveSection(board));
    board.ReplayAllMoves();
    // The commit comes last, so a failure's errno is still its own when the caller looks.
    const bool written = file.Commit();
    if (written) board.SetGameSaved(1);
    return written;
}

bool LoadGame(TChessBoard& board, const std::string& fileName) {
    // A FIFO would keep the reader waiting for a writer and a device may never end.
    if (!IsRegularFile(fileName)) return false;
    TFileHandle file(std::fopen(fileName.c_str(), "r"), &std::fclose);
    if (!file) return false;
    TCharSource source(file.get());
    TPosition start = board.GetInitialPosition();
    std::vector<TStoredMove> moves;
    if (ReadStartPosition(source, start)) moves = ReadMoves(source);
    if (!IsPlayablePosition(board, start)) return false;
    RestartGameFrom(board, start);
    PlayStoredMoves(board, moves);
    board.ReplayAllMoves();
    board.SetGameSaved(1);
    return true;
}
