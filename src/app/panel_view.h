#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the side panel beside the picture shows: the game's header, its moves, the two clocks and, while
// the board is set up, the piece the palette has picked. The window fills it; the Qt layer shows it.

// The header of the game: its players, event, date and result, as a score sheet heads it.
struct TGameHeader {
    std::string White;
    std::string Black;
    std::string Event;
    std::string Date;
    std::string Result;
    bool operator==(const TGameHeader&) const = default;
};

// The searcher's view of the game from Analyse Game, for as many positions as still are this game's:
// Scores[i] the position after i half-moves from White's side (a pawn 100, a forced mate beyond 9000),
// and the half-moves marked as mistakes. Empty while the game has no analysis.
struct TScoreGraph {
    std::vector<int> Scores;
    std::vector<int> Mistakes;
    bool operator==(const TScoreGraph&) const = default;
};

struct TPanelView {
    TGameHeader Header;
    // Every half-move of the record in SAN, the first one made from the game's initial position.
    std::vector<std::string> Moves;
    // Changes whenever the moves do, so that the list is rebuilt only then.
    std::uint64_t MovesVersion = 0;
    // The half-moves made on the board now (0: the initial position).
    int CurrentHalfMove = 0;
    // The game began with Black to move: its first move is Black's, numbered 1.
    bool BlackBegan = false;
    long WhiteClock = 0;
    long BlackClock = 0;
    // 0 White, 1 Black.
    int SideToMove = 0;
    // The board is seen from Black's side.
    bool Inverted = false;
    bool SetupMode = false;
    // The piece code the palette places with the left button (Empty for the eraser), 0 for none.
    int SetupPiece = 0;
    // How the board draws its pieces: the set, and the palette shifts of White's and Black's.
    int PieceSet = 0;
    int WhiteShift = 0;
    int BlackShift = 0;
    TScoreGraph Graph;
};
