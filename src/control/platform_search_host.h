#pragma once
#include "control/platform.h"
#include "engine/search_host.h"

// The searcher's host in the window: every pump of the search dispatches one waiting window message
// through the platform, which also runs the clocks and the stop rules of the search.
class TPlatformSearchHost : public TSearchHost {
  public:
    explicit TPlatformSearchHost(TPlatform& platform) : Platform(platform) {}
    bool KeepsOwnTime() const override { return false; }
    void PumpOneMessage() override { Platform.PumpOneMessage(); }

  private:
    TPlatform& Platform;
};
