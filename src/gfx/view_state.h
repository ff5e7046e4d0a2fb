#pragma once
#include "control/display_settings.h"

#include <array>
#include <string>
#include <vector>

// What the analysis box shows: the computer's line, already written as move texts.
struct TAnalysisView {
    std::vector<std::string> MoveTexts; // empty when the path holds no move
    int Depth = 0;
    int Score = 0; // hundredths of a pawn
    long Nodes = 0;
    bool SearchRunning = false; // searching or pondering: the node count shows even without a move
    // Moves to mate, shown in the score's place: above 0 White mates, below 0 Black mates; 0 for none.
    int MateIn = 0;
};

// What the move box shows: the number of half-moves made and the texts of the half-moves from
// FirstShownMove(LastMoveMade, BlackBegan) to LastMoveMade.
struct TMoveBoxView {
    int LastMoveMade = 0;
    bool BlackBegan = false;
    std::vector<std::string> Texts;
};

// The sides whose flag has fallen: a count-down clock at zero while Auto Flag is on.
struct TFallenFlags {
    bool White = false;
    bool Black = false;
};

// Everything the picture is drawn from. Squares uses the 89-cell position layout (a1 = 11, h8 = 88).
struct TViewState {
    std::array<int, 89> Squares{};
    int Selected = 0; // square of the selection mark, 0 for none
    // The squares of the move last made on the board, 0 for none.
    int LastMoveFrom = 0;
    int LastMoveTo = 0;
    // The squares of the hint's move, 0 for none.
    int HintFrom = 0;
    int HintTo = 0;
    long WhiteClock = 0;
    long BlackClock = 0;
    TFallenFlags Fallen;
    TAnalysisView Analysis;
    TMoveBoxView Moves;
};
