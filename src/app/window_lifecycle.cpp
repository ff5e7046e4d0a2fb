#include "app/yarvo_window.h"

// The game offers the window's Save Game when the program closes on an unsaved game.
TYarvoWindow::TYarvoWindow(TPlatform& platform, TSession& session)
    : Platform(platform), Session(session), Game(platform, session) {
    Game.SaveGameCommand = [this] { CmSaveGame(); };
    Game.Marks = ReadBoardMarks(Platform.Preferences());
}
