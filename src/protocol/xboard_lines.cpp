#include "protocol/xboard_lines.h"

#include "engine/searcher.h"

#include <algorithm>
#include <cstdio>

namespace {

char PromotionLetter(int piece) {
    switch (piece % 100) {
    case 2: return 'n';
    case 3: return 'b';
    case 4: return 'r';
    case 5: return 'q';
    default: return 0;
    }
}

} // namespace

std::string XBoardMoveLine(TMove move) {
    std::string text = "move ";
    text += static_cast<char>('a' + FileOf(move.From) - 1);
    text += static_cast<char>('0' + RankOf(move.From));
    text += static_cast<char>('a' + FileOf(move.To) - 1);
    text += static_cast<char>('0' + RankOf(move.To));
    // 50 marks no promotion; a move from elsewhere may carry 0 for the same.
    if (const char letter = PromotionLetter(move.Promote); move.Promote != Empty && letter) text += letter;
    return text + '\n';
}

std::string XBoardThinkingLine(const TSearchProgress& progress) {
    std::string moves = " ";
    const std::size_t shown = std::min<std::size_t>(progress.Line.size(), 8);
    for (std::size_t i = 0; i < shown; ++i) {
        char text[8];
        TSearcher::TranslateMove(progress.Line[i], text);
        moves += text;
    }
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %ld %lld ", progress.Depth, progress.Score,
                  progress.Milliseconds / 10, static_cast<long long>(progress.Nodes));
    return line + moves + "\n";
}
