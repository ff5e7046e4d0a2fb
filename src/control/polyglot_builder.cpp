/*
 * Turns PGN games into weighted book entries and runs the command around that work. The command
 * asks for options and files, then a build object feeds each file to the PGN reader and passes its
 * tokens on as tags, FEN tags or moves. Tags decide whether a game is used and how it scores;
 * moves are played on one board and tallied in the collector, which lives for the whole build.
 * Only when every file has been gone through without a stop are the tallies turned into entries
 * and written. Stop requests reach the build through the host's flags while it pumps window
 * messages.
 */
#include "control/polyglot_builder.h"

#include "control/book_san.h"
#include "game/pgn_reader.h"
#include "game/polyglot_key.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

constexpr const char* BuildCaption = "Create Polyglot Book";
// The build lets the window handle one message at most this often, so Escape and closing still work.
constexpr long PumpIntervalMs = 350;
// The largest weight the 16-bit field of an entry can hold.
constexpr std::uint64_t WeightLimit = 0xffff;

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The text between the first pair of double quotes of a tag line.
std::string TagValue(const std::string& line) {
    // Without an opening quote the second search is skipped, since npos + 1 would wrap to 0 and
    // search from the start.
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    return close == std::string::npos ? std::string() : line.substr(open + 1, close - open - 1);
}

// The space after the name is part of the comparison, so a tag named ResultCode is not taken for
// Result. Case matters here.
bool TagIs(const std::string& line, const std::string& name) {
    const std::size_t start = line.find_first_not_of(" [");
    return start != std::string::npos && line.compare(start, name.size() + 1, name + " ") == 0;
}

// The lambda takes unsigned char because tolower is undefined for negative values, which a plain
// char may hold.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// White's score of the game: 2 for a win, 1 for a draw, 0 for a loss. A game without a known result counts
// as a draw, as polyglot's own book maker counts it, so both make the same book from the same games.
int WhiteScoreOf(const std::string& result) {
    if (result == "1-0") return 2;
    if (result == "0-1") return 0;
    return 1;
}

// A result token, whole or as the reader leaves it after taking its leading digits.
bool IsResultToken(const std::string& token) {
    for (const char* result : {"*", "1-0", "0-1", "1/2-1/2", "-0", "-1", "/2-1/2"})
        if (token == result) return true;
    return false;
}

// One object serves one build. The collector and the counts run on across files, while the flags,
// the score and the board belong to the current game and are reset by BeginGame. The host, options
// and counts are held by reference and must outlive it.
class TPolyglotBuild {
  public:
    TPolyglotBuild(TBookBuildHost& host, const TPolyglotTransferBuffer& options, TPolyglotBuildCounts& counts)
        : Host(host), Options(options), Counts(counts) {}

    int Run(const std::vector<std::string>& names);

  private:
    // False once the build is to stop.
    bool ReadFile(std::FILE* file);
    void BeginGame();
    void OnTag(const std::string& line);
    void OnFen(const std::string& fen);
    void OnMove(const std::string& token);
    bool Write();
    void PumpWhenDue(bool now);

    TBookBuildHost& Host;
    const TPolyglotTransferBuffer& Options;
    TPolyglotBuildCounts& Counts;
    TPolyglotCollector Collector;
    TPGNReader Reader;
    TChessBoard Board;
    long LastPump = 0;
    // True from a game's first move token until the next tag, so the first tag after moves opens a
    // game and the other tags of that header do not.
    bool NewGame = true;
    bool OtherGame = false; // another variant or another start
    bool MovesEnded = false;
    // Makes GamesUsed rise once per game, at its first move that can be played.
    bool Counted = false;
    int WhiteScore = 1;
};

// With the last pump at tick 1000, a call at 1200 returns at once and one at 1350 pumps. 'now'
// skips the wait.
void TPolyglotBuild::PumpWhenDue(bool now) {
    if (!now && Host.Platform.TickCount() - LastPump < PumpIntervalMs) return;
    LastPump = Host.Platform.TickCount();
    if (Host.ShowGamesCount) Host.ShowGamesCount(Counts.GamesRead);
    Host.Platform.PumpOneMessage();
}

void TPolyglotBuild::BeginGame() {
    ++Counts.GamesRead;
    NewGame = false;
    OtherGame = false;
    MovesEnded = false;
    Counted = false;
    WhiteScore = 1;
    Board = TChessBoard();
    PumpWhenDue(false);
}

void TPolyglotBuild::OnTag(const std::string& line) {
    if (NewGame) BeginGame();
    if (TagIs(line, "Result")) WhiteScore = WhiteScoreOf(TagValue(line));
    // Within a game OtherGame is only ever set, so a later tag cannot bring an excluded game back.
    if (TagIs(line, "Variant")) {
        const std::string variant = Lowered(TagValue(line));
        if (variant != "chess" && variant != "standard" && variant != "normal") OtherGame = true;
    }
}

// The book holds standard chess from the standard start.
void TPolyglotBuild::OnFen(const std::string& fen) {
    if (NewGame) BeginGame();
    // The positions are compared, not the texts, so a game whose FEN spells out the standard start
    // is still used. A FEN that cannot be translated excludes the game.
    TPosition position{};
    if (TChessBoard::TranslateFenToBoard(fen, position) != 1 || position != StandardStartPosition())
        OtherGame = true;
}

void TPolyglotBuild::OnMove(const std::string& token) {
    // This must come before the returns below: the tokens of a skipped game end its header too, or
    // the next game's tags would be added to it.
    NewGame = true;
    // With MaxPly 30 the tokens are ignored once 30 moves are on the board, so an illegal move
    // after that is not counted either.
    if (OtherGame || MovesEnded || Board.TotalMovesMade() >= Options.MaxPly) return;
    // A result is tested for before translation, where it would be counted as an illegal move.
    if (IsResultToken(token)) {
        MovesEnded = true;
        return;
    }
    TMove move;
    move.Promote = WQueen;
    if (TranslateBookMove(Board, token, move) != 0) {
        // The moves already collected from this game stay in the tallies.
        ++Counts.GamesWithIllegalMoves;
        MovesEnded = true;
        return;
    }
    if (!Counted) ++Counts.GamesUsed;
    Counted = true;
    // The move is added before it is made, because both the position key and the mover must be
    // those before the move. Black's score mirrors White's: 2 becomes 0, and 1 stays 1.
    Collector.AddMove(Board, move, Board.GetMover() == 0 ? WhiteScore : 2 - WhiteScore);
    Board.MakeMove(move, 1);
    ++Counts.MovesRead;
}

bool TPolyglotBuild::ReadFile(std::FILE* file) {
    Reader.ReadPGN(nullptr, 0);
    // A file may end in the middle of a header, so the first tag of the next one must open a game
    // regardless.
    NewGame = true;
    for (;;) {
        // Tested before every token, so a stop that arrives during a pump takes effect before the
        // next one is read.
        if (Host.StopRequested) return false;
        Reader.ClearToken();
        const int code = Reader.ReadPGN(file, 0);
        if (code == PGNEndOfFile) return true;
        if (code == PGNTag)
            OnTag(Reader.PGNToken());
        else if (code == PGNFenTag)
            OnFen(Reader.PGNToken());
        else
            OnMove(Reader.PGNToken());
    }
}

bool TPolyglotBuild::Write() {
    const std::vector<TPolyglotEntry> entries = Collector.Entries(Options.MinGames);
    // Leaving before the file is written keeps a book already at that path from being replaced by
    // an empty one.
    if (entries.empty()) {
        Host.Platform.MessageBox("No move was played in enough games: no book was written.", BuildCaption,
                                 TMessageButtons::Ok, TMessageIcon::Warning);
        return false;
    }
    if (!WritePolyglotFile(Host.BookPath, entries)) {
        Host.Platform.MessageBox("Error Creating File!", BuildCaption, TMessageButtons::Ok,
                                 TMessageIcon::Error);
        return false;
    }
    Counts.EntriesWritten = static_cast<int>(entries.size());
    return true;
}

int TPolyglotBuild::Run(const std::vector<std::string>& names) {
    Host.LongJobRunning = 1;
    Counts = TPolyglotBuildCounts{};
    // Shows a count of 0 at once and starts the pump interval from the present tick.
    PumpWhenDue(true);
    bool stopped = false;
    for (const std::string& name : names) {
        std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(name.c_str(), "rb"));
        // A file that cannot be opened is passed over without a message; it shows only as a lower
        // FilesUsed.
        if (!file) continue;
        ++Counts.FilesUsed;
        if (!ReadFile(file.get())) {
            stopped = true;
            break;
        }
    }
    // A stopped build gets here as well, so the flag is lowered on both ways out of the loop.
    Host.LongJobRunning = 0;
    const bool written = !stopped && Write();
    if (Host.RestorePanel) Host.RestorePanel();
    Host.Platform.Invalidate();
    // Write refuses an empty book, so a success returns at least 1 and cannot be mistaken for -1.
    return written ? Counts.EntriesWritten : -1;
}

} // namespace

// The first sight of a position and move creates a zeroed tally. The score must not be negative,
// as the cast would turn it into a huge number.
void TPolyglotCollector::AddMove(const TChessBoard& board, TMove move, int score) {
    TTally& tally = Tallies[{PolyglotKey(board.GetPosition()), EncodePolyglotMove(board, move)}];
    ++tally.Times;
    tally.Score += static_cast<std::uint64_t>(score);
}

// Takes two passes: the first finds the highest score among the moves that meet the minimum, so a
// move left out cannot affect the scale. The result follows the hash map's order, not the order of
// the keys.
std::vector<TPolyglotEntry> TPolyglotCollector::Entries(int minTimes) const {
    std::uint64_t highest = 0;
    for (const auto& [key, tally] : Tallies)
        if (tally.Times >= static_cast<std::uint32_t>(minTimes)) highest = std::max(highest, tally.Score);
    std::vector<TPolyglotEntry> entries;
    for (const auto& [key, tally] : Tallies) {
        if (tally.Times < static_cast<std::uint32_t>(minTimes)) continue;
        // With a highest score of 131070, that move gets 65535 and a score of 10 gets 5, while a
        // score of 1 rounds down to 0 and is dropped below. The product is taken in 64 bits before
        // the division, to keep precision.
        const std::uint64_t weight =
            highest > WeightLimit ? tally.Score * WeightLimit / highest : tally.Score;
        if (weight > 0) entries.push_back({key.Key, key.Move, static_cast<std::uint16_t>(weight), 0});
    }
    return entries;
}

int CreatePolyglotBook(TBookBuildHost& host, const std::vector<std::string>& names,
                       const TPolyglotTransferBuffer& options, TPolyglotBuildCounts& counts) {
    TPolyglotBuild build(host, options, counts);
    return build.Run(names);
}

std::string PolyglotBuildSummary(const TPolyglotBuildCounts& counts, const std::string& path) {
    return std::to_string(counts.FilesUsed) + " file(s) read\n" + std::to_string(counts.GamesRead) +
           " game(s) read\n" + std::to_string(counts.GamesUsed) + " game(s) used\n" +
           std::to_string(counts.GamesWithIllegalMoves) + " game(s) stopped at an illegal move\n" +
           std::to_string(counts.MovesRead) + " move(s) read\n" + std::to_string(counts.EntriesWritten) +
           " book move(s) written to " + path;
}

// Cancelling any of the three dialogs returns an empty path before a build starts.
std::string CmCreatePolyglotBook(TBookBuildHost& host) {
    TPolyglotTransferBuffer options;
    TPolyglotBookDialog dialog(options, host.Platform);
    if (host.Platform.ExecuteDialog(dialog) != IdOk) return {};
    const TFileRequest games = ReadFileRequest("Select PGN Files", {"PGN Files|*.pgn"});
    std::vector<std::string> selection;
    if (!host.Platform.ChooseFiles(games, selection) || selection.empty()) return {};
    const TFileRequest book =
        WriteFileRequest("Save Polyglot Book", {"Polyglot Books|*.bin"}, "bin", "book.bin");
    if (!host.Platform.ChooseFile(book, host.BookPath)) return {};

    TPolyglotBuildCounts counts;
    const bool written = CreatePolyglotBook(host, BookFileNames(selection, host.Logs), options, counts) != -1;
    // A failure that is neither of these two gets no box here: Write has already shown its own,
    // and a build ended by closing the window needs none.
    if (written)
        host.Platform.MessageBox(PolyglotBuildSummary(counts, host.BookPath), BuildCaption,
                                 TMessageButtons::Ok, TMessageIcon::Information);
    else if (host.AbortRequested)
        host.Platform.MessageBox("The build was stopped: no book was written.", BuildCaption,
                                 TMessageButtons::Ok, TMessageIcon::Information);
    // Closing the window during the build was deferred until now; Escape only stops the build.
    const bool closeNow = host.StopRequested && !host.AbortRequested;
    // Both flags are lowered only after closeNow has been worked out from them. Left set,
    // StopRequested would end the next build at its first token.
    host.AbortRequested = 0;
    host.StopRequested = 0;
    if (closeNow) {
        if (host.CloseWindow)
            host.CloseWindow();
        else
            host.Platform.CloseWindow();
    }
    return written ? host.BookPath : std::string();
}
