#include "app/yarvo_window.h"

// The game offers the window's Save Game when the program closes on an unsaved game, and its writes that
// fail while play goes on are shown in a message box.
TYarvoWindow::TYarvoWindow(TPlatform& platform, TSession& session)
    : Platform(platform), Session(session), Game(platform, session) {
    Game.SaveGameCommand = [this] { CmSaveGame(); };
    Game.OnWriteFailure = [this](const TWriteFailure& failure) {
        Platform.MessageBox(WriteFailureText(failure), "Error", TMessageButtons::Ok, TMessageIcon::Error);
    };
    Game.Marks = ReadBoardMarks(Platform.Preferences());
    Game.SetListener(this);
}

TYarvoWindow::~TYarvoWindow() {
    Game.SetListener(nullptr);
}
