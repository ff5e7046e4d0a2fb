/*
 * Builds an opening book from PGN files. The files are read token by token, optionally once to
 * count the games and then again to replay them; the position after each accepted move is stored
 * in a table with the game's result, and the entries that pass the user's thresholds are written
 * out. CmCreateOpeningBook wraps this in the dialogs and the summary. Messages are pumped while
 * reading, so the host's StopRequested can change during a build and both passes test it before
 * each token.
 */
#include "control/book_builder.h"

#include "control/book_file.h"
#include "control/book_san.h"
#include "control/book_table.h"
#include "control/trace.h"
#include "engine/log_writer.h"
#include "game/pgn_reader.h"
#include "game/safe_files.h"

#include <cstdio>
#include <memory>

namespace {

constexpr const char* StandardStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w QKqk - 0 1";
constexpr const char* BookCaption = "Create Opening Book";
// The build lets the window handle one message at most this often, so Escape and closing still work.
constexpr long PumpIntervalMs = 350;
constexpr std::size_t PathLimit = 299;

// unique_ptr does not call its deleter on null, so a failed fopen needs no special case here.
struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

// The PGN files of a build, read one after the other through one reader.
class TPGNFiles {
  public:
    explicit TPGNFiles(const std::vector<std::string>& names) : Names(names) {}

    bool OpenFirst() {
        Next = 0;
        return OpenNext();
    }
    // False after the last file, or when the next one cannot be opened.
    bool OpenNext() {
        File.reset();
        Reader.ReadPGN(nullptr, 0);
        if (Next >= Names.size()) return false;
        File.reset(std::fopen(Names[Next++].c_str(), "rb"));
        return File != nullptr;
    }
    int Read() {
        Reader.ClearToken();
        return Reader.ReadPGN(File.get(), 0);
    }
    const std::string& Token() const { return Reader.PGNToken(); }
    int FilesOpened() const { return static_cast<int>(Next); }

  private:
    // Held by reference, so the list must outlive the build. CmCreateOpeningBook passes a
    // temporary, which lasts until CreateOpeningBook has returned.
    const std::vector<std::string>& Names;
    std::size_t Next = 0;
    TFilePtr File;
    TPGNReader Reader;
};

// Result tags as the builder reads them: the first of the three known results the line contains.
int ResultOfTag(const std::string& line) {
    if (line.find("1-0") != std::string::npos) return BookWhiteWin;
    if (line.find("0-1") != std::string::npos) return BookBlackWin;
    if (line.find("1/2-1/2") != std::string::npos) return BookDraw;
    return BookUnknown;
}

// A result token after the reader removed its leading digits.
bool IsStrippedResult(const std::string& token) {
    // "1-0" arrives as "-0", "0-1" as "-1" and "1/2-1/2" as "/2-1/2".
    return token == "-0" || token == "-1" || token == "/2-1/2";
}

// The rules assume one king of each side; a FEN tag without them cannot start a game.
bool HasBothKings(const TPosition& position) {
    int white = 0, black = 0;
    for (int square = 11; square <= 88; ++square) {
        white += position[square] == WKing;
        black += position[square] == BKing;
    }
    return white == 1 && black == 1;
}

TPosition StandardStart() {
    TPosition position{};
    TChessBoard::TranslateFenToBoard(StandardStartFen, position);
    return position;
}

// Holds the state of one build. Games have no explicit end: a move sets NewGame, and the first tag
// after it starts the next game.
class TBookBuilder {
  public:
    TBookBuilder(TBookBuildHost& host, const std::vector<std::string>& names,
                 const TOpeningTransferBuffer& options, TBookBuildCounts& counts)
        : Host(host), Options(options), Counts(counts), Files(names), Table(options.MaxPositions),
          Start(StandardStart()), Board(Start) {}

    int Run();

  private:
    bool CountingPass();
    void MainPass();
    void StartGame();
    void OnTag(const std::string& line);
    void OnFenTag(const std::string& fen);
    // False when the pass must stop.
    bool OnMove(const std::string& token);
    void Reject(const std::string& token, TMove move);
    bool ShouldWrite();
    bool WriteBook();
    void PumpNow();
    void PumpWhenDue();
    void Finish();

    TBookBuildHost& Host;
    const TOpeningTransferBuffer& Options;
    TBookBuildCounts& Counts;
    TPGNFiles Files;
    TBookTable Table;
    // Must stay declared before Board: members are initialised in declaration order, and Board is
    // constructed from Start.
    TPosition Start;
    TChessBoard Board;
    long LastPump = 0;
    bool NewGame = true;
    bool Rejected = false;
    // Whether the current game is already included in Counts.GamesUsed, so that a later Result tag
    // can correct the count instead of adding to it twice.
    bool CountedAsUsed = false;
    int Result = BookUnknown;
};

void TBookBuilder::PumpNow() {
    LastPump = Host.Platform.TickCount();
    if (Host.ShowGamesCount) Host.ShowGamesCount(Counts.GamesExamined);
    // The message handled here may set the host's stop flags; the reading loops notice it before
    // their next token.
    Host.Platform.PumpOneMessage();
}

void TBookBuilder::PumpWhenDue() {
    if (Host.Platform.TickCount() - LastPump >= PumpIntervalMs) PumpNow();
}

void TBookBuilder::Finish() {
    if (Host.RestorePanel) Host.RestorePanel();
    Host.Platform.Invalidate();
    Host.LongJobRunning = 0;
}

// Counts the games of all files and asks whether to go on. False ends the build.
bool TBookBuilder::CountingPass() {
    // Counts a game at the first tag after moves, so the further tags of one header add nothing:
    // two games with seven tags each count as 2. It matches the rule by which the main pass starts
    // a game.
    bool newGame = true;
    for (;;) {
        if (Host.StopRequested) return false;
        int code = Files.Read();
        if (code == PGNEndOfFile) {
            if (!Files.OpenNext()) break;
        } else if (code == PGNTag || code == PGNFenTag) {
            if (newGame) {
                ++Counts.GamesExamined;
                PumpWhenDue();
            }
            newGame = false;
        } else {
            newGame = true;
        }
    }
    char question[160];
    std::snprintf(question, sizeof question, "About to read %i games from %i file(s), continue?",
                  Counts.GamesExamined, Files.FilesOpened());
    if (Host.Platform.MessageBox(question, "Create OpeningBook", TMessageButtons::YesNo,
                                 TMessageIcon::Question) != IdYes)
        return false;
    Host.Platform.Invalidate();
    // The main pass counts the games again from the start, so the count goes back to 0 and the
    // file list to its first file.
    Counts.GamesExamined = 0;
    return Files.OpenFirst();
}

void TBookBuilder::StartGame() {
    ++Counts.GamesExamined;
    // Until a Result tag is seen the result is unknown, so the game counts as used for now just
    // when unknown results are included.
    CountedAsUsed = Options.IncludeUnknown != 0;
    Counts.GamesUsed += CountedAsUsed ? 1 : 0;
    Rejected = false;
    Result = BookUnknown;
    Board = TChessBoard(Start);
    NewGame = false;
    PumpWhenDue();
}

void TBookBuilder::OnTag(const std::string& line) {
    if (NewGame) StartGame();
    if (line.find("[Result") == std::string::npos) return;
    Result = ResultOfTag(line);
    // A game counts as used while its moves will be stored: a known result, or unknown ones included.
    bool usable = Result != BookUnknown || Options.IncludeUnknown;
    // Adds the difference from what was already counted. With unknown results excluded, "1-0"
    // gives 1 - 0 and adds one; with them included the game was counted at its start, so 1 - 1
    // changes nothing.
    Counts.GamesUsed += static_cast<int>(usable) - static_cast<int>(CountedAsUsed);
    CountedAsUsed = usable;
}

void TBookBuilder::OnFenTag(const std::string& fen) {
    // StartGame must come first: it clears Rejected and puts the standard start on the board,
    // which would undo the outcome of this tag if it ran afterwards.
    if (NewGame) StartGame();
    TPosition position{};
    if (TChessBoard::TranslateFenToBoard(fen, position) > 0 && HasBothKings(position))
        Board = TChessBoard(position);
    else
        Rejected = true;
}

void TBookBuilder::Reject(const std::string& token, TMove move) {
    // Set for a result token as well, which ends the game's moves without counting an error. As
    // OnMove skips the rest of a rejected game, a game adds at most one to UnverifiedGames.
    Rejected = true;
    if (IsStrippedResult(token)) return;
    ++Counts.UnverifiedGames;
    Counts.Status = "\nError: Buffer was " + token + "\n" + std::to_string(Board.TotalMovesMade()) +
                    " Half moves had been made in this game\nInterpreted Move as " +
                    std::to_string(move.From) + " to " + std::to_string(move.To);
    WriteCreateLog(Host.CreateLogPath, Counts.Status, 0);
}

bool TBookBuilder::OnMove(const std::string& token) {
    // Set before the early return, so that a game whose moves are skipped still lets the next tag
    // start a new one.
    NewGame = true;
    // Tokens past MaxPly half-moves are passed over without being checked: with a limit of 20, an
    // unreadable 21st move does not reject the game.
    if (Rejected || (Result == BookUnknown && !Options.IncludeUnknown) ||
        Board.TotalMovesMade() >= Options.MaxPly)
        return true;
    // A pawn move to the last rank without "=" promotes to a queen.
    TMove move;
    move.Promote = WQueen;
    bool legal = TranslateBookMove(Board, token, move) == 0;
    if (!legal) {
        Reject(token, move);
        // An unreadable move stops the whole pass when QuitOnError is set; a result token never
        // does.
        return !(Options.QuitOnError && !IsStrippedResult(token));
    }
    // The move is made before storing, so the table gets the position after it, with the opponent
    // to move. The position a game starts from is not stored by this step.
    Board.MakeMove(move, 1);
    ++Counts.PositionsExamined;
    // Any value but 0 means the position could not be stored. The pass stops there, but what the
    // table already holds can still be written.
    if (Table.StoreOpeningPosition(Board, Result) == 0) return true;
    Counts.Status = "\nMaximum openings reached";
    return false;
}

void TBookBuilder::MainPass() {
    while (!Host.StopRequested) {
        int code = Files.Read();
        if (code == PGNEndOfFile) {
            // Counted when a file has been read to its end, so a file in which the pass stops
            // early is not included.
            ++Counts.FilesUsed;
            if (!Files.OpenNext()) return;
        } else if (code == PGNTag) {
            OnTag(Files.Token());
        } else if (code == PGNFenTag) {
            OnFenTag(Files.Token());
        } else if (!OnMove(Files.Token())) {
            return;
        }
    }
}

// A build that ran without a stop request is written without asking. After one, the user decides
// whether the positions gathered so far are worth keeping.
bool TBookBuilder::ShouldWrite() {
    if (!Host.StopRequested) return true;
    return Host.Platform.MessageBox("Save current openings before closing?", "Exiting Yarvo",
                                    TMessageButtons::YesNo, TMessageIcon::Question) == IdYes;
}

// Keeps a position with enough results whose last mover scored at least that side's percentage.
bool TBookBuilder::WriteBook() {
    TFileReplacement writer(Host.BookPath);
    if (!writer.IsOpen()) {
        Host.Platform.MessageBox("Error Creating File!", BookCaption, TMessageButtons::Ok,
                                 TMessageIcon::Error);
        return false;
    }
    for (const TOpeningEntry& entry : Table.GetEntries()) {
        int total = entry.Total();
        // Entries below the minimum are left out whatever their score; one with exactly MinResults
        // results goes on to the percentage test.
        if (total < Options.MinResults) continue;
        bool whiteToMove = entry.Key.find(" w ") != std::string::npos;
        bool blackToMove = entry.Key.find(" b ") != std::string::npos;
        // A total of 0 gets this far only when MinResults is 0 or less, and is kept before any
        // division. Draws add to the total but not to the wins: 5 wins, 3 losses and 2 draws score
        // 5 * 100.0 / 10 = 50.0. The comparison is inclusive, so a score equal to the threshold is
        // enough.
        bool keep = total <= 0 || (whiteToMove && entry.BlackWins * 100.0 / total >= Options.WhitePercent) ||
                    (blackToMove && entry.WhiteWins * 100.0 / total >= Options.BlackPercent) ||
                    (!whiteToMove && !blackToMove);
        if (!keep) continue;
        writer.Write(FormatBookLine(entry.Key, entry.WhiteWins, entry.BlackWins, entry.Draws));
        ++Counts.PositionsWritten;
    }
    if (writer.Commit()) return true;
    // The lines were counted as they were handed to the writer; since the commit failed, none of
    // them counts as written.
    Counts.PositionsWritten = 0;
    Host.Platform.MessageBox("Error Creating File!", BookCaption, TMessageButtons::Ok, TMessageIcon::Error);
    return false;
}

// Returns the number of different positions in the table, which can be larger than the number
// written, or -1 when no book was written: the first file did not open, the counting pass was
// declined or stopped, the user chose not to save, or writing failed.
int TBookBuilder::Run() {
    Host.LongJobRunning = 1;
    Counts = TBookBuildCounts{};
    Counts.Status = "\nCompleted Successfully";
    if (!Files.OpenFirst()) {
        Host.LongJobRunning = 0;
        return -1;
    }
    PumpNow();
    // Empties the log before any game is read, so that it holds the messages of this build alone.
    WriteCreateLog(Host.CreateLogPath, "", 1);
    // Ending here comes before WriteBook, so saying no to the question leaves the book file as it
    // was.
    if (Options.CountGames && !CountingPass()) {
        Finish();
        return -1;
    }
    MainPass();
    Host.LongJobRunning = 0;
    // The order matters: WriteBook must not run when the user has declined to save.
    bool written = ShouldWrite() && WriteBook();
    Finish();
    return written ? Table.Count() : -1;
}

} // namespace

// Takes the selection as one path, spaces included, and gives an empty list when it is empty or
// longer than PathLimit.
std::vector<std::string> SplitFileNames(const std::string& selection, const TLogSettings& logs) {
    Trace(logs, "Filenames");
    Trace(logs, selection);
    if (selection.empty() || selection.size() > PathLimit) return {};
    return {selection};
}

std::vector<std::string> BookFileNames(const std::vector<std::string>& selection, const TLogSettings& logs) {
    std::vector<std::string> names;
    // Names beyond MaxBookFiles are dropped without a message, and the order of the selection is
    // kept.
    for (const std::string& chosen : selection)
        for (std::string& name : SplitFileNames(chosen, logs))
            if (names.size() < MaxBookFiles) names.push_back(std::move(name));
    return names;
}

// With truncate set the file is just emptied and the text is not written; otherwise the text is
// appended. A log that cannot be opened is passed over silently, so it does not stop a build.
void WriteCreateLog(const std::string& path, const std::string& text, int truncate) {
    TFilePtr file(std::fopen(path.c_str(), truncate ? "wb" : "ab"));
    if (file && !truncate) std::fwrite(text.data(), 1, text.size(), file.get());
}

int CreateOpeningBook(TBookBuildHost& host, const std::vector<std::string>& names,
                      const TOpeningTransferBuffer& options, TBookBuildCounts& counts) {
    TBookBuilder builder(host, names, options, counts);
    return builder.Run();
}

std::string BookBuildSummary(const TBookBuildCounts& counts, int uniquePositions, int quitOnError) {
    // The last line depends on the mode: with quitOnError it is the status, which tells how the
    // build ended or which move stopped it; without, it is the number of games with unverified
    // moves.
    std::string last = quitOnError ? counts.Status
                                   : std::to_string(counts.UnverifiedGames) +
                                         " game(s) contained unverified moves (see create.log)";
    return std::to_string(counts.FilesUsed) + " file(s) used\n" + std::to_string(counts.PositionsWritten) +
           " positions with minimum results\n" + std::to_string(uniquePositions) + " unique position(s) of " +
           std::to_string(counts.PositionsExamined) + " position(s) examined\n" +
           std::to_string(counts.GamesExamined) + " game(s) examined\n" + std::to_string(counts.GamesUsed) +
           " game(s) used\n" + last;
}

void CmCreateOpeningBook(TBookBuildHost& host, TOpeningBook& book) {
    TOpeningTransferBuffer options;
    TOpeningDialog dialog(options);
    if (host.Platform.ExecuteDialog(dialog) != IdOk) return;
    std::vector<std::string> selection;
    if (!host.Platform.ChooseFiles(ReadFileRequest("Select PGN File", {"PGN Files|*.pgn"}), selection))
        return;

    TBookBuildCounts counts;
    int unique = CreateOpeningBook(host, BookFileNames(selection, host.Logs), options, counts);
    // With -1 there is no new book, so no summary is shown and the openings already cached stay in
    // use.
    if (unique != -1) {
        std::string summary = BookBuildSummary(counts, unique, options.QuitOnError);
        host.Platform.MessageBox(summary, BookCaption, TMessageButtons::Ok, TMessageIcon::Information);
        WriteCreateLog(host.CreateLogPath, "\n" + summary, 0);
        book.CacheOpenings(host.BookPath);
    }
    // Closing the window during the build was deferred until now; Escape only stops the build.
    if (host.StopRequested && !host.AbortRequested) {
        host.AbortRequested = 0;
        host.StopRequested = 0;
        if (host.CloseWindow)
            host.CloseWindow();
        else
            host.Platform.CloseWindow();
    }
    // Cleared for the next build, whose reading loops would otherwise stop before their first
    // token.
    host.AbortRequested = 0;
    host.StopRequested = 0;
}
