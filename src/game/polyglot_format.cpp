/*
 * Translates between Polyglot book data and the program's own moves, and writes whole book files.
 * Entries are packed and unpacked field by field, without regard to any position. A move code is
 * first checked on its own by PolyglotMoveCodeFault; DecodePolyglotMove then looks for it among
 * the moves of the given board, while EncodePolyglotMove goes the other way. Both need the board
 * as it stands before the move, because the piece on the origin square decides about castling and
 * promotion.
 */
#include "game/polyglot_format.h"

#include "game/safe_files.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int PromotionShift = 12;
constexpr std::uint16_t UnusedBit = 0x8000;

std::uint64_t ReadBigEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

void WriteBigEndian(std::uint64_t value, unsigned char* bytes, int count) {
    // Fills from the last byte backwards, taking the lowest eight bits each time, so the highest
    // byte ends up first whatever the machine's byte order.
    for (int i = count - 1; i >= 0; --i, value >>= 8) bytes[i] = static_cast<unsigned char>(value & 0xff);
}

// Squares of a code: file and rank from 0.
int CodeSquare(std::uint16_t code, int shift) {
    // The lower three bits are the file and the next three the rank. For e2e4, code 796, shift 0
    // gives file 4 and rank 3, hence square 54; shift 6 gives e2, square 52.
    return SquareOf((code >> shift & 7) + 1, (code >> (shift + 3) & 7) + 1);
}
int ToSquare(std::uint16_t code) {
    return CodeSquare(code, 0);
}
int FromSquare(std::uint16_t code) {
    return CodeSquare(code, 6);
}
int PromotionOf(std::uint16_t code) {
    return code >> PromotionShift & 7;
}

std::uint16_t SquareBits(int square) {
    return static_cast<std::uint16_t>((RankOf(square) - 1) * 8 + FileOf(square) - 1);
}

// A move no piece makes: neither along a line nor a knight's jump.
bool NoPieceMovesSo(int from, int to) {
    const int files = std::abs(FileOf(to) - FileOf(from));
    const int ranks = std::abs(RankOf(to) - RankOf(from));
    // Staying on the same square passes as a line here, so the caller has to rule that out first.
    const bool line = files == 0 || ranks == 0 || files == ranks;
    const bool jump = (files == 1 && ranks == 2) || (files == 2 && ranks == 1);
    return !line && !jump;
}

// The king's move of a castling the code writes as king takes rook; the code's own target otherwise.
int KingTarget(const TChessBoard& board, int from, int to) {
    const int king = board.GetSquare(from);
    // In ordinary chess a king cannot take its own rook, so this pattern can only mean castling:
    // e1h1 (51 to 81) becomes 51 to 71. A code that already names g1 falls through unchanged and
    // reaches the same move.
    if (king == WKing && from == 51 && board.GetSquare(to) == WRook && (to == 81 || to == 11))
        return to == 81 ? 71 : 31;
    if (king == BKing && from == 58 && board.GetSquare(to) == BRook && (to == 88 || to == 18))
        return to == 88 ? 78 : 38;
    return to;
}

bool IsPromotion(const TChessBoard& board, int from, int to) {
    const int piece = board.GetSquare(from);
    return (piece == WPawn && RankOf(to) == 8) || (piece == BPawn && RankOf(to) == 1);
}

} // namespace

TPolyglotEntry DecodePolyglotEntry(const unsigned char* bytes) {
    TPolyglotEntry entry;
    entry.Key = ReadBigEndian(bytes, 8);
    entry.Move = static_cast<std::uint16_t>(ReadBigEndian(bytes + 8, 2));
    entry.Weight = static_cast<std::uint16_t>(ReadBigEndian(bytes + 10, 2));
    entry.Learn = static_cast<std::uint32_t>(ReadBigEndian(bytes + 12, 4));
    return entry;
}

void EncodePolyglotEntry(const TPolyglotEntry& entry, unsigned char* bytes) {
    WriteBigEndian(entry.Key, bytes, 8);
    WriteBigEndian(entry.Move, bytes + 8, 2);
    WriteBigEndian(entry.Weight, bytes + 10, 2);
    WriteBigEndian(entry.Learn, bytes + 12, 4);
}

std::string PolyglotMoveCodeFault(std::uint16_t code) {
    // This has to come before the test for equal squares, which would reject a1a1.
    if (code == 0) return {};
    if (code & UnusedBit) return "its top bit is set";
    const int from = FromSquare(code), to = ToSquare(code);
    if (from == to) return "it leaves its piece where it stands";
    if (NoPieceMovesSo(from, to)) return "no piece moves that way";
    const int promotion = PromotionOf(code);
    if (promotion > 4) return "it names no promotion piece";
    // Without a board the colour is unknown, so either direction will do; whether a pawn really
    // stands there is left to DecodePolyglotMove.
    const bool pawnToLastRank =
        (RankOf(from) == 7 && RankOf(to) == 8) || (RankOf(from) == 2 && RankOf(to) == 1);
    if (promotion != 0 && (!pawnToLastRank || std::abs(FileOf(to) - FileOf(from)) > 1))
        return "it promotes a piece that is no pawn reaching the last rank";
    return {};
}

std::uint16_t EncodePolyglotMove(const TChessBoard& board, TMove move) {
    int to = move.To;
    const int king = board.GetSquare(move.From);
    // Only castling takes a king two files sideways. For e1g1 the target becomes h1, giving 4 << 6
    // | 7 = 263.
    if ((king == WKing || king == BKing) && std::abs(FileOf(move.To) - FileOf(move.From)) == 2)
        to = SquareOf(FileOf(move.To) > FileOf(move.From) ? 8 : 1, RankOf(move.From));
    int promotion = 0;
    // Promote holds White's piece codes for both colours, and the four from knight to queen must
    // be consecutive to map onto 1 to 4. Anything else leaves the field at 0.
    if (IsPromotion(board, move.From, move.To) && move.Promote >= WKnight && move.Promote <= WQueen)
        promotion = move.Promote - WKnight + 1;
    return static_cast<std::uint16_t>(promotion << PromotionShift | SquareBits(move.From) << 6 |
                                      SquareBits(to));
}

bool DecodePolyglotMove(TChessBoard& board, std::uint16_t code, TMove& move) {
    // Code 0 has no fault but stands for no move, so it needs its own test.
    if (code == 0 || !PolyglotMoveCodeFault(code).empty()) return false;
    const int from = FromSquare(code);
    const int to = KingTarget(board, from, ToSquare(code));
    TMoveList moves;
    board.GetMoveList(moves);
    // The list counts from 1.
    for (int i = 1; i <= moves.GetCount(); ++i) {
        TMove legal = moves.Get(i);
        if (legal.From != from || legal.To != to) continue;
        const int promotion = PromotionOf(code);
        const bool promotes = IsPromotion(board, from, to);
        if (!promotes && promotion != 0) return false;
        legal.Promote =
            static_cast<std::int8_t>(promotes ? (promotion == 0 ? WQueen : WKnight + promotion - 1) : Empty);
        // Verified only once Promote is filled in; the caller's move is not touched unless this
        // succeeds.
        if (board.VerifyMove(legal) != 0) return false;
        move = legal;
        return true;
    }
    return false;
}

bool WritePolyglotFile(const std::string& path, std::vector<TPolyglotEntry> entries) {
    // Entries equal in both key and weight keep the order the caller gave them.
    std::stable_sort(entries.begin(), entries.end(), [](const TPolyglotEntry& a, const TPolyglotEntry& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Weight > b.Weight;
    });
    TFileReplacement writer(path);
    if (!writer.IsOpen()) return false;
    std::string bytes(entries.size() * PolyglotEntrySize, '\0');
    for (std::size_t i = 0; i < entries.size(); ++i)
        EncodePolyglotEntry(entries[i],
                            reinterpret_cast<unsigned char*>(bytes.data()) + i * PolyglotEntrySize);
    // A failed write is not reported here; the writer remembers it, and Commit then returns false
    // and leaves the old book in place.
    writer.Write(bytes);
    return writer.Commit();
}
