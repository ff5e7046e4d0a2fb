// Any bytes as what a UCI host sends: a fresh UCI engine reads every line until the input ends, which
// closes it. A search stops at its first look at the input, which by then has ended, and a clock that jumps
// a day at every reading ends the timed ones. A Hash of gigabytes is a matter of the machine's memory, not
// of the reading, so lines that set it are left out.
#include "control/game_controller.h"
#include "control/session.h"
#include "engine_host.h"
#include "fuzz_input.h"
#include "protocol/uci_session.h"

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <sstream>

namespace {

TSession& UciSession() {
    static TSession session;
    return session;
}

std::string WithoutHashOptions(std::string_view input) {
    std::istringstream lines{std::string(input)};
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        std::string lowered = line;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lowered.find("setoption") != std::string::npos && lowered.find("hash") != std::string::npos)
            continue;
        kept += line + "\n";
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    DiscardStandardOutput();
    UciSession() = TSession(Scratch().File(""));
    UciSession().WinBoard = 1;
    UciSession().Uci = 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInputFile("host.txt", WithoutHashOptions(InputText(data, size)));
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    {
        TFastClockPlatform platform;
        TGameController game(platform, UciSession(), UciRules());
        TUciSession uci(game);
        game.Start();
        uci.ListenToHost(fd);
        // Each tick reads at least one byte or meets the end of the input, which closes the engine.
        for (std::size_t ticks = 0; !game.IsClosed(); ++ticks) {
            if (ticks > size + 2) std::abort();
            uci.EvTimer(2);
        }
    }
    close(fd);
    return 0;
}
