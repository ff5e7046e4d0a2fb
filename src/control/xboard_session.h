#pragma once
#include "control/engine_input.h"
#include "control/game_controller.h"

#include <string>

// Engine mode's front end: reads the host's commands, a token at a time, and plays them on the game
// controller; the controller's timer 2 asks for the next command. The controller writes the replies.
class TXBoardSession {
  public:
    // Joins the controller, whose lines then go to 'output'.
    explicit TXBoardSession(TGameController& game, TXBoardOutput& output = StandardOutput());
    ~TXBoardSession();
    TXBoardSession(const TXBoardSession&) = delete;
    TXBoardSession& operator=(const TXBoardSession&) = delete;

    // Reads and plays one command.
    void MonitorXBoard();
    // The host's commands come from this descriptor (standard input unless told), and the search
    // watches the same one.
    void ListenToHost(int fd);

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

    TGameController& Game;
    TSession& Session;
    // The host's commands, the token just read and the one before, and the calls so far.
    TTokenReader XBoardInput;
    std::string Command;
    std::string PreviousCommand;
    int MonitorCalls = 0;
    // The side the host has named to move, until the board takes it; -1 when the board's own stands.
    int AnnouncedSide = -1;
    // The protocol the host speaks, which chooses the form of some replies: the first until a "protover"
    // command names a later one.
    int HostProtocolVersion = 1;
};
