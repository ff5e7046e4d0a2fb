#pragma once
// Building the opening book from PGN collections: the dialog, the command and the builder.
//
// The game controller's handler for command 40001 is one call:
//     CmCreateOpeningBook(host, OpeningCache);
// with a TBookBuildHost made of its platform, its StopRequested, AbortRequested and LongJobRunning
// members, the paths of the book and create.log, and two panel callbacks of its view (the drawing).
// Escape during a build sets StopRequested and AbortRequested; closing the window sets StopRequested.
#include "control/opening_book.h"
#include "control/platform.h"

#include <functional>
#include <string>
#include <vector>

// The record the "Create Opening Book" dialog edits.
struct TOpeningTransferBuffer {
    int MaxPly = 20;
    int MaxPositions = 50000;
    int MinResults = 2;
    int IncludeUnknown = 0;
    int CountGames = 1;
    int WhitePercent = 40;
    int BlackPercent = 25;
    int QuitOnError = 0;
};

// An edit control read as a decimal number from at most maxChars characters (0 when none is there).
int ReadEditNumber(const std::string& text, std::size_t maxChars);

// Dialog resource 122: the numbers in edit controls, the switches as check boxes.
class TOpeningDialog : public TDialog {
  public:
    explicit TOpeningDialog(TOpeningTransferBuffer& buffer) : TDialog("122"), Buffer(buffer) {}
    void SetupWindow() override;
    bool CanClose() override;

  private:
    TOpeningTransferBuffer& Buffer;
};

// What a build reads from and reports to the window.
struct TBookBuildHost {
    TPlatform& Platform;
    int& StopRequested;
    int& AbortRequested;
    int& LongJobRunning;
    std::string BookPath;
    std::string CreateLogPath;
    // Shows the games counter in the analysis panel; restores the panel afterwards. Either may be empty.
    std::function<void(int gamesExamined)> ShowGamesCount;
    std::function<void()> RestorePanel;
    // Closes the window once a close asked for during the build can be carried out; the window still
    // offers to save its game. Empty: the platform closes the window.
    std::function<void()> CloseWindow;
    const TLogSettings& Logs = NoLogs;
};

struct TBookBuildCounts {
    int FilesUsed = 0;
    int PositionsWritten = 0;
    int GamesExamined = 0;
    int GamesUsed = 0;
    int PositionsExamined = 0;
    int UnverifiedGames = 0;
    std::string Status;
};

// The file chooser's selection as a list of names (a selection names one file). A name of 300 or more
// characters does not fit the program's path limit and gives no name.
// The selection goes to the verbose trace.
std::vector<std::string> SplitFileNames(const std::string& selection, const TLogSettings& logs = NoLogs);

// The files chosen for a build, each as SplitFileNames gives it, at most MaxBookFiles of them.
inline constexpr std::size_t MaxBookFiles = 200;
std::vector<std::string> BookFileNames(const std::vector<std::string>& selection,
                                       const TLogSettings& logs = NoLogs);

// Builds the book file from the PGN files, one after the other. Returns the number of distinct positions
// gathered, or -1 when no book was written.
int CreateOpeningBook(TBookBuildHost& host, const std::vector<std::string>& names,
                      const TOpeningTransferBuffer& options, TBookBuildCounts& counts);

// The summary shown after a build and appended to the creation log.
std::string BookBuildSummary(const TBookBuildCounts& counts, int uniquePositions, int quitOnError);

// Empties the creation log (truncate 1) or appends the text as it is.
void WriteCreateLog(const std::string& path, const std::string& text, int truncate);

// The menu command: the dialog, the file chooser (several files at once), the build, its summary, and
// reloading the book.
void CmCreateOpeningBook(TBookBuildHost& host, TOpeningBook& book);
