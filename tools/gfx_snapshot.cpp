// Renders a scene of the main window's picture to an 8-bit bitmap, for looking at the artwork:
//   yarvo_gfx_snapshot out.bmp [scene=start|opening|search] [pieces=N] [board=N] [style=N]
//                              [background=N] [white=N] [black=N] [invert=0|1] [select=SQUARE]
//                              [fallen=white|black] (that side's clock at zero with its flag fallen)
//                              [marks=LCS] (the board marks that are on: Last move, Coordinates, bright
//                              Selection; none without it) [last=FROM,TO] (squares of the last move)
#include "gfx/bmp_format.h"
#include "gfx/board_painter.h"
#include "gfx/pixel_ops.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

// Squares are indexed by file times ten plus rank, from a1 = 11 to h8 = 88.
void PlaceStartPosition(TViewState& view) {
    const int back[8] = {4, 2, 3, 5, 6, 3, 2, 4};
    // Every index up to 88 is first marked empty with 50, including those that are no square, and
    // the pieces then overwrite ranks 1, 2, 7 and 8.
    for (int square = 0; square < 89; ++square) view.Squares[square] = 50;
    for (int file = 1; file <= 8; ++file) {
        view.Squares[file * 10 + 1] = back[file - 1];
        view.Squares[file * 10 + 2] = 1;
        view.Squares[file * 10 + 7] = 101;
        // A black piece is the white code plus 100, so the king on e8 is 106 and a pawn 101.
        view.Squares[file * 10 + 8] = back[file - 1] + 100;
    }
}

// Changes only the squares touched by three half-moves, so the start position must already be in
// place.
void PlayOpening(TViewState& view) {
    view.Squares[52] = 50, view.Squares[54] = 1;   // e4
    view.Squares[57] = 50, view.Squares[55] = 101; // e5
    view.Squares[71] = 50, view.Squares[63] = 2;   // Nf3
    view.Moves = {3, false, {"e4", "e5", "Nf3"}};
    view.WhiteClock = 3600000 - 12000;
    view.BlackClock = 3600000 - 7000;
}

// The line shown begins with Black's reply to Nf3, so it fits the position left by PlayOpening.
void ShowSearch(TViewState& view) {
    view.Analysis = {{"Nc6", "Bb5", "a6", "Ba4", "Nf6", "o-o", "Be7", "Re1", "b5", "Bb3", "d6", "c3"},
                     9,
                     35,
                     1234567,
                     true};
}

std::map<std::string, std::string> ReadArguments(int argc, char** argv) {
    std::map<std::string, std::string> arguments;
    // Options start at index 2, since argv[1] is the output path.
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const size_t equals = argument.find('=');
        // Splits at the first equals sign. An argument without one is dropped, and a repeated key
        // keeps its last value.
        if (equals != std::string::npos) arguments[argument.substr(0, equals)] = argument.substr(equals + 1);
    }
    return arguments;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s out.bmp [key=value...]\n", argv[0]);
        return 2;
    }
    auto arguments = ReadArguments(argc, argv);
    auto number = [&](const char* key, int fallback) {
        // The fallback serves only for an absent key. A value that is not a number, as in
        // "pieces=x", gives 0.
        return arguments.count(key) ? std::atoi(arguments[key].c_str()) : fallback;
    };
    TDisplaySettings settings;
    settings.Pieces = number("pieces", settings.Pieces);
    settings.Chessboard = number("board", settings.Chessboard);
    settings.BackgroundStyle = number("style", settings.BackgroundStyle);
    settings.BackgroundColour = number("background", settings.BackgroundColour);
    settings.WhiteColour = number("white", settings.WhiteColour);
    settings.BlackColour = number("black", settings.BlackColour);
    settings.InvertBoard = number("invert", 0);
    TBoardPainter painter(settings);
    const std::string marks = arguments.count("marks") ? arguments["marks"] : "";
    // Letters count in any order but only as capitals: "SL" turns on the first and third marks.
    painter.Marks = {marks.find('L') != std::string::npos, marks.find('C') != std::string::npos,
                     marks.find('S') != std::string::npos};
    TViewState view;
    view.WhiteClock = view.BlackClock = 3600000;
    PlaceStartPosition(view);
    const std::string scene = arguments.count("scene") ? arguments["scene"] : "start";
    // Any scene name other than "start" gets the opening, even an unknown one; "search" adds its
    // analysis on top.
    if (scene != "start") PlayOpening(view);
    if (scene == "search") ShowSearch(view);
    view.Selected = number("select", 0);
    if (arguments.count("last")) {
        // Reading stops at the comma, so "52,54" gives 52 here and 54 from the text after it.
        // Without a comma LastMoveTo keeps its initial value.
        view.LastMoveFrom = std::atoi(arguments["last"].c_str());
        const size_t comma = arguments["last"].find(',');
        if (comma != std::string::npos) view.LastMoveTo = std::atoi(arguments["last"].c_str() + comma + 1);
    }
    // This comes after the scene is set up, because PlayOpening writes both clocks and would undo
    // the zero.
    if (arguments.count("fallen")) {
        // Any value other than "white" means Black.
        const bool white = arguments["fallen"] == "white";
        (white ? view.WhiteClock : view.BlackClock) = 0;
        view.Fallen = {white, !white};
    }
    painter.UpdateAllGraphics(view, true);

    TSprite picture(ClientWidth, ClientHeight);
    GrabSprite(painter.Composition(), 0, 0, picture);
    // The 8-bit pixels are indexes into a palette, so the picture needs the painter's colours
    // before it is written.
    picture.Colours = painter.Palette();
    const auto bytes = WriteBmp(picture);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened leaves the stream in a failed state, which gives exit code
    // 1; 2 is kept for a missing output path.
    return out ? 0 : 1;
}
