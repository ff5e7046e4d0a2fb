#pragma once
// The pieces every searcher generator is built from: side codes and directions, the ordered writer that
// scores and inserts moves, step and ray walkers, and the capture writer of the quiescence lists. The
// variant generators reuse them and add only their own piece patterns.
#include "engine/globals.h"
#include "engine/random_source.h"
#include "engine/searcher.h"

namespace movegen {

// Codes and directions of one side; the other side is the mirror image.
template <bool White> struct TSide {
    static constexpr int Pawn = White ? WPawn : BPawn;
    static constexpr int Knight = Pawn + 1;
    static constexpr int Bishop = Pawn + 2;
    static constexpr int Rook = Pawn + 3;
    static constexpr int Queen = Pawn + 4;
    static constexpr int King = Pawn + 5;
    static constexpr int Forward = White ? 1 : -1;
    static constexpr int HigherCapture = White ? 11 : 9;  // towards the h-file
    static constexpr int LowerCapture = White ? -9 : -11; // towards the a-file
    static constexpr int StartRank = White ? 2 : 7;
    static constexpr int LastRankBefore = White ? 7 : 2;
    static constexpr int PassantRank = White ? 5 : 4;
    static bool Enemy(unsigned int code) { return White ? code > Empty : code < Empty; }
    static bool EmptyOrEnemy(unsigned int code) { return White ? code >= Empty : code <= Empty; }
    static bool Own(unsigned int code) { return White ? code < Empty : (code > Empty && code <= BKing); }
};

// What a man may take on an occupied square: in chess an enemy man.
template <bool White> struct TTakesEnemy {
    static bool Takes(unsigned int code) { return TSide<White>::Enemy(code); }
};

// Writes moves into a list kept sorted by descending score; equal scores keep generation order.
class TOrderedWriter {
  public:
    TOrderedWriter(const TSearcher& searcher, const unsigned int* pos, TMove* list)
        : S(searcher), Pos(pos), List(list), Random(searcher.RandomMoveOrder != 0),
          UseHistory(searcher.UseHistory != 0 && !searcher.Features.QuietHistory), LastTo(pos[LastToSquare]),
          HashFrom(searcher.HashMove.From), HashTo(searcher.HashMove.To),
          Killers(searcher.Killers[searcher.CurrentPly]),
          Order(searcher.QuietOrderAt(pos, searcher.PreviousMoveIndex(pos, searcher.CurrentPly))) {}

    void Add(int from, int to, int piece, int promote = Empty) {
        Insert(TMove{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to),
                     static_cast<std::int8_t>(promote), 0,
                     static_cast<std::int16_t>(Score(from, to, piece, promote))});
    }
    // Queen, bishop, rook, knight: the order in which promotions are tried.
    void AddPromotions(int from, int to, int piece) {
        for (int promote : {WQueen, WBishop, WRook, WKnight}) Add(from, to, piece, promote);
    }
    int Count() const { return N; }

  private:
    // Inline in every walker: called once for each move generated.
    [[gnu::always_inline]] int Score(int from, int to, int piece, int promote) const {
        if (Random) return NextRandom() % 1000;
        int score = UseHistory ? static_cast<int>(S.History[from][to]) : 0;
        if (promote != Empty) score += S.PieceValue[promote];
        unsigned int victim = Pos[to];
        if (victim != Empty) {
            score += 2000 + S.PieceValue[victim] - S.PieceValueTenth[piece];
            if (static_cast<unsigned int>(to) == LastTo)
                score += 1000; // recapture on the last arrival square
        } else if (promote == Empty)
            score += QuietBonus(from, to, piece);
        if (from == HashFrom && to == HashTo) score += 6002;
        return score;
    }
    // Killers and the counter move below every capture (2000 and more), then the rest by their history.
    int QuietBonus(int from, int to, int piece) const {
        if (Killers[0].From == from && Killers[0].To == to) return 1900;
        if (Killers[1].From == from && Killers[1].To == to) return 1800;
        if (Order.IsCounter(from, to)) return 1700;
        return Order.Score(from, to, piece);
    }
    void Insert(const TMove& move) {
        int i = ++N;
        if (move.Extra != 0)
            for (; i > 1 && List[i - 1].Extra < move.Extra; --i) List[i] = List[i - 1];
        List[i] = move;
    }

    const TSearcher& S;
    const unsigned int* Pos;
    TMove* List;
    bool Random;
    // The history of every move by its squares alone, added to every score (the quiet-move tables replace
    // it when they are in use).
    bool UseHistory;
    unsigned int LastTo;
    int HashFrom;
    int HashTo;
    const TMove* Killers;
    // The counter move and the history rows after the move that led here.
    TQuietOrder Order;
    int N = 0;
};

// Every empty square along the ray, then the first occupied one when Target takes it.
template <bool White, int Step, class Target = TTakesEnemy<White>>
inline void AddRay(TOrderedWriter& out, const unsigned int* pos, int from, int piece) {
    int to = from + Step;
    for (; OnBoard(to) && pos[to] == Empty; to += Step) out.Add(from, to, piece);
    if (OnBoard(to) && Target::Takes(pos[to])) out.Add(from, to, piece);
}

template <bool White, int Step, class Target = TTakesEnemy<White>>
inline void AddStep(TOrderedWriter& out, const unsigned int* pos, int from, int piece) {
    int to = from + Step;
    if (OnBoard(to) && (pos[to] == Empty || Target::Takes(pos[to]))) out.Add(from, to, piece);
}

template <bool White, class Target = TTakesEnemy<White>>
inline void AddKnightSteps(TOrderedWriter& out, const unsigned int* pos, int s, int piece) {
    AddStep<White, 8, Target>(out, pos, s, piece);
    AddStep<White, -8, Target>(out, pos, s, piece);
    AddStep<White, 12, Target>(out, pos, s, piece);
    AddStep<White, -12, Target>(out, pos, s, piece);
    AddStep<White, 19, Target>(out, pos, s, piece);
    AddStep<White, -19, Target>(out, pos, s, piece);
    AddStep<White, 21, Target>(out, pos, s, piece);
    AddStep<White, -21, Target>(out, pos, s, piece);
}

template <bool White, class Target = TTakesEnemy<White>>
inline void AddKingSteps(TOrderedWriter& out, const unsigned int* pos, int s, int piece) {
    AddStep<White, -10, Target>(out, pos, s, piece);
    AddStep<White, 10, Target>(out, pos, s, piece);
    AddStep<White, -1, Target>(out, pos, s, piece);
    AddStep<White, 1, Target>(out, pos, s, piece);
    AddStep<White, -11, Target>(out, pos, s, piece);
    AddStep<White, 11, Target>(out, pos, s, piece);
    AddStep<White, -9, Target>(out, pos, s, piece);
    AddStep<White, 9, Target>(out, pos, s, piece);
}

template <bool White, class Target = TTakesEnemy<White>>
inline void AddDiagonalRays(TOrderedWriter& out, const unsigned int* pos, int s, int piece) {
    AddRay<White, 11, Target>(out, pos, s, piece);
    AddRay<White, -11, Target>(out, pos, s, piece);
    AddRay<White, -9, Target>(out, pos, s, piece);
    AddRay<White, 9, Target>(out, pos, s, piece);
}

template <bool White, class Target = TTakesEnemy<White>>
inline void AddStraightRays(TOrderedWriter& out, const unsigned int* pos, int s, int piece) {
    AddRay<White, 10, Target>(out, pos, s, piece);
    AddRay<White, -10, Target>(out, pos, s, piece);
    AddRay<White, 1, Target>(out, pos, s, piece);
    AddRay<White, -1, Target>(out, pos, s, piece);
}

// How a pawn move is written: chess offers the four promotions on the last rank.
struct TChessPawnPromotion {
    static constexpr bool DoubleStep = true;
    static void Add(TOrderedWriter& out, int from, int to, int pawn, bool promotes) {
        if (promotes)
            out.AddPromotions(from, to, pawn);
        else
            out.Add(from, to, pawn);
    }
};

// Pushes, captures of enemy men and en passant, in the generator's order.
template <bool White, class Promotion = TChessPawnPromotion>
void AddPawnMoves(TOrderedWriter& out, const unsigned int* pos, int s) {
    using Side = TSide<White>;
    int file = s / 10;
    int rank = s % 10;
    bool promotes = rank == Side::LastRankBefore;
    if (pos[s + Side::Forward] == Empty) {
        Promotion::Add(out, s, s + Side::Forward, Side::Pawn, promotes);
        if (Promotion::DoubleStep && rank == Side::StartRank && pos[s + 2 * Side::Forward] == Empty)
            out.Add(s, s + 2 * Side::Forward, Side::Pawn);
    }
    if (file < 8 && Side::Enemy(pos[s + Side::HigherCapture]))
        Promotion::Add(out, s, s + Side::HigherCapture, Side::Pawn, promotes);
    if (file > 1 && Side::Enemy(pos[s + Side::LowerCapture]))
        Promotion::Add(out, s, s + Side::LowerCapture, Side::Pawn, promotes);
    if (rank == Side::PassantRank) {
        unsigned int passant = pos[EnPassantFile];
        if (file > 1 && passant == static_cast<unsigned int>(file - 1))
            out.Add(s, s + Side::LowerCapture, Side::Pawn);
        if (file < 8 && passant == static_cast<unsigned int>(file + 1))
            out.Add(s, s + Side::HigherCapture, Side::Pawn);
    }
}

// Calls visit(square) for every square holding a man of the side, files a to h and ranks 1 to 8 within.
template <bool White, class Visit> inline void ForEachOwnSquare(const unsigned int* pos, Visit&& visit) {
    for (int file = 1; file <= 8; ++file)
        for (int s = file * 10 + 1; s <= file * 10 + 8; ++s)
            if (TSide<White>::Own(pos[s])) visit(s, static_cast<int>(pos[s]));
}

// Captures only, each piece kind in the quiescence order; moves are appended and sorted afterwards.
template <bool White> class TCaptureWriter {
  public:
    TCaptureWriter(const unsigned int* pos, TMove* list) : Pos(pos), List(list) {}
    void Add(int from, int to, int promote = Empty) {
        List[++N] = TMove{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to),
                          static_cast<std::int8_t>(promote), 0, 0};
    }
    void Capture(int from, int to, int promote = Empty) {
        if (OnBoard(to) && TSide<White>::Enemy(Pos[to])) Add(from, to, promote);
    }
    template <int Step> void Ray(int from) {
        int to = from + Step;
        while (OnBoard(to) && Pos[to] == Empty) to += Step;
        Capture(from, to);
    }
    void Straights(int s) {
        Ray<10>(s);
        Ray<-10>(s);
        Ray<1>(s);
        Ray<-1>(s);
    }
    void Diagonals(int s) {
        Ray<11>(s);
        Ray<-11>(s);
        Ray<-9>(s);
        Ray<9>(s);
    }
    int N = 0;

  private:
    const unsigned int* Pos;
    TMove* List;
};

// Calls visit(square) for each entry of the list of a piece code, first entry first.
template <class Visit> inline void ForEachListed(const unsigned int* pos, int code, Visit&& visit) {
    int cell = ListCellOf(code);
    for (int i = 1; i <= static_cast<int>(pos[cell]); ++i) visit(static_cast<int>(pos[cell + i]));
}

// The en-passant captures of a pawn on its passing rank, lower file first.
template <bool White> void AddPassantCaptures(TCaptureWriter<White>& out, const unsigned int* pos, int s) {
    using Side = TSide<White>;
    int file = s / 10;
    if (s % 10 != Side::PassantRank) return;
    unsigned int passant = pos[EnPassantFile];
    if (file > 1 && passant == static_cast<unsigned int>(file - 1)) out.Add(s, s + Side::LowerCapture);
    if (file < 8 && passant == static_cast<unsigned int>(file + 1)) out.Add(s, s + Side::HigherCapture);
}

// The quiescence pawn moves of a variant whose pawns become one kind of piece: captures carrying that piece,
// en passant, and the push from either of the last two ranks before the promotion square.
template <bool White, int Promotion>
void AddPawnCapturesAndLatePush(TCaptureWriter<White>& out, const unsigned int* pos, int s) {
    using Side = TSide<White>;
    int file = s / 10;
    int rank = s % 10;
    if (file < 8) out.Capture(s, s + Side::HigherCapture, Promotion);
    if (file > 1) out.Capture(s, s + Side::LowerCapture, Promotion);
    AddPassantCaptures<White>(out, pos, s);
    bool nearEnd = rank == Side::LastRankBefore || rank == Side::LastRankBefore - Side::Forward;
    if (nearEnd && pos[s + Side::Forward] == Empty)
        out.Add(s, s + Side::Forward, rank == Side::LastRankBefore ? Promotion : Empty);
}

// The captures of knights, kings and rooks, in the quiescence order.
template <bool White> void AddKnightKingRookCaptures(TCaptureWriter<White>& out, const unsigned int* pos) {
    using Side = TSide<White>;
    ForEachListed(pos, Side::Knight, [&](int s) {
        for (int step : {8, -8, 12, -12, 19, -19, 21, -21}) out.Capture(s, s + step);
    });
    ForEachListed(pos, Side::King, [&](int s) {
        for (int step : {-10, 10, -1, 1, -11, 11, -9, 9}) out.Capture(s, s + step);
    });
    ForEachListed(pos, Side::Rook, [&](int s) { out.Straights(s); });
}

// The captures of knights, kings, rooks, bishops and queens, in the quiescence order.
template <bool White> void AddPieceCaptures(TCaptureWriter<White>& out, const unsigned int* pos) {
    using Side = TSide<White>;
    AddKnightKingRookCaptures<White>(out, pos);
    ForEachListed(pos, Side::Bishop, [&](int s) { out.Diagonals(s); });
    ForEachListed(pos, Side::Queen, [&](int s) {
        out.Straights(s);
        out.Diagonals(s);
    });
}

// Recaptures on the last arrival square first, then by victim value less a tenth of the attacker's; a stable
// sort, so equal scores keep generation order.
inline void OrderCaptures(const TSearcher& searcher, const unsigned int* pos, TMove* list, int n) {
    if (n < 2) return;
    for (int i = 1; i <= n; ++i) {
        TMove& move = list[i];
        int score = static_cast<unsigned int>(move.To) == pos[LastToSquare] ? 10000 : 0;
        unsigned int victim = pos[move.To];
        if (victim != Empty) score += searcher.PieceValue[victim] - searcher.PieceValueTenth[pos[move.From]];
        move.Extra = static_cast<std::int16_t>(score);
    }
    for (int i = 2; i <= n; ++i) {
        TMove move = list[i];
        int j = i;
        for (; j > 1 && list[j - 1].Extra < move.Extra; --j) list[j] = list[j - 1];
        list[j] = move;
    }
}

// The bookkeeping every full generator ends with.
inline int CountFullList(TSearcher& searcher, int n) {
    ++searcher.Statistics.GMLCalls;
    searcher.Statistics.GMLCMCalls += n;
    searcher.GeneratedCount = n;
    return n;
}

inline int CountQuickList(TSearcher& searcher, int n) {
    ++searcher.Statistics.GQMLCalls;
    searcher.Statistics.GQMLCMCalls += n;
    searcher.GeneratedCount = n;
    return n;
}

} // namespace movegen
