/*
 * Runs one search on several threads: the main searcher on the calling thread, each helper on its
 * own. Helpers take over main's settings and table first, and share one stop flag and one node
 * counter. Only main's result is returned.
 */
#include "engine/search_team.h"

#include <thread>

// Helpers are kept from one search to the next; a helper of another game than the main searcher's is
// made anew.
void TSearchTeam::PrepareHelpers(const TSearcher& main, const TChessBoard& board, int count) {
    // Four threads give three helpers; shrinking destroys the surplus, growing adds null pointers
    // that the loop fills.
    Helpers.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<TSearcher>& helper = Helpers[static_cast<std::size_t>(i)];
        if (!helper || helper->Variant != main.Variant) helper = NewHelper();
        helper->FollowSettingsOf(main);
        helper->ShareTableOf(main);
        helper->SetHelperIndex(i + 1);
        helper->SetStopSignal(&StopHelpers);
        helper->PublishNodesTo(&HelperNodes);
        helper->SetInitialPosition(board);
        helper->MinimumMate = main.MinimumMate;
    }
}

TPath TSearchTeam::Search(TSearcher& main, const TChessBoard& board, int threads) {
    if (threads <= 1) {
        Helpers.clear();
        main.CountHelperNodesFrom(nullptr);
        return main.Search();
    }
    PrepareHelpers(main, board, threads - 1);
    // An earlier team search left this true, so it is cleared before any helper starts.
    StopHelpers.store(false);
    HelperNodes.store(0);
    main.CountHelperNodesFrom(&HelperNodes);
    std::vector<std::thread> running;
    running.reserve(Helpers.size());
    for (const std::unique_ptr<TSearcher>& helper : Helpers)
        running.emplace_back([searcher = helper.get()] { searcher->Search(); });
    const TPath result = main.Search();
    // Must precede the joins, which would otherwise wait for helpers to finish by themselves.
    StopHelpers.store(true);
    for (std::thread& thread : running) thread.join();
    for (const std::unique_ptr<TSearcher>& helper : Helpers) helper->ReleaseSharedTable();
    return result;
}
