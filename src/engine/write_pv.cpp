/*
 * Writes search progress to log files: the start of a search with its FEN, and a principal
 * variation with time, depth, score and node count. Both methods rebuild a game board from
 * BoardCopy through NewBoard, so that the variant's own rules apply. WritePV then plays the line
 * on that board move by move.
 */
#include "engine/globals.h"
#include "engine/log_writer.h"
#include "engine/searcher.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Hundredths as "Sec" and "Val" show them: whole units, a point and two digits; a score from -99 to -1
// keeps its sign in front of the 0.
std::string TwoDecimals(long value, int unitsPerWhole, int digitDivisor) {
    // Digits are cut off, not rounded: 12345 with 1000 and 10 gives 12 and 34, so "12.34". A score
    // of -135 with 100 and 1 gives "-1.35", where labs keeps a second sign out of the fraction.
    long whole = value / unitsPerWhole;
    long rest = std::labs(value % unitsPerWhole) / digitDivisor;
    char text[48];
    std::snprintf(text, sizeof text, "%s%ld.%ld%ld", value < 0 && whole == 0 ? "-" : "", whole, rest / 10,
                  rest % 10);
    return text;
}

void AppendText(const std::string& path, const std::string& text) {
    // A file that cannot be opened is skipped in silence, so a bad path does not stop the caller.
    if (std::FILE* file = std::fopen(path.c_str(), "a")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
}

} // namespace

void TSearcher::WritePV(const std::string& textFile, const std::string* htmlFile) {
    // Board squares and the cells up to ReversibleCount are copied; other cells below 11 become 0
    // and the rest Empty.
    TPosition cells{};
    for (int i = 0; i < PositionSize; ++i)
        cells[i] = OnBoard(i) || i <= ReversibleCount ? BoardCopy[i] : i < 11 ? 0 : Empty;
    std::unique_ptr<TChessBoard> board = NewBoard(cells);
    std::string line;
    for (int i = 0; i < MaxPly && PrincipalPath.moves[i].From != 0; ++i) {
        TMove move = PrincipalPath.moves[i];
        // A line from the table can in rare collisions hold a move the board does not allow: it ends there.
        if (board->VerifyMove(move) != 0) break;
        // The text is made before the move is played, because notation depends on the position the
        // move starts from; MakeMove then sets up the board for the next VerifyMove.
        line += board->TranslateMoveToAlgebraic(move) + " ";
        board->MakeMove(move, 1);
    }
    const long t = GetTickCount() - Limits.StartTick;
    const std::string sec = TwoDecimals(t, 1000, 10);
    const std::string val = TwoDecimals(PrincipalPath.value, 100, 1);
    const long long nodes = NodeCount;
    const int depth = PrincipalPath.depth;
    char head[160];
    std::snprintf(head, sizeof head, "Sec:%s Dpt:%d Val:%s Nds:%lld", sec.c_str(), depth, val.c_str(), nodes);
    AppendText(textFile, std::string(head) + " PV: " + line + "\n");
    if (htmlFile)
        AppendText(*htmlFile, "<BR><font color=FF0000>" + std::string(head) +
                                  "<br></font><font color=00FF00>PV: " + line + "</font>\n");
}

void TSearcher::WriteSearchStart() {
    TPosition cells{};
    for (int i = 0; i < PositionSize; ++i)
        cells[i] = OnBoard(i) || i <= ReversibleCount ? BoardCopy[i] : i < 11 ? 0 : Empty;
    const std::string fen = NewBoard(cells)->GetFEN(0, 0);
    const TLogSettings& logs = Mode.Logs;
    if (Mode.Pondering) {
        writeMessage(logs.PVPath, "********* Starting ponder *********");
        writeMessage(logs.PVHtmlPath, "<BR>********* Staring ponder *********");
        return;
    }
    writeMessage(logs.PVPath, "********* Starting search *********");
    writeMessage(logs.PVPath, fen);
    writeMessage(logs.PVPath, "**********************************");
    writeMessage(logs.PVHtmlPath, "<P STYLE=\"color:FFFF00\">FEN: " + fen + "</P>");
}
