/*
 * Gives three window commands empty bodies, so calling them has no effect.
 */
#include "app/yarvo_window.h"

void TYarvoWindow::CmCreateOpeningBook() {}
void TYarvoWindow::CmRunTestSuite() {}
void TYarvoWindow::CmAnalysePGN() {}
