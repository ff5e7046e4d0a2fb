#pragma once

// A weight for the middle game and one for the ending.
struct TTaperedWeight {
    int Mg;
    int Eg;
};

// The positional weights of the chess evaluation, in thousandths of a pawn, as bench_eval_tuning fitted them
// to the results of master games (the penalties for minor pieces at home and for the rook moves of an
// uncastled king held at 0 and above).
struct TEvalWeights {
    int MinorAtHome = 0;
    int NothingDeveloped = 600; // all four minor pieces at home and the queen gone out
    int CentreOccupied = 45;
    int RookOpenSquare = 27;
    int RooksOnFile = 110;
    int RooksOnRank = 20;
    int RookOnSeventh = 185;
    int RookHalfOpenFile = 125;
    int RookOpenFile = 170;
    int BishopOpenSquare = 39;
    int ShelterIntruder = 140;
    int ShelterQueen = 390;
    int DoubledPawn = 235;
    int IsolatedPawn = 175;
    // By the ranks a passed pawn has come, White's view: nothing at home, most near the end.
    int PassedPawn[9] = {0, 0, -50, 0, 100, 450, 900, 1450, 0};
    int KingNearPasser = 110;
    int BishopPair = 540;
    int CentralKing = 105;
    int UncastledKingMoved = 50;
    int KingRookMoved = 0;
    int QueenRookMoved = 40;
    int EndgamePawnPlacement = 1; // times the pawn table in an ending
    int UnstoppablePasser = 250;  // times the rank of a passed pawn the enemy king cannot catch

    // Per square a knight reaches that neither an own pawn holds nor an enemy pawn guards, counted from 4.
    TTaperedWeight KnightMobility = {50, 80};
    // A knight or bishop on the fourth to sixth rank no enemy pawn can drive away, more when a pawn guards
    // it.
    TTaperedWeight KnightOutpost = {330, 180};
    TTaperedWeight BishopOutpost = {180, 130};
    TTaperedWeight OutpostGuarded = {70, 80};
    // Attack units per square next to the enemy king a piece attacks; two attackers or more score
    // KingDanger times the units (at most 40) squared, over 16.
    int KnightAttackUnits = 5;
    int BishopAttackUnits = 6;
    int RookAttackUnits = 4;
    int QueenAttackUnits = 6;
    int KingDanger = 35;
    // An enemy pawn on the file of a king on a wing or beside it, by the ranks it has come (4 to 7, White's
    // view), and one an own pawn stops.
    int StormPawn[8] = {0, 0, 0, 0, 100, 250, 400, 200};
    int StoppedStormPawn = 50;
    // A pawn whose neighbours have all gone ahead and whose stop square an enemy pawn guards.
    TTaperedWeight BackwardPawn = {160, 200};
    // Per rank come, a pawn with no pawn in front whose helpers on the side files outnumber the guards.
    TTaperedWeight CandidatePasser = {-15, 15};
};
