#include "app/yarvo_window.h"

// The window listens to its game (app/window_game_events.cpp) and draws the board marks of the user's
// preferences.
TYarvoWindow::TYarvoWindow(TPlatform& platform, TSession& session)
    : Platform(platform), Session(session), Game(platform, session) {
    Game.Marks = ReadBoardMarks(Platform.Preferences());
    Game.SetListener(this);
}

TYarvoWindow::~TYarvoWindow() {
    Game.SetListener(nullptr);
}
