// Setting up a position: the plausibility checks of each variant, the method dialog with its FEN route,
// editing the board square by square, the details dialog that ends it, and the variant switch.
#include "app/setup_checks.h"
#include "app/setup_dialogs.h"
#include "control/auto_save_names.h"
#include "control/board_factory.h"
#include "game/native_file.h"
#include "gfx/window_layout.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// A position, the rules it is checked under, and the refusal expected (no text: accepted).
struct TCheckCase {
    // White stands in capitals and Black in small letters, ranks run from 8 down to 1, and the
    // field after the board names the side to move, on which the in-check rows depend.
    const char* Fen;
    // The number handed to VerifySetupPosition: 1 is regular chess, 2 Kinglet, 3 Shatranj and 4
    // self-take chess, as the captions in the rows show.
    int Variant;
    // Null marks a position that must be accepted. Text and Caption are null together, and the
    // test leaves such a row before it compares either of them.
    const char* Text;
    const char* Caption;
};

constexpr const char* Chess = "Invalid Position";
constexpr const char* Kinglet = "Invalid Kinglet Position";
constexpr const char* Shatranj = "Invalid Shatranj Position";
constexpr const char* SelfTake = "Invalid Selftake Position";

// Kings on d1 and e1 and none for Black, so the count is wrong on both sides. Kinglet accepts this
// same position, because it does not ask for one king a side.
constexpr const char* TwoWhiteKings = "4k3/8/8/8/8/8/8/3KK3 w - - 0 1";
constexpr const char* NoBlackKing = "8/8/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* WhitePawnOnRank8 = "P3k3/8/8/8/8/8/8/4K3 w - - 0 1";
constexpr const char* BlackPawnOnRank1 = "4k3/8/8/8/8/8/8/p3K3 w - - 0 1";
// Two faults for the variants that want one king a side: the pawn on a8 and the king count.
// Regular chess must name the kings, which fixes the order of its checks; Kinglet has no quarrel
// with the kings and names the pawn.
constexpr const char* PawnOnRank8AndTwoKings = "P3k3/8/8/8/8/8/8/3KK3 w - - 0 1";
// 8 pawns and 3 rooks make 11, one above the limit of 10. EightPawnsTwoRooks below makes exactly
// 10 and is accepted, so the two rows together pin the limit from both sides.
constexpr const char* EightPawnsThreeRooks = "4k3/8/8/8/8/8/PPPPPPPP/RR2K2R w - - 0 1";
constexpr const char* EightPawnsTwoRooks = "4k3/8/8/8/8/8/PPPPPPPP/R3K2R w - - 0 1";
// The same sum for Black and for another kind of piece: 8 pawns and 3 queens make 11. It shows
// that the count is taken for Black as well as for White.
constexpr const char* BlackEightPawnsThreeQueens = "qqq1k3/pppppppp/8/8/8/8/8/4K3 w - - 0 1";
// The rook on e1 looks up the open e-file at the king on e8 while White is to move, so Black would
// have left his king in check. MoverInCheck has the same pieces with Black to move, which is an
// ordinary check and is accepted.
constexpr const char* BlackInCheckWhiteToMove = "4k3/8/8/8/8/8/8/4RK2 w - - 0 1";
constexpr const char* WhiteInCheckBlackToMove = "4k3/8/8/8/8/8/8/r3K3 b - - 0 1";
constexpr const char* MoverInCheck = "4k3/8/8/8/8/8/8/4RK2 b - - 0 1";
// For Kinglet 7 pawns and 2 kings make 9, the most it allows. The next position has one pawn more,
// makes 10 and is refused. Black has neither kings nor pawns here, which Kinglet accepts too.
constexpr const char* SevenPawnsTwoKings = "8/8/8/8/8/8/PPPPPPP1/3KK3 w - - 0 1";
constexpr const char* EightPawnsTwoKings = "8/8/8/8/8/8/PPPPPPPP/3KK3 w - - 0 1";
constexpr const char* BlackEightPawnsTwoKings = "3kk3/pppppppp/8/8/8/8/8/8 w - - 0 1";
constexpr const char* NoKings = "8/pppppppp/8/8/8/8/PPPPPPPP/8 w - - 0 1";

// One block of rows for each variant, with largely the same positions in every block, so a
// difference between two blocks is a difference in the rules. The wording of the messages also
// differs between variants and is compared to the letter.
const std::vector<TCheckCase> CheckCases{
    {StartFen, 1, nullptr, nullptr},
    {TwoWhiteKings, 1, "Each side must have one king for regular chess", Chess},
    {NoBlackKing, 1, "Each side must have one king for regular chess", Chess},
    {WhitePawnOnRank8, 1, "Invalid Pawn Placement for regular chess", Chess},
    {BlackPawnOnRank1, 1, "Invalid Pawn Placement for regular chess", Chess},
    {PawnOnRank8AndTwoKings, 1, "Each side must have one king for regular chess", Chess},
    {EightPawnsThreeRooks, 1,
     "Too many placements of same type of piece for regular chess (The number of Pawns plus the number of "
     "the "
     "same type of piece must not be more than 10)",
     Chess},
    {BlackEightPawnsThreeQueens, 1,
     "Too many placements of same type of piece for regular chess (The number of Pawns plus the number of "
     "the "
     "same type of piece must not be more than 10)",
     Chess},
    {EightPawnsTwoRooks, 1, nullptr, nullptr},
    {BlackInCheckWhiteToMove, 1, "In regular chess, the side not on the move must not be in check", Chess},
    {WhiteInCheckBlackToMove, 1, "In regular chess, the side not on the move must not be in check", Chess},
    {MoverInCheck, 1, nullptr, nullptr},
    {SevenPawnsTwoKings, 1, "Each side must have one king for regular chess", Chess},

    {StartFen, 3, nullptr, nullptr},
    {TwoWhiteKings, 3, "Each side must have one king for Shatranj", Shatranj},
    {NoBlackKing, 3, "Each side must have one king for Shatranj", Shatranj},
    {WhitePawnOnRank8, 3, "Invalid Pawn Placement for Shatranj", Shatranj},
    {BlackPawnOnRank1, 3, "Invalid Pawn Placement for Shatranj", Shatranj},
    {EightPawnsThreeRooks, 3,
     "Too many placements of same type of piece for Shatranj (The number of Pawns plus the number of the "
     "same "
     "type of piece must not be more than 10)",
     Shatranj},
    {EightPawnsTwoRooks, 3, nullptr, nullptr},
    {BlackInCheckWhiteToMove, 3, "In shatranj, the side not on the move must not be in check", Shatranj},
    {WhiteInCheckBlackToMove, 3, "In shatranj, the side not on the move must not be in check", Shatranj},
    {MoverInCheck, 3, nullptr, nullptr},

    {StartFen, 4, nullptr, nullptr},
    {TwoWhiteKings, 4, "Each side must have one king", SelfTake},
    {NoBlackKing, 4, "Each side must have one king", SelfTake},
    {WhitePawnOnRank8, 4, "Invalid Pawn Placement", SelfTake},
    {BlackPawnOnRank1, 4, "Invalid Pawn Placement", SelfTake},
    {EightPawnsThreeRooks, 4,
     "Too many placements of same type of piece (The number of Pawns plus the number of the same type of "
     "piece "
     "must not be more than 10)",
     SelfTake},
    {EightPawnsTwoRooks, 4, nullptr, nullptr},
    {BlackInCheckWhiteToMove, 4, "In self-take chess, the side not on the move must not be in check",
     SelfTake},
    {WhiteInCheckBlackToMove, 4, "In self-take chess, the side not on the move must not be in check",
     SelfTake},
    {MoverInCheck, 4, nullptr, nullptr},

    {StartFen, 2, nullptr, nullptr},
    {WhitePawnOnRank8, 2, "Invalid Pawn Placement for Kinglet", Kinglet},
    {BlackPawnOnRank1, 2, "Invalid Pawn Placement for Kinglet", Kinglet},
    {PawnOnRank8AndTwoKings, 2, "Invalid Pawn Placement for Kinglet", Kinglet},
    {EightPawnsThreeRooks, 2,
     "Too many placements of same type of piece for Kinglet (Pawns may only promote to kings when using the "
     "Kinglet rules)",
     Kinglet},
    {BlackEightPawnsThreeQueens, 2,
     "Too many placements of same type of piece for Kinglet (Pawns may only promote to kings when using the "
     "Kinglet rules)",
     Kinglet},
    {EightPawnsTwoRooks, 2, nullptr, nullptr},
    {SevenPawnsTwoKings, 2, nullptr, nullptr},
    {EightPawnsTwoKings, 2, "Too many kings for Kinglet (Kings+Pawns must be no more than 9)", Kinglet},
    {BlackEightPawnsTwoKings, 2, "Too many kings for Kinglet (Kings+Pawns must be no more than 9)", Kinglet},
    {TwoWhiteKings, 2, nullptr, nullptr},
    {NoKings, 2, nullptr, nullptr},
    {BlackInCheckWhiteToMove, 2, nullptr, nullptr},
    {WhiteInCheckBlackToMove, 2, nullptr, nullptr},
};

// Starts a window on a simulated platform for each test. The user's answers are queued in Platform
// before the command is sent, because the dialogs, messages and menus are run inside the call that
// opens them. Afterwards the tests read what Platform recorded: Messages, DialogsShown and
// MenusOpened.
class BoardSetupTest : public TWindowTest {
  protected:
    void SetUp() override {
        TWindowTest::SetUp();
        StartWindow("HashTableSize(K) 64\nPieceSlide Off\n");
        // This comes after StartWindow because it is set on the window that call has made. Right
        // clicks then take their choice from Platform.MenuChoices, on which OnSquare depends.
        Window->ContextMenus = &Platform;
    }

    TPosition Position(const std::string& fen) {
        TPosition position{};
        // A return of 1 means the text was read. EXPECT is used because ASSERT returns without a
        // value and cannot stand in a function that returns one; after a failure the test goes on
        // with whatever was filled in.
        EXPECT_EQ(TChessBoard::TranslateFenToBoard(fen, position), 1) << fen;
        return position;
    }

    // Answers the method dialog: the method and, for the FEN route, the text typed into the edit.
    void ChooseMethod(int method, const std::string& fen = "") {
        // The text is captured by copy, since the script runs only when the dialog opens, after
        // this function has returned. Control 10 is the visual route, 11 the FEN route and 12 the
        // edit; both buttons are set by hand, so that exactly one is ticked.
        Platform.DialogScripts.push_back([method, fen](TDialog& dialog) {
            dialog.Controls[10].Checked = method == 0 ? 1 : 0;
            dialog.Controls[11].Checked = method == 1 ? 1 : 0;
            if (method == 1) dialog.Controls[12].Text = fen;
            return static_cast<int>(IdOk);
        });
    }

    // Enters setup mode by the visual route, answering the hint with OK.
    void EnterSetupMode() {
        ChooseMethod(0);
        Platform.Answers.push_back(IdOk);
        Window->EvCommand(CmIdSetupBoard);
        // A failing ASSERT leaves only this helper, not the test that called it, so the caller's
        // later lines still run and may fail in turn.
        ASSERT_TRUE(Window->Game.InSetup());
    }

    // A right click on a square and a choice from the menu that opens.
    void OnSquare(const char* square, unsigned int command) {
        // Turns "d4" into file 4 and rank 4. The click then lands 3 squares from the left edge and
        // 4 from the top, plus half a square to hit the middle. Rank 8 is the top row, so this
        // holds only while White is at the bottom.
        const int file = square[0] - 'a' + 1, rank = square[1] - '0';
        // Read before the click, because the chosen command may itself enter or leave setup mode:
        // after CmIdExitSetup the mode can be over, though it was the setup menu that opened.
        const int menu = Window->Game.InSetup() ? SetupMenu : BoardMenu;
        Platform.MenuChoices.push_back(static_cast<int>(command));
        Window->EvRButtonDown(BoardLeft + (file - 1) * SquareSize + SquareSize / 2,
                              BoardTop + (8 - rank) * SquareSize + SquareSize / 2);
        ASSERT_FALSE(Platform.MenusOpened.empty());
        EXPECT_EQ(Platform.MenusOpened.back().MenuId, menu);
    }

    // Reads the position being edited, not the game's board, which stays apart from it until the
    // details dialog is confirmed and the position accepted.
    int SetupSquare(const char* square) const {
        return Window->Game.SetupBoard()[SquareOf(square[0] - 'a' + 1, square[1] - '0')];
    }

    // Answers the details dialog: 'edit' changes its controls, then OK.
    void AnswerDetails(std::function<void(TDialog&)> edit) {
        // The edit is copied into the script, so a lambda passed as a temporary is still there
        // when the dialog opens. Controls it does not touch keep the values the dialog worked out
        // from the position.
        Platform.DialogScripts.push_back([edit](TDialog& dialog) {
            edit(dialog);
            return static_cast<int>(IdOk);
        });
    }

    size_t MessageCount() const { return Platform.Messages.size(); }
    // There must be at least one message, since back() on an empty list is undefined; check the
    // count or emptiness with an ASSERT first.
    const TShownMessage& LastMessage() const { return Platform.Messages.back(); }
};

TEST_F(BoardSetupTest, EachVariantRefusesWithItsOwnMessageAtTheFirstFailure) {
    for (const TCheckCase& c : CheckCases) {
        // The seam is a temporary, but assigning through it changes the controller itself, which
        // is what VerifySetupPosition then reads. The check therefore works here without entering
        // setup mode.
        TControllerSeam(Window->Game).SetupPosition = Position(c.Fen);
        // One window serves all the rows and the messages pile up, so each row compares with the
        // count before it: no more for an accepted position, exactly one more for a refused one,
        // even where it has several faults.
        const size_t before = MessageCount();
        const int accepted = Window->VerifySetupPosition(c.Variant);
        const std::string where = std::string(c.Fen) + " variant " + std::to_string(c.Variant);
        if (!c.Text) {
            EXPECT_NE(accepted, 0) << where;
            EXPECT_EQ(MessageCount(), before) << where;
            // The same rules asked directly, without the window: an accepted position must give no
            // refusal there either.
            EXPECT_FALSE(SetupPositionRefusal(Position(c.Fen), c.Variant)) << where;
            continue;
        }
        EXPECT_EQ(accepted, 0) << where;
        ASSERT_EQ(MessageCount(), before + 1) << where;
        EXPECT_EQ(LastMessage().Text, c.Text) << where;
        EXPECT_EQ(LastMessage().Caption, c.Caption) << where;
        EXPECT_EQ(LastMessage().Buttons, TMessageButtons::Ok) << where;
    }
}

TEST_F(BoardSetupTest, CheckingLeavesThePositionAsItWas) {
    // This position is refused because the king of the side not on the move is in check, so the
    // search for checks has run by the time the positions are compared. The comparison covers the
    // side to move and the other state cells as well as the squares.
    TControllerSeam(Window->Game).SetupPosition = Position(BlackInCheckWhiteToMove);
    const TPosition before = Window->Game.SetupBoard();
    Window->VerifySetupPosition(1);
    EXPECT_EQ(Window->Game.SetupBoard(), before);
}

TEST(SetupMethodDialog, OffersTheFenRouteWithTheTextAndGreysTheEditForTheVisualRoute) {
    // The dialog writes its result into this very buffer, so the buffer is declared first and
    // outlives it.
    TSetupMethodTransferBuffer buffer;
    buffer.Fen = StartFen;
    TSetupMethodDialog dialog(buffer);
    dialog.SetupWindow();
    EXPECT_EQ(dialog.Controls[11].Checked, 1);
    EXPECT_EQ(dialog.Controls[10].Checked, 0);
    EXPECT_EQ(dialog.Controls[12].Text, StartFen);
    EXPECT_TRUE(dialog.Controls[12].Enabled);

    // The ticks are set by hand before ControlClicked is called, as they would stand after a real
    // click; the call then brings the edit into line with them.
    dialog.Controls[10].Checked = 1;
    dialog.Controls[11].Checked = 0;
    dialog.ControlClicked(10);
    EXPECT_FALSE(dialog.Controls[12].Enabled);
    // CanClose is the step that carries the controls back into the buffer, so Method and Fen are
    // looked at only after it.
    ASSERT_TRUE(dialog.CanClose());
    EXPECT_EQ(buffer.Method, 0);

    dialog.Controls[10].Checked = 0;
    dialog.Controls[11].Checked = 1;
    dialog.ControlClicked(11);
    EXPECT_TRUE(dialog.Controls[12].Enabled);
    dialog.Controls[12].Text = std::string(120, 'x');
    ASSERT_TRUE(dialog.CanClose());
    EXPECT_EQ(buffer.Method, 1);
    EXPECT_EQ(buffer.Fen, std::string(98, 'x')) << "the text is cut at 98 characters";
}

TEST_F(BoardSetupTest, MethodDialogHoldsTheCurrentPosition) {
    Window->Game.MakeMove(Move("e2e4"));
    std::string shownFen;
    // Neither 0 nor 1, so a script that never ran cannot be taken for a button that was or was not
    // ticked.
    int fenTicked = -1;
    // Capturing by reference is sound here because the script runs inside EvCommand below, while
    // the locals still exist. It answers Cancel, so the dialog is only looked at and the game must
    // stay as it is.
    Platform.DialogScripts.push_back([&](TDialog& dialog) {
        shownFen = dialog.Controls[12].Text;
        fenTicked = dialog.Controls[11].Checked;
        return static_cast<int>(IdCancel);
    });
    Window->EvCommand(CmIdSetupBoard);
    EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"3441"});
    EXPECT_EQ(shownFen, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(fenTicked, 1);
    EXPECT_FALSE(Window->Game.InSetup());
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 1);
}

TEST_F(BoardSetupTest, UnreadableOrRefusedFenLeavesTheGame) {
    struct TCase {
        const char* Fen;
        const char* Text;
        const char* Caption;
    } cases[] = {
        {"this is no position", "Error reading position", "Invalid Position"},
        {"", "Error reading position", "Invalid Position"},
        {TwoWhiteKings, "Each side must have one king for regular chess", "Invalid Position"},
    };
    Window->Game.MakeMove(Move("e2e4"));
    // Kept to compare addresses: a refused FEN must leave the same board object in place, not a
    // new one that happens to look alike. The single move made above must survive all the rows.
    const TChessBoard* game = &Window->Game.Board();
    for (const TCase& c : cases) {
        ChooseMethod(1, c.Fen);
        Window->EvCommand(CmIdSetupBoard);
        ASSERT_FALSE(Platform.Messages.empty()) << c.Fen;
        EXPECT_EQ(LastMessage().Text, c.Text) << c.Fen;
        EXPECT_EQ(LastMessage().Caption, c.Caption) << c.Fen;
        EXPECT_EQ(&Window->Game.Board(), game) << c.Fen;
        EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 1) << c.Fen;
        EXPECT_FALSE(Window->Game.InSetup()) << c.Fen;
        // The computer still plays Black. An accepted FEN clears this setting, so a 1 here shows
        // that the refusal came before any setting of the game was touched.
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1) << c.Fen;
    }
}

TEST_F(BoardSetupTest, GoodFenStartsANewGameWithTheComputerOnNeitherSide) {
    const std::string fen = "4k3/8/8/8/8/8/8/4K2R b K - 5 1";
    // The old game is given a move, a selected square and a fallen flag, so that the checks below
    // can tell a real reset from values that were clear all along.
    Window->Game.MakeMove(Move("e2e4"));
    Window->Game.SelectSquare(52);
    TControllerSeam(Window->Game).WhiteFlagged = 1;
    // The new game must take its clock's starting point from this time, or the time since the old
    // game's last reading would be charged to it. OldTime is compared with 7000 below.
    Platform.Now = 7000;
    ChooseMethod(1, fen);
    Window->EvCommand(CmIdSetupBoard);
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Window->Game.Board().GetFEN(0, 0), fen);
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 0);
    EXPECT_EQ(Window->Game.Settings.Variant, 1);
    EXPECT_FALSE(Window->Game.InSetup());
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
    EXPECT_EQ(TControllerSeam(Window->Game).WhiteFlagged, 0);
    EXPECT_EQ(Window->Game.Selection().From, 0) << "the old game's selection is dropped";
    EXPECT_EQ(TControllerSeam(Window->Game).OldTime, 7000);
}

TEST_F(BoardSetupTest, VisualRouteAsksFirstAndCopiesTheGameFromWhitesSide) {
    // The board is turned round first, because setup mode must turn it back: OnSquare and its
    // clicks count on White being at the bottom.
    Window->Game.Settings.Display.InvertBoard = 1;
    Window->Game.MakeMove(Move("e2e4"));
    Window->Game.SelectSquare(72);
    ChooseMethod(0);
    // Cancel answers the hint that follows the method dialog, so the visual route can still be
    // left at that point without entering setup mode.
    Platform.Answers.push_back(IdCancel);
    Window->EvCommand(CmIdSetupBoard);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(LastMessage().Text, "Use right mouse button to edit squares");
    EXPECT_EQ(LastMessage().Caption, "Setup Board");
    EXPECT_EQ(LastMessage().Buttons, TMessageButtons::OkCancel);
    EXPECT_FALSE(Window->Game.InSetup());

    EnterSetupMode();
    EXPECT_EQ(Window->Game.Settings.Display.InvertBoard, 0);
    EXPECT_EQ(Window->Game.Selection().From, 0);
    EXPECT_EQ(Window->Game.SetupBoard(), Window->Game.Board().GetPosition());
    EXPECT_FALSE(Window->CommandState(CmIdSetupBoard).Enabled);
}

TEST_F(BoardSetupTest, MenuPlacesEveryPieceAndClearsSquaresAndTheBoard) {
    struct TCase {
        unsigned int Command;
        int Code;
    } cases[] = {
        {CmIdWhitePawn, WPawn},   {CmIdWhiteKnight, WKnight}, {CmIdWhiteBishop, WBishop},
        {CmIdWhiteRook, WRook},   {CmIdWhiteQueen, WQueen},   {CmIdWhiteKing, WKing},
        {CmIdBlackPawn, BPawn},   {CmIdBlackKnight, BKnight}, {CmIdBlackBishop, BBishop},
        {CmIdBlackRook, BRook},   {CmIdBlackQueen, BQueen},   {CmIdBlackKing, BKing},
        {CmIdClearSquare, Empty},
    };
    EnterSetupMode();
    // d4 is empty at first and a1 holds a rook, so both an empty and an occupied square are tried;
    // from the second row on each piece replaces the one before. CmIdClearSquare comes last and
    // has a piece to remove on both squares.
    for (const TCase& c : cases) {
        OnSquare("d4", c.Command);
        EXPECT_EQ(SetupSquare("d4"), c.Code) << c.Command;
        OnSquare("a1", c.Command);
        EXPECT_EQ(SetupSquare("a1"), c.Code) << "replaces the rook, command " << c.Command;
    }
    const TPosition beforeClear = Window->Game.SetupBoard();
    OnSquare("e1", CmIdClearBoard);
    // Squares are numbered by file times ten plus rank, so e1 is 51, and numbers such as 19 or 20
    // between the files are no squares and are skipped.
    for (int square = 11; square <= 88; ++square) {
        if (!IsOnBoard(square)) continue;
        EXPECT_EQ(Window->Game.SetupBoard()[square], Empty) << square;
    }
    // The cells from 0 to ReversibleCount hold the state of the game, not squares. Clearing the
    // board takes away the pieces but must leave these as they were.
    for (int cell = 0; cell <= ReversibleCount; ++cell)
        EXPECT_EQ(Window->Game.SetupBoard()[cell], beforeClear[cell]) << "state cell " << cell;
    EXPECT_TRUE(Window->Game.InSetup());
    EXPECT_EQ(Window->Game.Board().GetSquare(51), WKing) << "the game is not touched";
}

TEST_F(BoardSetupTest, SquareNotYetClickedTakesNoPiece) {
    EnterSetupMode();
    const TPosition before = Window->Game.SetupBoard();
    Window->SetupFile = 0;
    Window->SetupRank = 0;
    Window->EvCommand(CmIdWhiteQueen);
    // File and rank must each be checked by themselves. With file times ten plus rank, file 1 and
    // rank 11 come to 21, which is the number of b1, so a check of the sum alone would put the
    // king there.
    Window->SetupFile = 1;
    Window->SetupRank = 11;
    Window->EvCommand(CmIdBlackKing);
    EXPECT_EQ(Window->Game.SetupBoard(), before);
}

TEST_F(BoardSetupTest, DetailsDialogStartsFromThePositionOnTheBoard) {
    EnterSetupMode();
    OnSquare("e1", CmIdClearSquare);
    OnSquare("d1", CmIdWhiteKing);
    OnSquare("h8", CmIdClearSquare);
    // Set through the seam, as the piece commands used above only change squares. A 1 means Black
    // is to move, and the dialog must then show control 10 unticked.
    TControllerSeam(Window->Game).SetupPosition[SideToMove] = 1;
    std::map<int, TControlState> shown;
    Platform.DialogScripts.push_back([&shown](TDialog& dialog) {
        shown = dialog.Controls;
        return static_cast<int>(IdCancel);
    });
    OnSquare("a1", CmIdExitSetup);
    EXPECT_EQ(Platform.DialogsShown.back(), "1234");
    EXPECT_EQ(shown[18].Checked, 1) << "chess";
    EXPECT_EQ(shown[19].Checked + shown[20].Checked + shown[23].Checked, 0);
    EXPECT_EQ(shown[10].Checked, 0) << "Black to move";
    EXPECT_EQ(shown[11].Checked, 1) << "white king on d1";
    EXPECT_EQ(shown[12].Checked, 0);
    EXPECT_EQ(shown[13].Checked, 0);
    EXPECT_EQ(shown[14].Checked, 0);
    EXPECT_EQ(shown[15].Checked, 0);
    EXPECT_EQ(shown[16].Checked, 1) << "no rook on h8";
    EXPECT_EQ(shown[17].Text, "0");
    EXPECT_EQ(shown[22].Text, "0");
    EXPECT_TRUE(Window->Game.InSetup()) << "a cancelled dialog keeps setup mode";
    // The computer plays Black when the window starts, as an earlier test relies on; by now it has
    // been taken off, and cancelling the details does not put it back.
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
}

TEST_F(BoardSetupTest, DisplacedPiecesAreWrittenAsMovedWhateverTheBoxesSay) {
    EnterSetupMode();
    OnSquare("e1", CmIdClearSquare);
    OnSquare("d1", CmIdWhiteKing);
    AnswerDetails([](TDialog& dialog) {
        // Boxes 11 to 16 say which kings and rooks have moved. All are cleared, even the one for
        // the white king on d1, so any 1 found later comes either from box 12 or from where the
        // pieces stand.
        for (int box = 11; box <= 16; ++box) dialog.Controls[box].Checked = 0;
        dialog.Controls[12].Checked = 1; // Black's king, at home, declared moved
    });
    OnSquare("a1", CmIdExitSetup);
    ASSERT_FALSE(Window->Game.InSetup());
    const TPosition& position = Window->Game.Board().GetPosition();
    // Its box was cleared, yet it counts as moved because it is not on e1. A piece is thus written
    // as moved if its box is ticked or it is away from home; a cleared box cannot win back the
    // right to castle.
    EXPECT_EQ(position[WhiteKingMoved], 1) << "the king stands on d1";
    EXPECT_EQ(position[BlackKingMoved], 1) << "declared moved";
    EXPECT_EQ(position[WhiteQueenRookMoved], 0);
    EXPECT_EQ(position[WhiteKingRookMoved], 0);
    EXPECT_EQ(position[BlackQueenRookMoved], 0);
    EXPECT_EQ(position[BlackKingRookMoved], 0);
}

TEST_F(BoardSetupTest, NumberEditsAreReadFromTheirFirstCharacters) {
    // The en passant edit gives one digit and the half-move edit two: "12" is read as file 1 and
    // "150" as 15. Text that is no number, such as "x" or "ab", gives 0.
    struct TCase {
        const char* EnPassant;
        const char* HalfMoves;
        int File;
        int Count;
    } cases[] = {
        {"12", "150", 1, 15},
        {"5", "7", 5, 7},
        {"x", "ab", 0, 0},
        {"", "", 0, 0},
    };
    for (const TCase& c : cases) {
        EnterSetupMode();
        AnswerDetails([&c](TDialog& dialog) {
            dialog.Controls[17].Text = c.EnPassant;
            dialog.Controls[22].Text = c.HalfMoves;
        });
        OnSquare("a1", CmIdExitSetup);
        ASSERT_FALSE(Window->Game.InSetup()) << c.EnPassant;
        // What the edit gave; the new board keeps a file only where a pawn has just advanced two squares.
        EXPECT_EQ(Window->Game.SetupBoard()[EnPassantFile], c.File) << c.EnPassant;
        EXPECT_EQ(Window->Game.Board().GetPosition()[ReversibleCount], c.Count) << c.HalfMoves;
    }
}

TEST_F(BoardSetupTest, RefusedPositionKeepsSetupModeWithTheAnswersWritten) {
    Window->Game.MakeMove(Move("e2e4"));
    const TChessBoard* game = &Window->Game.Board();
    EnterSetupMode();
    // A second white king beside the one on e1, which regular chess refuses.
    OnSquare("d4", CmIdWhiteKing);
    AnswerDetails([](TDialog& dialog) {
        dialog.Controls[22].Text = "42";
        dialog.Controls[10].Checked = 1;
    });
    OnSquare("a1", CmIdExitSetup);
    ASSERT_FALSE(Platform.Messages.empty());
    EXPECT_EQ(LastMessage().Text, "Each side must have one king for regular chess");
    EXPECT_TRUE(Window->Game.InSetup());
    EXPECT_EQ(&Window->Game.Board(), game);
    // The answers go into the setup position before it is checked, so they survive the refusal and
    // need not be typed again. Black was to move after e2e4; the ticked control 10 has made it
    // White, written as 0.
    EXPECT_EQ(Window->Game.SetupBoard()[ReversibleCount], 42);
    EXPECT_EQ(Window->Game.SetupBoard()[SideToMove], 0);
    EXPECT_EQ(Window->Game.SetupBoard()[WhiteKingMoved], 0) << "e1 still holds the white king";

    OnSquare("d4", CmIdClearSquare);
    // Nothing is changed this time: the values the dialog itself offers are enough once the extra
    // king is gone.
    AnswerDetails([](TDialog&) {});
    OnSquare("a1", CmIdExitSetup);
    EXPECT_FALSE(Window->Game.InSetup()) << "corrected, the position is taken";
}

TEST_F(BoardSetupTest, ConfirmedDetailsStartAGameOfTheChosenVariant) {
    EnterSetupMode();
    OnSquare("a1", CmIdClearBoard);
    OnSquare("e1", CmIdWhiteKing);
    OnSquare("e8", CmIdBlackKing);
    OnSquare("c2", CmIdWhitePawn);
    // A second black king, which regular chess would refuse. The position can only be accepted if
    // it is checked under the variant chosen in the dialog, not the one the old game was played
    // by.
    OnSquare("g7", CmIdBlackKing);
    OnSquare("f7", CmIdBlackPawn);
    Platform.Now = 9000;
    AnswerDetails([](TDialog& dialog) {
        dialog.Controls[18].Checked = 0;
        dialog.Controls[19].Checked = 1;
        dialog.Controls[10].Checked = 0;
    });
    OnSquare("a1", CmIdExitSetup);
    EXPECT_EQ(Platform.Messages.size(), 1u) << "only the hint of the visual route was shown";
    ASSERT_FALSE(Window->Game.InSetup());
    EXPECT_EQ(Window->Game.Settings.Variant, 2);
    EXPECT_EQ(Window->Game.Board().VariantName(), "Kinglet");
    // No castling is left although both kings stand at home, because the corners are empty and the
    // missing rooks count as moved.
    EXPECT_EQ(Window->Game.Board().GetFEN(1, 0), "4k3/5pk1/8/8/8/8/2P5/4K3 b - - 0 0");
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 0);
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
    EXPECT_EQ(TControllerSeam(Window->Game).OldTime, 9000);
    EXPECT_TRUE(Window->CommandState(CmIdSetupBoard).Enabled);
}

TEST_F(BoardSetupTest, AbortSetupGoesBackToTheGame) {
    Window->Game.MakeMove(Move("e2e4"));
    const TPosition game = Window->Game.Board().GetPosition();
    // Both the address and the contents are kept: the address shows that no new board was made,
    // the contents that the edits did not reach the old one.
    const TChessBoard* board = &Window->Game.Board();
    EnterSetupMode();
    OnSquare("a1", CmIdClearBoard);
    OnSquare("d4", CmIdBlackQueen);
    const long blackClock = Window->Game.Board().GetBlackClock();
    Platform.RunFor(60000); // a minute spent setting up
    OnSquare("a1", CmIdAbortSetup);
    // Lets the clock run on after the return. Had it kept its reading from before setup, the 60000
    // would now be charged to Black, who is to move; the limit of 5000 leaves room for this one
    // second only.
    Platform.RunFor(1000);
    EXPECT_LT(Window->Game.Board().GetBlackClock() - blackClock, 5000) << "setup time charged to the clock";
    EXPECT_FALSE(Window->Game.InSetup());
    EXPECT_EQ(&Window->Game.Board(), board);
    EXPECT_EQ(Window->Game.Board().GetPosition(), game);
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 1);
    EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"3441"}) << "only the method dialog";
}

TEST_F(BoardSetupTest, SetupCommandsOutsideSetupModeDoNothing) {
    const TChessBoard* board = &Window->Game.Board();
    // Outside setup mode the right click opens the board menu, which OnSquare checks. The setup
    // commands are handed in as its choice all the same, and the window has to ignore them.
    OnSquare("a1", CmIdExitSetup);
    OnSquare("d4", CmIdWhiteQueen);
    EXPECT_TRUE(Platform.DialogsShown.empty());
    EXPECT_EQ(&Window->Game.Board(), board);
    EXPECT_FALSE(Window->Game.InSetup());
}

// Another variant starts its own standard game: the position of the old game, here one no variant but
// chess allows, does not carry over and is not checked. A game with unsaved moves is offered for saving
// first (Yes saves it where the user chooses, Cancel keeps it); the ticked variant changes nothing. The
// new game takes a new number, so an auto-saved old game stays in its file.
TEST_F(BoardSetupTest, VariantSwitchStartsTheVariantsStandardGame) {
    struct TCase {
        unsigned int Command;
        int Variant;
        const char* Name;
        // With AutoSave on, the old game is already kept in its own file, so the question is not
        // asked and Answer is 0.
        bool AutoSave;
        int Answer; // to "Save Game?"; 0 where it is not asked
        bool Switches;
    } cases[] = {
        {CmIdKinglet, 2, "Kinglet", false, IdNo, true},
        {CmIdShatranj, 3, "Shatranj", false, IdNo, true},
        {CmIdSelfTake, 4, "SelfTake", false, IdNo, true},
        {CmIdShatranj, 3, "Shatranj", true, 0, true},
        {CmIdKinglet, 2, "Kinglet", false, IdYes, true},
        {CmIdShatranj, 3, "Shatranj", false, IdCancel, false},
        {CmIdChess, 1, "Chess", false, 0, false},
    };
    for (const TCase& c : cases) {
        StartWindow(std::string("HashTableSize(K) 64\nAutoSave ") + (c.AutoSave ? "On" : "Off") + "\n");
        // Platform outlives the windows started in this loop, so the messages of the row before
        // must go, or the count below would include them.
        Platform.Messages.clear();
        StartFromFen("4k3/8/8/8/8/8/8/QQQ1K3 w - - 0 1");
        // One move makes this a game with something to save; without it the question would have no
        // reason to appear.
        Window->Game.MakeMove(Move("e1e2"));
        const TPosition before = Window->Game.Board().GetPosition();
        // Read before the switch, since a new game takes the next number while the auto-saved file
        // bears the old one.
        const int number = Window->Game.CurrentGameNumber();
        if (c.Answer) Platform.Answers.push_back(c.Answer);
        const std::string savedAs = Directory.File("before-switch.yar");
        if (c.Answer == IdYes) Platform.Files.push_back(savedAs);
        Window->EvCommand(c.Command);
        // Fetched only after the command, because a switch may put another board in place of the
        // old one.
        TChessBoard& board = *TControllerSeam(Window->Game).GameBoard;
        EXPECT_EQ(Window->Game.Settings.Variant, c.Switches ? c.Variant : 1) << c.Name;
        ASSERT_EQ(MessageCount(), c.Answer ? 1u : 0u) << c.Name;
        if (c.Answer) EXPECT_EQ(LastMessage().Text, "Save Game?") << c.Name;
        if (c.Switches) {
            EXPECT_EQ(board.VariantName(), c.Name);
            EXPECT_EQ(board.GetPosition(), NewBoard(c.Variant)->GetPosition()) << c.Name;
            EXPECT_EQ(board.TotalMovesMade(), 0) << c.Name;
            EXPECT_EQ(board.GameStatus(), 0) << c.Name;
            EXPECT_EQ(Window->Game.CurrentGameNumber(), number + 1) << c.Name;
            EXPECT_TRUE(Window->CommandState(c.Command).Checked) << c.Name;
        } else {
            EXPECT_EQ(board.GetPosition(), before) << c.Name;
            EXPECT_EQ(board.TotalMovesMade(), 1) << c.Name;
        }
        if (c.AutoSave || c.Answer == IdYes) {
            TChessBoard saved;
            ASSERT_TRUE(LoadGame(saved, c.AutoSave ? Directory.File(AutoSaveName(number, 1)) : savedAs))
                << c.Name;
            // One move shows that the file holds the old game with e1e2, not the new standard
            // game, which has none.
            EXPECT_EQ(saved.TotalMovesMade(), 1) << c.Name;
        }
    }
}

} // namespace
