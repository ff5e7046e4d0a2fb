#include "app/yarvo_window.h"

void TYarvoWindow::EvLButtonDown(int, int) {}
void TYarvoWindow::EvRButtonDown(int, int) {}
void TYarvoWindow::EvKeyDown(unsigned int) {}
int TYarvoWindow::SelectedSquareIndex(int file, int rank) const {
    return InvertBoard ? 99 - 10 * file - rank : 10 * file + rank;
}
