#pragma once
#include "control/platform.h"
#include "engine/search_host.h"

// The searcher's host in the window: every pump of the search dispatches one waiting window message
// through the platform. There is no standard input to watch and no thinking line to print here.
class TPlatformSearchHost : public TSearchHost {
  public:
    explicit TPlatformSearchHost(TPlatform& platform) : Platform(platform) {}
    void PumpOneMessage() override { Platform.PumpOneMessage(); }
    bool InputWaiting() override { return false; }
    void WriteThinking(const std::string&) override {}

  private:
    TPlatform& Platform;
};
