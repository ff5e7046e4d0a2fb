// The mouse and the keys of the main window on the scripted platform: picking pieces and squares with
// the left button, the right button's menus and Self-take captures, Enter and Esc.
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <cstdint>
#include <functional>

namespace {

// White rooks in the four corners, so every corner cell holds a piece White can pick.
constexpr const char* CornerRooks = "R6R/8/8/4k3/8/8/8/R3K2R w - - 0 1";

// The middle of the screen cell that shows a square; the board's top-left pixel is (10, 10), cells are
// 44 pixels wide.
struct TPixel {
    int X;
    int Y;
};
// Squares are numbered file * 10 + rank, so a8 is 18. Upright, its middle is (32, 32); on the
// turned board file 1 and rank 8 become 8 and 1, which gives (340, 340).
TPixel Middle(int square, bool inverted) {
    int file = square / 10, rank = square % 10;
    if (inverted) {
        file = 9 - file;
        rank = 9 - rank;
    }
    return {10 + (file - 1) * 44 + 22, 10 + (8 - rank) * 44 + 22};
}

// Reads only the first two characters and checks no range: "e2" gives 5 * 10 + 2 = 52. A longer
// move text such as "g2g4" therefore names its starting square.
int Square(const char* name) {
    return (name[0] - 'a' + 1) * 10 + (name[1] - '0');
}

class MouseInput : public TWindowTest {
  protected:
    // The fixed options keep the computer, the book, piece sliding and autosave out of the way; a
    // test adds its own through more. Setting ContextMenus to the platform is what makes right
    // clicks land in MenusOpened.
    TYarvoWindow& Start(const std::string& more = "") {
        StartWindow("HashTableSize(K) 64 ComputerBlack Off PieceSlide Off Openings Off AutoSave Off " + more);
        Window->ContextMenus = &Platform;
        return *Window;
    }
    void Click(const char* square) {
        // The pixel is worked out from the current InvertBoard setting, so a named square is hit
        // whichever way the board is turned.
        const TPixel at = Middle(Square(square), Window->Game.Settings.Display.InvertBoard);
        Window->EvLButtonDown(at.X, at.Y);
    }
    void RightClick(const char* square) {
        const TPixel at = Middle(Square(square), Window->Game.Settings.Display.InvertBoard);
        Window->EvRButtonDown(at.X, at.Y);
    }
    // The number of the picked square, or 0 when nothing is picked.
    int Selected() const { return Window->Game.Selection().From; }
    // Counts the moves on record, which stepping back through the game does not reduce.
    int Moves() const { return Window->Game.Board().TotalMovesMade(); }
};

// Eight cells of 44 pixels starting at 10 cover pixels 10 to 361, so 361 still picks a corner rook
// and 362 picks nothing. Pixel 318 is the first of the h-file, since 10 + 7 * 44 = 318; at 317 the
// click falls on g1, which is empty, and so also gives 0.
TEST_F(MouseInput, TheBoardEndsBeforeItsLastPixelRowAndColumn) {
    struct TCase {
        bool Inverted;
        int X, Y;
        int Selects; // 0: the click is off the board
    } cases[] = {
        {false, 10, 10, 18}, {false, 361, 10, 88},  {false, 10, 361, 11}, {false, 361, 361, 81},
        {false, 53, 53, 18}, {false, 318, 361, 81}, {false, 317, 361, 0}, {false, 362, 10, 0},
        {false, 10, 362, 0}, {false, 9, 100, 0},    {false, 100, 9, 0},   {false, 362, 362, 0},
        {true, 10, 10, 81},  {true, 361, 361, 18},  {true, 10, 361, 88},  {true, 361, 10, 11},
        {true, 362, 100, 0},
    };
    Start();
    StartFromFen(CornerRooks);
    for (const TCase& c : cases) {
        Window->Game.Settings.Display.InvertBoard = c.Inverted;
        // A pick left over from the previous row could pass for this row's result, or turn the
        // click into the second half of a move.
        Window->Game.ClearSelection();
        Window->EvLButtonDown(c.X, c.Y);
        EXPECT_EQ(Selected(), c.Selects) << c.X << "," << c.Y << " inverted " << c.Inverted;
    }
    EXPECT_TRUE(Platform.Messages.empty());
}

TEST_F(MouseInput, InvertedBoardShowsH1InTheTopLeftCell) {
    Start("InvertBoard On");
    Window->EvLButtonDown(15, 15);
    EXPECT_EQ(Selected(), Square("h1"));
    // The arguments are the column from the left and the row from the bottom of the screen, both 1
    // to 8. Turned, each becomes 9 minus itself, so (1, 8) is file 8, rank 1: h1.
    EXPECT_EQ(Window->SelectedSquareIndex(1, 8), Square("h1"));
    EXPECT_EQ(Window->SelectedSquareIndex(8, 1), Square("a8"));
    Window->Game.Settings.Display.InvertBoard = 0;
    EXPECT_EQ(Window->SelectedSquareIndex(1, 8), Square("a8"));
    EXPECT_EQ(Window->SelectedSquareIndex(5, 2), Square("e2"));
}

TEST_F(MouseInput, APieceOfTheSideNotToMoveIsRefusedWithAWarningWhenMessagesAreOn) {
    struct TCase {
        bool BlackToMove;
        bool AllMessages;
        const char* Clicked;
        const char* Warning; // empty: no box
    } cases[] = {
        {false, true, "e7", "It's White's turn"},
        {true, true, "e2", "It's Black's turn"},
        {false, false, "e7", ""},
        {true, false, "e2", ""},
        {false, true, "e4", ""}, // an empty square is simply dropped
    };
    for (const TCase& c : cases) {
        Start(c.AllMessages ? "AllMessages On" : "AllMessages Off");
        // A white knight move hands the turn to Black, which makes the white pawn on e2 the wrong
        // side's piece.
        if (c.BlackToMove) Window->Game.MakeMove(Move("g1f3"));
        // Cleared after the setup, so that only boxes raised by the click are counted.
        Platform.Messages.clear();
        Click(c.Clicked);
        EXPECT_EQ(Selected(), 0) << c.Clicked;
        if (*c.Warning == '\0') {
            EXPECT_TRUE(Platform.Messages.empty()) << c.Clicked;
            continue;
        }
        ASSERT_EQ(Platform.Messages.size(), 1u) << c.Clicked;
        EXPECT_EQ(Platform.Messages[0].Text, c.Warning);
        EXPECT_EQ(Platform.Messages[0].Caption, "Yarvo");
        EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::Ok);
    }
}

TEST_F(MouseInput, TwoClicksPlayAMoveAndAnotherOwnPieceIsPickedInstead) {
    Start();
    Click("e2");
    EXPECT_EQ(Selected(), Square("e2"));
    Click("e2");
    EXPECT_EQ(Selected(), Square("e2")) << "the picked piece stays picked";
    // With a piece picked, a click on another piece of the same side changes the pick and is not
    // tried as a move.
    Click("g1");
    EXPECT_EQ(Selected(), Square("g1"));
    EXPECT_EQ(Moves(), 0);
    Click("f3");
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(Window->Game.Board().GetLastMoveDetails().SameSquares(Move("g1f3")));
    EXPECT_EQ(Selected(), 0);
    Click("g8");
    Click("h6");
    EXPECT_TRUE(Window->Game.Board().GetLastMoveDetails().SameSquares(Move("g8h6"))) << "Black's turn now";
}

TEST_F(MouseInput, AnIllegalMoveKeepsThePieceSelected) {
    Start();
    Click("e2");
    Click("e5");
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Selected(), Square("e2"));
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Caption, "Illegal Move");
    // One click is enough to finish the move, because the refused try to e5 left e2 picked.
    Click("e4");
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(MouseInput, ClicksAreIgnoredWhileSearchingAndInSetupMode) {
    struct TCase {
        // The flags are set by hand with no search or setup really under way, so the clicks meet
        // nothing but the state itself.
        const char* State;
        std::function<void(TYarvoWindow&)> Enter;
    } cases[] = {
        {"searching", [](TYarvoWindow& w) { TControllerSeam(w.Game).Searching = 1; }},
        {"setup mode", [](TYarvoWindow& w) { TControllerSeam(w.Game).SetupMode = 1; }},
    };
    for (const TCase& c : cases) {
        Start();
        c.Enter(*Window);
        Click("e2");
        EXPECT_EQ(Selected(), 0) << c.State;
        // The click on e2 was refused, so the pick is made directly to test the second half of a
        // move as well.
        Window->Game.SelectSquare(static_cast<std::int8_t>(Square("e2")));
        Click("e4");
        EXPECT_EQ(Moves(), 0) << c.State;
        EXPECT_TRUE(Platform.Messages.empty()) << c.State;
    }
}

// However the game ended, a click on the board only repeats the result, and neither button moves a piece,
// not even one picked before the end.
TEST_F(MouseInput, AFinishedGameTakesNoMoreMoves) {
    // In the resigned and agreed-draw rows the queen could still go from a4 to b5, and Variant 4
    // would let it take its own pawn on a3. Only the end of the game stands in the way of those
    // moves.
    struct TCase {
        const char* How;
        const char* Fen;
        std::function<void(TChessBoard&)> End;
    } cases[] = {
        {"White is mated", "8/8/8/8/Q7/P4k2/6q1/7K w - - 0 1", [](TChessBoard&) {}},
        {"White resigned", "8/8/8/8/Q7/P4k2/8/7K w - - 0 1", [](TChessBoard& b) { b.SetResigned(0); }},
        {"a draw was agreed", "8/8/8/8/Q7/P4k2/8/7K w - - 0 1", [](TChessBoard& b) { b.SetDrawAgreed(1); }},
    };
    for (const TCase& c : cases) {
        Start("Variant 4");
        StartFromFen(c.Fen);
        c.End(*TControllerSeam(Window->Game).GameBoard);
        ASSERT_NE(Window->Game.BoardStatus(), 0) << c.How;
        Window->Game.SelectSquare(static_cast<std::int8_t>(Square("a4")));
        Platform.Messages.clear();
        Click("a4");
        Click("b5");
        RightClick("a3");
        EXPECT_EQ(Moves(), 0) << c.How;
        // Two left clicks give two boxes; the right click on a3 adds none.
        ASSERT_EQ(Platform.Messages.size(), 2u) << c.How;
        EXPECT_EQ(Platform.Messages[0].Caption, "Game Over") << c.How;
        EXPECT_EQ(Platform.Messages[1].Caption, "Game Over") << c.How;
    }
}

// Only a click on the board shows a finished game's result again; the rest of the window stays quiet.
TEST_F(MouseInput, AClickOffTheBoardOfAFinishedGameShowsNothing) {
    Start();
    TControllerSeam(Window->Game).GameBoard->SetResigned(0);
    // In turn: above and left of the board, one pixel past its right edge, in the analysis box, in
    // the move box, and below them all.
    for (TPixel at : {TPixel{5, 5}, TPixel{362, 100}, TPixel{500, 50}, TPixel{500, 300}, TPixel{630, 400}})
        Window->EvLButtonDown(at.X, at.Y);
    EXPECT_TRUE(Platform.Messages.empty());
    // A click on the board does bring the box, which shows that the silence before came from where
    // the clicks fell.
    Click("a1");
    EXPECT_EQ(Platform.Messages.size(), 1u);
}

// The book learns a finished game's result once, when the game ends, however often the board is clicked.
TEST_F(MouseInput, ClicksOnAFinishedGameDoNotLearnItsResultAgain) {
    Start("OpeningLearning On");
    // The cache gets a single entry, for the position after f2f3 that the game below passes
    // through. Its counts start at zero, so BlackWins of entry 0 shows how many times the result
    // was learned.
    TChessBoard afterF3;
    afterF3.MakeMove(Move("f2f3"), 1);
    TControllerSeam(Window->Game).OpeningCache.AddEntry({BookKey(afterF3), 0, 0, 0});
    for (const char* move : {"f2f3", "e7e5", "g2g4", "d8h4"}) {
        // The first two letters are the square to pick, and the text from the third on is the
        // square to go to.
        Click(std::string(move, 2).c_str());
        Click(move + 2);
    }
    ASSERT_EQ(Window->Game.BoardStatus(), 2);
    EXPECT_EQ(Window->Game.BookCache().Entry(0).BlackWins, 1);
    Click("e2");
    Click("e4");
    EXPECT_EQ(Window->Game.BookCache().Entry(0).BlackWins, 1);
    // Learning is still switched on, so the unchanged count does not come from the option having
    // been turned off.
    EXPECT_EQ(Window->Game.Settings.OpeningLearning, 1);
    int announced = 0;
    for (const TShownMessage& message : Platform.Messages) announced += message.Caption == "Game Over";
    EXPECT_EQ(announced, 3) << "the end, then once per click";
}

TEST_F(MouseInput, SelfTakeRightClickCapturesAnOwnPieceButNotTheOwnKing) {
    Start("Variant 4");
    StartFromFen("4k3/8/8/8/8/8/8/R1N1K3 w - - 0 1");
    Click("a1");
    ASSERT_EQ(Selected(), Square("a1"));
    RightClick("e1");
    EXPECT_EQ(Moves(), 0);
    ASSERT_EQ(Platform.MenusOpened.size(), 1u);
    EXPECT_EQ(Platform.MenusOpened[0].MenuId, BoardMenu) << "a click on the own king opens the board menu";
    // The rook on a1 is still picked after the click on the king, so this click can use it to take
    // the knight.
    RightClick("c1");
    EXPECT_EQ(Moves(), 1);
    EXPECT_TRUE(Window->Game.Board().GetLastMoveDetails().SameSquares(Move("a1c1")));
    EXPECT_EQ(Window->Game.Board().GetSquare(Square("c1")), 4) << "the rook took its own knight";
    EXPECT_EQ(Selected(), 0);
    // Still one menu, the king's: a right click that captures opens none.
    EXPECT_EQ(Platform.MenusOpened.size(), 1u);
}

TEST_F(MouseInput, RightClickCapturesNothingInOtherVariantsOrWhileTheComputerSearches) {
    struct TCase {
        const char* Options;
        int Searching;
    } cases[] = {{"Variant 1", 0}, {"Variant 4", 1}};
    for (const TCase& c : cases) {
        Start(c.Options);
        StartFromFen("4k3/8/8/8/8/8/8/R1N1K3 w - - 0 1");
        Platform.MenusOpened.clear();
        Click("a1");
        // Set only after the pick, because a left click made during a search would be ignored and
        // leave no rook picked.
        TControllerSeam(Window->Game).Searching = c.Searching;
        RightClick("c1");
        EXPECT_EQ(Moves(), 0) << c.Options;
        ASSERT_EQ(Platform.MenusOpened.size(), 1u) << c.Options;
        EXPECT_EQ(Platform.MenusOpened[0].MenuId, BoardMenu) << c.Options;
    }
}

// The first pixel row and column of an area do not count for a right click, while the last ones
// do: x = 412 gives the background menu, 413 and 591 the analysis box, 592 the background again. A
// left click differs, since it already picks a piece at pixel 10.
TEST_F(MouseInput, RightClickOpensTheMenuOfTheAreaUnderThePoint) {
    // The board spans 10..361, the analysis box 412..591 x 10..235, the move box 412..591 x 251..361;
    // a menu needs the point off every edge of its area.
    struct TCase {
        int X, Y;
        int Menu;
    } cases[] = {
        {100, 100, BoardMenu},       {11, 11, BoardMenu},         {361, 361, BoardMenu},
        {10, 100, BackgroundMenu},   {100, 10, BackgroundMenu},   {362, 100, BackgroundMenu},
        {500, 100, AnalysisBoxMenu}, {413, 11, AnalysisBoxMenu},  {412, 100, BackgroundMenu},
        {500, 10, BackgroundMenu},   {591, 235, AnalysisBoxMenu}, {500, 236, BackgroundMenu},
        {500, 300, MoveBoxMenu},     {591, 361, MoveBoxMenu},     {500, 251, BackgroundMenu},
        {592, 300, BackgroundMenu},  {5, 400, BackgroundMenu},    {639, 415, BackgroundMenu},
    };
    Start();
    for (const TCase& c : cases) {
        Platform.MenusOpened.clear();
        Window->EvRButtonDown(c.X, c.Y);
        ASSERT_EQ(Platform.MenusOpened.size(), 1u) << c.X << "," << c.Y;
        EXPECT_EQ(Platform.MenusOpened[0].MenuId, c.Menu) << c.X << "," << c.Y;
        EXPECT_EQ(Platform.MenusOpened[0].X, c.X);
        EXPECT_EQ(Platform.MenusOpened[0].Y, c.Y);
    }
}

TEST_F(MouseInput, TheChosenItemRunsItsCommandAndADismissedMenuNothing) {
    Start();
    // No choice is scripted yet, so this menu is dismissed and the piece set stays 0.
    Window->EvRButtonDown(100, 100);
    EXPECT_EQ(Window->Game.Settings.Display.Pieces, 0);
    Platform.MenuChoices = {CmIdChangePieces};
    Window->EvRButtonDown(100, 100);
    EXPECT_EQ(Window->Game.Settings.Display.Pieces, 1);
    Platform.MenuChoices = {CmIdShowAnalysis};
    Window->EvRButtonDown(500, 100);
    EXPECT_EQ(Window->Game.Settings.Display.ShowAnalysis, 0);
    // No move has been made, so there is nothing to take back and the item is greyed.
    Platform.MenuChoices = {CmIdTakeBackOneMove};
    Window->EvRButtonDown(100, 100);
    EXPECT_EQ(Moves(), 0) << "a greyed command does nothing";

    Window->ContextMenus = nullptr;
    Window->EvRButtonDown(100, 100);
    // The four are the dismissed menu and the three with a choice; the last click adds none.
    EXPECT_EQ(Platform.MenusOpened.size(), 4u) << "without menus a right click does nothing";
}

// For (200, 330) the column is 190 / 44 = 4 whole cells in, the fifth, and the row is 320 / 44 = 7
// down, the eighth: file 5, rank 1. Turned, that becomes file 4, rank 8.
TEST_F(MouseInput, SetupModeRightClickKeepsTheSquareAndOpensTheSetupMenu) {
    struct TCase {
        bool Inverted;
        int X, Y;
        int File, Rank;
    } cases[] = {
        {false, 11, 11, 1, 8},
        {false, 200, 330, 5, 1},
        {true, 11, 11, 8, 1},
        {true, 200, 330, 4, 8},
    };
    Start();
    TControllerSeam(Window->Game).SetupMode = 1;
    for (const TCase& c : cases) {
        Platform.MenusOpened.clear();
        Window->Game.Settings.Display.InvertBoard = c.Inverted;
        Window->EvRButtonDown(c.X, c.Y);
        EXPECT_EQ(Window->SetupFile, c.File) << c.X << "," << c.Y << " inverted " << c.Inverted;
        EXPECT_EQ(Window->SetupRank, c.Rank) << c.X << "," << c.Y << " inverted " << c.Inverted;
        ASSERT_EQ(Platform.MenusOpened.size(), 1u);
        EXPECT_EQ(Platform.MenusOpened[0].MenuId, SetupMenu);
    }
    // Zero is no file or rank, so any square stored by the next click would show.
    Window->SetupFile = Window->SetupRank = 0;
    Window->EvRButtonDown(500, 300);
    EXPECT_EQ(Platform.MenusOpened.back().MenuId, MoveBoxMenu);
    EXPECT_EQ(Window->SetupFile, 0) << "only a click on the board picks a square to set up";
}

// Sends a key through the message pump once the computer has thought for a second on its move.
void TypeDuringSearch(TScriptedPlatform& platform, TYarvoWindow& window, unsigned int key) {
    // The hook keeps its own sent flag, so the key goes out once however many pumps follow. It is
    // posted rather than handled here, so that it reaches the window as a message. Platform and
    // window are held by reference and must outlive the hook.
    platform.EveryPump = [&platform, &window, key, sent = false]() mutable {
        if (sent || !window.Game.IsSearching() || platform.Now - window.Game.SearchStart() < 1000) return;
        sent = true;
        platform.Posted.push_back([&window, key] { window.EvKeyDown(key); });
    };
}

// Both keys end the search, but Enter plays a move and leaves the computer its side, while Esc
// plays none and takes White away from it.
TEST_F(MouseInput, EnterPlaysTheBestMoveSoFarAndEscPlaysNothing) {
    struct TCase {
        unsigned int Key;
        int Moves;
        int ComputerWhite;
    } cases[] = {{VkReturn, 1, 1}, {VkEscape, 0, 0}};
    for (const TCase& c : cases) {
        Start("SearchMethod 4");
        // The hook has to be in place first, because the search runs inside EvCommand and is over
        // when that returns.
        TypeDuringSearch(Platform, *Window, c.Key);
        Window->EvCommand(CmIdComputerWhite);
        EXPECT_FALSE(Window->Game.IsSearching()) << c.Key;
        EXPECT_EQ(Moves(), c.Moves) << c.Key;
        EXPECT_EQ(Window->Game.Settings.ComputerWhite, c.ComputerWhite) << c.Key;
    }
}

// While the computer ponders no accelerator takes Esc: the key itself ends the ponder, which would
// otherwise run on until the user moves.
TEST_F(MouseInput, EscEndsThePonder) {
    Start("SearchMethod 1 Time(permove) 1 Ponder On");
    Window->EvCommand(CmIdComputerWhite);
    ASSERT_TRUE(Window->Game.ComputerMoveDue());
    int ponderPumps = 0;
    Platform.EveryPump = [this, &ponderPumps] {
        // Only pumps during a ponder count, and the count equals 100 just once, so a single Esc is
        // posted.
        if (Window->Game.IsPondering() && ++ponderPumps == 100)
            Platform.Posted.push_back([this] { Window->EvKeyDown(VkEscape); });
    };
    Platform.RunFor(500);
    // A count of exactly 100 shows that no further pump saw a ponder after the key, neither the
    // old one nor a new one.
    EXPECT_EQ(ponderPumps, 100);
    EXPECT_FALSE(Window->Game.IsPondering());
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 1) << "the ponder ends, the computer keeps its side";
}

TEST_F(MouseInput, EscDuringALongJobAsksItToStopAndAbort) {
    Start();
    // With no long job running, Esc must leave both requests unset, or a later job could find a
    // stale one.
    Window->EvKeyDown(VkEscape);
    EXPECT_EQ(TControllerSeam(Window->Game).StopRequested, 0);
    EXPECT_EQ(TControllerSeam(Window->Game).AbortRequested, 0);
    TControllerSeam(Window->Game).LongJobRunning = 1;
    Window->EvKeyDown(VkReturn);
    EXPECT_EQ(TControllerSeam(Window->Game).StopRequested, 0) << "only Esc stops a long job";
    Window->EvKeyDown(VkEscape);
    EXPECT_EQ(TControllerSeam(Window->Game).StopRequested, 1);
    EXPECT_EQ(TControllerSeam(Window->Game).AbortRequested, 1);
    // No real job is running that would lower the flag at its end, so the test does it.
    TControllerSeam(Window->Game).LongJobRunning = 0;
}

} // namespace
