#pragma once
#include "control/display_settings.h"

// Every setting the options file stores, one field per key, with the value a new installation starts
// from: the play options in the order the file holds them, then the display options. The three log
// switches are process-wide and live in the session; AutoFlag is not stored.
struct TSettings {
    // Play options.
    int ComputerWhite = 0;
    int ComputerBlack = 1;
    int SearchMethod = 1;
    int Level = 4;
    int BaseMinutes = 2;
    int Increment = 12;
    int TimePerMove = 5;
    int ChampionshipTime = 600;
    int ChampionshipMoves = 60;
    int OpeningLearning = 1;
    int Openings = 1;
    int MinimumBookResults = 20;
    int WhitePercent = 40;
    int BlackPercent = 25;
    int HashTableSize = 8000;
    int HashReadReduce = 0;
    int HashWriteReduce = 0;
    int QuiescenceDepth = 50;
    int Contempt = -75;
    int MaxExtensions = 10;
    int RecaptureExtensions = 1;
    int CheckExtensions = 1;
    int PawnPushExtensions = 0;
    int SingleReplyExtensions = 1;
    int UseHistory = 0;
    int RandomMoveOrdering = 0;
    int FailHighReductions = 1;
    int NullMove = 0;
    int NullMoveReduceDepth = 2;
    int NullMoveStopMaterial = 3;
    int AspirationWindow = 200;
    int Ponder = 0;
    int MinimalWindow = 1;
    int AutoSave = 1;
    int Variant = 1;

    // Display options.
    int AllMessages = 1;
    TDisplaySettings Display;
};
