/*
 * Sets a searcher up for standard chess and makes quiescence use all moves while in check.
 */
#include "engine/chess_searcher.h"

TChessSearcher::TChessSearcher(int hashSizeK, const TLogSettings& logs) : TSearcher(hashSizeK, logs) {
    Variant = ChessVariant;
    GeneratePieceValues();
    SetupTropism();
}

int TChessSearcher::UseAllMovesOnQuiesce(unsigned int* pos) {
    return IsCheck(pos);
}
