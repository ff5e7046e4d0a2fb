#pragma once
#include "engine/chess_searcher.h"
#include "engine/globals.h"
#include "engine/random_source.h"
#include "support/positions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The settings a new game starts with.
inline void UseNewGameSettings(TSearcher& searcher) {
    searcher.SetMaxDepth(50);
    searcher.SetMaxQuiesceDepth(50);
    searcher.SetNullMoveStopMaterial(3);
    searcher.SetContempt(-75);
    searcher.SetUseHistory(0);
    searcher.SetRandomMoveOrder(0);
    searcher.SetUseMinimalWindow(1);
    searcher.SetUseNullMove(0);
    searcher.SetUseFailHighReductions(1);
    searcher.SetNullMoveReduceDepth(2);
    searcher.SetUseCheckExtensions(1);
    searcher.SetUsePawnPushExtensions(0);
    searcher.SetMaxExtensions(10);
    searcher.SetAspireWindow(200);
    searcher.SetUseRecaptureExtensions(1);
}

// A searcher with new-game settings on a small table, with the same keys every run.
template <class Searcher = TChessSearcher>
std::unique_ptr<Searcher> NewSearcher(int hashSizeK = 256, const TLogSettings& logs = NoLogs) {
    SeedRandom(12345);
    auto searcher = std::make_unique<Searcher>(hashSizeK, logs);
    UseNewGameSettings(*searcher);
    return searcher;
}

// An engine host's search (the host keeps its own time), pondering or not, reporting progress or not.
inline TSearchMode EngineModeOf(int pondering, int showThinking) {
    TSearchMode mode;
    mode.Pondering = pondering;
    mode.ShowThinking = showThinking;
    return mode;
}

// A searcher whose root is the given FEN.
template <class Searcher = TChessSearcher>
std::unique_ptr<Searcher> SearcherAt(const char* fen, int hashSizeK = 256) {
    auto searcher = NewSearcher<Searcher>(hashSizeK);
    EXPECT_EQ(searcher->SetInitialPosition(BoardFromFen(fen)), 1) << fen;
    return searcher;
}

// Coordinate text of a move ("e2e4").
inline std::string MoveText(const TMove& move) {
    return SquareName(move.From) + SquareName(move.To);
}

// The generated list of the root position as coordinate texts, in order.
inline std::vector<std::string> RootMoveTexts(TSearcher& searcher) {
    int n = searcher.GetMoveList(searcher.RootPosition, searcher.PlyMoves[0]);
    std::vector<std::string> texts;
    for (int i = 1; i <= n; ++i) texts.push_back(MoveText(searcher.PlyMoves[0][i]));
    return texts;
}
