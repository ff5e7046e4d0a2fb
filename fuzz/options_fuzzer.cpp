// Any bytes as the options file, read by the window as at start-up; every clamped setting must end inside
// its range.
#include "app/headless_platform.h"
#include "app/yarvo_window.h"
#include "control/session.h"
#include "fuzz_input.h"

namespace {

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// One window for the whole run, built from a small options file so its hash table stays light.
TYarvoWindow& Window() {
    static THeadlessPlatform platform;
    static std::unique_ptr<TYarvoWindow> window = [] {
        OPTIONS = WriteInputFile(OptionsFileName, "HashTableSize(K) 16\n");
        return std::make_unique<TYarvoWindow>(platform);
    }();
    return *window;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TYarvoWindow& window = Window();
    WriteInputFile(OptionsFileName, InputText(data, size));
    window.SetDefaultOptions();
    window.ReadOptions();
    if (!Within(window.NullMoveStopMaterial, -1, 7) || window.HashTableSize < 0 ||
        !Within(window.QuiescenceDepth, 0, 50) || !Within(window.MaxExtensions, 0, 40) ||
        !Within(window.AspirationWindow, -32000, 32000))
        std::abort();
    return 0;
}
