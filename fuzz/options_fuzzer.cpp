// Any bytes as the options file, read by the window as at start-up; every clamped setting must end inside
// its range.
#include "app/yarvo_window.h"
#include "control/session.h"
#include "fuzz_input.h"
#include "protocol/headless_platform.h"

namespace {

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// One window for the whole run, built from a small options file so its hash table stays light.
TYarvoWindow& Window() {
    static THeadlessPlatform platform;
    static TSession session;
    static std::unique_ptr<TYarvoWindow> window = [] {
        session.OptionsPath = WriteInputFile(OptionsFileName, "HashTableSize(K) 16\n");
        return std::make_unique<TYarvoWindow>(platform, session);
    }();
    return *window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TGameController& game = Window().Game;
    WriteInputFile(OptionsFileName, InputText(data, size));
    game.SetDefaultOptions();
    game.ReadOptions();
    const TSettings& settings = game.Settings;
    if (!Within(settings.NullMoveStopMaterial, -1, 7) || settings.HashTableSize < 0 ||
        !Within(settings.QuiescenceDepth, 0, 50) || !Within(settings.MaxExtensions, 0, 40) ||
        !Within(settings.AspirationWindow, -32000, 32000))
        std::abort();
    return 0;
}
