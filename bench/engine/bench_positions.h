#pragma once
#include "engine/chess_searcher.h"
#include "engine/random_source.h"

#include <memory>

// A searcher on a FEN, with the keys drawn from a fixed seed so that every run searches the same tree.
template <class Searcher = TChessSearcher>
inline std::unique_ptr<Searcher> BenchSearcher(const char* fen, int hashSizeK) {
    SeedRandom(20261215);
    auto searcher = std::make_unique<Searcher>(hashSizeK);
    TPosition position{};
    TChessBoard::TranslateFenToBoard(fen, position);
    searcher->SetInitialPosition(TChessBoard(position));
    return searcher;
}
