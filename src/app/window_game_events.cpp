#include "app/yarvo_window.h"

// The computer's moves arrive in timer ticks, which no command or click follows, so the title is brought
// up to date here.
void TYarvoWindow::MovePlayed(TMove) {
    RefreshTitle();
}

void TYarvoWindow::GameEnded(int) {
    RefreshTitle();
}

// Only a host is offered a draw by the computer.
void TYarvoWindow::DrawOffered() {}

void TYarvoWindow::WriteFailed(const TWriteFailure& failure) {
    Platform.MessageBox(WriteFailureText(failure), "Error", TMessageButtons::Ok, TMessageIcon::Error);
}

void TYarvoWindow::SaveGameAsked() {
    CmSaveGame();
}
