#include "app/yarvo_window.h"

// The game offers the window's Save Game when the program closes on an unsaved game.
TYarvoWindow::TYarvoWindow(TPlatform& platform) : Platform(platform), Game(platform) {
    Game.SaveGameCommand = [this] { CmSaveGame(); };
}
