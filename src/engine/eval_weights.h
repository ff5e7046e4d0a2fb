#pragma once

// The positional weights of the chess evaluation, in thousandths of a pawn. bench_eval_tuning fits them to
// the results of master games.
struct TEvalWeights {
    int MinorAtHome = 35;
    int NothingDeveloped = 150; // all four minor pieces at home and the queen gone out
    int CentreOccupied = 25;
    int RookOpenSquare = 5;
    int RooksOnFile = 50;
    int RooksOnRank = 80;
    int RookOnSeventh = 25;
    int RookHalfOpenFile = 45;
    int RookOpenFile = 70;
    int BishopOpenSquare = 15;
    int ShelterIntruder = 60;
    int ShelterQueen = 120;
    int DoubledPawn = 75;
    int IsolatedPawn = 75;
    // By the ranks a passed pawn has come, White's view: little at home, most near the end.
    int PassedPawn[9] = {0, 0, 100, 200, 400, 700, 1100, 1600, 0};
    int KingNearPasser = 40;
    int BishopPair = 300;
    int CentralKing = 60;
    int UncastledKingMoved = 110;
    int KingRookMoved = 70;
    int QueenRookMoved = 40;
    int EndgamePawnPlacement = 3; // times the pawn table in an ending
};
