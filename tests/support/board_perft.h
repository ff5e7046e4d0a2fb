#pragma once
#include "game/chess_board.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Leaf count of the board's own move generator; a promotion counts once per piece it can become.
inline uint64_t BoardPerft(TChessBoard& board, int depth) {
    TMoveList list;
    board.GetMoveList(list);
    uint64_t nodes = 0;
    TChessBoard child(board.GetPosition());
    for (int i = 1; i <= list.GetCount(); ++i) {
        TMove move = list.Get(i);
        int piece = board.GetSquare(move.From);
        bool promotion = (piece == WPawn && RankOf(move.To) == 8) || (piece == BPawn && RankOf(move.To) == 1);
        for (int promote : {WQueen, WRook, WBishop, WKnight}) {
            if (depth == 1) {
                nodes += 1;
            } else {
                move.Promote = static_cast<int8_t>(promote);
                child.ResetBoard();
                child.MakeMove(move, 0);
                nodes += BoardPerft(child, depth - 1);
            }
            if (!promotion) break;
        }
    }
    return nodes;
}

// One line of a perft suite: a FEN and the leaf counts it names for depths 1 and up.
struct PerftCase {
    std::string Fen;
    std::vector<uint64_t> Counts;
};

// Reads "FEN ;D1 n ;D2 n ..." lines; CRLF endings and a missing final newline are fine.
inline std::vector<PerftCase> ReadPerftSuite(const std::string& path) {
    std::vector<PerftCase> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::stringstream fields(line);
        PerftCase entry;
        std::getline(fields, entry.Fen, ';');
        std::string field;
        while (std::getline(fields, field, ';')) {
            std::istringstream counts(field);
            std::string depth;
            uint64_t count = 0;
            if (counts >> depth >> count) entry.Counts.push_back(count);
        }
        if (!entry.Fen.empty()) cases.push_back(entry);
    }
    return cases;
}
