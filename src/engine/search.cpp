#include "engine/globals.h"
#include "engine/log_writer.h"
#include "engine/searcher.h"
#include "engine/static_exchange.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A score passed up one level: negated, and a mate score moves one step towards 0 so that nearer mates
// score higher.
inline int FromChild(int childValue) {
    int v = -childValue;
    if (v > 9000) return v - 1;
    if (v < -9000) return v + 1;
    return v;
}

// Copies the line of 'from' from 'ply' on, up to and including its end mark. The moves before 'ply' belong
// to the callers above, who fill them in on the way back.
inline void CopyLine(TPath& to, const TPath& from, int ply) {
    for (int i = ply; i < MaxPly; ++i) {
        to.moves[i] = from.moves[i];
        if (from.moves[i].From == 0) break;
    }
    to.value = from.value;
    to.nodes = from.nodes;
    to.depth = from.depth;
}

// The child's line with 'move' in front of it at 'ply'.
inline void TakeLine(TPath& to, const TPath& child, int ply, const TMove& move, int value) {
    if (ply + 1 < MaxPly) CopyLine(to, child, ply + 1);
    to.moves[ply] = move;
    to.value = value;
}

// Ends a line at 'ply'.
inline void EndLine(TPath& path, int ply) {
    if (ply < MaxPly) path.moves[ply] = TMove{};
}

// The men on the board, the side to move, the castling rights and the en-passant file agree.
bool SameSquaresAndRights(const unsigned int* a, const unsigned int* b) {
    if (!std::equal(a, a + EnPassantFile + 1, b)) return false;
    for (int file = 1; file <= 8; ++file)
        if (!std::equal(a + file * 10 + 1, a + file * 10 + 9, b + file * 10 + 1)) return false;
    return true;
}

// What a capture wins at most: its victim, or a pawn taken en passant.
int CaptureGain(const int* pieceValue, const unsigned int* pos, const TMove& move) {
    const unsigned int victim = pos[move.To];
    return victim == Empty ? pieceValue[WPawn] : pieceValue[victim];
}

int MoverPieceCount(const unsigned int* pos) {
    if (pos[SideToMove] == 0)
        return static_cast<int>(pos[WhiteKnightList] + pos[WhiteBishopList] + pos[WhiteRookList] +
                                pos[WhiteQueenList]);
    return static_cast<int>(pos[BlackKnightList] + pos[BlackBishopList] + pos[BlackRookList] +
                            pos[BlackQueenList]);
}

// The graded cut of a late quiet move before its adjustments, in 1024ths of a ply, by the depth left and
// the move's number (both up to 63).
class TReductionTable {
  public:
    TReductionTable() {
        for (int depth = 1; depth < 64; ++depth)
            for (int number = 1; number < 64; ++number)
                Cuts[depth][number] =
                    static_cast<int>(1024 * (0.75 + std::log(depth) * std::log(number) / 2.25));
    }
    int Cut(int depth, int number) const { return Cuts[std::min(depth, 63)][std::min(number, 63)]; }

  private:
    int Cuts[64][64] = {};
};

const TReductionTable Reductions;

} // namespace

int TSearcher::ToChild(int bound) const {
    if (Features.MateDistancePruning) {
        if (bound > 9000) return -bound - 1;
        if (bound < -9000) return -bound + 1;
    }
    return -bound;
}

void TSearcher::ClearHistory() {
    for (auto& row : History) std::fill(std::begin(row), std::end(row), 0u);
    for (auto& pair : Killers) pair[0] = pair[1] = TMove{};
    for (auto& side : QuietHistory)
        for (auto& row : side) std::fill(std::begin(row), std::end(row), std::int16_t{0});
    for (auto& row : ContinuationHistory) std::fill(std::begin(row), std::end(row), std::int16_t{0});
    for (auto& row : CounterMoves) std::fill(std::begin(row), std::end(row), TMove{});
}

void TSearcher::ReOrderMoves(TMove* list, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (list[i].Extra < list[j].Extra) std::swap(list[i], list[j]);
}

void TSearcher::ExitWithMove() {
    // A stop without a move, once asked for, stays that way.
    if (StopFlag != 1 && IterationDepth > 2 && PrincipalPath.moves[0].From != 0) StopFlag = 2;
}

TPath TSearcher::GetPrincipalPath() {
    PrincipalPath.nodes = NodeCount;
    return PrincipalPath;
}

void TSearcher::SetPrincipalPath(const TPath& path) {
    PrincipalPath = path;
    PrincipalLength = 0;
    while (PrincipalLength < MaxPly && PrincipalPath.moves[PrincipalLength].From != 0) ++PrincipalLength;
}

void TSearcher::UpdateHistory(const TMove& move, int ply) {
    if (!UseHistory || ply > 10 || move.From == 0) return;
    unsigned int& entry = History[move.From][move.To];
    entry += 1u << (10 - ply);
    if (entry > 6000)
        for (auto& row : History)
            for (auto& value : row) value /= 2;
}

void TSearcher::StoreKiller(const TMove& move, int ply) {
    if (move.Captured != Empty || move.Promote != Empty || move.SameSquares(Killers[ply][0])) return;
    Killers[ply][1] = Killers[ply][0];
    Killers[ply][0] = move;
}

TPath TSearcher::Search() {
    const TEvalCache::TScope evalCacheScope(EvalCache);
    if (PrintPV) WriteSearchStart();
    StopFlag = 0;
    NullMoveBarPly = 0;
    ClearHistory();
    SetPrincipalPath(TPath{});
    NodeCount = 1;
    HashMove = TMove{};
    RootMaterial = MaterialBalance(RootPosition);
    if (!RootValid) return PrincipalPath;
    RootEvaluation = Evaluate(RootPosition, MinScore, MaxScore);
    CurrentPly = 0;
    RootMoveCount = GetMoveList(RootPosition, PlyMoves[0]);
    for (int i = 1; i <= RootMoveCount; ++i) PlyMoves[0][i].Extra = -32000;
    PreviousScore = -32000;
    ScoreStable = 1;
    int legal = 0;
    for (int i = 1; i <= RootMoveCount; ++i) {
        TMove move = PlyMoves[0][i];
        legal += MakeMove(PlyPositions[0], move, RootPosition);
    }
    if (!RootMoves.empty()) RootMoveCount = KeepListedRootMoves(RootMoveCount);
    CurrentRootMove = TMove{};
    QuiesceDepth = MaxQuiesceDepth;
    IterationDepth = 1;
    IterateDeepening(legal);
    if (StopFlag == 1) SetPrincipalPath(TPath{});
    PrincipalPath.nodes = legal == 0 ? 0 : NodeCount;
    if (PublishedTotal) PublishNodes();
    return PrincipalPath;
}

bool ListsMove(const std::vector<TMove>& listed, const TMove& move) {
    const int piece = PieceType(move.Promote);
    const bool choice = piece >= WKnight && piece <= WQueen;
    return std::any_of(listed.begin(), listed.end(), [&](const TMove& entry) {
        return entry.SameSquares(move) && (!choice || PieceType(entry.Promote) == piece);
    });
}

int TSearcher::KeepListedRootMoves(int count) {
    TMove* list = PlyMoves[0];
    int kept = 0;
    for (int i = 1; i <= count; ++i)
        if (ListsMove(RootMoves, list[i])) list[++kept] = list[i];
    return kept == 0 ? count : kept;
}

// The first pass with a full window, then deeper iterations inside an aspiration window around the last
// score. Leaves the line to play in PrincipalPath.
void TSearcher::IterateDeepening(int legalRootMoves) {
    TPath path;
    MinimaxZero(RootPosition, 0, MinScore, MaxScore, &path, 0);
    if (StopFlag) return;
    ReOrderMoves(PlyMoves[0], RootMoveCount);
    int alpha = path.value - AspireWindow / 2;
    int beta = path.value + AspireWindow / 2;
    NodeCount = 1;
    const int deepest = std::min(MaxDepth, MaxPly - 1);
    while (legalRootMoves > 1 && IterationDepth <= deepest) {
        CurrentRootMove = TMove{};
        SelectiveDepth = 0;
        FirstBranch = IterationDepth > 1 ? 1 : 0;
        if (MinimumMate > 9000) {
            int m = 10000 - MinimumMate - IterationDepth - 2;
            if (m < MaxExtensions) {
                MaxExtensions = std::max(m, 0);
                if (Mode.Logs.Verbose)
                    writeMessage(Mode.Logs.VerbosePath, "Setting MaxExtensions due to minimum mate",
                                 MaxExtensions);
            }
        }
        MinimaxZero(RootPosition, 0, alpha, beta, &path, 0);
        if (!StopFlag && (path.value <= alpha || path.value >= beta)) {
            CurrentRootMove = TMove{};
            FirstBranch = IterationDepth > 1 ? 1 : 0;
            if (path.value <= alpha)
                MinimaxZero(RootPosition, 0, MinScore, beta, &path, 0);
            else
                MinimaxZero(RootPosition, 0, alpha, MaxScore, &path, 0);
        }
        if (StopFlag == 1) return;
        if (StopFlag == 2) {
            if (PrincipalPath.value > MinimumMate) {
                if (Mode.Logs.Verbose)
                    writeMessage(Mode.Logs.VerbosePath, "Setting Minimum Mate and exiting",
                                 PrincipalPath.value);
                MinimumMate = PrincipalPath.value;
            }
            return;
        }
        alpha = path.value - AspireWindow / 2;
        beta = path.value + AspireWindow / 2;
        if (path.moves[0].From == 0) return;
        path.nodes = NodeCount;
        SetPrincipalPath(path);
        PrincipalPath.depth = static_cast<std::int8_t>(IterationDepth);
        PreviousScore = PrincipalPath.value;
        ScoreStable = RootEvaluation - 75 < PreviousScore ? 1 : 0;
        if (Host) Host->IterationFinished(*this);
        ReOrderMoves(PlyMoves[0], RootMoveCount);
        IterationDepth = NextIterationDepth(IterationDepth);
    }
}

// Helpers are spread over the depths so that they do not all search what the main searcher searches: in
// groups of 2, 4, 6, ... helpers, the helpers of group n skip runs of n depths, each at its own phase.
int TSearcher::NextIterationDepth(int depth) const {
    if (HelperIndex <= 0) return depth + 1;
    int phase = (HelperIndex - 1) % 20;
    int run = 1;
    while (phase >= 2 * run) {
        phase -= 2 * run;
        ++run;
    }
    auto skipped = [run, phase](int d) { return (d + phase) / run % 2 == 1; };
    int next = depth + 1;
    while (skipped(next)) ++next;
    return next;
}

void TSearcher::SetPrincipalFromRoot(const TPath& best, int extensions) {
    SetPrincipalPath(best);
    PrincipalPath.depth = static_cast<std::int8_t>(extensions + IterationDepth);
    ScoreStable =
        PrincipalPath.value >= PreviousScore - 75 && PrincipalPath.value > RootEvaluation - 75 ? 1 : 0;
    if (PrintPV) WritePV(Mode.Logs.PVPath, &Mode.Logs.PVHtmlPath);
    if (PrincipalPath.value > MinimumMate) ExitWithMove();
}

void TSearcher::MinimaxZero(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int extensions) {
    if (StopFlag) return;
    CurrentPath[ply] = TMove{};
    ++NodeCount;
    int legal = 0;
    int bound = 2;
    bool cutOff = false;
    TPath& best = PlyBest[ply];
    EndLine(best, ply);
    best.value = MinScore;
    TPath& child = PlyChild[ply];
    for (int i = 1; i <= RootMoveCount && !StopFlag; ++i) {
        TMove& move = PlyMoves[ply][i];
        if (!MakeMove(PlyPositions[ply], move, pos)) continue;
        CurrentRootMove = move;
        if (++legal > 1) FirstBranch = 0;
        CurrentPly = ply;
        int v;
        if (PreviousPosition(move)) {
            v = Contempt;
            EndLine(child, ply + 1);
        } else {
            CurrentPath[ply] = move;
            unsigned int* next = PlyPositions[ply];
            if (legal > 1 && UseMinimalWindow) {
                Minimax(next, ply + 1, ToChild(alpha + 1), ToChild(alpha), &child, IterationDepth);
                v = FromChild(child.value);
                if (!StopFlag && alpha < v && v < beta) {
                    Minimax(next, ply + 1, ToChild(beta), ToChild(alpha), &child, IterationDepth);
                    v = FromChild(child.value);
                }
            } else {
                Minimax(next, ply + 1, ToChild(beta), ToChild(alpha), &child, IterationDepth);
                v = FromChild(child.value);
            }
            if (StopFlag) return;
        }
        move.Extra = static_cast<std::int16_t>(v);
        // The move the last iteration chose has dropped below the window: the score is not steady, and
        // the clock may give the search the time to find a better one.
        if (legal == 1 && v <= alpha && IterationDepth > 1) ScoreStable = 0;
        if (v >= beta) {
            bound = 1;
            TakeLine(*path, child, ply, move, v);
            TakeLine(best, child, ply, move, v);
            UpdateHistory(move, ply);
            cutOff = true;
            break;
        }
        if (v > best.value) {
            TakeLine(best, child, ply, move, v);
            if (v > alpha) {
                bound = 0;
                alpha = v;
                if (!StopFlag) SetPrincipalFromRoot(best, extensions);
            }
        }
    }
    if (!cutOff) CopyLine(*path, best, ply);
    if (PrincipalPath.value >= StopScore && PrincipalPath.moves[0].SameSquares(StopMove) &&
        StopMove.From != 0)
        ExitWithMove();
    if (!StopFlag)
        StoreHashMoveDetails(pos, IterationDepth + extensions - ply, bound, best.moves[ply], best.value);
}

bool TSearcher::IsRecapture(const unsigned int* pos, int ply) const {
    if (ply < 2) return false;
    const TMove& last = CurrentPath[ply - 1];
    const TMove& before = CurrentPath[ply - 2];
    return last.From != 0 && before.From != 0 && last.To == before.To && last.Captured != Empty &&
           before.Captured != Empty && MaterialBalance(pos) == RootMaterial;
}

// One more ply for a pawn that has just reached its sixth or seventh rank, a recapture that restores the
// material balance of the root, or a check; at most one per node and MaxExtensions along a line.
int TSearcher::ExtensionsHere(unsigned int* pos, int ply, int extensions, bool inCheck) {
    if (extensions >= MaxExtensions) return extensions;
    const TMove& last = CurrentPath[ply - 1];
    if (UsePawnPushExtensions && last.From != 0) {
        unsigned int piece = pos[last.To];
        int rank = last.To % 10;
        if ((piece == WPawn && (rank == 6 || rank == 7)) || (piece == BPawn && (rank == 3 || rank == 2)))
            return extensions + 1;
    }
    if (UseRecaptureExtensions && IsRecapture(pos, ply)) return extensions + 1;
    if (UseCheckExtensions && inCheck) return extensions + 1;
    return extensions;
}

// The table answers the node outright, or narrows its window. A move from the table is checked before the
// generator is told to put it first. On the principal line the table only orders the moves.
bool TSearcher::ProbeTable(unsigned int* pos, int ply, int& alpha, int& beta, TPath* path, int horizonPly,
                           bool principal) {
    int depth = 0, bound = 0, value = 0;
    TMove move;
    GetHashMoveDetails(pos, depth, bound, move, value);
    if (depth <= 0) return false;
    // An entry without a move (a pass that failed high, a node without legal moves) still bounds the score.
    const bool hasMove = move.From != 0;
    if (hasMove) {
        if (!VerifyMove(pos, move)) return false;
        HashMove = move;
    }
    if (horizonPly - ply > depth || principal) return false;
    ++Statistics.HashSuccesses;
    if (bound == 2 && value < beta) beta = value;
    if (bound == 1 && value > alpha) alpha = value;
    if (bound != 0 && alpha < beta) return false;
    path->value = value;
    if (!hasMove) {
        EndLine(*path, ply);
        return true;
    }
    // The table keeps only the squares: the rest of the move is rebuilt from the position.
    move.Captured = static_cast<std::int8_t>(pos[move.To]);
    int piece = PieceType(static_cast<int>(pos[move.From]));
    move.Promote = piece == WPawn && (move.To % 10 == 8 || move.To % 10 == 1) ? WQueen : Empty;
    path->moves[ply] = move;
    EndLine(*path, ply + 1);
    if (bound != 0 && !Features.QuietHistory) UpdateHistory(move, ply);
    return true;
}

// A null move's fail-high near the endgame, where passing may be the only good move (zugzwang), or far
// from the leaves, stands only when a search of the node itself, as shallow as the null move's and without
// null moves of its own below, reaches beta too.
bool TSearcher::NullMoveHolds(unsigned int* pos, int ply, int beta, int horizon, int skip) {
    const int depth = std::min(horizon, MaxPly - 1) - ply;
    if (MoverPieceCount(pos) > NullMoveStopMaterial + 2 && depth < 10) return true;
    const int savedBar = NullMoveBarPly;
    NullMoveBarPly = ply + 3 * (depth - skip) / 4 + 1;
    TPath verification;
    Minimax(pos, ply, beta - 1, beta, &verification, horizon - skip);
    NullMoveBarPly = savedBar;
    return StopFlag || verification.value >= beta;
}

// The side to move passes; if even then the opponent cannot reach beta, the node fails high.
bool TSearcher::TryNullMove(unsigned int* pos, int ply, int beta, TPath* path, int extensions, int reduction,
                            int horizonPly, int staticEval) {
    const bool adaptive = Features.AdaptiveNullMove;
    const int depth = horizonPly - ply;
    const int skip = std::max(NullMoveReduceDepth, 0) + (adaptive ? depth / 4 : 0);
    if (FirstBranch || !UseNullMove || ply < NullMoveBarPly || IsCheck(pos) ||
        CurrentPath[ply - 1].From == 0 || MoverPieceCount(pos) <= NullMoveStopMaterial)
        return false;
    if (adaptive ? depth < 2 || staticEval < beta : ply + skip + 1 >= horizonPly) return false;
    const int childPly = std::min(ply + skip + 1, horizonPly);
    const unsigned int hash = pos[HashIndexCell];
    const unsigned int lock = pos[HashLockCell];
    const unsigned int passant = pos[EnPassantFile];
    const unsigned int side = pos[SideToMove];
    pos[SideToMove] ^= 1u;
    pos[HashIndexCell] ^= HashIndexKeys[0][0] ^ HashIndexKeys[0][1];
    pos[EnPassantFile] = 0;
    pos[HashLockCell] ^= HashLockKeys[SideToMove][side] ^ HashLockKeys[SideToMove][side ^ 1u] ^
                         HashLockKeys[EnPassantFile][passant] ^ HashLockKeys[EnPassantFile][0];
    EndLine(*path, ply);
    EndLine(*path, ply + 1);
    // The plies passed over hold no move, so that no look back along the line crosses the pass.
    for (int k = ply; k < childPly; ++k) CurrentPath[k] = TMove{};
    TPath& child = PlyChild[ply];
    Minimax(pos, childPly, ToChild(beta), ToChild(beta - 1), &child, IterationDepth + extensions - reduction);
    pos[SideToMove] ^= 1u;
    pos[HashIndexCell] = hash;
    pos[HashLockCell] = lock;
    pos[EnPassantFile] = passant;
    if (StopFlag) return true;
    int v = FromChild(child.value);
    if (v < beta) return false;
    if (adaptive && !NullMoveHolds(pos, ply, beta, IterationDepth + extensions, skip)) return false;
    if (StopFlag) return true;
    // A mate found after a pass is no proof of one.
    if (adaptive && v > 9000) v = beta;
    path->value = v;
    EndLine(*path, ply);
    StoreHashMoveDetails(pos, horizonPly - ply - skip, 1, TMove{}, v);
    return true;
}

bool TSearcher::PrunedByStaticScore(unsigned int* pos, int ply, int alpha, int beta, TPath* path,
                                    int extensions, int depth, int staticEval) {
    if (Features.ReverseFutility && depth <= 6 && beta < 9000 && beta > -9000 &&
        staticEval - 100 * depth >= beta) {
        path->value = staticEval;
        EndLine(*path, ply);
        return true;
    }
    if (Features.Razoring && depth <= 2 && staticEval + 300 * depth < alpha && alpha < 9000) {
        Quiesce(pos, ply, alpha, alpha + 1, path, extensions);
        EndLine(*path, ply);
        return StopFlag || path->value <= alpha;
    }
    return false;
}

bool TSearcher::PrunesQuietMove(int depth, int legal, int staticEval, int alpha) const {
    if (Features.Futility && depth <= 5 && staticEval + 100 + 100 * depth <= alpha) return true;
    return Features.LateMovePruning && depth <= 4 && legal > 3 + depth * depth;
}

void TSearcher::PutLosingCapturesLast(const unsigned int* pos, TMove* list, int n) const {
    // Raw storage, so that a whole list's worth of moves is not zeroed at every node for the few set aside.
    alignas(TMove) unsigned char storage[MaxMoveListSize * sizeof(TMove)];
    TMove* losing = reinterpret_cast<TMove*>(storage);
    int lost = 0;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        const TMove& move = list[i];
        if (move.Promote == Empty && pos[move.To] != Empty && !move.SameSquares(HashMove) &&
            MayLoseMaterial(pos, move) && StaticExchange(pos, move) < 0)
            std::memcpy(losing + lost++, &move, sizeof(TMove));
        else
            list[++kept] = move;
    }
    std::memcpy(list + kept + 1, losing, lost * sizeof(TMove));
}

void TSearcher::Minimax(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int horizon) {
    if (StopFlag) return;
    // The table entry is far away in memory: ask for it now, it is read after the extension tests.
    __builtin_prefetch(&HashBucketOf(pos));
    const bool inCheck = IsCheck(pos) != 0;
    const int extensions = ExtensionsHere(pos, ply, horizon - IterationDepth, inCheck);
    CurrentPath[ply] = TMove{};
    // However deep the iteration, quiescence and extensions reach, no node lies at MaxPly or beyond.
    const int horizonPly = std::min(IterationDepth + extensions, MaxPly - 1);
    if (ply >= horizonPly) {
        Quiesce(pos, ply, alpha, beta, path, extensions);
        EndLine(*path, ply);
        return;
    }
    ++NodeCount;
    if (RepeatsOnPath(pos, ply)) {
        // A draw, worth the contempt to the side the search is for.
        path->value = pos[SideToMove] == RootPosition[SideToMove] ? Contempt : -Contempt;
        EndLine(*path, ply);
        return;
    }
    // No line from here ends better than a mate with the next move, nor worse than being mated now; the
    // windows carry the mates already found as bounds moved one ply each level.
    if (Features.MateDistancePruning) {
        alpha = std::max(alpha, -10000);
        beta = std::min(beta, 9999);
        if (alpha >= beta) {
            path->value = alpha;
            EndLine(*path, ply);
            return;
        }
    }
    const bool principal = Features.PrincipalVariation && beta - alpha > 1;
    HashMove = TMove{};
    if (ProbeTable(pos, ply, alpha, beta, path, horizonPly, principal)) return;
    const TMove tableMove = HashMove;
    const int depth = horizonPly - ply;
    // Every decision below compares the static score with a bound at most six pawns outside the window,
    // so the evaluation may answer from the material alone beyond seven.
    const int staticEval = Evaluate(pos, std::max(alpha - 700, MinScore), std::min(beta + 700, MaxScore));
    const bool prunable = !principal && !inCheck && !FirstBranch;
    if (prunable && PrunedByStaticScore(pos, ply, alpha, beta, path, extensions, depth, staticEval)) return;
    int reduction = UseFailHighReductions && !FirstBranch && staticEval >= beta + 200 ? 1 : 0;
    if (!principal && TryNullMove(pos, ply, beta, path, extensions, reduction, horizonPly, staticEval))
        return;
    if (Features.InternalIterativeReduction && tableMove.From == 0 && depth >= 4) ++reduction;
    int bound = 2;
    int legal = 0;
    TPath& best = PlyBest[ply];
    EndLine(best, ply);
    best.value = MinScore;
    CurrentPly = ply;
    // The null move's search below has used HashMove for its own nodes.
    HashMove = tableMove;
    const int n = GetMoveList(pos, PlyMoves[ply]);
    if (Features.StaticExchange && Variant == ChessVariant) PutLosingCapturesLast(pos, PlyMoves[ply], n);
    TPath& child = PlyChild[ply];
    unsigned int* next = PlyPositions[ply];
    TMove quiets[64];
    int quietCount = 0;
    const int previous = PreviousMoveIndex(pos, ply);
    for (int i = 1; i <= n && !StopFlag; ++i) {
        TMove& move = PlyMoves[ply][i];
        if (!MakeMove(next, move, pos)) continue;
        if (++legal > 1) FirstBranch = 0;
        const bool quiet = move.Captured == Empty && move.Promote == Empty;
        int givesCheck = -1;
        if (legal > 1 && quiet && prunable && best.value > -9000 && !move.SameSquares(tableMove) &&
            PrunesQuietMove(depth, legal, staticEval, alpha)) {
            givesCheck = IsCheck(next);
            if (!givesCheck) continue;
        }
        int v;
        CurrentPly = ply;
        if (ply == 1 && PreviousPosition(move)) {
            v = -Contempt;
            EndLine(child, ply + 1);
        } else {
            CurrentPath[ply] = move;
            const int childHorizon = IterationDepth + extensions - reduction;
            if (legal == 1) {
                Minimax(next, ply + 1, ToChild(beta), ToChild(alpha), &child, childHorizon);
                v = FromChild(child.value);
            } else {
                int late;
                if (Features.GradedReductions) {
                    if (givesCheck < 0 && quiet && legal >= 3) givesCheck = IsCheck(next);
                    late = GradedReduction(pos, move, ply, legal, depth, principal, inCheck || givesCheck > 0,
                                           previous);
                } else {
                    if (givesCheck < 0 && quiet && legal >= 4) givesCheck = IsCheck(next);
                    late = LateMoveReduction(move, ply, legal, depth, inCheck, givesCheck > 0);
                }
                v = alpha + 1;
                if (late > 0) {
                    Minimax(next, ply + 1, ToChild(alpha + 1), ToChild(alpha), &child, childHorizon - late);
                    v = FromChild(child.value);
                }
                if (!StopFlag && v > alpha) {
                    Minimax(next, ply + 1, ToChild(alpha + 1), ToChild(alpha), &child, childHorizon);
                    v = FromChild(child.value);
                }
                if (!StopFlag && alpha < v && v < beta) {
                    Minimax(next, ply + 1, ToChild(beta), ToChild(alpha), &child, childHorizon);
                    v = FromChild(child.value);
                }
            }
            if (StopFlag) return;
        }
        if (v >= beta) {
            bound = v > 9000 ? 0 : 1;
            TakeLine(*path, child, ply, move, v);
            TakeLine(best, child, ply, move, v);
            if (!Features.QuietHistory) UpdateHistory(move, ply);
            if (quiet) {
                StoreKiller(move, ply);
                RewardQuietMoves(pos, ply, depth, move, quiets, quietCount);
            }
            StoreHashMoveDetails(pos, horizonPly - ply, bound, move, v);
            return;
        }
        if (quiet && quietCount < 64) quiets[quietCount++] = move;
        if (v > best.value) {
            TakeLine(best, child, ply, move, v);
            if (v > alpha) {
                bound = 0;
                alpha = v;
            }
        }
    }
    if (StopFlag) return;
    if (legal == 0) {
        best.value = 10000 * WinnerWhenNoMoves(pos);
        bound = 0;
    }
    CopyLine(*path, best, ply);
    StoreHashMoveDetails(pos, horizonPly - ply, bound, best.moves[ply], best.value);
}

int TSearcher::LateMoveReduction(const TMove& move, int ply, int legal, int depthLeft, bool inCheck,
                                 bool givesCheck) {
    if (legal < 4 || depthLeft < 3 || move.Captured != Empty || move.Promote != Empty) return 0;
    if (move.SameSquares(Killers[ply][0]) || move.SameSquares(Killers[ply][1])) return 0;
    if (inCheck || givesCheck) return 0;
    return legal >= 10 && depthLeft >= 5 ? 2 : 1;
}

int TSearcher::GradedReduction(const unsigned int* pos, const TMove& move, int ply, int legal, int depthLeft,
                               bool principal, bool checks, int previous) const {
    if (legal < (principal ? 4 : 3) || depthLeft < 3 || move.Captured != Empty || move.Promote != Empty)
        return 0;
    int cut = Reductions.Cut(depthLeft, legal);
    if (principal) cut -= 1024;
    if (checks) cut -= 1024;
    if (move.SameSquares(Killers[ply][0]) || move.SameSquares(Killers[ply][1]) ||
        IsCounterMove(previous, move.From, move.To))
        cut -= 1024;
    // The history ranks a quiet move from 1 to 1600, 800 for one it knows nothing of (0 without it).
    const int history = QuietOrderScore(pos, previous, move.From, move.To, static_cast<int>(pos[move.From]));
    if (history > 0) cut -= (history - 800) * 1024 / 400;
    return std::clamp(cut / 1024, 0, depthLeft - 1);
}

bool TSearcher::RepeatsOnPath(const unsigned int* pos, int ply) const {
    // The moves that led here, newest first; a null move or an irreversible move ends the look back.
    for (int k = ply - 1; k >= 0; --k) {
        const TMove& move = CurrentPath[k];
        if (move.From == 0 || move.Captured != Empty) return false;
        const unsigned int* before = k == 0 ? RootPosition : PlyPositions[k - 1];
        if (PieceType(static_cast<int>(before[move.From])) == WPawn) return false;
        if ((ply - k) % 2 == 0 && ply - k >= 4 && before[HashIndexCell] == pos[HashIndexCell] &&
            SameSquaresAndRights(before, pos))
            return true;
    }
    // The whole line is reversible: the game before the root may hold the position.
    for (const auto& game : GamePositions)
        if (game[HashIndexCell] == pos[HashIndexCell] && SameSquaresAndRights(game.data(), pos)) return true;
    return false;
}

void TSearcher::Quiesce(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int extensions) {
    SelectiveDepth = std::max(SelectiveDepth, ply);
    const int first = IterationDepth + extensions;
    const int last = std::min(first + QuiesceDepth, MaxPly - 1);
    bool all = false;
    if (ply < last && ply != first) all = UseAllMovesOnQuiesce(pos) != 0;
    bool any = true;
    if (!all) {
        path->value = Evaluate(pos, alpha, beta);
        EndLine(*path, ply);
        if (path->value >= beta || ply >= last) return;
    } else {
        path->value = -10000;
        any = false;
    }
    int n;
    if (all) {
        CurrentPly = ply;
        n = GetMoveList(pos, PlyMoves[ply]);
    } else {
        n = GetQuickMoveList(pos, PlyMoves[ply]);
    }
    TPath& best = PlyBest[ply];
    best.value = path->value;
    EndLine(best, ply);
    if (best.value > alpha) alpha = best.value;
    TPath& child = PlyChild[ply];
    unsigned int* next = PlyPositions[ply];
    // In chess a capture that leaves the score below alpha even with its victim and two pawns to spare is
    // not worth trying (the variants' captures can win or lose more than the victim).
    const int hopeless = !all && Variant == ChessVariant ? alpha - path->value - 200 : MinScore;
    // Nor is a capture that loses material once the other side takes back.
    const bool dropLosing = !all && Variant == ChessVariant && Features.StaticExchange;
    for (int i = 1; i <= n && !StopFlag; ++i) {
        TMove& move = PlyMoves[ply][i];
        if (move.Promote == Empty && CaptureGain(PieceValue, pos, move) < hopeless) continue;
        if (dropLosing && move.Promote == Empty && MayLoseMaterial(pos, move) &&
            StaticExchange(pos, move) < 0)
            continue;
        if (!MakeMove(next, move, pos)) continue;
        any = true;
        Quiesce(next, ply + 1, -beta, -alpha, &child, extensions);
        if (StopFlag) return;
        int v = FromChild(child.value);
        if (v >= beta) {
            TakeLine(*path, child, ply, move, v);
            return;
        }
        if (v > best.value) {
            TakeLine(best, child, ply, move, v);
            if (v > alpha) alpha = v;
        }
    }
    if (StopFlag) return;
    if (!any) {
        path->value = -10000;
        EndLine(*path, ply);
        return;
    }
    CopyLine(*path, best, ply);
}
