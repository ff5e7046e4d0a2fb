#include "control/game_controller.h"
#include "engine/search_host.h"

#include <algorithm>

namespace {

// The host of the root moves' searches: it keeps the time, the input and the window's messages as the
// searcher's own host does, but shows none of their lines, which are the opponent's.
class TSilentLinesHost : public TSearchHost {
  public:
    explicit TSilentLinesHost(TSearchHost* inner) : Inner(inner) {}
    bool KeepsOwnTime() const override { return Inner->KeepsOwnTime(); }
    void PumpOneMessage() override { Inner->PumpOneMessage(); }
    bool InputWaiting() override { return Inner->InputWaiting(); }
    bool InputClosed() override { return Inner->InputClosed(); }
    void ServeInput(TSearcher& searcher) override { Inner->ServeInput(searcher); }

  private:
    TSearchHost* Inner;
};

// A reply's score as the mover's score: negated, a mate one ply further away.
int MoverScore(int replyScore) {
    if (replyScore > 9000) return -replyScore + 1;
    if (replyScore < -9000) return -replyScore - 1;
    return -replyScore;
}

constexpr int NoEnd = 1 << 20;
constexpr int WinScore = 9999;

// The score for the side that moved into a game's end (a GameStatus), NoEnd while the game goes on.
int EndedGameScore(int status, int mover) {
    if (status == 0) return NoEnd;
    const bool whiteWins = status == 1 || status == 7 || status == 8;
    const bool blackWins = status == 2 || status == 6 || status == 9;
    if (!whiteWins && !blackWins) return 0;
    return whiteWins == (mover == 0) ? WinScore : -WinScore;
}

// A pawn's move to the last rank that the move list leaves open promotes to a queen, as the searcher's
// moves do.
TMove WithPromotion(TMove move, const TChessBoard& board) {
    const int man = board.GetSquare(move.From);
    const bool lastRank = RankOf(move.To) == 8 || RankOf(move.To) == 1;
    const bool open = move.Promote < WKnight || move.Promote > WKing;
    if ((man == WPawn || man == BPawn) && lastRank && open) move.Promote = WQueen;
    return move;
}

// The searcher's host swapped for another while this lives.
class THostSwap {
  public:
    THostSwap(TSearcher& searcher, TSearchHost* host) : Searcher(searcher), Saved(searcher.GetHost()) {
        searcher.SetHost(host);
    }
    ~THostSwap() { Searcher.SetHost(Saved); }
    THostSwap(const THostSwap&) = delete;
    THostSwap& operator=(const THostSwap&) = delete;

  private:
    TSearcher& Searcher;
    TSearchHost* Saved;
};

} // namespace

void TGameController::SetStrengthLevel(int number) {
    StrengthLevelNumber = FindStrengthLevel(number) ? number : 0;
}

std::vector<TScoredMove> TGameController::ScoreRootMoves(const TStrengthLevel& level,
                                                         std::vector<TPath>& lines) {
    TSearcher& searcher = *Searcher;
    // Copies of the game's board keep its variant's rules and its past for the repetitions.
    const std::unique_ptr<TChessBoard> root = NewBoard(Settings.Variant);
    *root = *GameBoard;
    const std::unique_ptr<TChessBoard> board = NewBoard(Settings.Variant);
    // The searcher's own moves, promotions and all, that the game's rules allow.
    std::vector<TMove> moves;
    if (searcher.SetInitialPosition(*root)) {
        TMove list[MaxMoveListSize];
        const int count = searcher.GetMoveList(searcher.RootPosition, list);
        for (int i = 1; i <= count; ++i)
            if (root->VerifyMove(list[i]) == 0) moves.push_back(WithPromotion(list[i], *root));
    }
    std::vector<TScoredMove> scored;
    const std::int64_t count = std::max<std::int64_t>(static_cast<std::int64_t>(moves.size()), 1);
    const int depth = std::clamp(std::min(level.Depth, searcher.GetMaxDepth()) - 1, 1, MaxPly - 2);
    const int savedDepth = searcher.GetMaxDepth();
    TSilentLinesHost host(searcher.GetHost());
    const THostSwap swap(searcher, searcher.GetHost() ? &host : nullptr);
    searcher.SetMaxDepth(depth);
    searcher.SetNodeLimit(std::max<std::int64_t>(level.Nodes / count, 1));
    for (const TMove& move : moves) {
        *board = *root;
        board->MakeMove(move, 1);
        TPath reply;
        int score = EndedGameScore(board->GameStatus(), root->GetMover());
        if (score == NoEnd) {
            searcher.SetInitialPosition(*board);
            reply = searcher.Search();
            // Stopped without a move: the whole choice ends without one.
            if (searcher.StopFlag == 1) {
                scored.clear();
                break;
            }
            score = MoverScore(reply.value);
        }
        scored.push_back({move, score});
        lines.push_back(reply);
    }
    searcher.SetNodeLimit(0);
    searcher.SetMaxDepth(savedDepth);
    return scored;
}

// Every root move is scored by a search of the replies cut to the level's limits, and the level chooses
// among them; the line shown is the chosen move and its reply's line.
TPath TGameController::SearchAtLevel(const TStrengthLevel& level) {
    Searcher->Statistics.Reset();
    SearchStartTick = Platform.TickCount();
    RootSnapshot = GameBoard->GetPosition();
    Searching = 1;
    Searcher->StaleHashTable();
    Searcher->SetLimits(Time.Limits());
    std::vector<TPath> lines;
    ScoringRootMoves = true;
    const std::vector<TScoredMove> scored = ScoreRootMoves(level, lines);
    ScoringRootMoves = false;
    Searching = 0;
    TPath result;
    if (scored.empty()) return result;
    const std::size_t chosen = ChooseLevelMove(scored, level, LevelRandom);
    result.moves[0] = scored[chosen].Move;
    const TPath& reply = lines[chosen];
    for (int ply = 0; ply + 1 < MaxPly && reply.moves[ply].From != 0; ++ply)
        result.moves[ply + 1] = reply.moves[ply];
    result.value = scored[chosen].Score;
    result.depth = static_cast<std::int8_t>(level.Depth);
    result.nodes = reply.nodes;
    LastPath = result;
    return result;
}
