/*
 * Maps a piece code, a material deficit or a game status to a value, a decision or a text. The
 * functions share no state and can be called in any order; a code outside their tables gives 0 or
 * an empty string.
 */
#include "control/game_results.h"

#include "game/move.h"

int MaterialValue(int pieceCode) {
    if (pieceCode == Empty) return 0;
    // The labels are white codes only, so a black piece is valued through what PieceType returns
    // for it.
    switch (PieceType(pieceCode)) {
    case WPawn: return 1;
    case WKnight:
    case WBishop: return 3;
    case WRook: return 5;
    case WQueen: return 9;
    default: return 0;
    }
}

bool AcceptsDraw(int deficit, int halfMoves) {
    // A deficit of 1 is refused at half-move 39 and accepted at 40; a negative deficit, the
    // computer being ahead, is refused at every stage.
    if (halfMoves < 40) return deficit >= 2;
    if (halfMoves < 80) return deficit >= 1;
    return deficit >= 0;
}

std::string GameOverText(int status, int resignedSide) {
    switch (status) {
    case 1: return "CheckMate\n\nWhite Wins";
    case 2: return "CheckMate\n\nBlack Wins";
    case 3: return "StaleMate";
    case 4: return "Draw by Three Repititions Rule";
    case 5: return "Draw by Fifty Move Rule";
    case 6: return "All White Pawns Lost - Black Wins";
    case 7: return "All Black Pawns Lost - White Wins";
    case 8: return "Bare King - White Wins";
    case 9: return "Bare King - Black Wins";
    case 11: return resignedSide == 0 ? "White Resigns\n\nBlack Wins" : "Black Resigns\n\nWhite Wins";
    case 12: return "Draw Agreed";
    default: return "";
    }
}

std::string EngineResultLine(int status) {
    // Statuses 6 to 9, 11 and 12 have a box text but no result line.
    switch (status) {
    case 1: return "1-0 {White mates}\n";
    case 2: return "0-1 {Black mates}\n";
    case 3: return "1/2-1/2 {Stalemate}\n";
    case 4: return "1/2-1/2 {Draw by repetition}\n";
    case 5: return "1/2-1/2 {Draw by fifty moves}\n";
    default: return "";
    }
}
