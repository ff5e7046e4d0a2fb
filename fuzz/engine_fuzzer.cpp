// Any bytes as what the host sends in engine mode: a fresh engine reads every token until the input ends,
// which closes it. Searches go to depth 2 with a short quiescence, and a clock that jumps a day at every
// reading ends the timed ones after a few polls, even under a "level" of thousands of hours.
#include "control/game_controller.h"
#include "control/session.h"
#include "engine_host.h"
#include "fuzz_input.h"
#include "protocol/xboard_session.h"

#include <fcntl.h>

namespace {

// Engine mode in the scratch directory, with a small options file.
TSession& EngineSession() {
    static TSession session;
    return session;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    DiscardStandardOutput();
    TSession& session = EngineSession();
    session = TSession(Scratch().File(""));
    session.WinBoard = 1;
    session.OptionsPath = WriteInputFile(
        OptionsFileName, "HashTableSize(K) 16 SearchMethod 0 Level 2 QuiescenceDepth 4 Openings Off\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInputFile("host.txt", InputText(data, size));
    const int fd = open(path.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    {
        TFastClockPlatform platform;
        TGameController game(platform, EngineSession(), TPlayRules::Engine());
        TXBoardSession xboard(game);
        game.Start();
        xboard.ListenToHost(fd);
        // Each tick of timer 2 reads at least one byte, meets the end of the input and closes the engine, or
        // starts the computer move a command before it left pending.
        for (std::size_t ticks = 0; !game.IsClosed(); ++ticks) {
            if (ticks > 2 * size + 2) std::abort();
            xboard.EvTimer(2);
        }
    }
    close(fd);
    return 0;
}
