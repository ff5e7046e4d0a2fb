/*
 * Ignores SIGINT and SIGPIPE, so neither signal ends the process.
 */
#include "protocol/engine_process.h"

#include <csignal>

void PrepareEngineProcess() {
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}
