#pragma once
#include "control/analysis_mode.h"
#include "control/board_factory.h"
#include "control/board_marks.h"
#include "control/game_analysis.h"
#include "control/game_events.h"
#include "control/game_view.h"
#include "control/opening_book.h"
#include "control/option_file.h"
#include "control/platform.h"
#include "control/play_rules.h"
#include "control/polyglot_book.h"
#include "control/session.h"
#include "control/settings.h"
#include "control/strength_levels.h"
#include "control/write_failure.h"
#include "engine/host_lag.h"
#include "engine/search_host.h"
#include "engine/search_team.h"
#include "engine/searcher.h"
#include "engine/time_control.h"
#include "game/chess_board.h"

#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The game as every front end plays it: the board, the searcher, the opening book, the clocks, the
// settings and the play flags, with the play commands, the computer's move and the timer loop. It reaches
// the windowing system only through its platform, shows the game through its view and tells an engine
// host's session through its listener, so the window, the engine modes and the tests drive the same object.
// Where the modes differ it follows its rules. Members live in the file of their concern:
// game_controller.cpp, settings_file.cpp, board_factory.cpp, game_view_calls.cpp, timer_loop.cpp,
// time_control.cpp, computer_move.cpp, game_flow.cpp, game_commands.cpp, controller_book.cpp,
// controller_polyglot.cpp, menu_long_jobs.cpp, controller_analysis.cpp, front_end_verbs.cpp.
class TGameController : public TTimerClient {
  public:
    // Reads the options file (where the rules say so) and starts the first game, as the program does at
    // start-up.
    TGameController(TPlatform& platform, TSession& session, TPlayRules rules = TPlayRules::Window());
    ~TGameController() override;
    TGameController(const TGameController&) = delete;
    TGameController& operator=(const TGameController&) = delete;

    // Shows the game, starts the timers and loads the game named on the command line.
    void Start();
    // Whether the program may close now: a running search or long job is stopped first (and the close
    // comes again once it has unwound), an unsaved game is offered for saving.
    bool CanClose();
    // Closes the program when CanClose allows.
    void CloseWindow();
    bool IsClosed() const { return Closed; }
    void ResetVariables() { InBook = 1; }
    // Empties the analysis box once the position its line starts from is no longer the game's.
    void ClearAnalysis() { LastPath = TPath{}; }
    // A new board and searcher for Variant (from SetupPosition in setup mode): a game begun here.
    void CreateSearcherAndBoard();
    // The game's tags as a game file gives them (control/game_tags.cpp): the seven of the roster first, in
    // their order ("?" or "????.??.??" where unknown, the Result the game's own), then the other tags the
    // game came with. A game begun here is played by "Yarvo" on the computer's side and the user's login name
    // on the other, under an event naming both, on the day it began.
    TGameTags GameTags() const;
    // Marks the board's game as begun here, today.
    void BeginGameRecord();
    // Replaces the searcher by a new one for Variant and HashTableSize. One still searching lower on the
    // stack (a command ran inside its message pump) is kept alive until that search has returned.
    void ReplaceSearcher();
    // The searcher's host: the platform's message pump unless a front end hands over its own.
    void UseSearchHost(std::unique_ptr<TSearchHost> host);
    // Tells this listener what happens in the game, or nobody (null). Not owned.
    void SetListener(TGameEvents* events) { Events = events; }
    const TGameEvents* Listener() const { return Events; }
    // The mode and logs the searcher runs with, as they stand now.
    TSearchMode SearchMode() const;
    // Hands them to the searcher: before a search, and when they change while one runs.
    void TellSearcherMode();
    // Starts or ends pondering; the searcher learns of it at once.
    void SetPondering(int on);

    // Shows the game through this view, or nowhere (null). Not owned.
    void SetView(TGameView* view) { View = view; }
    // The host's time control beside the settings: the increment with its fraction of a second (in ms;
    // Settings.Increment holds its whole seconds), and the moves it says are left to the next period (0
    // when it says none).
    void SetHostIncrementMs(std::optional<long> ms) { HostIncrementMs = ms; }
    void SetHostMovesToGo(int moves) { HostMovesToGo = moves; }
    // The engine hosts of our own protocols keep the clock whole: the period's reserve scales with it.
    void ScaleClockReserve() { ScaledClockReserve = true; }

    // The game on the board and its files (control/front_end_verbs.cpp).
    const TChessBoard& Board() const { return *GameBoard; }
    // The number the game's auto-saved file takes.
    int CurrentGameNumber() const { return GameNumber; }
    // The status of the game on the board (the codes of GameStatus).
    int BoardStatus() { return GameBoard->GameStatus(); }
    // 0 when the move is legal on the game's board, otherwise the code of why not (GetReason).
    int VerifyMove(TMove move) { return GameBoard->VerifyMove(move); }
    // A move made on the game's board.
    void MakeMove(TMove move) { MakeMove(GameBoard.get(), move); }
    // Count-down controls start both clocks full; the others show 0 on both.
    void ResetClocksForTimeControl();
    // The game written to a file of our own, or as PGN with these tags (appended when 'append' is
    // nonzero); false when it could not be written.
    bool SaveGameFile(const std::string& path);
    bool SaveGamePgn(const std::string& path, int append, const TGameTags& tags);
    // The game as PGN under its tags; the game stays at the move it shows and keeps its saved state.
    std::string GamePgnText();
    void SetGameTag(const std::string& name, const std::string& value);
    // The user has been told that the game's side lines are not written back to its file.
    void MarkSideLinesToldAbout();

    // Board setup and the move being entered (control/front_end_verbs.cpp).
    bool InSetup() const { return SetupMode != 0; }
    // The position being set up, shown while InSetup.
    const TPosition& SetupBoard() const { return SetupPosition; }
    // Setup starts from the game's position, with no square picked.
    void BeginSetup();
    void SetSetupBoard(const TPosition& position) { SetupPosition = position; }
    void PutOnSetupBoard(int square, int piece) { SetupPosition[square] = piece; }
    // Leaves setup with the game as it was; the clocks stood still during setup, and the time spent
    // there is nobody's.
    void AbortSetup();
    // A new game from the position (CreateSearcherAndBoard as in setup mode), setup then left.
    void StartFromPosition(const TPosition& position);
    // The loaded game of the variant replaces the game, as a new game with the next number, outside
    // setup and with no square picked.
    void InstallLoadedGame(std::unique_ptr<TChessBoard> board, int variant);
    // The move the user or the host is entering; From is 0 until a square is chosen.
    const TMove& Selection() const { return EnteredMove; }
    void SelectSquare(int square) { EnteredMove.From = static_cast<std::int8_t>(square); }
    void ClearSelection() { EnteredMove.From = 0; }
    // The user's destination square: the move entered so far is verified and made.
    void PlaySelectionTo(int square);
    // The host's move as it came over the wire, kept as the move being entered.
    void EnterHostMove(TMove wire);
    // The flags of fallen clocks, and the shown line's first move, forgotten for a game set up anew.
    void ClearFlags() { WhiteFlagged = BlackFlagged = 0; }
    void ForgetShownMove() { LastPath.moves[0].From = 0; }
    // The line the analysis box shows, the last the search or the book gave.
    const TPath& ShownLine() const { return LastPath; }

    // The search and the long jobs (control/front_end_verbs.cpp).
    bool IsSearching() const { return Searching != 0; }
    // Searching on the opponent's time.
    bool IsPondering() const { return Pondering != 0; }
    bool LongJobRuns() const { return LongJobRunning != 0; }
    // A computer move waits for the next tick.
    bool ComputerMoveDue() const { return ComputerMovePending != 0; }
    // The tick the running or last search started at, and the position it searched from.
    long SearchStart() const { return SearchStartTick; }
    const TPosition& SearchRoot() const { return RootSnapshot; }
    // The searcher of the game; null only while none has been made.
    const TSearcher* CurrentSearcher() const { return Searcher.get(); }
    // The time control with the budget and start of the last move.
    const TTimeControl& MoveTimeControl() const { return Time; }
    // The computer starts its move: with pondering on at the next tick, so that a ponder search on the
    // stack unwinds first; at once otherwise.
    void Go();
    // Ends a ponder search without a move; a search for the side to move goes on.
    void StopPondering();
    // Ends the running search, whichever it is, without a move.
    void InterruptSearch() { Searcher->ExitWithoutMove(); }
    // Esc during a long job: it stops and what it made so far is thrown away.
    void AbortLongJob();
    void ClearHashTable() { Searcher->ClearHashTable(); }
    // The own book's entries as cached for the game.
    const TOpeningBook& BookCache() const { return OpeningCache; }

    // Options file.
    void SetDefaultOptions();
    void SetDefaultDisplayOptions();
    void ReadOptions();
    // False when the file could not be written; the previous file is then left whole.
    bool WriteOptions();
    void GetOptionSwitch(const TOptionValues& values, const std::string& key, int& value);
    void GetOptionInteger(const TOptionValues& values, const std::string& key, int& value);
    void CheckOptions();

    // The Special menu's long jobs.
    void CmCreateOpeningBook();
    void CmRunTestSuite();
    void CmAnalysePGN();
    // Analyse Game (control/controller_analysis.cpp): searches every position of the game for msPerMove
    // on a searcher of its own and keeps the result, its scores also as eval comments after the moves.
    // False when it cannot run now or was cancelled; the game and the earlier analysis then stay.
    bool AnalyseGame(int msPerMove);
    // The last analysis while it still describes the game on the board, with how many of its positions
    // do; null when none does.
    const TGameAnalysis* ShownAnalysis(int& plies) const;

    // Timer loop and time control.
    void EvTimer(unsigned int timerId) override;
    // The part of a tick every front end shares: false while the board is set up or when a pending
    // computer move has just been played, and the tick is then spent.
    bool TickIsFree();
    // The time control of the settings as they are now.
    TTimeControl& TimeControl();
    // The searcher's settings and depth, and the budget of the move about to be searched.
    void InitialiseSearchParameters();
    // The searcher's settings alone.
    void ApplySearchOptions(TSearcher& searcher) const;
    void ResetClocksToPrevious();
    void CmPlayBest();
    void CmStopSearch();

    // The computer's move.
    void ComputerMove();
    // The search's progress with the line of the move played (LastPath), which at a strength level is not
    // the searcher's last line.
    TSearchProgress PlayedLineProgress() const;
    // Searches the position for as long as nothing stops the search, reporting its progress; plays nothing.
    // Returns what the search returned: no move when it was stopped without one or the game is over.
    TPath Analyse();
    // Verbs of the engine hosts' sessions. The computer plays the sides named (1) or not (0).
    void SetComputerSides(int white, int black);
    // A clock the host reports, in ms for the side named (0 White); before the first move it is also the
    // clock the game starts with, since each computer move begins from the clock recorded for its ply.
    void SetHostClock(int side, long ms);
    // The game goes on from this board, which replaces the one in play.
    void InstallBoard(std::unique_ptr<TChessBoard> board);
    // The deepest a search may go whatever the time control says; 0 for no such bound.
    void SetDepthBound(int depth) { DepthBound = depth; }
    // The longest the next searches may take whatever the time control says; 0 for no such bound.
    void SetMoveTimeBound(long ms) { MoveTimeBound = ms; }
    // The moves the computer's next move is chosen from, each legal on the board; empty for every move.
    // The search and the book keep to them, and the move played ends them.
    void SetRootMoves(std::vector<TMove> moves) { RootMoves = std::move(moves); }
    // Null move, history and every selective-search technique on: what the engine hosts of our own
    // protocols start with, and one choice of the window.
    void UseStrongestSearch();
    bool UsesStrongestSearch() const;

    // The human strength level of the computer's moves (control/level_search.cpp): 1 to
    // StrengthLevelCount, or 0 (as any other number) for full strength, where the options hold as they
    // stand. The hint keeps to the level's limits; analysis stays at full strength.
    void SetStrengthLevel(int number);
    int StrengthLevel() const { return StrengthLevelNumber; }
    // The level's choices come from this seed from now on.
    void SeedStrengthLevel(std::uint64_t seed) { LevelRandom.Seed(seed); }

    // Analysis mode and the hint (control/analysis_mode.cpp). While analysing, the computer thinks on the
    // board's position for either side and plays nothing, and the clocks stand; a new position stops the
    // running search and the next tick starts one on it. Leaving the mode returns to normal play.
    void SetAnalysing(bool on);
    bool Analysing() const { return Study.Analysing; }
    // The move the computer would play for the player on move, from the book or a short search, shown on
    // the board and in the analysis box. A ponder search on the stack is stopped and the next tick looks.
    void RequestHint();
    // Whether a hint may be asked for now: the player's move in a game going on, nothing else thinking.
    bool HintPossible() const;
    // The hint for the position on the board; From is 0 when there is none.
    TMove ShownHint() const;

    // Game flow.
    void VerifyAndMake(TMove move);
    int GameOver();
    // A finished game's result shown again, as GameOver shows it. The book learnt that result when the
    // game ended, so it is not counted once more.
    int ShowResultAgain();
    int WhiteMaterial();
    int BlackMaterial();
    int IsDrawPosition();
    void AutoSaveGame();
    // A new game takes the next number, and the name of its auto-saved file is claimed.
    void TakeNextGameNumber();
    void CmNewGame();
    // New Game with the variant chosen, without the dialog.
    void StartNewGame(int variant);
    // Offers a game with unsaved moves for saving, under the caption of the command that would lose it.
    // False when the user cancels, or chose to save and the game is still unsaved.
    bool OfferToSaveGame(const std::string& caption);
    void CmResign();
    void CmOfferDraw();
    // Ends a running search or pondering without playing a move.
    void StopSearchWithoutMove();
    void CmTakeBackOneMove();
    void CmReplayOneMove();
    void CmTakeBackAllMoves();
    void CmReplayAllMoves();
    // The position after that many half-moves of the record: backwards as a take-back, forwards as a
    // replay, all at once and without a slide.
    void CmGoToMove(int halfMove);
    // Count-down controls start both clocks full; the others count up from 0.
    void SetBothClockStarts();
    // The computer plays the side to move when the game goes on; never while analysing.
    bool ComputerToMove() const;

    // Opening book.
    int GetOpening(TMove& move);
    void CacheOpenings();
    void RewriteTheOpeningBook();
    // Book moves from a Polyglot book instead of the own book (control/controller_polyglot.cpp): the path
    // of a .bin book, or empty to go back to the own book. Returns why the book was refused, with the
    // book in use left as it was; empty when done.
    std::string SetPolyglotBook(const std::string& path);
    // The Polyglot book in use; empty while the own book is.
    const std::string& PolyglotBookPath() const { return PolyglotBook.Path(); }
    // Writes a Polyglot book from PGN files; returns its path, empty when none was written.
    std::string CmCreatePolyglotBook();

    // The picture, through the view when the game is shown.
    void UpdateAllGraphics(int full);
    void DrawClocks();
    void DrawPieces();
    // Shows the path in the analysis box, which remembers what it last showed.
    void DrawCurrentSearchPath(const TPath& path);
    void SlidePiece(TMove move);
    void ShowPieceArrived(TMove move);
    void UpdateWindow();

    TPlatform& Platform;
    TSession& Session;
    const TPlayRules Rules;

    TSettings Settings;
    // The selective-search techniques the searches use; all on unless a host turns one off.
    TSearchFeatures SearchFeatures;
    // The threads a computer search uses, sharing the table; an engine host may ask for more than one,
    // the window keeps one.
    int SearchThreads = 1;
    int AutoFlag = 1;
    // The Display menu's marks on the board; the window loads them from the user's preferences.
    TBoardMarks Marks;

  private:
    // Tests put the play state into states no command reaches through this seam
    // (tests/support/controller_seam.h).
    friend struct TControllerSeam;

    // Shows the game; null in engine mode and wherever nothing is shown. Not owned.
    TGameView* View = nullptr;
    // The increment of the host's "level" with its fraction of a second, in ms; Settings.Increment holds
    // its whole seconds.
    std::optional<long> HostIncrementMs;
    // The engine hosts of our own protocols keep the clock whole: the moves the host says are left to the
    // next period (0 when it says none), and the period's reserve that scales with the clock.
    int HostMovesToGo = 0;
    bool ScaledClockReserve = false;
    // Under the scaled reserve: what the host's clocks show it takes at each move beyond the search.
    THostLag HostLag;
    int GameNumber = 0;
    std::unique_ptr<TChessBoard> GameBoard;
    int WhiteFlagged = 0;
    int BlackFlagged = 0;
    // The position a set-up game starts from, and whether the board is being set up.
    TPosition SetupPosition{};
    int SetupMode = 0;
    TPath LastPath;
    TMove EnteredMove;
    // Tick of the last clock update.
    long OldTime = 0;
    int SuiteTimeLimit = 0;
    int InBook = 1;
    int Searching = 0;
    // Searching on the opponent's time; change it through SetPondering.
    int Pondering = 0;
    int LongJobRunning = 0;
    // Analyse Game runs: the clocks stand and no computer move starts.
    int AnalysingGame = 0;
    int SuiteTimed = 0;
    TPosition RootSnapshot{};
    long SearchStartTick = 0;
    int StopRequested = 0;
    int AbortRequested = 0;
    std::unique_ptr<TSearcher> Searcher;
    TOpeningBook OpeningCache;
    // Takes the own book's place while it is open.
    TPolyglotBook PolyglotBook;
    int ComputerMovePending = 0;

    // The time control, with the budget and start of the last move; read it through TimeControl().
    TTimeControl Time;
    // What the analysis box last showed, for the reports of the computer's move.
    struct TShownPath {
        int Nodes = 0;
        int Depth = 0;
        TMove FirstMove;
    };
    TShownPath ShownPath;

    // Helpers of game_commands.cpp and menu_long_jobs.cpp that work on the play state.
    class THeldComputerMove;
    class TGameSuiteHost;

    // Every move of the game: pondering ends, the clocks take their bonuses, the user picks a promotion
    // piece, then the move is made and the game auto-saved.
    void MakeMove(TChessBoard* board, TMove move);
    // The analysis and hint part of a tick (control/analysis_mode.cpp): true when it has used the tick.
    bool StudyTick();
    bool BoardLeftAnalysedPosition() const;
    void StartAnalysis();
    void FollowAnalysis();
    void FindHint();
    bool HintFromBook();
    // The step of Start that loads the game named on the command line.
    void LoadCommandLineGame(const std::string& path);
    // The flag step of EvTimer.
    void FlagIfFallen(long clock, int& flagged);
    // Steps of ComputerMove.
    TPath SearchForMove();
    TPath SearchAtLevel(const TStrengthLevel& level);
    // Each root move with the score of a search of its replies at the level's limits, and the replies'
    // lines; empty when a stop without a move ended the searches.
    std::vector<TScoredMove> ScoreRootMoves(const TStrengthLevel& level, std::vector<TPath>& lines);
    bool PlayResult(const TPath& result, bool fromBook);
    void WriteMoveStatistics(const TPath& result, bool fromBook);
    void PonderOnReply(const TPath& result);
    void GiveUpSideToMove();
    void ReopenGame();
    // The last step of the take-backs: the game open again if it had ended, the board shown, the side now to
    // move the user's.
    void ShowTakenBack(bool wasOver);
    // Steps of CmNewGame: the fresh board of the variant, then the new game's clocks and record.
    void SetUpStandardGame(int variant);
    void BeginGame();
    int ResigningSide() const;
    void RememberShownPath(const TPath& path);
    // Makes the game's auto-saved file under its number, or the next number nobody holds, unless the game
    // already has it; another copy of the program in the folder then keeps to its own files.
    void ClaimAutoSaveName();
    // A claimed file still empty once its game is left is removed.
    void ReleaseUnusedAutoSaveName();
    // Hands a failed write, with the errno that says why, to OnWriteFailure unless the game has told of
    // that file already.
    void TellWriteFailure(const std::string& what, const std::string& path, int error);

    std::vector<std::unique_ptr<TSearcher>> RetiredSearchers;
    // The helpers of a search on several threads, of the game's variant.
    TSearchTeam Team{[this] { return NewSearcher(Settings.Variant, 0, NoLogs); }};
    // The side that resigned while the computer searched, 2 for none; marked again after its move.
    int ResignationAfterMove = 2;
    std::unique_ptr<TSearchHost> Host;
    TGameEvents* Events = nullptr;
    int DepthBound = 0;
    long MoveTimeBound = 0;
    std::vector<TMove> RootMoves;
    bool Closed = false;
    bool FirstTick = true;
    // The auto-saved file this program made for the game in play; empty when none.
    std::string ClaimedAutoSave;
    // The game numbers and files of the failed writes told so far.
    std::set<std::pair<int, std::string>> ToldWriteFailures;
    long AnalysisTick = 0;
    TStudyState Study;
    std::optional<TGameAnalysis> Analysis;
    int StrengthLevelNumber = 0;
    // A level's searches of the root moves' replies run.
    bool ScoringRootMoves = false;
    TLevelRandom LevelRandom{std::random_device{}()};
};
