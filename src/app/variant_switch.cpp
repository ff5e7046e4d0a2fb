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

// Another variant starts its standard game, as New Game does, once an unsaved game has been offered for
// saving; the variant already played changes nothing.
void TYarvoWindow::CmVariantSelect(unsigned int id) {
    const int variant = VariantOfCommand(id);
    if (variant == Game.Settings.Variant || !Game.OfferToSaveGame("Variants")) return;
    Game.StartNewGame(variant);
}
