/*
 * Translates moves between text and TMove in both directions, using GetMoveList for the current
 * position. Reading strips the check, mate and promotion marks, parses what is left into piece,
 * origin and destination, and takes the first listed move that fits the parts given. Writing
 * searches the same list for rival pieces to decide how much of the origin to show, then plays the
 * move on the board to test for check and takes it back.
 */
#include "game/chess_board.h"

#include <cstdlib>
#include <cstring>

namespace {

bool IsCastling(const std::string& text, std::initializer_list<const char*> forms) {
    for (const char* form : forms)
        if (text == form) return true;
    return false;
}

void CutAt(std::string& text, char mark) {
    if (size_t at = text.find(mark); at != std::string::npos) text.resize(at);
}

// A lower-case 'b' always names a file, so it is not in this set.
int NamedPieceType(char letter) {
    // strchr also finds the terminator, so '\0' needs its own test.
    if (!std::strchr("PpNnBRrQqKk", letter) || letter == '\0') return 0;
    return PieceTypeOfLetter(letter);
}

// The parts of a move text: each square part is 0 when the text does not give it.
struct ParsedMove {
    int PieceType = WPawn;
    int FromFile = 0, FromRank = 0, ToFile = 0, ToRank = 0;
    bool Unmatchable = false;
};

// Origin, destination and piece of a text that is not castling.
ParsedMove ParseMoveText(std::string text) {
    // "Nbxd2" gives rank 2 and file 4, then the knight, drops the 'x' and leaves "b" as origin
    // file 2.
    ParsedMove parsed;
    if (!text.empty() && text.back() >= '1' && text.back() <= '8') {
        parsed.ToRank = text.back() - '0';
        text.pop_back();
    }
    if (!text.empty() && text.back() >= 'a' && text.back() <= 'h') {
        parsed.ToFile = text.back() - 'a' + 1;
        text.pop_back();
    }
    if (!text.empty() && NamedPieceType(text[0]) != 0) {
        parsed.PieceType = NamedPieceType(text[0]);
        text.erase(0, 1);
    }
    if (!text.empty() && text.back() == 'x') text.pop_back();
    if (text.empty()) return parsed;
    if (text[0] >= 'a' && text[0] <= 'h') {
        parsed.FromFile = text[0] - 'a' + 1;
        if (text.size() == 2) {
            if (text[1] >= '1' && text[1] <= '8')
                parsed.FromRank = text[1] - '0';
            else
                parsed.Unmatchable = true;
        }
    } else if (text[0] >= '1' && text[0] <= '8') {
        parsed.FromRank = text[0] - '0';
    } else {
        parsed.Unmatchable = true;
    }
    return parsed;
}

} // namespace

// Returns 0 on a match, and for empty text, which leaves 'move' untouched; otherwise -1, with
// possibly incomplete squares in 'move'.
int TChessBoard::TranslateAlgebraicMove(std::string_view text, TMove& move) {
    if (text.empty()) return 0;
    bool black = BlackToMove();
    std::string copy(text);
    // The castling forms below allow for '+' but not '#', so the mate mark goes first.
    CutAt(copy, '#');

    ParsedMove parsed;
    int homeRank = black ? 8 : 1;
    if (IsCastling(copy, {"o-o", "o-o+", "O-O", "O-O+", "0-0", "0-0+"})) {
        parsed = {WKing, 5, homeRank, 7, homeRank, false};
    } else if (IsCastling(copy, {"o-o-o", "o-o-o+", "O-O-O", "O-O-O+", "0-0-0", "0-0-0+"})) {
        parsed = {WKing, 5, homeRank, 3, homeRank, false};
    } else {
        // "bb5" would otherwise read as a pawn on file b going to b5, since 'b' counts as a file;
        // "Bb5" names the bishop.
        if (copy.size() >= 2 && copy[0] == 'b' && copy[1] == 'b') copy[0] = 'B';
        CutAt(copy, '+');
        if (size_t equals = copy.find('='); equals != std::string::npos) {
            // Without '=' the caller's Promote stays; a missing or unknown letter after it stores
            // 0.
            move.Promote =
                static_cast<int8_t>(PieceTypeOfLetter(equals + 1 < copy.size() ? copy[equals + 1] : '\0'));
            copy.resize(equals);
        }
        parsed = ParseMoveText(copy);
    }

    move.From = static_cast<int8_t>(SquareOf(parsed.FromFile, parsed.FromRank));
    move.To = static_cast<int8_t>(SquareOf(parsed.ToFile, parsed.ToRank));
    bool completeDestination = parsed.ToFile != 0 && parsed.ToRank != 0;
    // Only a pawn may leave out part of its destination.
    if (parsed.Unmatchable || (parsed.PieceType != WPawn && !completeDestination)) return -1;

    int pieceCode = parsed.PieceType + (black ? BlackOffset : 0);
    TMoveList list;
    GetMoveList(list);
    for (int i = 1; i <= list.GetCount(); ++i) {
        TMove listed = list.Get(i);
        if (Board[listed.From] != pieceCode) continue;
        int fromFile = FileOf(listed.From), fromRank = RankOf(listed.From);
        // A pawn text such as "ed" or "exd" gives two files and no rank; the first listed pawn
        // move between those files is taken.
        bool matches = completeDestination
                           ? listed.To == move.To && (parsed.FromFile == 0 || parsed.FromFile == fromFile) &&
                                 (parsed.FromRank == 0 || parsed.FromRank == fromRank)
                           : parsed.FromFile != 0 && parsed.ToFile != 0 && parsed.FromFile == fromFile &&
                                 parsed.ToFile == FileOf(listed.To);
        if (matches) {
            move.From = listed.From;
            move.To = listed.To;
            return 0;
        }
    }
    return -1;
}

std::string TChessBoard::TranslateMoveToAlgebraic(TMove move) {
    int from = move.From, to = move.To;
    if (!IsOnBoard(from) || !IsOnBoard(to)) return "";
    int piece = Board[from];
    auto squareText = [](int square) {
        return std::string{static_cast<char>('a' + FileOf(square) - 1),
                           static_cast<char>('0' + RankOf(square))};
    };

    std::string text;
    // A king that crosses more than one file is castling; squares 31 and 38 are c1 and c8.
    if (PieceType(piece) == 6 && std::abs(FileOf(to) - FileOf(from)) > 1) {
        text = to == 31 || to == 38 ? "o-o-o" : "o-o";
    } else if (PieceType(piece) == 1) {
        // The change of file marks a capture, so en passant gets its 'x' though the target is
        // empty.
        if (FileOf(to) != FileOf(from)) text = std::string{static_cast<char>('a' + FileOf(from) - 1), 'x'};
        text += squareText(to);
        if (RankOf(to) == 1 || RankOf(to) == 8) {
            text += '=';
            int promoted = move.Promote % 100;
            if (promoted >= WKnight && promoted <= WKing) text += ToPieceChar(promoted);
        }
    } else {
        if (PieceType(piece) >= WKnight && PieceType(piece) <= WKing) text += ToPieceChar(PieceType(piece));
        TMoveList list;
        GetMoveList(list);
        bool sameFile = false, sameRank = false;
        int candidates = 0;
        for (int i = 1; i <= list.GetCount(); ++i) {
            TMove listed = list.Get(i);
            if (listed.To != to || Board[listed.From] != piece) continue;
            ++candidates;
            if (listed.From == from) continue;
            sameFile |= FileOf(listed.From) == FileOf(from);
            sameRank |= RankOf(listed.From) == RankOf(from);
        }
        // The list does not hold the move, so the text stops at the piece letter.
        if (candidates == 0) return text;
        if (candidates > 1) {
            // Rivals on other files need just the file; a shared file calls for the rank, and for
            // both when a rival shares the rank too. Knights on b1 and b3 heading for d2 give
            // "N1d2" and "N3d2".
            if (!sameFile || sameRank) text += static_cast<char>('a' + FileOf(from) - 1);
            if (sameFile) text += static_cast<char>('0' + RankOf(from));
        }
        if (!IsEmpty(to)) text += 'x';
        text += squareText(to);
    }

    BackUpBoard(0);
    MakeMove(move, 0);
    if (VariantName() != "Kinglet" && IsCheck()) text += '+';
    BackUpBoard(1);
    return text;
}
