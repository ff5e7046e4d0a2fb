#include "app/dialog_numbers.h"
#include "app/yarvo_window.h"

namespace {

// The level chosen, kept per user; absent at full strength.
constexpr const char* LevelKey = "Play/StrengthLevel";

static_assert(CmIdLevelLast - CmIdLevelOff == StrengthLevelCount);

} // namespace

// A stored level that is no level (edited by hand, from a later version) leaves full strength.
void TYarvoWindow::UsePreferredStrengthLevel() {
    const std::optional<int> level = WholeNumber(Platform.Preferences().ReadText(LevelKey).value_or(""));
    Game.SetStrengthLevel(level.value_or(0));
}

void TYarvoWindow::CmStrengthLevel(unsigned int id) {
    const int level = static_cast<int>(id - CmIdLevelOff);
    Game.SetStrengthLevel(level);
    Platform.Preferences().WriteText(LevelKey, level == 0 ? "" : std::to_string(level));
}

void TYarvoWindow::CeStrengthLevel(TCommandEnabler& ce) {
    ce.SetCheck(static_cast<int>(ce.Id - CmIdLevelOff) == Game.StrengthLevel());
}
