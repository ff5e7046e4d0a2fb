#pragma once
// Test suites: every position of an EPD or native suite is searched under a depth and a time limit, the
// move found is compared with the expected one, and blocks per position, per file and per run are
// appended to text files.
//
// The window's handler for command 40015 is a few lines:
//     TWindowSuiteHost host(*this);      // its TSuiteHost: board, searcher, flags, graphics
//     TTestSuiteRun run{*Platform, host, StopRequested, SummaryPath, CurrentSuiteSettings(), {}, {}, Logs};
//     CmRunTestSuite(run, Searching || Pondering ? Searcher.get() : nullptr);
// While a position is searched the window's timer calls ExitWithMove once the tick count passes the
// start + time limit given to BeginSuiteSearch, Enter ends it with the move so far and Escape without a
// move (the run goes on with the next position); closing sets StopRequested, which ends the run.
#include "control/platform.h"
#include "control/suite_parse.h"
#include "engine/searcher.h"

#include <cstdint>
#include <string>

// The record the "Run EPD Suite" dialog edits.
struct TTestSuiteTransferBuffer {
    int MaxSeconds = 6000;
    int MaxDepth = 7;
    int StartDepth = 2;
    int ExitWhenFound = 0;
};

// Dialog resource 144.
class TTestSuiteDialog : public TDialog {
  public:
    explicit TTestSuiteDialog(TTestSuiteTransferBuffer& buffer) : TDialog("144"), Buffer(buffer) {}
    void SetupWindow() override;
    bool CanClose() override;

  private:
    TTestSuiteTransferBuffer& Buffer;
};

// The search settings the EPD summary names.
struct TSuiteSettings {
    int HashTableSize = 0;
    int QuiescenceDepth = 0;
    int MinimalWindow = 0;
    int AspirationWindow = 0;
    int UseHistory = 0;
    int CheckExtensions = 0;
    int RecaptureExtensions = 0;
    int PawnPushExtensions = 0;
};

// What a run needs from the window.
class TSuiteHost {
  public:
    virtual ~TSuiteHost() = default;
    // Replaces the game board and the searcher by new ones of the current variant on the position
    // (in set-up mode).
    virtual void CreateSearcherAndBoard(const TPosition& setup) = 0;
    virtual TChessBoard& GameBoard() = 0;
    virtual TSearcher& Searcher() = 0;
    // The time-control setting; a run leaves it at 4 (infinite).
    virtual void SetSearchMethod(int method) = 0;
    virtual void InitialiseSearchParameters() = 0;
    virtual void UpdateAllGraphics() {}
    // Searching and SuiteTimed on, RootSnapshot and the searcher's start tick set, the time limit armed;
    // and off.
    virtual void BeginSuiteSearch(long long timeLimitMs, long startTick) = 0;
    virtual void EndSuiteSearch() = 0;
};

// Totals of one format, reset at the start of each pass.
struct TSuiteTotals {
    int Suites = 0;
    int Positions = 0;
    std::int64_t Nodes = 0;
    std::int64_t Milliseconds = 0;
    int Correct = 0;
    int MoveNotScore = 0;
    int ScoreNotMove = 0;
    double MovesPerPosition = 0;
};

// How one position came out.
enum class TSuiteOutcome { NotSearched, Solved, MoveNotScore, ScoreNotMove, NotFound };

struct TTestSuiteRun {
    TPlatform& Platform;
    TSuiteHost& Host;
    int& StopRequested;
    std::string SummaryPath;
    TSuiteSettings Settings;
    TSuiteTotals EPDTotals;
    TSuiteTotals NativeTotals;
    // The verbose trace of the run.
    const TLogSettings& Logs = NoLogs;
};

// Ends a position's search once its time is up, in whatever iteration: with the move so far where the
// searcher keeps one (from its third iteration on), otherwise without a move.
void StopAtSuiteTimeLimit(TSearcher& searcher);

// Searches one position and appends its block to the results file; adds to the totals.
TSuiteOutcome TestPosition(TTestSuiteRun& run, const std::string& resultsFile, const TSuiteRecord& record,
                           int depth, int positionNumber, int exitWhenFound, TSuiteTotals& totals);

// mode 1 resets the EPD totals; mode 3 runs the file at the depth; mode 2 appends the pass summary.
void RunEPDSuite(TTestSuiteRun& run, const std::string& fileName, int mode, int depth, int maxSeconds,
                 int exitWhenFound);
// With a name: runs the native suite file. Without: mode 1 resets the totals, mode 2 writes and shows
// the pass summary.
void RunSuite(TTestSuiteRun& run, const std::string* fileName, int mode);

// The menu command, with the search to stop first (or null).
void CmRunTestSuite(TTestSuiteRun& run, TSearcher* runningSearch);

// 2 x avg^(depth / 2) - 1, the size of a minimal tree, with a power of at least avg^1; saturating instead of
// overflowing.
std::int64_t MinimalTreeEstimate(int averageMoves, int depth);
