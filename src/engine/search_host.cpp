#include "engine/search_host.h"

#include <cstdio>
#include <poll.h>

namespace {
TSearchHost* CurrentHost = nullptr;
}

void InstallSearchHost(TSearchHost* host) {
    CurrentHost = host;
}

TSearchHost* InstalledSearchHost() {
    return CurrentHost;
}

bool TConsoleSearchHost::InputWaiting() {
    pollfd entry{InputFd, POLLIN, 0};
    // A closed input (POLLHUP) also ends pondering: the host has gone and no command will come.
    return poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP)) != 0;
}

bool TConsoleSearchHost::InputClosed() {
    pollfd entry{InputFd, POLLIN, 0};
    return poll(&entry, 1, 0) > 0 && (entry.revents & POLLHUP) != 0;
}

void TConsoleSearchHost::WriteThinking(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fflush(stdout);
}
