#include "app/yarvo_window.h"

void TYarvoWindow::CmSetupBoard() {}
void TYarvoWindow::CmAddPiece(unsigned int) {}
void TYarvoWindow::CmVariantSelect(unsigned int) {}
int TYarvoWindow::VerifySetupPosition(int) {
    return 1;
}
