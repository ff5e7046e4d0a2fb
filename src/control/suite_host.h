#pragma once
// A suite host of its own for runs without the window (tests, tools): a board and searcher of standard
// chess, the platform's pump as the window's message loop, and the suite's time limit enforced on each
// pumped message as the window's timer would.
#include "control/test_suite.h"
#include "engine/search_host.h"

#include <memory>

class TStandaloneSuiteHost : public TSuiteHost, private TSearchHost {
  public:
    TStandaloneSuiteHost(TPlatform& platform, int hashSizeK) : Platform(platform), HashSizeK(hashSizeK) {}

    void CreateSearcherAndBoard(const TPosition& setup) override;
    TChessBoard& GameBoard() override { return *Board; }
    TSearcher& Searcher() override { return *Search; }
    void SetSearchMethod(int method) override { SearchMethod = method; }
    void InitialiseSearchParameters() override {}
    void BeginSuiteSearch(long long timeLimitMs, long startTick) override;
    void EndSuiteSearch() override;

    int SearchMethod = 0;
    int Searches = 0;

  private:
    bool KeepsOwnTime() const override { return false; }
    void PumpOneMessage() override;

    TPlatform& Platform;
    int HashSizeK;
    std::unique_ptr<TChessBoard> Board = std::make_unique<TChessBoard>();
    std::unique_ptr<TSearcher> Search;
    long long Deadline = 0;
    bool Timed = false;
};
