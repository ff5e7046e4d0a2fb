#include "engine/eval_parts.h"

namespace {

int SquareColour(int s) {
    return (s / 10 + s % 10) % 2;
}

// King and pawn against king: the defender holds when it stands in front of the pawn, on its file or a
// side file, and the attacking king has not reached a key square (two ranks ahead of the pawn, one from
// the fifth rank on); a rook's pawn is held by a king that reaches the corner's files.
bool KingHoldsPawn(const unsigned int* pos, bool whitePawn) {
    const int pawn = static_cast<int>(pos[(whitePawn ? WhitePawnList : BlackPawnList) + 1]);
    const int attacker = static_cast<int>(pos[whitePawn ? WhiteKingSquare : BlackKingSquare]);
    const int defender = static_cast<int>(pos[whitePawn ? BlackKingSquare : WhiteKingSquare]);
    auto relative = [whitePawn](int rank) { return whitePawn ? rank : 9 - rank; };
    const int f = pawn / 10, r = relative(pawn % 10);
    const int df = defender / 10, dr = relative(defender % 10);
    if (std::abs(df - f) > 1 || dr <= r) return false;
    if (f == 1 || f == 8) return true;
    const int af = attacker / 10, ar = relative(attacker % 10);
    const int keyRank = r >= 5 ? r + 1 : r + 2;
    const bool onKeySquare = std::abs(af - f) <= 1 && (ar == keyRank || (r >= 5 && ar == r + 2));
    return !onKeySquare;
}

} // namespace

bool OutrunsKing(int pawn, int enemyKing, bool white, bool pawnToMove) {
    const int f = pawn / 10, r = white ? pawn % 10 : 9 - pawn % 10;
    const int steps = r == 2 ? 5 : 8 - r;
    const int promotion = f * 10 + (white ? 8 : 1);
    const int kingSteps = KingDistance(enemyKing, promotion) - (pawnToMove ? 0 : 1);
    return kingSteps > steps;
}

int ScaleForDrawnMaterial(const unsigned int* pos, const TMaterial& wm, const TMaterial& bm, int score) {
    if (score == 0) return 0;
    const bool whiteAhead = score > 0;
    const TMaterial& strong = whiteAhead ? wm : bm;
    const TMaterial& weak = whiteAhead ? bm : wm;
    if (strong.Pawns == 0) {
        // A lone minor cannot mate; a rook's worth more than the other side rarely does without pawns.
        if (strong.Pieces() <= 3000) return score / 16;
        if (strong.Pieces() - weak.Pieces() < 4000) return score / 4;
    }
    if (wm.Count() == 0 && bm.Count() == 0 && wm.Pawns + bm.Pawns == 1 && KingHoldsPawn(pos, wm.Pawns == 1))
        return score / 16;
    if (wm.Count() == 1 && bm.Count() == 1 && wm.Bishops == 1 && bm.Bishops == 1 &&
        SquareColour(static_cast<int>(pos[WhiteBishopList + 1])) !=
            SquareColour(static_cast<int>(pos[BlackBishopList + 1])))
        return score / 2;
    return score;
}
