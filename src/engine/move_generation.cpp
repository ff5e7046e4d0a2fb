#include "engine/globals.h"
#include "engine/random_source.h"
#include "engine/searcher.h"

namespace {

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
};

// Writes moves into a list kept sorted by descending score; equal scores keep generation order.
class TOrderedWriter {
  public:
    TOrderedWriter(const TSearcher& searcher, const unsigned int* pos, TMove* list)
        : S(searcher), Pos(pos), List(list), Random(searcher.RandomMoveOrder != 0),
          UseHistory(searcher.UseHistory != 0), LastTo(pos[LastToSquare]), HashFrom(searcher.HashMove.From),
          HashTo(searcher.HashMove.To) {}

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
    int Score(int from, int to, int piece, int promote) const {
        if (Random) return NextRandom() % 1000;
        int score = UseHistory ? static_cast<int>(S.History[from][to]) : 0;
        if (promote != Empty) score += S.PieceValue[promote];
        unsigned int victim = Pos[to];
        if (victim != Empty) {
            score += 2000 + S.PieceValue[victim] - S.PieceValueTenth[piece];
            if (static_cast<unsigned int>(to) == LastTo)
                score += 1000; // recapture on the last arrival square
        }
        if (from == HashFrom && to == HashTo) score += 6002;
        return score;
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
    bool UseHistory;
    unsigned int LastTo;
    int HashFrom;
    int HashTo;
    int N = 0;
};

template <bool White, int Step>
inline void AddRay(TOrderedWriter& out, const unsigned int* pos, int from, int piece) {
    int to = from + Step;
    for (; OnBoard(to) && pos[to] == Empty; to += Step) out.Add(from, to, piece);
    if (OnBoard(to) && TSide<White>::Enemy(pos[to])) out.Add(from, to, piece);
}

template <bool White, int Step>
inline void AddStep(TOrderedWriter& out, const unsigned int* pos, int from, int piece) {
    int to = from + Step;
    if (OnBoard(to) && TSide<White>::EmptyOrEnemy(pos[to])) out.Add(from, to, piece);
}

template <bool White> void AddPawnMoves(TOrderedWriter& out, const unsigned int* pos, int s) {
    using Side = TSide<White>;
    int file = s / 10;
    int rank = s % 10;
    bool promotes = rank == Side::LastRankBefore;
    auto add = [&](int to) {
        if (promotes)
            out.AddPromotions(s, to, Side::Pawn);
        else
            out.Add(s, to, Side::Pawn);
    };
    if (pos[s + Side::Forward] == Empty) {
        add(s + Side::Forward);
        if (rank == Side::StartRank && pos[s + 2 * Side::Forward] == Empty)
            out.Add(s, s + 2 * Side::Forward, Side::Pawn);
    }
    if (file < 8 && Side::Enemy(pos[s + Side::HigherCapture])) add(s + Side::HigherCapture);
    if (file > 1 && Side::Enemy(pos[s + Side::LowerCapture])) add(s + Side::LowerCapture);
    if (rank == Side::PassantRank) {
        unsigned int passant = pos[EnPassantFile];
        if (file > 1 && passant == static_cast<unsigned int>(file - 1))
            out.Add(s, s + Side::LowerCapture, Side::Pawn);
        if (file < 8 && passant == static_cast<unsigned int>(file + 1))
            out.Add(s, s + Side::HigherCapture, Side::Pawn);
    }
}

template <bool White> void AddCastling(TSearcher& searcher, TOrderedWriter& out, unsigned int* pos) {
    using Side = TSide<White>;
    const int home = White ? 51 : 58;
    const int kingCell = White ? WhiteKingSquare : BlackKingSquare;
    if (pos[White ? WhiteKingMoved : BlackKingMoved] != 0 || searcher.IsCheck(pos)) return;
    // The king may not pass over an attacked square: stand it there and ask.
    auto safeOn = [&](int via) {
        pos[via] = Side::King;
        pos[home] = Empty;
        pos[kingCell] = static_cast<unsigned int>(via);
        bool safe = searcher.IsCheck(pos) == 0;
        pos[via] = Empty;
        pos[home] = Side::King;
        pos[kingCell] = static_cast<unsigned int>(home);
        return safe;
    };
    if (pos[White ? WhiteKingRookMoved : BlackKingRookMoved] == 0 && pos[home + 10] == Empty &&
        pos[home + 20] == Empty && safeOn(home + 10))
        out.Add(home, home + 20, Side::King);
    if (pos[White ? WhiteQueenRookMoved : BlackQueenRookMoved] == 0 && pos[home - 10] == Empty &&
        pos[home - 20] == Empty && pos[home - 30] == Empty && safeOn(home - 10))
        out.Add(home, home - 20, Side::King);
}

template <bool White> int GenerateAll(TSearcher& searcher, unsigned int* pos, TMove* list) {
    using Side = TSide<White>;
    TOrderedWriter out(searcher, pos, list);
    auto each = [pos](int code, auto&& visit) {
        int cell = ListCellOf(code);
        for (int i = static_cast<int>(pos[cell]); i >= 1; --i) visit(static_cast<int>(pos[cell + i]));
    };
    each(Side::Pawn, [&](int s) { AddPawnMoves<White>(out, pos, s); });
    each(Side::Knight, [&](int s) {
        AddStep<White, 8>(out, pos, s, Side::Knight);
        AddStep<White, -8>(out, pos, s, Side::Knight);
        AddStep<White, 12>(out, pos, s, Side::Knight);
        AddStep<White, -12>(out, pos, s, Side::Knight);
        AddStep<White, 19>(out, pos, s, Side::Knight);
        AddStep<White, -19>(out, pos, s, Side::Knight);
        AddStep<White, 21>(out, pos, s, Side::Knight);
        AddStep<White, -21>(out, pos, s, Side::Knight);
    });
    auto diagonals = [&](int s, int piece) {
        AddRay<White, 11>(out, pos, s, piece);
        AddRay<White, -11>(out, pos, s, piece);
        AddRay<White, -9>(out, pos, s, piece);
        AddRay<White, 9>(out, pos, s, piece);
    };
    auto straights = [&](int s, int piece) {
        AddRay<White, 10>(out, pos, s, piece);
        AddRay<White, -10>(out, pos, s, piece);
        AddRay<White, 1>(out, pos, s, piece);
        AddRay<White, -1>(out, pos, s, piece);
    };
    each(Side::Bishop, [&](int s) { diagonals(s, Side::Bishop); });
    each(Side::Rook, [&](int s) { straights(s, Side::Rook); });
    each(Side::Queen, [&](int s) {
        straights(s, Side::Queen);
        diagonals(s, Side::Queen);
    });
    each(Side::King, [&](int s) {
        AddStep<White, -10>(out, pos, s, Side::King);
        AddStep<White, 10>(out, pos, s, Side::King);
        AddStep<White, -1>(out, pos, s, Side::King);
        AddStep<White, 1>(out, pos, s, Side::King);
        AddStep<White, -11>(out, pos, s, Side::King);
        AddStep<White, 11>(out, pos, s, Side::King);
        AddStep<White, -9>(out, pos, s, Side::King);
        AddStep<White, 9>(out, pos, s, Side::King);
    });
    AddCastling<White>(searcher, out, pos);
    return out.Count();
}

// The principal variation's move at this ply goes first while the search is still on its first branch.
void PutPrincipalMoveFirst(const TSearcher& searcher, TMove* list, int n) {
    if (!searcher.FirstBranch || searcher.CurrentPly < 0 || searcher.CurrentPly >= searcher.PrincipalLength)
        return;
    const TMove& principal = searcher.PrincipalPath.moves[searcher.CurrentPly];
    for (int i = 2; i <= n; ++i) {
        if (!list[i].SameSquares(principal)) continue;
        TMove move = list[i];
        for (int j = i; j > 1; --j) list[j] = list[j - 1];
        list[1] = move;
        return;
    }
}

// Captures only, each piece kind in the quiescence order; moves are appended and sorted afterwards.
template <bool White> class TCaptureWriter {
  public:
    TCaptureWriter(const unsigned int* pos, TMove* list) : Pos(pos), List(list) {}
    void Add(int from, int to, int promote = Empty) {
        List[++N] = TMove{static_cast<std::int8_t>(from), static_cast<std::int8_t>(to),
                          static_cast<std::int8_t>(promote), 0, 0};
    }
    void Capture(int from, int to) {
        if (OnBoard(to) && TSide<White>::Enemy(Pos[to])) Add(from, to);
    }
    template <int Step> void Ray(int from) {
        int to = from + Step;
        while (OnBoard(to) && Pos[to] == Empty) to += Step;
        Capture(from, to);
    }
    int N = 0;

  private:
    const unsigned int* Pos;
    TMove* List;
};

template <bool White> void AddPawnCaptures(TCaptureWriter<White>& out, const unsigned int* pos, int s) {
    using Side = TSide<White>;
    int file = s / 10;
    int rank = s % 10;
    if (rank == Side::LastRankBefore) {
        if (pos[s + Side::Forward] == Empty) out.Add(s, s + Side::Forward, WQueen);
        if (file < 8 && Side::Enemy(pos[s + Side::HigherCapture]))
            out.Add(s, s + Side::HigherCapture, WQueen);
        if (file > 1 && Side::Enemy(pos[s + Side::LowerCapture])) out.Add(s, s + Side::LowerCapture, WQueen);
        return;
    }
    if (file < 8) out.Capture(s, s + Side::HigherCapture);
    if (file > 1) out.Capture(s, s + Side::LowerCapture);
    if (rank == Side::PassantRank) {
        unsigned int passant = pos[EnPassantFile];
        if (file > 1 && passant == static_cast<unsigned int>(file - 1)) out.Add(s, s + Side::LowerCapture);
        if (file < 8 && passant == static_cast<unsigned int>(file + 1)) out.Add(s, s + Side::HigherCapture);
    }
}

template <bool White> int GenerateCaptures(const TSearcher& searcher, const unsigned int* pos, TMove* list) {
    using Side = TSide<White>;
    TCaptureWriter<White> out(pos, list);
    auto each = [pos](int code, auto&& visit) {
        int cell = ListCellOf(code);
        for (int i = 1; i <= static_cast<int>(pos[cell]); ++i) visit(static_cast<int>(pos[cell + i]));
    };
    each(Side::Pawn, [&](int s) { AddPawnCaptures<White>(out, pos, s); });
    each(Side::Knight, [&](int s) {
        for (int step : {8, -8, 12, -12, 19, -19, 21, -21}) out.Capture(s, s + step);
    });
    each(Side::King, [&](int s) {
        for (int step : {-10, 10, -1, 1, -11, 11, -9, 9}) out.Capture(s, s + step);
    });
    auto straights = [&](int s) {
        out.template Ray<10>(s);
        out.template Ray<-10>(s);
        out.template Ray<1>(s);
        out.template Ray<-1>(s);
    };
    auto diagonals = [&](int s) {
        out.template Ray<11>(s);
        out.template Ray<-11>(s);
        out.template Ray<-9>(s);
        out.template Ray<9>(s);
    };
    each(Side::Rook, straights);
    each(Side::Bishop, diagonals);
    each(Side::Queen, [&](int s) {
        straights(s);
        diagonals(s);
    });
    int n = out.N;
    if (n < 2) return n;
    // Recaptures on the last arrival square first, then by victim value less a tenth of the attacker's.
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
    return n;
}

} // namespace

int TSearcher::GetMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(GetMoveListTimer);
    int n = pos[SideToMove] == 0 ? GenerateAll<true>(*this, pos, list) : GenerateAll<false>(*this, pos, list);
    PutPrincipalMoveFirst(*this, list, n);
    ++GMLCalls;
    GMLCMCalls += n;
    GeneratedCount = n;
    return n;
}

int TSearcher::GetQuickMoveList(unsigned int* pos, TMove* list) {
    TTickTimer timer(GetQuickMoveListTimer);
    int n = pos[SideToMove] == 0 ? GenerateCaptures<true>(*this, pos, list)
                                 : GenerateCaptures<false>(*this, pos, list);
    ++GQMLCalls;
    GQMLCMCalls += n;
    GeneratedCount = n;
    return n;
}
