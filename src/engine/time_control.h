#pragma once
#include "engine/time_budget.h"
#include "game/chess_board.h"

#include <optional>

// The time controls: 0 a fixed depth, 1 so many seconds per move, 2 so many moves in so much time
// (championship), 3 a base time and an increment per move, 4 no limit. Times are in milliseconds unless
// named otherwise.

// A time control's settings, as the options file, the dialogs and the host give them.
struct TTimeSettings {
    int Method = 1;
    int Level = 4;              // fixed depth: the depth
    int TimePerMove = 5;        // seconds per move
    int ChampionshipMoves = 60; // championship: moves per period
    int ChampionshipTime = 600; // championship: seconds per period
    int BaseMinutes = 2;        // base and increment: the base
    long IncrementMs = 12000;   // base and increment: added before each move (a host may give a fraction)
    // Championship for a host that keeps the clock whole: the moves left in the period as the host counts
    // them (0 when it does not), and the period budget with its scaled reserve instead of the fixed one.
    int MovesToGo = 0;
    bool ScaledReserve = false;
    // What the host takes of the clock at each move beyond the search, learnt under the scaled reserve.
    long HostLagMs = 0;
};

// What a search is told of its time, by whoever starts it.
struct TSearchLimits {
    // The control the searcher's own stop rule keeps (2 or 3), or 0 where the search's host keeps the
    // time: the window's timer, a suite's deadline, a fixed depth.
    int Method = 0;
    // The tick at which the move began; thinking lines and the principal-variation log time from here.
    long StartTick = 0;
    // The last budgets made of each kind.
    TIncrementBudget Increment;
    TChampionshipBudget Championship;
};

// The clock of the side to move.
long MoverClock(const TChessBoard& board);

// Engine mode's stop rule, which the searcher applies itself: elapsed is counted from the limits' start
// tick, and a search never stops before it has a move to play.
bool EngineStopDue(const TSearchLimits& limits, long elapsed, bool scoreStable, bool haveMove);

// One time control: its settings, the budget of the move about to be searched, and the clocks it runs.
class TTimeControl {
  public:
    void Configure(const TTimeSettings& settings) { Settings = settings; }
    const TTimeSettings& GetSettings() const { return Settings; }
    const TSearchLimits& Limits() const { return Move; }

    // Championship and base-and-increment count the clocks down from full; the others count up from 0.
    bool CountsDown() const { return Settings.Method == 2 || Settings.Method == 3; }
    // Fills both clocks of a new game where the control counts down; leaves them alone otherwise.
    void SetClockStarts(TChessBoard& board) const;
    // Runs the mover's clock on by elapsed, down to no less than 0 or up; returns what it shows now.
    long RunClockOfMover(TChessBoard& board, long elapsed) const;
    // Before a move: the mover's increment, and every so many moves a new period on both clocks.
    void AddClockBonuses(TChessBoard& board) const;

    // The depth the search may reach, where the control sets one.
    std::optional<int> DepthLimit() const;
    void SetStartTick(long tick) { Move.StartTick = tick; }
    // Budgets the move about to be searched from the board's clocks. In engine mode the searcher stops
    // itself, and keeps seconds per move by the rule of a base-and-increment move of that fixed length.
    void BudgetMove(const TChessBoard& board, bool engineMode);
    // A host's limit on the move just budgeted: the searcher stops itself by then at the latest.
    void BoundMoveTime(long ms);

    // The window's stop rule, which its timer applies: elapsed is counted from the start of the search.
    bool WindowStopDue(long elapsed, bool scoreStable) const;

  private:
    TTimeSettings Settings;
    TSearchLimits Move;
};
