#pragma once

// The display settings of the options file, as the drawing reads them, with the values a new installation
// starts from. InvertBoard is stored among the play options; the others under the display options.
struct TDisplaySettings {
    int InvertBoard = 0;
    int ShowAnalysis = 1;
    int PieceSlide = 1;
    int WhiteColour = 0;
    int BlackColour = -2;
    int BackgroundColour = 2;
    int BackgroundStyle = 1;
    int Chessboard = 0;
    int Pieces = 0;
    int AnalysisBoxColour = 0;
    int MoveBoxColour = 0;
    int AnalysisTextColour = -4;
    int MoveBoxTextColour = -4;

    // The colours, background, board and piece set as a new installation has them; the three switches
    // (inverted board, analysis shown, pieces sliding) stay.
    void RestoreLookDefaults() {
        TDisplaySettings defaults;
        defaults.InvertBoard = InvertBoard;
        defaults.ShowAnalysis = ShowAnalysis;
        defaults.PieceSlide = PieceSlide;
        *this = defaults;
    }
};
