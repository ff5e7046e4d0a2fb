#pragma once
#include "control/game_controller.h"
#include "protocol/engine_input.h"
#include "protocol/xboard_output.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// The rules a UCI host plays by: those of an engine host, and no options file read; the host sets every
// setting through the engine's options.
TPlayRules UciRules();

// Engine mode's front end for a UCI host: reads every whole line waiting at each tick of its timer 2,
// sets up the positions it is sent and searches them on "go", writing "info" lines while it searches and
// "bestmove" at the end. It reads "isready", "stop" and "ponderhit" during a search too.
class TUciSession : public TGameEvents, public TTimerClient {
  public:
    // Joins the controller, which should follow UciRules(); lines go to 'output'.
    explicit TUciSession(TGameController& game, TXBoardOutput& output = StandardOutput());
    ~TUciSession() override;
    TUciSession(const TUciSession&) = delete;
    TUciSession& operator=(const TUciSession&) = delete;

    // The host's commands come from this descriptor (standard input unless told).
    void ListenToHost(int fd);
    // Plays the lines waiting, or waits for one.
    void ReadHost();
    // Plays one line of the host.
    void PlayLine(const std::string& line);

    void EvTimer(unsigned int timerId) override;
    void MovePlayed(TMove move) override;
    void GameEnded(int) override {}
    void DrawOffered() override {}

    TGameController& Game;
    TXBoardOutput& Output;

  private:
    struct TGo;
    void Write(const std::string& line);
    void SendIdentity();
    void SetOption(const std::string& rest);
    void SetBookFile(const std::string& path);
    void SetVariant(const std::string& name);
    void ApplyStrengthLimit();
    void SetPosition(const std::string& rest);
    void Go(const std::string& rest);
    std::vector<TMove> RootMovesOf(const std::vector<std::string>& texts);
    void Search(const TGo& go);
    void ServeDuringSearch(TSearcher& searcher);
    void ReportIteration(const TSearcher& searcher);
    void ReportCurrentMove(const TSearcher& searcher);
    void StartTimedSearch(TSearcher& searcher);

    TTokenReader Input;
    std::deque<std::string> LinesRead;
    bool Searching = false;
    bool StopNow = false;
    bool Pondering = false;
    bool MovePlayedNow = false;
    long NodeLimit = 0;
    // UCI_LimitStrength and UCI_Elo: full strength until the host limits it.
    bool LimitStrength = false;
    int LimitElo = StrengthLevels().back().Elo;
    // The line of the last finished iteration of the running search, if any.
    std::optional<TSearchProgress> LastReport;
    long LastCurrentMoveTick = 0;
    std::string BestMoveLine;
    // The time control of the running "go" (4 for none), which a "go ponder" takes on at "ponderhit".
    int TimedMethod = 4;
};
