#pragma once
// The searches on fixed positions to a fixed depth with the settings a new installation starts with. Their
// total node count is the signature of the tree: the same on every run and every build type, so a change
// meant to make the search faster shows by the signature whether it changed what was searched. The
// benchmark times these searches; the signature check runs them once and compares the totals.
#include "bench_positions.h"
#include "engine/variants/kinglet_searcher.h"
#include "engine/variants/self_take_searcher.h"
#include "engine/variants/shatranj_searcher.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace search_signature {

inline const char* const ChessPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "1k1r4/pp1b1R2/3q2pp/4p3/2B5/4Q3/PPP2B2/2K5 b - - 0 1",
    "3r1k2/4npp1/1ppr3p/p6P/P2PPPP1/1NR5/5K2/2R5 w - - 0 1",
    "2q1rr1k/3bbnnp/p2p1pp1/2pPp3/PpP1P1P1/1P2BNNP/2BQ1PRK/7R b - - 0 1",
    "rnbqkb1r/p3pppp/1p6/2ppP3/3N4/2P5/PPP1QPPP/R1B1KB1R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};
constexpr int Depth = 6;
constexpr int HashSizeK = 8000;

// One middlegame per variant, searched by the searcher of that variant (elephants are B, generals Q).
using TMakeSearcher = std::unique_ptr<TSearcher> (*)(const char* fen, int hashSizeK);
template <class Searcher> std::unique_ptr<TSearcher> MakeSearcher(const char* fen, int hashSizeK) {
    return BenchSearcher<Searcher>(fen, hashSizeK);
}
inline const std::pair<const char*, TMakeSearcher> VariantPositions[] = {
    {"r1bqkb1r/ppp2ppp/2n2n2/3pp3/3PP3/2N2N2/PPP2PPP/R1BQKB1R w - - 0 5", MakeSearcher<TShatranjSearcher>},
    {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", MakeSearcher<TKingletSearcher>},
    // Own captures, ordered before quiet moves, make a Self-take opening tree several times a chess one.
    {"r4rk1/pp3ppp/8/3p4/3P4/8/PP3PPP/R4RK1 w - - 0 1", MakeSearcher<TSelfTakeSearcher>},
};

// The defaults of a fresh options file.
inline void UseDefaultSettings(TSearcher& searcher) {
    searcher.SetMaxDepth(Depth);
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
    searcher.SetPrintPV(0);
}

// Hands each fresh searcher (the table empty, the keys from the fixed seed, the default settings) to
// search(searcher), which runs its Search(), and adds up the nodes the searches counted.
template <class Search> std::int64_t SearchAndCount(std::unique_ptr<TSearcher> searcher, Search& search) {
    UseDefaultSettings(*searcher);
    search(*searcher);
    return searcher->GetCurrentPathNodes();
}

// Standard chess: the searcher whose speed and tree the signature guards (on a table of another size, the
// same searches, for their speed only).
template <class Search> std::int64_t ChessSignature(Search&& search, int hashSizeK = HashSizeK) {
    std::int64_t nodes = 0;
    for (const char* fen : ChessPositions) nodes += SearchAndCount(BenchSearcher(fen, hashSizeK), search);
    return nodes;
}

// The three variants, each by its own searcher, with a signature of their own.
template <class Search> std::int64_t VariantSignature(Search&& search) {
    std::int64_t nodes = 0;
    for (const auto& [fen, make] : VariantPositions) nodes += SearchAndCount(make(fen, HashSizeK), search);
    return nodes;
}

} // namespace search_signature
