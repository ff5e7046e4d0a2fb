// Any text handed to the FEN reader: refused, or a position whose FEN reads back to the same squares.
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TPosition position{};
    if (TChessBoard::TranslateFenToBoard(InputText(data, size), position) != 1) return 0;
    TChessBoard board(position);
    std::string fen = board.GetFEN(0, 0);
    board.GetFEN(1, 1);
    TPosition again{};
    if (TChessBoard::TranslateFenToBoard(fen, again) != 1) std::abort();
    for (int square = 11; square <= 88; ++square)
        if (again[square] != position[square]) std::abort();
    if (again[SideToMove] != position[SideToMove]) std::abort();
    return 0;
}
