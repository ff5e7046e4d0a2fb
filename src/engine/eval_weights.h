#pragma once

// The positional weights of the chess evaluation, in thousandths of a pawn, as bench_eval_tuning fitted them
// to the results of master games (the move penalties of an uncastled king's rooks held at 0 and above).
struct TEvalWeights {
    int MinorAtHome = 65;
    int NothingDeveloped = 360; // all four minor pieces at home and the queen gone out
    int CentreOccupied = 95;
    int RookOpenSquare = 19;
    int RooksOnFile = 150;
    int RooksOnRank = 40;
    int RookOnSeventh = 165;
    int RookHalfOpenFile = 125;
    int RookOpenFile = 210;
    int BishopOpenSquare = 39;
    int ShelterIntruder = 200;
    int ShelterQueen = 330;
    int DoubledPawn = 195;
    int IsolatedPawn = 195;
    // By the ranks a passed pawn has come, White's view: nothing at home, most near the end.
    int PassedPawn[9] = {0, 0, 0, 50, 150, 500, 1000, 1550, 0};
    int KingNearPasser = 110;
    int BishopPair = 500;
    int CentralKing = 90;
    int UncastledKingMoved = 80;
    int KingRookMoved = 0;
    int QueenRookMoved = 20;
    int EndgamePawnPlacement = 1; // times the pawn table in an ending
};
