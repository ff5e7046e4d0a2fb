#pragma once
#include "engine/searcher.h"
#include "game/chess_board.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A search over several threads sharing one table (Lazy SMP): helper searchers on their own threads search
// the same root at depths of their own, filling the table the main searcher reads. The main searcher runs
// on the calling thread and alone polls its host, keeps the clock and reports; its line is the answer, and
// its end stops the helpers. The main searcher's progress counts the nodes of every thread.
class TSearchTeam {
  public:
    // Makes a helper of the main searcher's kind, with the smallest table of its own.
    using THelperFactory = std::function<std::unique_ptr<TSearcher>()>;
    explicit TSearchTeam(THelperFactory newHelper) : NewHelper(std::move(newHelper)) {}

    // Searches the main searcher's root, set up from 'board', with 'threads' threads in all (one: the main
    // searcher alone, on this thread).
    TPath Search(TSearcher& main, const TChessBoard& board, int threads);

  private:
    void PrepareHelpers(const TSearcher& main, const TChessBoard& board, int count);

    THelperFactory NewHelper;
    std::vector<std::unique_ptr<TSearcher>> Helpers;
    std::atomic<bool> StopHelpers{false};
    // The nodes the helpers of the last search have searched, which the main searcher adds to its own.
    std::atomic<std::int64_t> HelperNodes{0};
};
