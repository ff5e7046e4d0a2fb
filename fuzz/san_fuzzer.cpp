// Move texts on a few fixed positions of every variant: each whitespace-separated word is read as a move
// and, when the board accepts it, written back as SAN and played, so the later words meet new positions.
#include "fuzz_input.h"
#include "game/loaded_game.h"

#include <array>

namespace {

// Start; both sides able to castle with en passant and promotion at hand; two knights and two rooks able
// to reach the same square.
constexpr std::array<std::string_view, 4> Positions = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/pPp2ppp/8/3pP3/8/8/P1P2PpP/R3K2R w KQkq d6 0 1",
    "r3k3/1P6/8/8/8/5N2/8/RN2K2R w KQq - 0 1",
    "4k3/8/8/R3R3/8/8/p7/4K3 b - - 0 1",
};

// Reads at most this many words: every word lists the legal moves, which is the bulk of the work.
constexpr int WordLimit = 12;

void PlayWord(TChessBoard& board, std::string_view word) {
    TMove move;
    board.TranslateAlgebraicMove(word, move);
    if (board.VerifyMove(move) != 0 || !CompleteLoadedPromotion(board, move)) return;
    board.TranslateMoveToAlgebraic(move);
    board.MakeMove(move, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::unique_ptr<TChessBoard> board = BoardOfVariant(data[0]);
    TPosition position{};
    if (TChessBoard::TranslateFenToBoard(Positions[(data[0] / 4) % Positions.size()], position) != 1)
        std::abort();
    RestartGameFrom(*board, position);

    std::string_view text = InputText(data + 1, size - 1);
    int words = 0;
    while (!text.empty() && words < WordLimit) {
        std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) break;
        text.remove_prefix(start);
        std::size_t end = std::min(text.find_first_of(" \t\r\n"), text.size());
        PlayWord(*board, text.substr(0, end));
        text.remove_prefix(end);
        ++words;
    }
    return 0;
}
