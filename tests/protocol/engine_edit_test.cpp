/*
 * Checks how the tokens of xboard's edit mode change a position. Edited starts from the standard
 * position, gives the tokens to ApplyEditToken in order and ends with SetEditStateCells; the tests
 * then read the resulting cells. Order counts, because the colour and the piece letter carry over
 * from one token to the next. The last test hands the finished cells to IsPlayableEditPosition.
 */
#include "protocol/engine_edit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

TEditPosition Edited(std::initializer_list<const char*> tokens, int sideToMove = 0) {
    TEditPosition edit;
    edit.Position = StandardStartPosition();
    for (const char* token : tokens) ApplyEditToken(edit, token, sideToMove);
    SetEditStateCells(edit.Position, sideToMove);
    return edit;
}

int At(const TEditPosition& edit, int file, int rank) {
    return edit.Position[SquareOf(file, rank)];
}

} // namespace

TEST(EditPosition, HashEmptiesEveryCell) {
    // Edited is not used here: the loop covers the state cells as well as the squares, and
    // SetEditStateCells would fill some of them again.
    TEditPosition edit;
    edit.Position = StandardStartPosition();
    ApplyEditToken(edit, "#", 0);
    for (int cell : edit.Position) EXPECT_EQ(cell, Empty);
}

TEST(EditPosition, PiecesTakeTheColourInForceAndKeepThePreviousLetter) {
    // ?h7 follows Qd8 and so repeats the black queen; the second c turns the colour back to White
    // for Nc3.
    const TEditPosition edit = Edited({"#", "Ke1", "Pa2", "xb2", "c", "Ke8", "Qd8", "?h7", "c", "Nc3"});
    EXPECT_EQ(At(edit, 5, 1), WKing);
    EXPECT_EQ(At(edit, 1, 2), WPawn);
    EXPECT_EQ(At(edit, 2, 2), WPawn) << "an unknown letter keeps the piece of the token before";
    EXPECT_EQ(At(edit, 5, 8), BKing);
    EXPECT_EQ(At(edit, 4, 8), BQueen);
    EXPECT_EQ(At(edit, 8, 7), BQueen);
    EXPECT_EQ(At(edit, 3, 3), WKnight);
}

TEST(EditPosition, TokensNamingNoSquareChangeNothing) {
    const TEditPosition before = Edited({"#", "Ke1"});
    // KE1 fails because the file letter must be lower case. Q and Qz show that a refused token
    // does not change the remembered piece either.
    for (const char* token : {"K", "Ke", "Ki1", "Ke9", "Ke0", "KE1", "Q", "", "Qz", "Q@1"}) {
        TEditPosition edit = before;
        ApplyEditToken(edit, token, 0);
        EXPECT_EQ(edit.Position, before.Position) << token;
        EXPECT_EQ(edit.Piece, before.Piece) << token;
    }
}

TEST(EditPosition, CastlingRightsOnlyForKingsAndRooksAtHome) {
    // A cell of 1 means the right is gone: h1, a8 and h8 hold no rook, so their cells are 1 though
    // nothing has moved.
    const TEditPosition edit = Edited({"#", "Ke1", "Ra1", "c", "Ke8"});
    EXPECT_EQ(edit.Position[WhiteQueenRookMoved], 0);
    EXPECT_EQ(edit.Position[WhiteKingMoved], 0);
    EXPECT_EQ(edit.Position[WhiteKingRookMoved], 1);
    EXPECT_EQ(edit.Position[BlackQueenRookMoved], 1);
    EXPECT_EQ(edit.Position[BlackKingMoved], 0);
    EXPECT_EQ(edit.Position[BlackKingRookMoved], 1);
    EXPECT_EQ(edit.Position[EnPassantFile], 0);
    EXPECT_EQ(edit.Position[ReversibleCount], 0);

    // e1 to c1 is castling on the queen's side, and 0 is the answer for a legal move.
    TChessBoard board(edit.Position);
    TMove queenSide;
    queenSide.From = SquareOf(5, 1);
    queenSide.To = SquareOf(3, 1);
    EXPECT_EQ(board.VerifyMove(queenSide), 0);
}

TEST(EditPosition, SideToMoveIsTheBoards) {
    EXPECT_EQ(Edited({"#", "Ke1", "c", "Ke8"}, 1).Position[SideToMove], 1);
    EXPECT_EQ(Edited({"#"}, 0).Position[SideToMove], 0) << "set even when no piece follows the #";
}

TEST(EditPosition, OnlyPlayablePositionsAreAccepted) {
    struct Case {
        std::initializer_list<const char*> Tokens;
        int SideToMove;
        bool Playable;
    };
    // A pawn on its last rank, c8 for White or h1 for Black, makes a position unplayable; one step
    // short, on c7 and h2, it is accepted.
    const Case cases[] = {
        {{"#", "Ke1", "c", "Ke8"}, 0, true},
        {{"#", "Ke1", "c", "Ke8", "Qe2"}, 0, true},  // the side to move may stand in check
        {{"#", "Ke1", "c", "Ke8", "Qe2"}, 1, false}, // the side that moved may not
        {{"#", "Ke1"}, 0, false},
        {{"#", "c", "Ke8"}, 0, false},
        {{"#", "Ke1", "Kd4", "c", "Ke8"}, 0, false},
        {{"#", "Ke1", "Pc8", "c", "Ke8"}, 0, false},
        {{"#", "Ke1", "c", "Ke8", "Ph1"}, 0, false},
        {{"#", "Ke1", "Pc7", "c", "Ke8", "Ph2"}, 0, true},
    };
    for (const Case& c : cases) {
        const TEditPosition edit = Edited(c.Tokens, c.SideToMove);
        std::string tokens;
        for (const char* token : c.Tokens) tokens += std::string(token) + " ";
        EXPECT_EQ(IsPlayableEditPosition(edit.Position), c.Playable) << tokens << "side " << c.SideToMove;
    }
}
