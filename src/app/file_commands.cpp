#include "app/yarvo_window.h"

void TYarvoWindow::CmSaveGameAsPGN() {}
void TYarvoWindow::CmSavePosition() {}
void TYarvoWindow::CmLoadGame() {}
void TYarvoWindow::CmLoadPosition() {}
