/*
 * Runs test suites from the menu command down to the single position. CmRunTestSuite picks the
 * files and their format, RunPass takes the files through reset, run and summary, and the two
 * suite functions read records and hand each to TestPosition, which searches it through the host
 * and classifies the result. Totals live in the run and grow across the files of a pass; a file's
 * own figures are the difference from a copy taken at its start. StopRequested is looked at
 * between positions and between depths.
 */
#include "control/test_suite.h"

#include "control/book_builder.h"
#include "control/suite_report.h"
#include "control/trace.h"
#include "engine/globals.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>

namespace {

constexpr const char* RunCaption = "Run Test Suite";
constexpr int InfiniteTimeControl = 4;
constexpr int LowestScore = -32000;

// A file that can't be opened is passed over silently. An empty text still creates the file.
void AppendText(const std::string& path, const std::string& text) {
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
}

// The searcher assumes one king of each side.
bool HasBothKings(const TPosition& position) {
    return std::count(position.begin() + 11, position.end(), WKing) == 1 &&
           std::count(position.begin() + 11, position.end(), BKing) == 1;
}

// A search stopped without a move has neither a move nor a score to compare.
TSuiteOutcome Classify(const TPath& path, const std::string& found, const TSuiteRecord& record) {
    // A From of 0 marks the empty move, so this test must precede the comparisons, which would
    // otherwise use a meaningless score.
    if (path.moves[0].From == 0) return TSuiteOutcome::NotFound;
    const bool moveFound = found == record.ExpectedMove;
    const bool scoreReached = path.value >= record.Score;
    if (moveFound) return scoreReached ? TSuiteOutcome::Solved : TSuiteOutcome::MoveNotScore;
    return scoreReached ? TSuiteOutcome::ScoreNotMove : TSuiteOutcome::NotFound;
}

// The move whose leading at the end of an iteration ends the search; an unreadable one matches nothing.
TMove StopMove(const TLogSettings& logs, TChessBoard& board, const TSuiteRecord& record, int exitWhenFound) {
    TMove stop;
    if (!exitWhenFound) return stop;
    Trace(logs, "Translating Move...");
    Trace(logs, record.ExpectedMove);
    // A failed translation may leave the move partly filled, so it is reset to the empty move.
    if (board.TranslateAlgebraicMove(record.ExpectedMove, stop) != 0) stop = TMove{};
    Trace(logs, "From", stop.From);
    Trace(logs, "To", stop.To);
    return stop;
}

void Report(TPlatform& platform, const std::string& text, const std::string& caption) {
    platform.MessageBox(text, caption, TMessageButtons::Ok, TMessageIcon::Information);
}

} // namespace

void StopAtSuiteTimeLimit(TSearcher& searcher) {
    searcher.ExitWithMove();
    // StopFlag still at 0 means the first request had no effect, as there was no move to keep yet.
    if (searcher.StopFlag == 0) searcher.ExitWithoutMove();
}

TSuiteOutcome TestPosition(TTestSuiteRun& run, const std::string& resultsFile, const TSuiteRecord& record,
                           int depth, int positionNumber, int exitWhenFound, TSuiteTotals& totals) {
    Trace(run.Logs, "Translating Fen to board");
    Trace(run.Logs, record.Fen);
    TPosition setup{};
    // Refused before the host is touched, so after NotSearched the host still has the previous
    // position's searcher, or none at all.
    if (record.FenTooLong || TChessBoard::TranslateFenToBoard(record.Fen, setup) <= 0 || !HasBothKings(setup))
        return TSuiteOutcome::NotSearched;

    Trace(run.Logs, "Creating Searcher and Board");
    TSuiteHost& host = run.Host;
    host.CreateSearcherAndBoard(setup);
    host.SetSearchMethod(InfiniteTimeControl);
    TChessBoard& board = host.GameBoard();
    TSearcher& searcher = host.Searcher();
    Trace(run.Logs, "Setting initial position");
    searcher.SetInitialPosition(board);
    host.InitialiseSearchParameters();
    // A depth of 0 becomes 1 and one of 60 becomes 50.
    searcher.SetMaxDepth(std::clamp(depth, 1, SuiteDepthLimit));
    Trace(run.Logs, "Updating graphics");
    host.UpdateAllGraphics();
    searcher.ClearHashTable();
    // Taken after the set-up and the clearing of the hash table, so neither counts towards the
    // suite's time.
    long start = run.Platform.TickCount();

    Trace(run.Logs, "Searching...");
    searcher.SetStopMove(StopMove(run.Logs, board, record, exitWhenFound));
    searcher.SetStopScore(record.Score);
    // Widened before multiplying: 3000000 seconds would overflow a 32-bit int as milliseconds.
    host.BeginSuiteSearch(static_cast<long long>(record.Seconds) * 1000, run.Platform.TickCount());
    searcher.Search();
    TPath path = searcher.GetPrincipalPath();
    // The stop conditions belong to this position alone and are taken back once its result has
    // been copied.
    searcher.SetStopMove(TMove{});
    searcher.SetStopScore(32000);
    host.EndSuiteSearch();
    Trace(run.Logs, "Finished searching...");

    totals.Nodes += path.nodes;
    totals.Milliseconds += run.Platform.TickCount() - start;
    std::string found = board.TranslateMoveToAlgebraic(path.moves[0]);
    std::string block = "**************************\nPosition ";
    block.append(std::to_string(positionNumber))
        .append("\n")
        .append(record.Fen)
        .append("\n==========================");
    writeMessage(resultsFile, block);
    searcher.WritePV(resultsFile, nullptr);
    TSuiteOutcome outcome = Classify(path, found, record);
    writeMessage(resultsFile, OutcomeLine(outcome));
    return outcome;
}

// Any mode other than 1 and 2 runs the file. The totals must have been reset by mode 1 before the
// first file of a pass, and mode 2 comes after the last.
void RunEPDSuite(TTestSuiteRun& run, const std::string& fileName, int mode, int depth, int maxSeconds,
                 int exitWhenFound) {
    TSuiteTotals& totals = run.EPDTotals;
    if (mode == 1) {
        totals = TSuiteTotals{};
        return;
    }
    if (mode == 2) {
        AppendText(run.SummaryPath, EPDSummaryBlock(fileName, depth, maxSeconds, totals, run.Settings));
        return;
    }
    ++totals.Suites;
    const std::string resultsFile = fileName + ".suite";
    AppendText(resultsFile, "");
    // With 10 positions counted before this file and 25 after it, its results block shows 15.
    const TSuiteTotals before = totals;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        Report(run.Platform, std::string("Error reading file ").append(fileName), RunCaption);
    } else {
        TEPDReader reader(in);
        TSuiteRecord record;
        // The stop request is tested first, so no further record is read once it is set. The block
        // below is still written for the positions done so far.
        while (!run.StopRequested && reader.Next(record)) {
            record.Seconds = maxSeconds;
            record.Score = LowestScore; // every score meets it: an EPD record asks for the move only
            ++totals.Positions;
            TSuiteOutcome outcome =
                TestPosition(run, resultsFile, record, depth, totals.Positions, exitWhenFound, totals);
            totals.Correct += outcome == TSuiteOutcome::Solved;
            // An unsearched position counts in Positions but has no statistics: the host's
            // searcher would be an earlier one or missing.
            if (outcome == TSuiteOutcome::NotSearched) continue;
            const TSearchStatistics& counted = run.Host.Searcher().Statistics;
            // Adds this position's average, so the total is a sum of averages: 700 moves over 20
            // calls add 35. The test avoids dividing by zero when no call was counted.
            if (counted.GMLCalls > 0)
                totals.MovesPerPosition += static_cast<double>(counted.GMLCMCalls) / counted.GMLCalls;
        }
    }
    AppendText(resultsFile, EPDResultsBlock(fileName, depth, maxSeconds, totals - before));
}

// A null name stands for the pass as a whole, where modes other than 1 and 2 do nothing. With a
// name the mode is not looked at.
void RunSuite(TTestSuiteRun& run, const std::string* fileName, int mode) {
    TSuiteTotals& totals = run.NativeTotals;
    if (!fileName) {
        if (mode == 1) totals = TSuiteTotals{};
        if (mode != 2) return;
        std::string summary = NativeSummaryText(totals);
        writeMessage(run.SummaryPath, summary);
        Report(run.Platform, summary, "Test Suite");
        return;
    }
    ++totals.Suites;
    const std::string resultsFile = *fileName + ".suite";
    const TSuiteTotals before = totals;
    std::ifstream in(*fileName, std::ios::binary);
    if (!in) {
        Report(run.Platform, std::string("Error reading file ").append(*fileName), RunCaption);
    } else {
        TNativeSuiteReader reader(in, run.Logs);
        TSuiteRecord record;
        while (!run.StopRequested && reader.Next(record)) {
            ++totals.Positions;
            Trace(run.Logs, "Testing Position", totals.Positions);
            Trace(run.Logs, record.Fen);
            // Depth, time and score come from the record itself, and the search may always end
            // early on the expected move.
            switch (TestPosition(run, resultsFile, record, record.Depth, totals.Positions, 1, totals)) {
            case TSuiteOutcome::Solved: ++totals.Correct; break;
            case TSuiteOutcome::MoveNotScore: ++totals.MoveNotScore; break;
            case TSuiteOutcome::ScoreNotMove: ++totals.ScoreNotMove; break;
            // NotFound and NotSearched have no counter of their own; they show only as positions
            // missing from the other three.
            default: break;
            }
        }
    }
    // Also reached when the file could not be read; the block then shows one suite and no
    // positions.
    AppendText(resultsFile, NativeResultsBlock(*fileName, totals - before));
}

namespace {

// One pass over the suite files: reset, run each, summarise. An error in a file ends the files of the
// pass, and its summary is still written.
void RunPass(TTestSuiteRun& run, const std::vector<std::string>& names, bool epd, int depth,
             const TTestSuiteTransferBuffer& options) {
    // Without this reset the figures of one depth would run on into the next.
    if (epd)
        RunEPDSuite(run, "", 1, 0, 0, 0);
    else
        RunSuite(run, nullptr, 1);
    try {
        for (std::size_t i = 0; i < names.size(); ++i) {
            Trace(run.Logs, "Running Suite", static_cast<int>(i));
            Trace(run.Logs, names[i]);
            if (epd)
                RunEPDSuite(run, names[i], 3, depth, options.MaxSeconds, options.ExitWhenFound);
            else
                RunSuite(run, &names[i], 3);
        }
    } catch (const std::exception&) {
        Report(run.Platform, "An error has occured", RunCaption);
    }
    Trace(run.Logs, "Writing Summary");
    // The summary is named after the first file, so names must not be empty; CmRunTestSuite turns
    // an empty list away beforehand.
    if (epd)
        RunEPDSuite(run, names.front(), 2, depth, options.MaxSeconds, 0);
    else
        RunSuite(run, nullptr, 2);
}

} // namespace

void CmRunTestSuite(TTestSuiteRun& run, TSearcher* runningSearch) {
    // A search already under way is told to stop before anything else, even if the user then
    // cancels the file choice.
    if (runningSearch) runningSearch->ExitWithoutMove();
    const TFileRequest request =
        ReadFileRequest("Select Test Suite", {"EPD files|*.epd", "Yarvo suite files|*.ysu"}, "*");
    std::string selection;
    if (!run.Platform.ChooseFile(request, selection)) {
        run.StopRequested = 0;
        return;
    }
    // A name too long for the program's paths yields no name and is refused like a wrong type.
    std::vector<std::string> names = SplitFileNames(selection, run.Logs);
    // The first name decides for the whole selection: the other files are read in the same format
    // whatever their type.
    int kind = names.empty() ? 0 : SuiteKind(names.front());
    if (kind == 0) {
        Report(run.Platform, "Unrecognised file type", RunCaption);
        // Cleared on every way out, since a request left standing would end the next run before
        // its first position.
        run.StopRequested = 0;
        return;
    }
    bool epd = kind == 1;
    TTestSuiteTransferBuffer options;
    if (epd) {
        TTestSuiteDialog dialog(options);
        if (run.Platform.ExecuteDialog(dialog) != IdOk) {
            run.StopRequested = 0;
            return;
        }
    }
    Trace(run.Logs, "Clearing Suite Values");
    EmptyLogFile(run.SummaryPath);
    // Emptied once here and only appended to afterwards, so a results file gathers the blocks of
    // all depths.
    for (const std::string& name : names) EmptyLogFile(name + ".suite");

    if (epd) {
        // One full pass per depth: 2 to 7 gives six passes and six summaries. A start above the
        // maximum runs none and goes straight to the closing message.
        for (int depth = options.StartDepth; depth <= options.MaxDepth && !run.StopRequested; ++depth)
            RunPass(run, names, true, depth, options);
    } else {
        RunPass(run, names, false, 0, options);
    }
    Report(run.Platform, "Done", "Test Suite");
    run.StopRequested = 0;
}
