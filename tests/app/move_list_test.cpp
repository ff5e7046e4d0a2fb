// The side panel's game: the moves as a score sheet writes them, the header above them, the jump to a
// move picked in the list, and the setup palette's piece placed by the left button.
#include "app/game_header.h"
#include "app/move_texts.h"
#include "gfx/window_layout.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* QuietOptions =
    "HashTableSize(K) 64 Openings Off AutoSave Off PieceSlide Off ComputerWhite Off ComputerBlack Off";

class MoveListTest : public TWindowTest {
  protected:
    void SetUp() override { StartWindow(QuietOptions); }

    TChessBoard& Board() { return *TControllerSeam(Window->Game).GameBoard; }

    // Plays moves written as "e2e4" (a fifth letter names the promotion piece) on the game's board.
    void Play(const std::vector<const char*>& moves) {
        for (const char* text : moves) {
            TMove move = Move(text);
            if (text[4]) move.Promote = static_cast<std::int8_t>(TChessBoard::ToPieceValue(text[4]));
            ASSERT_EQ(Board().VerifyMove(move), 0) << text;
            Board().MakeMove(move, 1);
        }
    }

    void ClickSquare(const char* square) {
        const int file = square[0] - 'a' + 1, rank = square[1] - '0';
        Window->EvLButtonDown(BoardLeft + (file - 1) * SquareSize + 5,
                              BoardTop + (8 - rank) * SquareSize + 5);
    }
};

TEST_F(MoveListTest, MovesAreWrittenAsAScoreSheetWritesThem) {
    struct TCase {
        const char* Fen;
        std::vector<const char*> Moves;
        std::vector<std::string> Texts;
    };
    const std::vector<TCase> cases{
        {nullptr,
         {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f7"},
         {"e4", "e5", "Qh5", "Nc6", "Bc4", "Nf6", "Qxf7#"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1g1", "e8c8"}, {"O-O", "O-O-O"}},
        {"3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", {"e1c1"}, {"O-O-O+"}},
        {"4k3/1P6/8/3pP3/8/8/8/1N2KN2 w - d6 0 1",
         {"e5d6", "e8d7", "b7b8Q", "d7e6", "b1d2"},
         {"exd6", "Kd7", "b8=Q", "Ke6", "Nbd2"}},
        {"4k3/8/8/8/8/8/4p3/4K3 b - - 0 1", {"e8d7", "e1e2"}, {"Kd7", "Kxe2"}},
    };
    for (const TCase& c : cases) {
        if (c.Fen) StartFromFen(c.Fen);
        Play(c.Moves);
        const TPosition before = Board().GetPosition();
        EXPECT_EQ(SanMoveTexts(Board(), 1), c.Texts) << (c.Fen ? c.Fen : "start");
        EXPECT_EQ(Board().GetPosition(), before) << "the game's board is left as it was";
        EXPECT_EQ(Board().LastMoveMade(), static_cast<int>(c.Moves.size()));
    }
}

// The panel asks for the moves on every clock tick; they are written again only when the record changes,
// not when the board steps through it.
TEST_F(MoveListTest, TextsAreWrittenAgainOnlyWhenTheRecordChanges) {
    TMoveTextCache cache;
    Play({"e2e4", "e7e5"});
    EXPECT_EQ(cache.Texts(Board(), 1), (std::vector<std::string>{"e4", "e5"}));
    const auto first = cache.Version();
    Board().TakeBackMove();
    cache.Texts(Board(), 1);
    EXPECT_EQ(cache.Version(), first);
    Board().TakeBackMove();
    Play({"d2d4"});
    EXPECT_EQ(cache.Texts(Board(), 1), std::vector<std::string>{"d4"});
    EXPECT_GT(cache.Version(), first);
}

// A game begun here is headed by its sides (the computer, and the user by login name) and its result; a
// game read in by the tags it came with.
TEST_F(MoveListTest, HeaderIsTheGamesTagsOrItsSidesAsPlayedHere) {
    setenv("USER", "tester", 1);
    Window->Game.Settings.ComputerBlack = 1;
    TGameHeader header = GameHeaderOf(Window->Game);
    EXPECT_EQ(header.White, "tester");
    EXPECT_EQ(header.Black, "Yarvo");
    EXPECT_EQ(header.Event, "Other vs Yarvo");
    EXPECT_EQ(header.Result, "*");
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    EXPECT_EQ(GameHeaderOf(Window->Game).Result, "0-1");

    Platform.SetClipboardText("[Event \"Meltwater Tour Final 2021\"]\n[Date \"2021.09.25\"]\n"
                              "[White \"So, Wesley\"]\n[Black \"Mamedyarov, Shakhriyar\"]\n"
                              "[Result \"1/2-1/2\"]\n\n1. e4 c5 1/2-1/2\n");
    Window->CmPaste();
    header = GameHeaderOf(Window->Game);
    EXPECT_EQ(header, (TGameHeader{"So, Wesley", "Mamedyarov, Shakhriyar", "Meltwater Tour Final 2021",
                                   "2021.09.25", "1/2-1/2"}));
}

// A jump backwards is a take-back: the selection goes, a finished game reopens, and the computer no
// longer plays the side then to move. Forwards it is a replay; out of the record, or in setup mode,
// nothing moves.
TEST_F(MoveListTest, GoToMoveFollowsTheRulesOfTakeBackAndReplay) {
    Play({"f2f3", "e7e5", "g2g4", "d8h4"});
    ASSERT_NE(Board().GameStatus(), 0);
    Window->Game.Settings.ComputerBlack = 1;
    Window->Game.SelectSquare(12);
    Window->GoToMove(1);
    EXPECT_EQ(Board().LastMoveMade(), 1);
    EXPECT_EQ(Board().TotalMovesMade(), 4);
    EXPECT_EQ(Window->Game.Selection().From, 0);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0) << "Black is to move and plays by hand now";
    EXPECT_EQ(Board().GameStatus(), 0);

    Window->GoToMove(4);
    EXPECT_EQ(Board().LastMoveMade(), 4);
    Window->GoToMove(3);
    EXPECT_EQ(Board().LastMoveMade(), 3);
    Window->GoToMove(0);
    EXPECT_EQ(Board().LastMoveMade(), 0);
    for (int outside : {-1, 5}) {
        Window->GoToMove(outside);
        EXPECT_EQ(Board().LastMoveMade(), 0) << outside;
    }
    TControllerSeam(Window->Game).SetupMode = 1;
    Window->GoToMove(2);
    EXPECT_EQ(Board().LastMoveMade(), 0);
}

// The left button places the palette's piece on each square clicked, seen from either side, the eraser
// empties them; without a piece picked, or out of setup mode, it does what it did.
TEST_F(MoveListTest, PalettePieceIsPlacedOnEverySquareClicked) {
    TControllerSeam(Window->Game).SetupMode = 1;
    TControllerSeam(Window->Game).SetupPosition = Board().GetPosition();
    const auto& position = Window->Game.SetupBoard();
    ClickSquare("e4");
    EXPECT_EQ(position[54], Empty) << "no piece picked";
    Window->SetupPiece = BQueen;
    for (const char* square : {"e4", "a1", "h8"}) ClickSquare(square);
    EXPECT_EQ(position[54], BQueen);
    EXPECT_EQ(position[11], BQueen);
    EXPECT_EQ(position[88], BQueen);
    Window->SetupPiece = Empty;
    ClickSquare("e2");
    EXPECT_EQ(position[52], Empty);
    Window->Game.Settings.Display.InvertBoard = 1;
    Window->SetupPiece = WKnight;
    ClickSquare("a1");
    EXPECT_EQ(position[88], WKnight) << "the top-left cell of the turned board is h8";
    EXPECT_EQ(Board().GetSquare(52), WPawn) << "the game itself is untouched";

    TControllerSeam(Window->Game).SetupMode = 0;
    Window->Game.Settings.Display.InvertBoard = 0;
    ClickSquare("e2");
    EXPECT_EQ(Window->Game.Selection().From, 52) << "out of setup mode the click picks the piece";
}

} // namespace
