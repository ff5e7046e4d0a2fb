// Any bytes as the opening book file: read into the cache, then probed from the start and after 1.e4.
#include "control/opening_book.h"
#include "fuzz_input.h"

namespace {

void Probe(const TOpeningBook& book, TChessBoard& game) {
    const TBookProbeSettings settings{0, 0, 0};
    for (const TMove& candidate : book.BookCandidates(game, settings)) game.VerifyMove(candidate);
    TMove move;
    int inBook = 1;
    int draw = 0;
    if (book.GetOpening(game, move, settings, inBook, [&draw] { return draw++; }) == 1 &&
        game.VerifyMove(move) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TOpeningBook book;
    book.CacheOpenings(WriteInputFile("book.opn", InputText(data, size)));
    TChessBoard game;
    Probe(book, game);
    TMove e4;
    e4.From = 52;
    e4.To = 54;
    game.MakeMove(e4, 1);
    Probe(book, game);
    return 0;
}
