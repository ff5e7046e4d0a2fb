/*
 * Scores a position for the search in hundredths of a pawn, seen by the side to move, while the
 * sums inside run in thousandths. Evaluate first tries the cheap ways out: bare-king endings go to
 * LoneKing, and material far outside the search window returns the bound itself. Otherwise
 * UntaperedScore fills one total per colour and hands on White minus Black, and TaperedTerms adds
 * the part blended by game phase when the score lies near the window. Both halves are kept in the
 * evaluation cache, each stored when it is first worked out. The helpers share the pawn files and
 * the occupancy bits, which must be filled before they run.
 */
#include "engine/eval_parts.h"
#include "engine/globals.h"
#include "engine/searcher.h"
#include "engine/square_rays.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Knight and bishop placement by file (rows a..h) and rank (columns 1..8), both colours.
constexpr int MinorPlacement[8][8] = {{-128, -96, -164, -132, -132, -164, -96, -128},
                                      {-96, -64, -32, 0, 0, -32, -64, -96},
                                      {-64, -32, 32, 32, 32, 32, -32, -64},
                                      {-32, 0, 32, 32, 32, 32, 0, -32},
                                      {-32, 0, 32, 32, 32, 32, 0, -32},
                                      {-64, -32, 32, 32, 32, 32, -32, -64},
                                      {-96, -64, -32, 0, 0, -32, -64, -96},
                                      {-128, -96, -164, -132, -132, -164, -96, -128}};

// The square must be on the board, 11 to 88, or the index leaves the table. Ranks 1 to 8 read the
// same as 8 to 1, so Black's men need no turning: c1 (31) and c8 (38) both give -64.
inline int Minor(int square) {
    return MinorPlacement[square / 10 - 1][square % 10 - 1];
}

// Quadrant of a square for the bishop-and-knight mate: odd quadrants hold the dark corners.
int Quadrant(int square) {
    // The corners show the numbering: a1 gives 1, a8 gives 2, h8 gives 3 and h1 gives 4, so a test
    // for an odd result picks the quarters around a1 and h8.
    bool left = square / 10 <= 4;
    bool low = square % 10 <= 4;
    return left ? (low ? 1 : 2) : (low ? 4 : 3);
}

// Distance of a file or rank from the centre: 3, 2, 1, 0, 0, 1, 2, 3.
int FromCentre(int line) {
    return line <= 4 ? 4 - line : line - 5;
}

// Scores of both sides in thousandths of a pawn while the positional terms are added.
struct TScores {
    // Both totals start from material in UntaperedScore, and penalties are subtracted from the
    // side that suffers them. Of returns a reference, so a loop over the two colours can write
    // straight into the right total.
    int White;
    int Black;
    int& Of(bool white) { return white ? White : Black; }
};

// Opening phase of the side to move: king and rooks not yet settled, or a minor piece still at home.
bool InOpening(const unsigned int* pos, bool white) {
    // The home rank, and the distance from a white man's code to the same black man's, let one set
    // of tests serve both colours.
    int r = white ? 1 : 8;
    unsigned int c = white ? 0 : BlackOffset;
    // Castling or a king move settles a side at once; rook moves do so only when both rooks have
    // moved, since one unmoved rook still leaves a castling open.
    bool settled = pos[white ? WhiteCastled : BlackCastled] || pos[white ? WhiteKingMoved : BlackKingMoved] ||
                   (pos[white ? WhiteQueenRookMoved : BlackQueenRookMoved] &&
                    pos[white ? WhiteKingRookMoved : BlackKingRookMoved]);
    // Knights are looked for on the b and g files and bishops on c and f. A single one at home
    // keeps a settled side in its opening.
    return !settled || pos[20 + r] == WKnight + c || pos[70 + r] == WKnight + c ||
           pos[30 + r] == WBishop + c || pos[60 + r] == WBishop + c;
}

// Both sides are scored here, although UntaperedScore asks InOpening about the side to move alone.
void AddDevelopment(const TEvalWeights& w, const unsigned int* pos, TScores& scores) {
    for (bool white : {true, false}) {
        int r = white ? 1 : 8;
        unsigned int c = white ? 0 : BlackOffset;
        // Each comparison counts as 0 or 1, so home runs from 0 to 4.
        int home = (pos[20 + r] == WKnight + c) + (pos[30 + r] == WBishop + c) +
                   (pos[60 + r] == WBishop + c) + (pos[70 + r] == WKnight + c);
        int& score = scores.Of(white);
        score -= w.MinorAtHome * home;
        // The queen's home square is compared, not her list, so a queen already exchanged counts
        // like one that has gone out.
        if (home == 4 && pos[40 + r] != WQueen + c) score -= w.NothingDeveloped;
    }
    // The squares are d4, d5, e4 and e5, and a man of any kind counts. White codes lie below Empty
    // and black ones above, so the comparison names the owner.
    for (int square : {44, 45, 54, 55})
        if (pos[square] != Empty) scores.Of(pos[square] < Empty) += w.CentreOccupied;
}

// Empty squares along a line up to the first man or the edge; 'first' gets that man or Empty.
template <int Step>
inline int OpenSquares(const unsigned int* pos, std::uint64_t occupied, int from, unsigned int& first) {
    // Stop is 0 when the ray runs to the edge, and 0 is no square, so 'first' then gets Empty and
    // cannot be mistaken for a man. Step is the change in the square number: 10 goes to the next
    // file, 1 to the next rank.
    const TRayScan scan = ScanRay<Step>(from, occupied);
    first = scan.Stop != 0 ? pos[scan.Stop] : static_cast<unsigned int>(Empty);
    return scan.Open;
}

void FillPawnFiles(const unsigned int* pos, TPawnFiles& whitePawns, TPawnFiles& blackPawns) {
    // A list cell holds the number of men and the cells after it hold their squares, so the
    // entries are read from 1 up to and including the count.
    for (unsigned int i = 1; i <= pos[WhitePawnList]; ++i)
        whitePawns.Add(static_cast<int>(pos[WhitePawnList + i]));
    for (unsigned int i = 1; i <= pos[BlackPawnList]; ++i)
        blackPawns.Add(static_cast<int>(pos[BlackPawnList + i]));
}

void AddPawnPlacement(const TSearcher& searcher, const unsigned int* pos, bool endgame, TScores& scores) {
    // The weight applies only in an ending; otherwise the pawn tables count once, whatever the
    // tuner sets.
    int factor = endgame ? searcher.EvalWeights.EndgamePawnPlacement : 1;
    for (unsigned int i = 1; i <= pos[WhitePawnList]; ++i)
        scores.White += factor * searcher.WhitePawnTable[pos[WhitePawnList + i]];
    for (unsigned int i = 1; i <= pos[BlackPawnList]; ++i)
        scores.Black += factor * searcher.BlackPawnTable[pos[BlackPawnList + i]];
}

void AddPieceTerms(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                   const TPawnFiles& blackPawns, std::uint64_t occupied, TScores& scores) {
    // The terms of both colours go through the same code; only the lists, the enemy king and the
    // roles of the pawn files are exchanged.
    const TEvalWeights& w = searcher.EvalWeights;
    for (bool white : {true, false}) {
        const unsigned int c = white ? 0 : BlackOffset;
        const int enemyKing = static_cast<int>(pos[white ? BlackKingSquare : WhiteKingSquare]);
        const TPawnFiles& own = white ? whitePawns : blackPawns;
        const TPawnFiles& other = white ? blackPawns : whitePawns;
        int& score = scores.Of(white);
        auto each = [pos](int list, auto&& visit) {
            for (unsigned int i = 1; i <= pos[list]; ++i) visit(static_cast<int>(pos[list + i]));
        };
        each(white ? WhiteRookList : BlackRookList, [&](int s) {
            unsigned int first;
            const unsigned int rook = WRook + c;
            int n = OpenSquares<10>(pos, occupied, s, first);
            // Each of two rooks facing each other on a rank finds the other, so the pair earns the
            // bonus twice: 2 * 20 = 40 with the default weights. The same holds on a file, with
            // 220.
            score += w.RookOpenSquare * n + (first == rook ? w.RooksOnRank : 0);
            n = OpenSquares<-10>(pos, occupied, s, first);
            score += w.RookOpenSquare * n + (first == rook ? w.RooksOnRank : 0);
            n = OpenSquares<-1>(pos, occupied, s, first);
            score += w.RookOpenSquare * n + (first == rook ? w.RooksOnFile : 0);
            n = OpenSquares<1>(pos, occupied, s, first);
            score += w.RookOpenSquare * n + (first == rook ? w.RooksOnFile : 0);
            // The seventh rank as the rook's owner sees it, which is rank 2 for Black.
            if (s % 10 == (white ? 7 : 2)) score += w.RookOnSeventh;
            score -= searcher.RookTropism[s][enemyKing];
            // A file without own pawns is half open while enemy pawns stand on it and open when
            // there are none; a file with an own pawn earns nothing.
            if (!own.On(s / 10)) score += other.On(s / 10) ? w.RookHalfOpenFile : w.RookOpenFile;
        });
        each(white ? WhiteKnightList : BlackKnightList,
             [&](int s) { score += searcher.KnightTropism[s][enemyKing] + Minor(s); });
        each(white ? WhiteBishopList : BlackBishopList, [&](int s) {
            unsigned int first;
            score += Minor(s) - searcher.BishopTropism[s][enemyKing];
            // Only the open squares count for a bishop; the man that ends each diagonal is left in
            // 'first' unread.
            score += w.BishopOpenSquare *
                     (OpenSquares<11>(pos, occupied, s, first) + OpenSquares<9>(pos, occupied, s, first) +
                      OpenSquares<-11>(pos, occupied, s, first) + OpenSquares<-9>(pos, occupied, s, first));
        });
        each(white ? WhiteQueenList : BlackQueenList,
             [&](int s) { score -= searcher.QueenTropism[s][enemyKing]; });
    }
}

// The shelter of a king castled or standing on either wing, looked at as White's king side: Black's region
// is turned over with its colours exchanged, a queen-side region is mirrored.
void AddKingShelter(const TSearcher& searcher, const unsigned int* pos, TScores& scores) {
    for (bool white : {true, false}) {
        const int k = static_cast<int>(pos[white ? WhiteKingSquare : BlackKingSquare]);
        const int kf = k / 10, kr = k % 10;
        // Only a king on its two home ranks and off the d and e files gets a shelter score; for
        // the others the term is 0, not a penalty.
        if (white ? kr > 2 : kr < 7) continue;
        if (kf == 4 || kf == 5) continue;
        const bool mirrored = white ? (k == 11 || k == 21 || k == 31) : (k == 18 || k == 28 || k == 38);
        unsigned int region[SearchPositionSize];
        // Only these three cells and the sixteen squares e1 to h4 are filled and the rest of the
        // array stays uninitialised, so KingSafety must not read any other cell unless it is
        // copied here first.
        region[SideToMove] = pos[SideToMove];
        region[WhiteQueenList] = pos[WhiteQueenList];
        region[BlackQueenList] = pos[BlackQueenList];
        int shelter = 0;
        for (int f = 5; f <= 8; ++f)
            for (int r = 1; r <= 4; ++r) {
                // With a white king on c1, region square 62 is taken from c2 (9 - 6 = 3). With a
                // black king on g8 it is taken from f7, whose black pawn becomes a white one on
                // the next line.
                unsigned int code = pos[(mirrored ? 9 - f : f) * 10 + (white ? r : 9 - r)];
                if (!white && code != Empty) code = code < Empty ? code + BlackOffset : code - BlackOffset;
                region[f * 10 + r] = code;
                // After the exchange of colours an enemy man is above Empty for either side. Each
                // one inside the region costs the king's side, a queen the most.
                if (code > Empty)
                    shelter -= code == BQueen ? searcher.EvalWeights.ShelterQueen
                                              : searcher.EvalWeights.ShelterIntruder;
            }
        scores.Of(white) += shelter + searcher.KingSafety(region);
    }
}

// In an ending a passed pawn is stronger the nearer its own king is to the square in front of it and the
// farther the enemy king.
int KingsNearPasser(const TSearcher& searcher, const unsigned int* pos, int front, bool white) {
    const int own = static_cast<int>(pos[white ? WhiteKingSquare : BlackKingSquare]);
    const int enemy = static_cast<int>(pos[white ? BlackKingSquare : WhiteKingSquare]);
    // The difference turns negative when the enemy king is the closer one, so a badly supported
    // passer loses part of its bonus.
    return searcher.EvalWeights.KingNearPasser *
           (searcher.KingCloseness[own][front] - searcher.KingCloseness[enemy][front]);
}

void AddPawnStructure(const TSearcher& searcher, const unsigned int* pos, const TPawnFiles& whitePawns,
                      const TPawnFiles& blackPawns, int wp, int bp, bool endgame, TScores& scores) {
    const bool whiteToMove = pos[SideToMove] == 0;
    const int wk = static_cast<int>(pos[WhiteKingSquare]), bk = static_cast<int>(pos[BlackKingSquare]);
    const TEvalWeights& w = searcher.EvalWeights;
    for (int f = 8; f >= 1; --f) {
        if (whitePawns.On(f)) {
            const int r = whitePawns.High[f];
            // Charged once for the file, however many pawns are doubled there; the isolated
            // penalty below is also one per file.
            if (whitePawns.Low[f] != r) scores.White -= w.DoubledPawn;
            if (!whitePawns.On(f - 1) && !whitePawns.On(f + 1)) scores.White -= w.IsolatedPawn;
            int e = r;
            // The side to move may advance first, so the pawn is judged from the square it can
            // reach. A white pawn on e5 facing one on d6 gets e = 6 when e6 is empty, which equals
            // the guard, and it counts as passed.
            if (whiteToMove) {
                if (r == 2 && pos[f * 10 + 3] == Empty && pos[f * 10 + 4] == Empty)
                    e = 4;
                else if (pos[f * 10 + r + 1] == Empty)
                    e = r + 1;
            }
            // The most advanced rank a black pawn can still guard from. Files without black pawns
            // give 0, so a white pawn with none near it passes the test.
            const int guard = std::max({blackPawns.High[f - 1], blackPawns.High[f], blackPawns.High[f + 1]});
            if (e >= guard) {
                // The bonus goes by the rank the pawn stands on, not by the step assumed in e.
                scores.White += w.PassedPawn[r];
                if (endgame && r >= 4) scores.White += KingsNearPasser(searcher, pos, f * 10 + r + 1, true);
                // The rule of the square holds only when the enemy king is alone in the chase, so
                // Black must have no pieces. A pawn on the sixth rank then adds 250 * 6 = 1500.
                if (bp == 0 && OutrunsKing(f * 10 + r, bk, true, whiteToMove))
                    scores.White += w.UnstoppablePasser * r;
            }
        }
        if (blackPawns.On(f)) {
            // Black's foremost pawn has the lowest rank, so High and Low, the comparisons and the
            // steps are all reversed, and 9 - r gives the ranks it has come.
            const int r = blackPawns.Low[f];
            if (blackPawns.High[f] != r) scores.Black -= w.DoubledPawn;
            if (!blackPawns.On(f - 1) && !blackPawns.On(f + 1)) scores.Black -= w.IsolatedPawn;
            int e = r;
            if (!whiteToMove) {
                if (r == 7 && pos[f * 10 + 6] == Empty && pos[f * 10 + 5] == Empty)
                    e = 5;
                else if (pos[f * 10 + r - 1] == Empty)
                    e = r - 1;
            }
            // A file without white pawns holds 9 in Low, which keeps it from lowering the minimum.
            const int guard = std::min({whitePawns.Low[f - 1], whitePawns.Low[f], whitePawns.Low[f + 1]});
            if (e <= guard) {
                scores.Black += w.PassedPawn[9 - r];
                if (endgame && r <= 5) scores.Black += KingsNearPasser(searcher, pos, f * 10 + r - 1, false);
                if (wp == 0 && OutrunsKing(f * 10 + r, wk, false, !whiteToMove))
                    scores.Black += w.UnstoppablePasser * (9 - r);
            }
        }
    }
}

void AddCastlingTerms(const TEvalWeights& w, const unsigned int* pos, TScores& scores) {
    for (bool white : {true, false}) {
        // A castled side pays nothing here. One whose king moved pays that penalty alone, since
        // the rook moves matter only while castling could still happen.
        if (pos[white ? WhiteCastled : BlackCastled]) continue;
        int& score = scores.Of(white);
        if (pos[white ? WhiteKingMoved : BlackKingMoved]) {
            score -= w.UncastledKingMoved;
            continue;
        }
        if (pos[white ? WhiteKingRookMoved : BlackKingRookMoved]) score -= w.KingRookMoved;
        if (pos[white ? WhiteQueenRookMoved : BlackQueenRookMoved]) score -= w.QueenRookMoved;
    }
}

// Two bishops cover both colours of squares between them.
void AddBishopPairs(const TEvalWeights& w, const TMaterial& wm, const TMaterial& bm, TScores& scores) {
    if (wm.Bishops >= 2) scores.White += w.BishopPair;
    if (bm.Bishops >= 2) scores.Black += w.BishopPair;
}

// In an ending without the enemy queen the king is a fighting piece and belongs in the centre.
void AddActiveKings(const TEvalWeights& w, const unsigned int* pos, const TMaterial& wm, const TMaterial& bm,
                    TScores& scores) {
    auto centred = [&w, pos](int cell) {
        const int k = static_cast<int>(pos[cell]);
        // The factor is 6 on d4, d5, e4 and e5 and falls to 0 in a corner, so the default weight
        // gives 630 down to 0.
        return w.CentralKing * (6 - FromCentre(k / 10) - FromCentre(k % 10));
    };
    if (bm.Queens == 0) scores.White += centred(WhiteKingSquare);
    if (wm.Queens == 0) scores.Black += centred(BlackKingSquare);
}

// How far the positional terms can move the score away from the material: 1.8 pawns, unless a pawn has
// passed its fifth rank, when a passed pawn alone can be worth more than that.
int QuickExitMargin(const unsigned int* pos) {
    // One far advanced pawn of either colour is enough for the wide margin: rank 6 or more for
    // White, rank 3 or less for Black.
    for (unsigned int i = 1; i <= pos[WhitePawnList]; ++i)
        if (pos[WhitePawnList + i] % 10 >= 6) return 3500;
    for (unsigned int i = 1; i <= pos[BlackPawnList]; ++i)
        if (pos[BlackPawnList + i] % 10 <= 3) return 3500;
    return 1800;
}

// In thousandths of a pawn, like the score it is compared with; alpha and beta are multiplied by
// ten first.
constexpr int TaperedMargin = 1000;

// The terms scored for the middle game and the ending apart, blended by the pieces left, White minus Black.
int TaperedTerms(const TSearcher& searcher, const unsigned int* pos, const TMaterial& wm, const TMaterial& bm,
                 const TPawnFiles& whitePawns, const TPawnFiles& blackPawns, std::uint64_t occupied) {
    const TPawnAttacks pawnAttacks(pos);
    TTapered terms = ActivityBalance(searcher, pos, whitePawns, blackPawns, pawnAttacks, occupied);
    const TTapered form = PawnFormBalance(searcher, whitePawns, blackPawns, pawnAttacks);
    terms.Mg += form.Mg;
    terms.Eg += form.Eg;
    // The storm is scored for ordinary chess only, and only in the middle-game half, so it fades
    // as pieces leave the board.
    if (searcher.Variant == ChessVariant)
        terms.Mg += PawnStormBalance(searcher.EvalWeights, pos, whitePawns, blackPawns);
    // At phase 12 of 24 both halves weigh the same: 240 for the middle game and 120 for the ending
    // give 180.
    return Blend(terms, GamePhase(wm, bm));
}

// The terms always added to the material, White minus Black in thousandths of a pawn.
int UntaperedScore(const TSearcher& searcher, const unsigned int* pos, const TMaterial& wm,
                   const TMaterial& bm, const TPawnFiles& whitePawns, const TPawnFiles& blackPawns,
                   std::uint64_t occupied) {
    // Evaluate caches this result under the position's key, so a term added here must depend only
    // on what that key tells apart.
    const TEvalWeights& w = searcher.EvalWeights;
    const bool whiteToMove = pos[SideToMove] == 0;
    const int wp = wm.Pieces(), bp = bm.Pieces();
    TScores scores{1000 * wm.Pawns + wp, 1000 * bm.Pawns + bp};
    bool endgame = false;
    if (InOpening(pos, whiteToMove))
        AddDevelopment(w, pos, scores);
    else
        endgame = wp < 16000 && bp < 16000;
    AddPawnPlacement(searcher, pos, endgame, scores);
    AddPieceTerms(searcher, pos, whitePawns, blackPawns, occupied, scores);
    // A king is scored either for activity or for shelter, never both, because the two pull it in
    // opposite directions.
    if (endgame)
        AddActiveKings(w, pos, wm, bm, scores);
    else
        AddKingShelter(searcher, pos, scores);
    // A shatranj elephant leaps to a quarter of its colour's squares: two of them are no pair.
    if (searcher.Variant != ShatranjVariant) AddBishopPairs(w, wm, bm, scores);
    AddPawnStructure(searcher, pos, whitePawns, blackPawns, wp, bp, endgame, scores);
    AddCastlingTerms(w, pos, scores);
    return scores.White - scores.Black;
}

} // namespace

int TSearcher::Evaluate(unsigned int* pos, int alpha, int beta) {
    PollHost();
    ++NodeCount;
    const bool whiteToMove = pos[SideToMove] == 0;
    const TMaterial wm = MaterialOf(pos, true), bm = MaterialOf(pos, false);
    const int wp = wm.Pieces(), bp = bm.Pieces();
    // This has to come before the window tests, since material alone says little about whether a
    // bare king can be mated.
    if ((wp == 0 || bp == 0) && wm.Pawns == 0 && bm.Pawns == 0) return LoneKing(pos);
    int w = 1000 * wm.Pawns + wp;
    int b = 1000 * bm.Pawns + bp;
    if (wp != 0 && bp != 0) {
        // The quick exits are skipped when a side has no pieces, where an unstoppable pawn can
        // outweigh the margin.
        const int margin = QuickExitMargin(pos);
        int d = whiteToMove ? w - b : b - w;
        // The bounds are in hundredths and d in thousandths. With beta 50 and a margin of 1800, a
        // lead above 2300 returns beta without any positional work.
        if (d > 10 * beta + margin) return beta;
        if (d < 10 * alpha - margin) return alpha;
    }
    ++Statistics.EvaluateCalls;
    TTickTimer timer(Statistics.EvaluateTimer, Mode.Logs.PrintInfo != 0);
    // The castled flags go into the key beside the hash cells because the opening test and the
    // castling terms read them.
    const std::uint64_t key = TEvalCache::KeyOf(pos[HashIndexCell], pos[HashLockCell], pos[WhiteCastled] != 0,
                                                pos[BlackCastled] != 0);
    TEvalCache::TEntry* cached = EvalCache.SlotOf(key);
    // A null slot means there is no cache entry to use, and a slot may hold another position, so
    // the key is compared before anything is taken from it.
    const bool known = cached != nullptr && cached->Key == key;
    TPawnFiles whitePawns, blackPawns;
    FillPawnFiles(pos, whitePawns, blackPawns);
    // Every man, for the lines of the pieces here and in the tapered terms.
    const std::uint64_t occupied = Occupancy(pos);
    int score = known ? cached->Base : UntaperedScore(*this, pos, wm, bm, whitePawns, blackPawns, occupied);
    // Overwriting the slot also marks the tapered part as not computed, so a value left by the
    // previous position cannot be added to this one.
    if (cached != nullptr && !known) *cached = {key, score, TEvalCache::NotComputed};
    // The tapered terms seldom move the score by more than a pawn: far outside the window they are left
    // out, for speed.
    const int relative = whiteToMove ? score : -score;
    // With alpha 20 and beta 21 the tapered terms are added for scores from -800 to 1210.
    if (relative <= 10 * beta + TaperedMargin && relative >= 10 * alpha - TaperedMargin) {
        // The tapered part can be missing even for a known position, when its earlier visit fell
        // outside the window then in force.
        if (cached == nullptr || cached->Tapered == TEvalCache::NotComputed) {
            const int tapered = TaperedTerms(*this, pos, wm, bm, whitePawns, blackPawns, occupied);
            if (cached != nullptr) cached->Tapered = tapered;
            score += tapered;
        } else {
            score += cached->Tapered;
        }
    }
    // The scaling works on the full sum and comes after the cache, so the stored parts stay
    // unscaled and can be added again.
    if (Variant != ShatranjVariant) score = ScaleForDrawnMaterial(pos, wm, bm, score);
    return (whiteToMove ? score : -score) / 10;
}

// Gives callers outside the unnamed namespace access to the placement table.
int TSearcher::MinorTable(int square) {
    return Minor(square);
}

// Expects the region as AddKingShelter turns it, with the sheltered king's own men as white ones
// on the king side.
int TSearcher::KingSafety(const unsigned int* region) const {
    auto pawn = [region](int square) { return region[square] == WPawn; };
    const bool f2 = pawn(62), f3 = pawn(63), f4 = pawn(64), g2 = pawn(72), g3 = pawn(73), h2 = pawn(82),
               h3 = pawn(83);
    const bool knight = region[63] == WKnight, bishop = region[72] == WBishop;
    // Each of these eight men gives 25 by itself. Pawns on f2, g2 and h2 with a knight on f3 make
    // 100 here and 360 below, 460 together.
    int score = 25 * (f2 + f3 + g2 + g3 + h2 + h3 + knight + bishop);
    const bool whiteToMove = region[SideToMove] == 0;
    const bool queenless = whiteToMove ? region[BlackQueenList] == 0 : region[WhiteQueenList] == 0;
    // The first matching pattern wins, so the order matters: f2, g3 and h2 with the bishop on g2
    // must be tried before the same pawns without it, which earn far less.
    if (f2 && g2 && h2)
        score += 300 + (knight ? 60 : 0);
    else if (f2 && g3 && h2 && bishop)
        score += 300;
    else if (f2 && g3 && h3)
        score += 240;
    else if (f2 && g2 && h3)
        score += 240 + (knight ? 60 : 0);
    else if (f4 && g2 && h2)
        score += 300 + (knight ? 60 : 0);
    else if (f3 && g2 && h2)
        score += 180;
    else if (f2 && g3 && h2)
        score += queenless ? 60 : 0;
    else if (f3 && g2 && h3)
        score += 60;
    else if (f4 && g3 && h2 && knight && bishop)
        score += 180;
    return score;
}

// One side has nothing left: drive the bare king to the edge, and for bishop and knight to a corner of the
// bishop's colour.
int TSearcher::LoneKing(const unsigned int* pos) {
    // The sign tells which side is the strong one; 0 means two bare kings and a draw.
    int a = MaterialBalance(pos);
    if (a == 0) return 0;
    const bool whiteStrong = a > 0;
    a = std::abs(a);
    const int strongKing = static_cast<int>(pos[whiteStrong ? WhiteKingSquare : BlackKingSquare]);
    const int weakKing = static_cast<int>(pos[whiteStrong ? BlackKingSquare : WhiteKingSquare]);
    const TMaterial strong = MaterialOf(pos, whiteStrong);
    // A single knight or bishop cannot mate, so the extra material is worth nothing.
    if (a == 3000 && (strong.Bishops == 1 || strong.Knights == 1)) return 0;
    if (a == 6000 && strong.Knights == 2) return 100;
    int bishopColour = 0; // 1 dark, 2 light
    if (a == 6000 && strong.Knights == 1 && strong.Bishops == 1) {
        // The first entry of the bishop list is its square. File plus rank is even on dark
        // squares: a1 gives 1 + 1 = 2.
        int bishop = static_cast<int>(pos[ListCellOf(whiteStrong ? WBishop : BBishop) + 1]);
        bishopColour = (bishop / 10 + bishop % 10) % 2 == 0 ? 1 : 2;
    }
    ++Statistics.EvaluateCalls;
    const int df = FromCentre(weakKing / 10), dr = FromCentre(weakKing % 10);
    // The smaller distance counts, so both must grow: a king on a4 has 3 and 0 and adds nothing,
    // one on a1 has 3 and 3 and adds 900.
    a += 300 * std::min(df, dr);
    // Only the quarters whose corner has the bishop's colour earn this. With a dark bishop, a weak
    // king on h8 adds 300 * 6 = 1800, while on a8 it adds nothing.
    if (bishopColour != 0 && (Quadrant(weakKing) % 2 == 1) == (bishopColour == 1)) a += 300 * (df + dr);
    // Mating needs the strong king's help, so its closeness to the weak king counts as well.
    a += 250 * KingCloseness[strongKing][weakKing];
    a /= 10;
    // The sum so far belongs to the strong side, so it is negated when the bare king is to move.
    return (pos[SideToMove] == 0) == whiteStrong ? a : -a;
}
