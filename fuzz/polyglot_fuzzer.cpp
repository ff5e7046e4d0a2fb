// Any bytes as a Polyglot book: opened (checked whole), then probed. The first byte picks the keys: as they
// are, or every entry's key replaced by that of the start position or of the position after 1. e4, so
// that the move codes meet a real position. A move the book gives must be legal.
#include "control/polyglot_book.h"
#include "fuzz_input.h"
#include "game/polyglot_key.h"

namespace {

void Probe(const TPolyglotBook& book, TChessBoard& game) {
    for (const TPolyglotBookMove& move : book.BookMoves(game))
        if (game.VerifyMove(move.Move) != 0) std::abort();
    TMove move;
    int inBook = 1;
    int draw = 0;
    if (book.GetOpening(game, move, inBook, [&draw] { return draw += 7919; }) == 1 &&
        game.VerifyMove(move) != 0)
        std::abort();
}

std::string WithKeys(std::string bytes, std::uint64_t key) {
    for (std::size_t offset = 0; offset + PolyglotEntrySize <= bytes.size(); offset += PolyglotEntrySize)
        for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<char>(key >> (56 - 8 * i) & 0xff);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    TChessBoard start;
    TChessBoard afterE4;
    TMove e4;
    e4.From = 52;
    e4.To = 54;
    afterE4.MakeMove(e4, 1);
    std::string bytes(InputText(data + 1, size - 1));
    if (data[0] % 3 == 1) bytes = WithKeys(bytes, PolyglotKey(start.GetPosition()));
    if (data[0] % 3 == 2) bytes = WithKeys(bytes, PolyglotKey(afterE4.GetPosition()));
    TPolyglotBook book;
    if (!book.Open(WriteInputFile("book.bin", bytes)).empty()) return 0;
    Probe(book, start);
    Probe(book, afterE4);
    return 0;
}
