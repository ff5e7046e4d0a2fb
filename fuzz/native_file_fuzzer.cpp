// Any bytes as a saved game of any variant: the first byte picks the board, the rest is the file.
#include "fuzz_input.h"
#include "game/native_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::unique_ptr<TChessBoard> board = BoardOfVariant(data[0]);
    std::string path = WriteInputFile("game" + SavedGameExtension(*board), InputText(data + 1, size - 1));
    // A file the loader refuses is a clean refusal; what it accepts must replay.
    if (!LoadGame(*board, path)) return 0;
    board->TakeBackAllMoves();
    board->ReplayAllMoves();
    board->GameStatus();
    return 0;
}
