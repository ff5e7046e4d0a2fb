#pragma once
#include "control/game_controller.h"
#include "protocol/engine_input.h"
#include "protocol/xboard_output.h"

#include <deque>
#include <optional>
#include <string>

// Engine mode's front end for an xboard host: reads the host's commands on each tick of its timer 2, plays
// them on the game controller and writes the replies, the moves, the results and the thinking lines the
// controller and the searcher tell it of. It speaks the first protocol, a token per tick, until the host
// sends "protover 2" or higher; then it reads every whole line waiting at a tick (xboard_protocol2.cpp).
class TXBoardSession : public TGameEvents, public TTimerClient {
  public:
    // Joins the controller: its events and its timer ticks come here, its lines go to 'output'.
    explicit TXBoardSession(TGameController& game, TXBoardOutput& output = StandardOutput());
    ~TXBoardSession() override;
    TXBoardSession(const TXBoardSession&) = delete;
    TXBoardSession& operator=(const TXBoardSession&) = delete;

    // Reads and plays one command; under the second protocol, every line waiting.
    void MonitorXBoard();
    // The host's first command was "uci": the session closed the game for a UCI session to take over.
    bool SwitchedToUci() const { return UciRequested; }
    // The host's commands come from this descriptor (standard input unless told), and the search
    // watches the same one.
    void ListenToHost(int fd);

    // Timer 2 reads the host; every tick first gives the controller its share.
    void EvTimer(unsigned int timerId) override;

    // What the controller tells: the computer's move, the end of the game, its draw offer.
    void MovePlayed(TMove move) override;
    void GameEnded(int status) override;
    void DrawOffered() override;
    // Tells the host of a write the program could not make for itself, on a line the host shows.
    void WriteFailed(const TWriteFailure& failure) override;

    // The second protocol's thinking lines: one at the end of each iteration while thinking output is on,
    // and the line of the move played when the search found it after its last report.
    void ReportIteration(const TSearcher& searcher);
    void ShowLineOfMove(TMove move);

    // Sends a reply, and the computer's move.
    void WriteXBoard(const std::string& text);
    void SendXBoard(TMove move);

    // Steps of MonitorXBoard: the host's move, its "edit" position and the side it says is to move.
    void PlayHostMove(const std::string& token);
    void EditPosition();
    void SetSideToMove(int side);
    // The side the host has put on move, and the board made to agree with it.
    int HostSideToMove() const;
    void TakeHostSideToMove();
    void makeWinboardComputerMove();
    // Starts the engine's move under the searcher's time rule for the current control.
    void StartEngineMove();
    // "new": a chess game with the engine as Black.
    void NewGame();

    // The second protocol: "protover N" and the features it answers, one line of the host, the lines it
    // read during a search and their share of the search.
    void ReadProtocolVersion();
    void SendFeatures();
    void PlayLine(const std::string& line);
    void PlayLinesWaiting();
    void ServeDuringSearch(TSearcher& searcher);
    // The host's clocks under the second protocol: "time" is the engine's, "otim" its opponent's, put on
    // the board for the side each belongs to when the engine's move starts.
    void PutHostClocksOnBoard();
    // Analysis: searches the position without playing, until a command changes it or ends the analysis.
    void AnalyseIfDue();
    // The reader of the command being played: the host's input, or the line being played.
    TTokenReader& Input() { return LineInput ? *LineInput : XBoardInput; }

    TGameController& Game;
    TSession& Session;
    TXBoardOutput& Output;
    // The host's commands, the token just read and the one before, and the calls so far.
    TTokenReader XBoardInput;
    std::string Command;
    std::string PreviousCommand;
    int MonitorCalls = 0;
    // The side the host has named to move, until the board takes it; -1 when the board's own stands.
    int AnnouncedSide = -1;
    // The text of the last move sent.
    std::string MoveText;

    // The protocol the host speaks, which chooses the form of some replies: the first until a "protover"
    // command names a later one.
    int Version = 1;
    std::optional<TTokenReader> LineInput;
    std::deque<std::string> LinesRead;
    bool Analysing = false;
    bool AnalysisDue = false;
    bool MoveNow = false;
    bool InSearch = false;
    std::optional<long> EngineClock;
    std::optional<long> OpponentClock;
    bool UciRequested = false;
    // The line of the last iteration reported of the running search, if any.
    std::optional<TSearchProgress> LastReport;
};

// Plays one command of the first protocol's table, or a move; false for a word that is neither.
bool PlayCommand(TXBoardSession& session, const std::string& command);
// Whether the token starts with a move in coordinates (e2e4).
bool IsXBoardMove(const std::string& token);
