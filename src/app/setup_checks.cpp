#include "app/setup_checks.h"

#include "app/yarvo_window.h"
#include "control/board_factory.h"

#include <array>

namespace {

// What a variant demands of a position, and the message of each demand. A null text means the variant
// makes no such demand.
struct TSetupRules {
    const char* Caption;
    const char* KingText; // exactly one king each
    const char* PawnText; // no pawn on rank 1 or 8
    // No side may have more than KindLimit knights, bishops, rooks or queens; with PawnsCount the pawns
    // are added first, since each of them could promote to that kind.
    bool PawnsCount;
    int KindLimit;
    const char* KindText;
    const char* KingsAndPawnsText; // kings and pawns together at most 9 a side
    const char* CheckText;         // the side not to move is not in check
};

constexpr TSetupRules ChessRules{
    "Invalid Position",
    "Each side must have one king for regular chess",
    "Invalid Pawn Placement for regular chess",
    true,
    10,
    "Too many placements of same type of piece for regular chess (The number of Pawns plus the number of "
    "the same type of piece must not be more than 10)",
    nullptr,
    "In regular chess, the side not on the move must not be in check",
};

// Kinglet pawns promote to kings only, and a side may lose all its kings.
constexpr TSetupRules KingletRules{
    "Invalid Kinglet Position",
    nullptr,
    "Invalid Pawn Placement for Kinglet",
    false,
    2,
    "Too many placements of same type of piece for Kinglet (Pawns may only promote to kings when using the "
    "Kinglet rules)",
    "Too many kings for Kinglet (Kings+Pawns must be no more than 9)",
    nullptr,
};

constexpr TSetupRules ShatranjRules{
    "Invalid Shatranj Position",
    "Each side must have one king for Shatranj",
    "Invalid Pawn Placement for Shatranj",
    true,
    10,
    "Too many placements of same type of piece for Shatranj (The number of Pawns plus the number of the "
    "same type of piece must not be more than 10)",
    nullptr,
    "In shatranj, the side not on the move must not be in check",
};

constexpr TSetupRules SelfTakeRules{
    "Invalid Selftake Position",
    "Each side must have one king",
    "Invalid Pawn Placement",
    true,
    10,
    "Too many placements of same type of piece (The number of Pawns plus the number of the same type of "
    "piece must not be more than 10)",
    nullptr,
    "In self-take chess, the side not on the move must not be in check",
};

const TSetupRules& RulesOf(int variant) {
    switch (variant) {
    case 2: return KingletRules;
    case 3: return ShatranjRules;
    case 4: return SelfTakeRules;
    default: return ChessRules;
    }
}

// The pieces of each side by kind (1 pawn to 6 king), over the 64 squares.
struct TPieceCount {
    std::array<std::array<int, 7>, 2> OfSide{};
    bool PawnOnBackRank = false;
};

bool IsPiece(int code) {
    return (code >= WPawn && code <= WKing) || (code >= BPawn && code <= BKing);
}

TPieceCount CountPieces(const TPosition& position) {
    TPieceCount count;
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const int code = position[SquareOf(file, rank)];
            if (!IsPiece(code)) continue;
            count.OfSide[IsBlackPiece(code) ? 1 : 0][PieceType(code)] += 1;
            if (PieceType(code) == WPawn && (rank == 1 || rank == 8)) count.PawnOnBackRank = true;
        }
    return count;
}

bool TooManyOfAKind(const std::array<int, 7>& side, const TSetupRules& rules) {
    const int pawns = rules.PawnsCount ? side[WPawn] : 0;
    for (int kind : {WRook, WKnight, WBishop, WQueen})
        if (pawns + side[kind] > rules.KindLimit) return true;
    return false;
}

// With the move given to the other side, would the side to move stand in check?
bool SideNotToMoveInCheck(const TPosition& position, int variant) {
    TPosition turned = position;
    turned[SideToMove] = position[SideToMove] == 0 ? 1 : 0;
    return NewBoard(variant, turned)->IsCheck() != 0;
}

const char* FirstFailure(const TPosition& position, int variant, const TSetupRules& rules) {
    const TPieceCount count = CountPieces(position);
    const auto& white = count.OfSide[0];
    const auto& black = count.OfSide[1];
    if (rules.KingText && (white[WKing] != 1 || black[WKing] != 1)) return rules.KingText;
    if (count.PawnOnBackRank) return rules.PawnText;
    if (TooManyOfAKind(white, rules) || TooManyOfAKind(black, rules)) return rules.KindText;
    if (rules.KingsAndPawnsText && (white[WKing] + white[WPawn] > 9 || black[WKing] + black[WPawn] > 9))
        return rules.KingsAndPawnsText;
    if (rules.CheckText && SideNotToMoveInCheck(position, variant)) return rules.CheckText;
    return nullptr;
}

} // namespace

std::optional<TSetupRefusal> SetupPositionRefusal(const TPosition& position, int variant) {
    const TSetupRules& rules = RulesOf(variant);
    const char* failure = FirstFailure(position, variant, rules);
    if (!failure) return std::nullopt;
    return TSetupRefusal{failure, rules.Caption};
}

int TYarvoWindow::VerifySetupPosition(int variant) {
    const std::optional<TSetupRefusal> refusal = SetupPositionRefusal(Game.SetupBoard(), variant);
    if (!refusal) return 1;
    Platform.MessageBox(refusal->Text, refusal->Caption, TMessageButtons::Ok, TMessageIcon::Warning);
    return 0;
}
