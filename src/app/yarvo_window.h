#pragma once
#include "app/command_ids.h"
#include "app/option_file.h"
#include "app/platform.h"
#include "app/window_events.h"
#include "control/engine_input.h"
#include "control/opening_book.h"
#include "engine/search_host.h"
#include "engine/searcher.h"
#include "game/chess_board.h"

#include <memory>
#include <string>
#include <vector>

class TWindowDrawing;

// The main window: owns the game board, the searcher, every setting and the play state. It reaches the
// windowing system only through its platform, so it runs the same in the Qt window, in engine mode and
// under the scripted platform of the tests. Members live in the file of their concern:
// app/window_lifecycle.cpp, app/options.cpp, app/logs.cpp, app/board_factory.cpp, app/drawing_hooks.cpp,
// control/timer_loop.cpp, control/time_control.cpp, control/computer_move.cpp,
// control/game_flow.cpp, control/game_commands.cpp, control/engine_protocol.cpp, control/window_book.cpp.
class TYarvoWindow : public TTimerClient {
  public:
    explicit TYarvoWindow(TPlatform& platform);
    ~TYarvoWindow() override;
    TYarvoWindow(const TYarvoWindow&) = delete;
    TYarvoWindow& operator=(const TYarvoWindow&) = delete;

    // Life cycle.
    void SetupWindow();
    bool CanClose();
    // Asks the window to close: closes it when CanClose allows.
    void CloseWindow();
    void CmExit() { CloseWindow(); }
    bool IsClosed() const { return Closed; }
    void ResetVariables() { InBook = 1; }
    void CreateSearcherAndBoard();

    // Options file.
    void SetDefaultOptions();
    void SetDefaultDisplayOptions();
    void ReadOptions();
    // False when the file could not be written; the previous file is then left whole.
    bool WriteOptions();
    void GetOptionSwitch(const TOptionValues& values, const std::string& key, int& value);
    void GetOptionInteger(const TOptionValues& values, const std::string& key, int& value);
    void CheckOptions();

    // Logs.
    void OpenVerboseLogs();
    void OpenPrintInfoLogs();
    void OpenPVLogs();
    void CmLogsToggler(unsigned int command);

    // Menu commands, accelerators and context-menu choices by id (app/command_table.cpp); a greyed
    // command does nothing.
    void EvCommand(unsigned int id);
    TCommandEnabler CommandState(unsigned int id);

    // Mouse and keys (app/mouse_input.cpp).
    void EvLButtonDown(int x, int y);
    void EvRButtonDown(int x, int y);
    void EvKeyDown(unsigned int key);
    int SelectedSquareIndex(int file, int rank) const;
    // Opens the right button's menus; null where the window has none (engine mode, scripted tests).
    TContextMenus* ContextMenus = nullptr;

    // Option and display toggles, the variant switch, help (app/option_toggles.cpp,
    // app/variant_switch.cpp).
    void CmOptionToggler(unsigned int id);
    void CmDisplayChangeToggler(unsigned int id);
    void CmVariantSelect(unsigned int id);
    void CmHelp(unsigned int id);
    // The computer-play options dialogs (app/computer_options_command.cpp).
    void CmComputerOptions();

    // Enablers of the menu items (app/command_enablers.cpp).
    void CeSaveEnabler(TCommandEnabler& ce);
    void CeTakeBackOneMove(TCommandEnabler& ce);
    void CeReplayOneMove(TCommandEnabler& ce);
    void CeTakeBackAllMoves(TCommandEnabler& ce);
    void CeReplayAllMoves(TCommandEnabler& ce);
    void CeResignOrOfferDraw(TCommandEnabler& ce);
    void CeIsSearching(TCommandEnabler& ce);
    void CeIsNotSearching(TCommandEnabler& ce);
    void CePieceSlide(TCommandEnabler& ce);
    void CeMessages(TCommandEnabler& ce);
    void CeShowAnalysis(TCommandEnabler& ce);
    void CeAutoSave(TCommandEnabler& ce);
    void CeFlag(TCommandEnabler& ce);
    void CeComputerWhite(TCommandEnabler& ce);
    void CeComputerBlack(TCommandEnabler& ce);
    void CeInvertBoard(TCommandEnabler& ce);
    void CeVerbose(TCommandEnabler& ce);
    void CeTimings(TCommandEnabler& ce);
    void CePV(TCommandEnabler& ce);
    void CeChess(TCommandEnabler& ce);
    void CeShatranj(TCommandEnabler& ce);
    void CeKinglet(TCommandEnabler& ce);
    void CeSelfTake(TCommandEnabler& ce);
    void CeSetup(TCommandEnabler& ce);

    // File commands (app/file_commands.cpp).
    void CmSaveGame();
    void CmSaveGameAsPGN();
    void CmSavePosition();
    void CmLoadGame();
    void CmLoadPosition();

    // Board setup (app/board_setup.cpp, app/setup_checks.cpp).
    void CmSetupBoard();
    void CmAddPiece(unsigned int id);
    // Non-zero when SetupPosition is acceptable for the variant; a refusal has been shown.
    int VerifySetupPosition(int variant);

    // The Special menu's long jobs (control/menu_long_jobs.cpp).
    void CmCreateOpeningBook();
    void CmRunTestSuite();
    void CmAnalysePGN();

    // Timer loop and time control.
    void EvTimer(unsigned int timerId) override;
    void InitialiseSearchParameters();
    void ResetClocksToPrevious();
    void CmPlayBest();
    void CmStopSearch();

    // The computer's move.
    void ComputerMove();

    // Game flow.
    void MakeMove(TChessBoard* board, TMove move);
    void VerifyAndMake(TMove move);
    int GameOver();
    int WhiteMaterial();
    int BlackMaterial();
    int IsDrawPosition();
    void AutoSaveGame();
    void CmNewGame();
    void CmResign();
    void CmOfferDraw();
    // Ends a running search or pondering without playing a move.
    void StopSearchWithoutMove();
    void CmTakeBackOneMove();
    void CmReplayOneMove();
    void CmTakeBackAllMoves();
    void CmReplayAllMoves();

    // Engine protocol.
    void MonitorXBoard();
    void WriteXBoard(const std::string& text);
    void SendXBoard(TMove move);
    void makeWinboardComputerMove();
    // Steps of MonitorXBoard: the host's move, its "edit" position and the side it says is to move.
    void PlayHostMove(const std::string& token);
    void EditPosition();
    void SetSideToMove(int side);
    // The side the host has put on move, and the board made to agree with it.
    int HostSideToMove() const;
    void TakeHostSideToMove();
    // Starts the engine's move under the searcher's time rule for the current control.
    void StartEngineMove();
    // Engine mode: the host's commands come from this descriptor (standard input unless told), and the
    // search watches the same one.
    void ListenToHost(int fd);

    // Opening book.
    int GetOpening(TMove& move);
    void CacheOpenings();
    void RewriteTheOpeningBook();

    // Drawing, through Drawing when the window has a screen.
    void UpdateAllGraphics(int full);
    void DrawClocks();
    void DrawPieces();
    void DrawCurrentSearchPath(const TPath& path);
    void SlidePiece(TMove move);
    void ShowPieceArrived(TMove move);
    void UpdateWindow();

    TPlatform& Platform;
    // Draws the picture; null in engine mode and wherever the window has no screen. Not owned.
    TWindowDrawing* Drawing = nullptr;

    int SuiteTimeLimit = 0;
    int WhiteFlagged = 0;
    int BlackFlagged = 0;
    int GameNumber = 0;
    int InBook = 1;
    int Searching = 0;
    int LongJobRunning = 0;
    int SuiteTimed = 0;
    TPosition SetupPosition{};
    TPosition RootSnapshot{};
    long SearchStartTick = 0;
    int StopRequested = 0;
    int AbortRequested = 0;
    std::unique_ptr<TChessBoard> GameBoard;
    std::unique_ptr<TSearcher> Searcher;
    TOpeningBook OpeningCache;
    int ComputerMovePending = 0;
    int AutoFlag = 1;

    // Settings, one per key of the options file (the three log switches are process-wide).
    int InvertBoard = 0;
    int RandomMoveOrdering = 0;
    int HashReadReduce = 0;
    int HashWriteReduce = 0;
    int PieceSlide = 1;
    int ComputerWhite = 0;
    int ComputerBlack = 1;
    int AllMessages = 1;
    int UseHistory = 0;
    int ShowAnalysis = 1;
    int SearchMethod = 1;
    int Level = 4;
    int BaseMinutes = 2;
    int Increment = 12;
    int Openings = 1;
    int TimePerMove = 5;
    int NullMoveStopMaterial = 3;
    int OpeningLearning = 1;
    int ChampionshipMoves = 60;
    int ChampionshipTime = 600;
    int QuiescenceDepth = 50;
    int Contempt = -75;
    int NullMoveReduceDepth = 2;
    int RecaptureExtensions = 1;
    int PawnPushExtensions = 0;
    int CheckExtensions = 1;
    int SingleReplyExtensions = 1;
    int NullMove = 0;
    int MinimalWindow = 1;
    int FailHighReductions = 1;
    int AutoSave = 1;
    int Variant = 1;
    int MaxExtensions = 10;
    int AspirationWindow = 200;
    int WhiteColour = 0;
    int BlackColour = -2;
    int BackgroundColour = 2;
    int BackgroundStyle = 1;
    int Chessboard = 0;
    int Pieces = 0;
    int AnalysisBoxColour = 0;
    int MoveBoxColour = 0;
    int AnalysisTextColour = -4;
    int MoveBoxTextColour = -4;
    int MinimumBookResults = 20;
    int WhitePercent = 40;
    int BlackPercent = 25;
    int Ponder = 0;
    int HashTableSize = 8000;

    TPath LastPath;
    std::string MoveText;
    TMove EnteredMove;
    long ChampMaxTime = 0;
    long ChampTargetTime = 0;
    int SetupMode = 0;
    int SetupFile = 0;
    int SetupRank = 0;

    // Engine mode: the host's commands, the token just read and the one before, and the calls so far.
    TTokenReader XBoardInput;
    std::string Command;
    std::string PreviousCommand;
    int MonitorCalls = 0;
    // The side the host has named to move, until the board takes it; -1 when the board's own stands.
    int AnnouncedSide = -1;

  private:
    // Clock and stop-rule steps of EvTimer.
    void RunClockOfMover(long elapsed);
    void ApplyStopRules(long now);
    void FlagIfFallen(long clock, int& flagged);
    // The clock step of MakeMove outside engine mode.
    void AddClockBonuses(TChessBoard& board);
    // Steps of ComputerMove.
    TPath SearchForMove();
    bool PlayResult(const TPath& result, bool fromBook);
    void WriteMoveStatistics(const TPath& result, bool fromBook);
    void PonderOnReply(const TPath& result);
    void GiveUpSideToMove();
    bool ComputerToMove() const;
    void ReopenGame();
    void SetBothClockStarts();
    // Replaces the searcher by a new one for Variant and HashTableSize. One still searching lower on the
    // stack (a command ran inside its message pump) is kept alive until that search has returned.
    void ReplaceSearcher();

    // Steps of CmOptionToggler: one side given to or taken from the computer, and both sides exchanged.
    void ToggleComputerSide(int& computerPlays, int side);
    void SwitchSides();

    std::vector<std::unique_ptr<TSearcher>> RetiredSearchers;
    // The side that resigned while the computer searched, 2 for none; marked again after its move.
    int ResignationAfterMove = 2;
    std::unique_ptr<TSearchHost> Host;
    bool Closed = false;
    bool FirstTick = true;
    long AnalysisTick = 0;
};
