#include "protocol/console_search_host.h"

#include <poll.h>

bool InputWaitingOn(int fd) {
    pollfd entry{fd, POLLIN, 0};
    // A closed input (POLLHUP) counts too: the host has gone and no command will come.
    return poll(&entry, 1, 0) > 0 && (entry.revents & (POLLIN | POLLHUP)) != 0;
}

bool TConsoleSearchHost::InputWaiting() {
    return InputWaitingOn(InputFd);
}

bool TConsoleSearchHost::InputClosed() {
    pollfd entry{InputFd, POLLIN, 0};
    return poll(&entry, 1, 0) > 0 && (entry.revents & POLLHUP) != 0;
}
