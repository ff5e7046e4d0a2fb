/*
 * Turns the engine's answers into lines for the host. SendXBoard spells a move as text, keeps it
 * in MoveText and passes it to WriteXBoard, which logs a line before handing it to Output.
 */
#include "control/game_controller.h"
#include "control/trace.h"

namespace {

char PromotionLetter(int piece) {
    // Dropping the hundreds gives 5 and 105 the same letter, 'q'; 50 stays 50 and gets none.
    switch (piece % 100) {
    case 2: return 'n';
    case 3: return 'b';
    case 4: return 'r';
    case 5: return 'q';
    default: return 0;
    }
}

} // namespace

void TGameController::WriteXBoard(const std::string& text) {
    Trace(Session.Logs, "Sending Command");
    Trace(Session.Logs, text);
    Output->Write(text);
}

void TGameController::SendXBoard(TMove move) {
    std::string text = "move ";
    // Files and ranks count from 1, so file 5, rank 2 is written "e2".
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
