#pragma once
#include "engine/eval_cache.h"
#include "engine/eval_weights.h"
#include "engine/search_features.h"
#include "engine/search_host.h"
#include "engine/search_mode.h"
#include "engine/search_position.h"
#include "engine/search_statistics.h"
#include "engine/time_control.h"
#include "game/chess_board.h"
#include "game/variant.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A line of play with its score: moves indexed by ply from the root of the routine that produced it,
// ended by the first move whose From is 0.
struct TPath {
    TMove moves[MaxPly];
    int value = 0;
    std::int64_t nodes = 0;
    std::int8_t depth = 0;
};

// One transposition-table entry, two words that searchers on several threads read and write without a
// lock. Data holds the value (bits 0-31), the best move's From and To, the depth and the bound; Check holds
// the position's lock xor both halves of Data (bits 0-31) and the generation (bits 32-39), so that a word
// torn by another thread's write reads as another position. Only From and To of the best move are kept.
// Left uninitialised when the table is allocated, so that a new table is written once, by ClearHashTable.
struct THashEntry {
    std::uint64_t Check;
    std::uint64_t Data;
};
static_assert(sizeof(THashEntry) == 16);

// An entry's fields, as read from or to be written to its words.
struct THashSlot {
    std::uint32_t Lock = 0;
    std::int32_t Value = 0;
    std::int8_t From = 0;
    std::int8_t To = 0;
    std::int8_t Depth = 0;
    std::int8_t Bound = 0;
    // The search that wrote or last read the entry; an older one is stale.
    std::uint8_t Generation = 0;
};

// The entries one probe looks at: one cache line, fetched ahead of the probe.
constexpr int HashBucketEntries = 4;
struct alignas(64) THashBucket {
    THashEntry Entries[HashBucketEntries];
};
static_assert(sizeof(THashBucket) == 64);

// An entry's fields from its two words, and the words from the fields.
THashSlot ReadSlot(THashEntry& entry);
void WriteSlot(THashEntry& entry, const THashSlot& slot);

// Whether a host's list of moves holds the move: the same squares, and the same piece where the move
// chooses what a pawn becomes (a knight, bishop, rook or queen; a variant's only choice is no choice).
bool ListsMove(const std::vector<TMove>& listed, const TMove& move);

// A man (its code) arriving on a square as an index of the continuation history.
constexpr int ContinuationIndexOf(int code, int to) {
    return KeyColumn(code) * 89 + to;
}

// What ranks the quiet moves of one node after the previous move: its counter move and the rows of the
// history tables in use, looked up once for the node rather than once for each move.
struct TQuietOrder {
    TMove Counter;
    // The side to move's row of the quiet history, null when no table is in use.
    const std::int16_t (*Side)[89] = nullptr;
    // The continuation history after the previous move, null when it is not in use.
    const std::int16_t* Continuation = nullptr;
    // 1 to 1600, or 0 when no table is in use.
    int Score(int from, int to, int piece) const {
        if (!Side) return 0;
        int score = Side[from][to];
        if (Continuation) score += Continuation[ContinuationIndexOf(piece, to)];
        return std::clamp(800 + score / 42, 1, 1600);
    }
    bool IsCounter(int from, int to) const { return Counter.From == from && Counter.To == to; }
};

// The searcher of standard chess and the base of the variant searchers, which replace the virtual slots.
// Every unsigned int* argument is a search position of SearchPositionSize cells; every TMove* list has room
// for MaxMoveListSize entries, used from index 1.
class TSearcher {
  public:
    // The logs receive the table's sizing.
    explicit TSearcher(int hashSizeK, const TLogSettings& logs = NoLogs);
    virtual ~TSearcher();
    TSearcher(const TSearcher&) = delete;
    TSearcher& operator=(const TSearcher&) = delete;

    // The thirteen variant slots.
    virtual void SetEvaluationParameters(const int* params);
    // Returns 1 when the board became the root, 0 when it cannot be searched (then Search answers no move).
    virtual int SetInitialPosition(const TChessBoard& board);
    virtual int UseAllMovesOnQuiesce(unsigned int* pos);
    virtual int VerifyMove(unsigned int* pos, TMove move);
    virtual int IsCheck(unsigned int* pos);
    virtual int GetMoveList(unsigned int* pos, TMove* list);
    virtual int GetQuickMoveList(unsigned int* pos, TMove* list);
    virtual int MakeMove(unsigned int* dst, TMove& move, const unsigned int* src);
    virtual int Evaluate(unsigned int* pos, int alpha, int beta);
    virtual int WinnerWhenNoMoves(unsigned int* pos);
    virtual void GetHashMoveDetails(unsigned int* pos, int& depth, int& bound, TMove& move, int& value);
    virtual void StoreHashMoveDetails(unsigned int* pos, int depth, int bound, TMove move, int value);
    virtual int PreviousPosition(TMove move);

    // Parameters, held for one search.
    void SetUseHistory(int v) { UseHistory = v; }
    void SetUseNullMove(int v) { UseNullMove = v; }
    void SetUseFailHighReductions(int v) { UseFailHighReductions = v; }
    void SetContempt(int v) { Contempt = v; }
    void SetUseMinimalWindow(int v) { UseMinimalWindow = v; }
    void SetUseRecaptureExtensions(int v) { UseRecaptureExtensions = v; }
    void SetUseCheckExtensions(int v) { UseCheckExtensions = v; }
    void SetUsePawnPushExtensions(int v) { UsePawnPushExtensions = v; }
    void SetUseSingleReplyExtensions(int v) { UseSingleReplyExtensions = v; }
    void SetNullMoveReduceDepth(int v) { NullMoveReduceDepth = v; }
    void SetMaxExtensions(int v) { MaxExtensions = v; }
    void SetAspireWindow(int v) { AspireWindow = v; }
    void SetNullMoveStopMaterial(int v) { NullMoveStopMaterial = v; }
    void SetHashReadReduce(int v) { HashReadReduce = v; }
    void SetHashWriteReduce(int v) { HashWriteReduce = v; }
    void SetPrintPV(int v) { PrintPV = v; }
    void SetStopScore(int v) { StopScore = v; }
    void SetStopMove(TMove move) { StopMove = move; }
    void SetRandomMoveOrder(int v) { RandomMoveOrder = v; }
    void SetMaxDepth(int v) { MaxDepth = v; }
    int GetMaxDepth() const { return MaxDepth; }
    void SetMaxQuiesceDepth(int d);
    void SetFeatures(const TSearchFeatures& features) { Features = features; }
    // Set by whoever starts the search, before each search.
    void SetLimits(const TSearchLimits& limits) { Limits = limits; }

    // The driver's mode and logs; the pondering flag and the log switches can also change while a search
    // runs (a command in the message pump).
    void SetMode(const TSearchMode& mode) { Mode = mode; }
    void SetPondering(int on) { Mode.Pondering = on; }
    void SetLogs(const TLogSettings& logs) { Mode.Logs = logs; }
    const TSearchMode& GetMode() const { return Mode; }
    // Where the search looks out while it runs; null for none. Not owned.
    void SetHost(TSearchHost* host) { Host = host; }
    TSearchHost* GetHost() const { return Host; }
    // The nodes a search may count before it stops with the move it has; 0 for no bound.
    void SetNodeLimit(std::int64_t nodes) { NodeLimit = nodes; }
    // The search so far: the principal line with its depth and score, the time since the limits' start
    // tick and the nodes.
    TSearchProgress Progress() const;

    // A helper of a search on several threads: takes the main searcher's settings and shares its table
    // (then SetInitialPosition on the same board gives it the same root). Helper 1, 2, ... iterates its
    // own sequence of depths; 0 is the main searcher.
    void FollowSettingsOf(const TSearcher& main);
    void ShareTableOf(const TSearcher& main);
    // Lets go of a shared table once the search is over, so that a replaced table is freed.
    void ReleaseSharedTable();
    void SetHelperIndex(int index) { HelperIndex = index; }
    // Set by another thread to end this searcher's search without a move; read while polling. Not owned.
    void SetStopSignal(const std::atomic<bool>* signal) { StopSignal = signal; }
    // A helper adds the nodes it searches to the team's count as it goes, and the main searcher reads
    // that count, so that its progress tells the nodes of every thread. Not owned; null for none.
    void PublishNodesTo(std::atomic<std::int64_t>* total) {
        PublishedTotal = total;
        PublishedNodes = 0;
    }
    void CountHelperNodesFrom(const std::atomic<std::int64_t>* total) { HelperNodes = total; }
    // The nodes of the search on every thread: this searcher's and those its helpers have told so far.
    std::int64_t SearchNodes() const {
        return NodeCount + (HelperNodes ? HelperNodes->load(std::memory_order_relaxed) : 0);
    }
    // The moves the root may choose from (a host's list, each legal there); empty for every move. Kept
    // for the searches that follow until set again. A position with one legal move is still played at
    // once, a list of one move is searched as deep as the limits allow.
    void SetRootMoves(std::vector<TMove> moves) { RootMoves = std::move(moves); }

    // The search.
    TPath Search();
    void ExitWithMove();
    void ExitWithoutMove() { StopFlag = 1; }
    TPath GetPrincipalPath();
    std::int64_t GetCurrentPathNodes() const { return NodeCount; }
    void WritePV(const std::string& textFile, const std::string* htmlFile);
    static void ReOrderMoves(TMove* list, int n);
    void ClearHistory();

    // The transposition table.
    static int CalculateHashSize(int power) { return power <= 0 ? 1 : 1 << power; }
    void GeneratePieceValues();
    int ComputeHashKey(const unsigned int* pos) const;
    std::uint32_t EncodePosition(const unsigned int* pos) const;
    void ClearHashTable();
    // Makes every entry stale at once: the table's generation moves on.
    void StaleHashTable();
    // Bytes the table takes: its buckets, never more than the size asked.
    std::size_t HashTableBytes() const { return HashBucketCount * sizeof(THashBucket); }
    // How full the table is with this search's entries, in parts per thousand, from its first buckets.
    int HashFullPermille() const;

    // Evaluation parts.
    int KingSafety(const unsigned int* region) const;
    int LoneKing(const unsigned int* pos);
    // Placement of a knight or bishop on a square, in thousandths of a pawn.
    static int MinorTable(int square);

    static void TranslateMove(TMove move, char* out);

    // Material balance White minus Black, a pawn 1000.
    static int MaterialBalance(const unsigned int* pos);

    // State read by the controller and by the tests.
    // This searcher's profile; counted in const routines too.
    mutable TSearchStatistics Statistics;
    int ScoreStable = 1;
    // The game this searcher plays (a GameVariant).
    int Variant = ChessVariant;
    int MaxExtensions = 10;
    int AspireWindow = 200;
    int UseRecaptureExtensions = 1;
    int UseCheckExtensions = 1;
    int UsePawnPushExtensions = 1;
    int UseSingleReplyExtensions = 1;
    int NullMoveReduceDepth = 1;
    int MinimumMate = 9000;
    int LastMoveSeen = 0;
    int RootMaterial = 0;
    int HashPower = 1;
    int PrintPV = 0;
    unsigned int HashEntries = 1;
    int UseNullMove = 0;
    int UseFailHighReductions = 1;
    int GeneratedCount = 0;
    int FirstBranch = 0;
    int EvaluationParameters[8] = {};
    TEvalWeights EvalWeights;
    TEvalCache EvalCache;
    TMove RepeatMoves[25];
    TMove RepeatPairMoves[25];
    TMove RepeatPairReplies[25];
    // The game's positions from its last capture or pawn move up to the one before the root: a line that
    // comes back to one of them repeats the game.
    std::vector<std::array<unsigned int, SearchPositionSize>> GamePositions;
    int PieceValue[107] = {};
    int PieceValueTenth[107] = {};
    int QueenTropism[89][89] = {};
    int BishopTropism[89][89] = {};
    int KnightTropism[89][89] = {};
    int RookTropism[89][89] = {};
    int KingCloseness[89][89] = {};
    unsigned int HashIndexKeys[89][12] = {};
    unsigned int HashLockKeys[89][12] = {};
    unsigned int History[89][89] = {};
    // Per ply the two quiet moves that last refuted a line, tried after the captures; cleared each search.
    TMove Killers[MaxPly][2];
    // Quiet-move statistics, cleared each search: by side, from and to; by the opponent's last man (key
    // column) and square with this man and square; and the quiet reply that last refuted the opponent's
    // man arriving on a square.
    std::int16_t QuietHistory[2][89][89] = {};
    std::int16_t ContinuationHistory[12 * 89][12 * 89] = {};
    TMove CounterMoves[12][89];
    // The table: HashEntries slots (the range the sizing rule gives the index) spread evenly over the
    // buckets that fit in the memory asked.
    // Shared with the helpers of a search on several threads.
    std::shared_ptr<THashBucket[]> HashTable;
    std::size_t HashBucketCount = 1;
    // Slot times this, shifted down by 32, is the slot's bucket.
    std::uint64_t HashBucketScale = 0;
    std::uint8_t HashGeneration = 0;
    // The selective-search techniques in use.
    TSearchFeatures Features;
    TPath PrincipalPath;
    std::int64_t NodeCount = 0;
    TMove CurrentRootMove;
    int StopFlag = 0;
    unsigned int RootPosition[SearchPositionSize] = {};
    int FileOf[89] = {};
    int RankOf[89] = {};
    TMove HashMove;
    int CurrentPly = 0;
    TMove CurrentPath[MaxPly];
    int BoardCopy[PositionSize] = {};
    int UseHistory = 0;
    int RandomMoveOrder = 0;
    TMove StopMove;
    int StopScore = -32100;
    TSearchLimits Limits;
    int RootEvaluation = 0;
    int NullMoveStopMaterial = 3;
    int HashReadReduce = 0;
    int HashWriteReduce = 0;
    unsigned int PlyPositions[MaxPly][SearchPositionSize] = {};
    TMove PlyMoves[MaxPly][MaxMoveListSize];
    // The best line so far and the line of the move being searched, per ply, so that no node builds one.
    TPath PlyBest[MaxPly];
    TPath PlyChild[MaxPly];
    int MaxDepth = 50;
    int MaxQuiesceDepth = 50;
    int IterationDepth = 1;
    // The deepest ply a node of the current iteration lies at.
    int SelectiveDepth = 0;
    int QuiesceDepth = 50;
    int MinScore = -32000;
    int MaxScore = 32000;
    int RootMoveCount = 0;
    int Contempt = -75;
    int UseMinimalWindow = 1;
    int PreviousScore = -32000;
    // Below this ply no null move is tried: the subtree of a null move's verification.
    int NullMoveBarPly = 0;
    int WhitePawnTable[89] = {};
    int BlackPawnTable[89] = {};
    // False when the last board handed over could not be represented (Search then answers no move).
    bool RootValid = false;
    // Moves of PrincipalPath before its first empty one; the first-branch ordering reads only these.
    int PrincipalLength = 0;

  protected:
    TSearchMode Mode;

    void SetupTropism();
    // SetInitialPosition without the minimum-mate bookkeeping, for the variants that keep none. A variant
    // whose kings are ordinary men passes oneKingEach false.
    int SetRoot(const TChessBoard& board, bool oneKingEach = true);
    // Lets the outside in every 500 evaluations (window message, engine-mode duties).
    void PollHost();
    // A board of this searcher's variant on the given position, for notation in the logs.
    virtual std::unique_ptr<TChessBoard> NewBoard(const TPosition& position) const;

    void MinimaxZero(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int extensions);
    void Minimax(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int horizon);
    void Quiesce(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int extensions);
    // The extensions of a node: those collected on the way plus at most one for this node.
    int ExtensionsHere(unsigned int* pos, int ply, int extensions, bool inCheck);
    bool IsRecapture(const unsigned int* pos, int ply) const;
    // A bound of the node as the child's bound: negated, a mate bound moved one ply (FromChild's inverse).
    int ToChild(int bound) const;
    void UpdateHistory(const TMove& move, int ply);
    void StoreKiller(const TMove& move, int ply);
    // The quiet move that refuted the node at ply, the depth left there and the quiet moves tried before it.
    void RewardQuietMoves(const unsigned int* pos, int ply, int depth, const TMove& best, const TMove* tried,
                          int triedCount);

  public:
    // The previous move's man and square as an index of the continuation history, -1 when there is none.
    int PreviousMoveIndex(const unsigned int* pos, int ply) const;
    // Where the history tables rank a quiet move after the previous move (its index), 1 to 1600 (0 when
    // no table is in use), and whether it is the counter move to it.
    int QuietOrderScore(const unsigned int* pos, int previous, int from, int to, int piece) const {
        return QuietOrderAt(pos, previous).Score(from, to, piece);
    }
    bool IsCounterMove(int previous, int from, int to) const {
        const TMove counter = CounterMoveAfter(previous);
        return counter.From == from && counter.To == to;
    }
    // Both for every quiet move of a node.
    TQuietOrder QuietOrderAt(const unsigned int* pos, int previous) const {
        TQuietOrder order;
        order.Counter = CounterMoveAfter(previous);
        if (!UseHistory || !Features.QuietHistory) return order;
        order.Side = QuietHistory[pos[SideToMove] & 1u];
        if (Features.ContinuationHistory && previous >= 0) order.Continuation = ContinuationHistory[previous];
        return order;
    }
    // The quiet reply that last refuted the previous move, none when counter moves are off.
    TMove CounterMoveAfter(int previous) const {
        if (!Features.CounterMoves || previous < 0) return TMove{};
        return CounterMoves[previous / 89][previous % 89];
    }
    // A man (its code) arriving on a square as an index of the continuation history.
    static int ContinuationIndex(int code, int to) { return ContinuationIndexOf(code, to); }

  protected:
    // Losing captures go after the quiet moves.
    void PutLosingCapturesLast(const unsigned int* pos, TMove* list, int n) const;
    // The plies a late quiet move's search is cut by: 0 for a move that must be searched in full.
    int LateMoveReduction(const TMove& move, int ply, int legal, int depthLeft, bool inCheck,
                          bool givesCheck);
    // The graded cut of a late quiet move at a node of the principal line or not, whose previous move
    // has the continuation index 'previous'.
    int GradedReduction(const unsigned int* pos, const TMove& move, int ply, int legal, int depthLeft,
                        bool principal, bool checks, int previous) const;
    // The node repeats a position of the line since its last capture or pawn move.
    bool RepeatsOnPath(const unsigned int* pos, int ply) const;

  private:
    // MakeMove without the statistics, shared with VerifyMove.
    int PlayMove(unsigned int* dst, TMove& move, const unsigned int* src);
    void SizeHashTable(int hashSizeK);
    THashBucket& HashBucketOf(const unsigned int* pos) const;
    void KeepMinimumMate(const TChessBoard& board);
    bool BuildRoot(const TChessBoard& board, bool oneKingEach);
    void CopyBoardCells(const TChessBoard& board, unsigned int* pos) const;
    void CollectGamePositions(TChessBoard& board, int lastIrreversible, int lastMove);
    void BuildRepetitionLists(TChessBoard board);
    void FindRepetitions(TChessBoard& board, int lastIrreversible, int lastMove, TMove rootMove,
                         unsigned int* after, int& single, int& pairs);
    static bool SamePosition(const TChessBoard& board, const unsigned int* pos);

    bool TryNullMove(unsigned int* pos, int ply, int beta, TPath* path, int extensions, int reduction,
                     int horizonPly, int staticEval);
    bool NullMoveHolds(unsigned int* pos, int ply, int beta, int horizon, int skip);
    bool ProbeTable(unsigned int* pos, int ply, int& alpha, int& beta, TPath* path, int horizonPly,
                    bool principal);
    // The node's static score settles it before any move is tried (reverse futility, razoring).
    bool PrunedByStaticScore(unsigned int* pos, int ply, int alpha, int beta, TPath* path, int extensions,
                             int depth, int staticEval);
    // A quiet move that does not give check, tried late near the leaves, is left out.
    bool PrunesQuietMove(int depth, int legal, int staticEval, int alpha) const;
    void SetPrincipalFromRoot(const TPath& best, int extensions);
    void SetPrincipalPath(const TPath& path);
    void WriteSearchStart();
    void IterateDeepening(int legalRootMoves);

    void EngineDuties();
    // Adds the nodes searched since the last time to the team's count.
    void PublishNodes();
    // Leaves only the listed moves in the root's list and returns how many there are; with none of them
    // in the list, every move stays.
    int KeepListedRootMoves(int count);
    // The depth the iteration after 'depth' searches: the next one, or for a helper a later one.
    int NextIterationDepth(int depth) const;
    TSearchHost* Host = nullptr;
    const std::atomic<bool>* StopSignal = nullptr;
    std::atomic<std::int64_t>* PublishedTotal = nullptr;
    std::int64_t PublishedNodes = 0;
    const std::atomic<std::int64_t>* HelperNodes = nullptr;
    std::vector<TMove> RootMoves;
    std::int64_t NodeLimit = 0;
    int HelperIndex = 0;
    int PollCountdown = 0;
    long LastProgressTick = 0;
};
