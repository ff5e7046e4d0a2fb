/*
 * Holds the tiny label font as text patterns and stamps single characters onto a surface. A
 * character's position in LabelCharacters selects its pattern, so the string and the table must be
 * changed together.
 */
#include "gfx/coordinate_font.h"

#include <array>
#include <string_view>

namespace {

using TLabelRows = std::array<std::string_view, LabelHeight>;

// Lower-case letters as chess writes the files; '#' is a set pixel.
constexpr std::string_view LabelCharacters = "abcdefgh12345678";
// In the order of LabelCharacters: 'c' is entry 2 and '1' entry 8. Each row needs three
// characters, as DrawLabel indexes them without a length check.
constexpr std::array<TLabelRows, LabelCharacters.size()> LabelGlyphs{{
    {"...", ".##", "#.#", "#.#", ".##"}, // a
    {"#..", "##.", "#.#", "#.#", "##."}, // b
    {"...", ".##", "#..", "#..", ".##"}, // c
    {"..#", ".##", "#.#", "#.#", ".##"}, // d
    {"...", ".#.", "###", "#..", ".##"}, // e
    {".##", "#..", "###", "#..", "#.."}, // f
    {".##", "#.#", ".##", "..#", "##."}, // g
    {"#..", "#..", "##.", "#.#", "#.#"}, // h
    {".#.", "##.", ".#.", ".#.", "###"}, // 1
    {"##.", "..#", ".#.", "#..", "###"}, // 2
    {"##.", "..#", ".#.", "..#", "##."}, // 3
    {"#.#", "#.#", "###", "..#", "..#"}, // 4
    {"###", "#..", "##.", "..#", "##."}, // 5
    {".##", "#..", "###", "#.#", "###"}, // 6
    {"###", "..#", ".#.", ".#.", ".#."}, // 7
    {"###", "#.#", "###", "#.#", "###"}, // 8
}};

} // namespace

bool HasLabel(char c) {
    return LabelCharacters.find(c) != std::string_view::npos;
}

void DrawLabel(TSurface& surface, int x, int y, char c, uint8_t index) {
    const size_t at = LabelCharacters.find(c);
    if (at == std::string_view::npos) return;
    // Only set pixels are written, so the square shows between the strokes. Testing each pixel
    // lets a label that crosses the edge be drawn in part.
    for (int row = 0; row < LabelHeight; ++row)
        for (int column = 0; column < LabelWidth; ++column)
            if (LabelGlyphs[at][row][column] == '#' && TSurface::Contains(x + column, y + row))
                surface.At(x + column, y + row) = index;
}
