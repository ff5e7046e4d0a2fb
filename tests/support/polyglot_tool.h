#pragma once
// Debian's polyglot as a second reader and writer of Polyglot books: its program, and what its dump-book
// prints, replayed into the moves and percentages it gives each position.
#include "control/book_san.h"
#include "game/polyglot_format.h"
#include "game/polyglot_key.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// The polyglot program (Debian puts it in /usr/games), or empty when it is not installed.
inline std::string PolyglotProgram() {
    for (const char* path : {"/usr/games/polyglot", "/usr/bin/polyglot", "/usr/local/bin/polyglot"})
        if (std::filesystem::exists(path)) return path;
    return {};
}

// Runs polyglot with the arguments, its chatter into a file beside 'folder'; true when it succeeded.
inline bool RunPolyglot(const std::string& folder, const std::string& arguments) {
    const std::string command =
        "cd '" + folder + "' && '" + PolyglotProgram() + "' " + arguments + " >polyglot.log 2>&1";
    return std::system(command.c_str()) == 0;
}

// One position of the lines polyglot dumped: the position, and the percentage it printed for each book
// move, by move code.
struct TDumpedPosition {
    TPosition Position{};
    std::map<std::uint16_t, int> Percents;
};

// Replays every line of a dump-book output ("1: 1. e4{42%} c6 2. d4{60%} ... {trans: ...}"), collecting
// the positions whose move carries a percentage, by key. A move the board cannot read fails the test.
inline std::map<std::uint64_t, TDumpedPosition> ReadPolyglotDump(const std::string& text) {
    std::map<std::uint64_t, TDumpedPosition> positions;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(": ") == std::string::npos || !std::isdigit(static_cast<unsigned char>(line[0])))
            continue;
        std::istringstream words(line.substr(line.find(": ") + 2));
        TChessBoard board;
        std::string word;
        while (words >> word && word[0] != '{') {
            if (word.back() == '.') continue;
            const std::size_t brace = word.find('{');
            TMove move;
            move.Promote = WQueen;
            EXPECT_EQ(TranslateBookMove(board, word.substr(0, brace), move), 0) << word << " in " << line;
            if (brace != std::string::npos) {
                TDumpedPosition& position = positions[PolyglotKey(board.GetPosition())];
                position.Position = board.GetPosition();
                position.Percents[EncodePolyglotMove(board, move)] = std::atoi(word.c_str() + brace + 1);
            }
            board.MakeMove(move, 1);
        }
    }
    return positions;
}
