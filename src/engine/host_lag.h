#pragma once

// How much more of the engine's clock the host takes at each move than the engine's own search used: the
// time for the host's command to arrive, for the move to be written and read back, and whatever the
// machine's load costs a process waiting for a processor. Learnt from the clocks the host reports before
// successive moves of the same side, so that a loaded machine or a slow host makes the budget keep that
// much back instead of losing on time.
class THostLag {
  public:
    // A move of the side begins with clockMs on its clock after movesMade half-moves; the host adds
    // incrementMs after each move. The move before of the same side, if it was the last one measured,
    // gives a sample unless a new period filled the clock up meanwhile.
    void MoveStarts(int movesMade, int side, long clockMs, long incrementMs);
    // The move begun last was played after thinkMs of the engine's own time.
    void MovePlayed(long thinkMs);
    // The largest recent sample, each new move forgetting an eighth of the old one; 0 until measured.
    long Ms() const { return LagMs; }

  private:
    long LagMs = 0;
    int MovesMade = -1;
    int Side = 0;
    long ClockMs = 0;
    long ThinkMs = -1;
};
