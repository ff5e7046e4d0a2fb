/*
 * Turns the code of a refused move into the sentence shown for it. The codes are those the boards'
 * VerifyMove methods return, such as 2 for a king left in check, 22 for castling out of check or
 * 33 for taking one's own king.
 */
#include "game/chess_board.h"

// These numbers are separate from the GameStatus results, where 11 means a resignation, for
// example. VerifyMove returns 0 for an accepted move, which has no sentence here and would get the
// default text, so test for 0 first. The codes from 299 upwards, for squares or pieces that cannot
// be used, also end in the default. A new refusal code needs its own case.
std::string GetReason(int code) {
    switch (code) {
    case 1: return "The King moves one square at a time in any direction";
    case 2: return "That would leave the King in check";
    case 3: return "You can not castle because you have already moved that Rook";
    case 4: return "You can not castle because you have already moved the King";
    case 5:
        return "The Knight makes L-Shaped moves with a combination of a 1 square move and a 2 square move";
    case 6: return "The Rook moves in straight lines, up, down, left or right";
    case 7: return "The Queen moves in straight lines, up, down, left, right or diagonally";
    case 8:
        return "A Pawn moves one square forward but has the option of moving two squares on its first move";
    case 9: return "A Pawn may only capture by moving one square diagonally forward";
    case 10: return "A Pawn may only move two squares on its first move";
    case 11: return "A Pawn may only capture diagonally";
    case 12: return "Bishops move diagonally in any direction";
    case 13: return "You can not castle if a piece is in the way";
    case 14: return "The Rook can not jump other pieces";
    case 15: return "The Bishop can not jump other pieces";
    case 16: return "A Pawn can only move forwards";
    case 17: return "A Pawn can not jump other pieces";
    case 18: return "A Pawn may only move diagonally when capturing";
    case 19: return "The Pawn is blocked by a friendly piece";
    case 20: return "The Queen can not jump other pieces";
    case 21: return "You can not castle through check";
    case 22: return "You can not castle when in check";
    case 30: return "A Pawn moves one square forward";
    case 31: return "A Queen (General) moves one square diagonally";
    case 32: return "A Bishop (Elephant) jumps two squares diagonally";
    case 33: return "You cannot take your own King";
    case 99: return "I verified that move but it is not in the Move List";
    default: return "An error has occured, an invalid move has been returned";
    }
}
