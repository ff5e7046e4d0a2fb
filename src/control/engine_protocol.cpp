#include "app/trace.h"
#include "app/yarvo_window.h"

#include <cstdio>
#include <iostream>
#include <string>

// Engine mode's reader of the host's commands. For now it knows only the end of the conversation: "quit"
// or the end of standard input closes the window; every other token is read and left unanswered.
void TYarvoWindow::MonitorXBoard() {
    std::string token;
    if (!(std::cin >> token) || token == "quit") CloseWindow();
}

void TYarvoWindow::WriteXBoard(const std::string& text) {
    Trace("Sending Command");
    Trace(text);
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

namespace {

char PromotionLetter(int piece) {
    switch (piece % 100) {
    case 2: return 'n';
    case 3: return 'b';
    case 4: return 'r';
    case 5: return 'q';
    default: return 0;
    }
}

} // namespace

void TYarvoWindow::SendXBoard(TMove move) {
    std::string text = "move ";
    text += static_cast<char>('a' + FileOf(move.From) - 1);
    text += static_cast<char>('0' + RankOf(move.From));
    text += static_cast<char>('a' + FileOf(move.To) - 1);
    text += static_cast<char>('0' + RankOf(move.To));
    // 50 marks no promotion; a move from elsewhere may carry 0 for the same.
    if (const char letter = PromotionLetter(move.Promote); move.Promote != Empty && letter) text += letter;
    text += '\n';
    MoveText = text;
    WriteXBoard(MoveText);
}
