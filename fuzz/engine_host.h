#pragma once
// What the engine front ends' harnesses share: a platform whose clock jumps a day at every reading, so that
// timed searches end after a few polls, and standard output sent nowhere.
#include "protocol/headless_platform.h"

#include <fcntl.h>
#include <unistd.h>

class TFastClockPlatform : public THeadlessPlatform {
  public:
    long TickCount() override { return Now += 100000000; }

  private:
    long Now = 0;
};

// The engine's lines go to the host on standard output; nobody reads them here.
inline void DiscardStandardOutput() {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    close(null);
}
