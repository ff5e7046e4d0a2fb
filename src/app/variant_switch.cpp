#include "app/yarvo_window.h"

namespace {

int VariantOfCommand(unsigned int id) {
    switch (id) {
    case CmIdKinglet: return 2;
    case CmIdShatranj: return 3;
    case CmIdSelfTake: return 4;
    default: return 1;
    }
}

} // namespace

// The game goes on from the position on the board under the new rules, with an empty record, provided
// the position is playable under them.
void TYarvoWindow::CmVariantSelect(unsigned int id) {
    const int variant = VariantOfCommand(id);
    Game.SetupPosition = Game.GameBoard->GetPosition();
    if (!VerifySetupPosition(variant)) return;
    Game.Settings.Variant = variant;
    Game.StopSearchWithoutMove();
    Game.SetupMode = 1;
    Game.CreateSearcherAndBoard();
    Game.SetupMode = 0;
    Game.UpdateAllGraphics(0);
}
