/*
 * Splices a rebuilt third field into the board's FEN, leaving the other fields alone.
 */
#include "game/fen_export.h"

std::string ExportFEN(const TChessBoard& board) {
    std::string fen = board.GetFEN(0, 0);
    // The castling field starts after the second space.
    const std::size_t field = fen.find(' ', fen.find(' ') + 1) + 1;
    const std::size_t end = fen.find(' ', field);
    std::string rights;
    if (board.VariantName() != "Shatranj")
        for (char right : {'K', 'Q', 'k', 'q'})
            if (fen.find(right, field) < end) rights += right;
    return fen.replace(field, end - field, rights.empty() ? "-" : rights);
}
