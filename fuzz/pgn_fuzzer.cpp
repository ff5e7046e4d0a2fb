// Any text as a PGN file: the first game through LoadPGN, then every game of the file in turn, as the book
// builder reads a collection.
#include "fuzz_input.h"
#include "game/pgn.h"

namespace {

using TFileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Each game reads at least one token, so this bounds the work on a file of many tiny games.
constexpr int GameLimit = 200;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string path = WriteInputFile("game.pgn", InputText(data, size));
    // A FEN tag without a playable position is refused with the board unchanged; that is a clean answer.
    TChessBoard first;
    LoadPGN(first, path);

    TFileHandle file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) std::abort();
    TPGNReader reader;
    TChessBoard board;
    for (int game = 0; game < GameLimit; ++game)
        if (LoadPGNGame(board, reader, file.get()).Code == PGNEndOfFile) break;
    return 0;
}
