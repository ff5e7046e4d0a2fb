// The panel beside the picture on the real window (Qt's offscreen platform): the move list with its
// header and clocks, a click or a key there to go to a move, the setup palette, and the Display menu's
// switches of the window with the size they remember.
#include "gfx/window_layout.h"
#include "program_window.h"
#include "qt/move_panel.h"
#include "qt/setup_palette.h"
#include "support/controller_seam.h"

#include <QDockWidget>
#include <QSettings>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MovePanelOnScreen : public TProgramWindowTest {
  protected:
    // The window's size and switches start as on a first start, and leave nothing for the next test.
    void SetUp() override {
        TProgramWindowTest::SetUp();
        ForgetWindow();
        setenv("USER", "tester", 1);
        Open("HashTableSize(K) 64\nPieceSlide Off\nAutoSave Off\nComputerWhite Off\nComputerBlack Off\n");
        // The offscreen screen has no room for the panel beside the picture, so it opens hidden.
        if (Shown().PanelDock().isHidden()) ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdMoveList));
        ASSERT_FALSE(Shown().PanelDock().isHidden());
    }

    void TearDown() override {
        ForgetWindow();
        TProgramWindowTest::TearDown();
    }
    static void ForgetWindow() {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Yarvo", "Yarvo Chess");
        settings.remove("Window");
    }

    TMovePanel& Panel() { return Shown().Panel(); }
    TMoveTable& Table() { return Panel().Moves(); }
    TChessBoard& Board() { return *TControllerSeam(Window().Game).GameBoard; }

    void ClickSquare(const char* square) {
        const int file = square[0] - 'a' + 1, rank = square[1] - '0';
        gui::ClickPicture(Shown(), BoardLeft + (file - 1) * SquareSize + SquareSize / 2,
                          BoardTop + (8 - rank) * SquareSize + SquareSize / 2);
    }
    void PlayByMouse(const std::vector<const char*>& moves) {
        for (const char* move : moves) {
            ClickSquare(std::string(move, 2).c_str());
            ClickSquare(move + 2);
        }
    }
    QString Text(int halfMove) {
        QTableWidgetItem* item = Table().CellOf(halfMove);
        return item ? item->text() : QString();
    }
    void ClickMove(int halfMove) {
        QTableWidgetItem* item = Table().CellOf(halfMove);
        ASSERT_NE(item, nullptr) << halfMove;
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, Table().visualItemRect(item).center());
    }
    // The cell marked as the current move: the one drawn in the highlight colour.
    int Marked() {
        for (int halfMove = 1; halfMove <= Board().TotalMovesMade(); ++halfMove) {
            const QTableWidgetItem* item = Table().CellOf(halfMove);
            if (item && item->background() == Table().palette().highlight()) return halfMove;
        }
        return 0;
    }
};

TEST_F(MovePanelOnScreen, ListsEveryMoveUnderTheHeaderAndMarksTheCurrentOne) {
    PlayByMouse({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    ASSERT_EQ(Board().TotalMovesMade(), 5);
    EXPECT_EQ(Table().rowCount(), 3);
    EXPECT_EQ(Table().item(2, 0)->text(), "3.");
    const std::vector<QString> texts{"e4", "e5", "Nf3", "Nc6", "Bb5"};
    for (int halfMove = 1; halfMove <= 5; ++halfMove) EXPECT_EQ(Text(halfMove), texts[halfMove - 1]);
    EXPECT_EQ(Marked(), 5);
    EXPECT_EQ(Panel().Shown("White"), "tester");
    EXPECT_EQ(Panel().Shown("Black"), "tester");
    EXPECT_EQ(Panel().Shown("Result"), "*");
    EXPECT_EQ(Panel().Shown("Event"), "Other vs Other");
}

// A click on a move, or Home, End, Left and Right in the list, shows the position after that move.
TEST_F(MovePanelOnScreen, ClickOrKeyInTheListGoesToThatPosition) {
    PlayByMouse({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    ClickMove(2);
    EXPECT_EQ(Board().LastMoveMade(), 2);
    EXPECT_EQ(Board().GetSquare(71), WKnight) << "the knight is back on g1";
    EXPECT_EQ(Marked(), 2);
    ClickMove(4);
    EXPECT_EQ(Board().LastMoveMade(), 4);
    struct TCase {
        Qt::Key Key;
        int HalfMove;
    };
    for (const TCase& c : {TCase{Qt::Key_Home, 0}, TCase{Qt::Key_Right, 1}, TCase{Qt::Key_End, 5},
                           TCase{Qt::Key_Left, 4}, TCase{Qt::Key_Up, 2}, TCase{Qt::Key_Down, 4}}) {
        QTest::keyClick(&Table(), c.Key);
        EXPECT_EQ(Board().LastMoveMade(), c.HalfMove) << c.Key;
        EXPECT_EQ(Marked(), c.HalfMove) << c.Key;
    }
    EXPECT_EQ(Table().rowCount(), 3) << "stepping keeps the whole record";
    // With Ctrl the arrows are the window's accelerators there too: Replay All, Take Back All.
    QTest::keyClick(&Table(), Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Board().LastMoveMade(), 0);
    QTest::keyClick(&Table(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Board().LastMoveMade(), 5);
}

// The clocks are named by their side, White's left and Black's right as the picture has them, the side
// to move in bold; turning the board changes neither.
TEST_F(MovePanelOnScreen, ClocksAreNamedByTheirSideAlsoOnTheTurnedBoard) {
    for (int inverted : {0, 1}) {
        if (inverted) ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdInvertBoard));
        Board().SetWhiteClock(3723000);
        Board().SetBlackClock(59000);
        Platform->Invalidate();
        EXPECT_EQ(Panel().Shown("White clock"), "<b>White 01:02:03</b>") << inverted;
        EXPECT_EQ(Panel().Shown("Black clock"), "Black 00:00:59") << inverted;
    }
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdInvertBoard));
    PlayByMouse({"e2e4"});
    EXPECT_EQ(Panel().Shown("Black clock").left(3), "<b>");
}

// Every repaint asks for the game's header, whose result comes from the game's last move; after a take-back
// that must leave the clock of the side to move where its timer has run it, not at its recorded value.
TEST_F(MovePanelOnScreen, ClockOfTheSideToMoveRunsOnAfterATakeBack) {
    PlayByMouse({"e2e4"});
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdTakeBackOneMove));
    ASSERT_EQ(Board().LastMoveMade(), 0);
    ASSERT_EQ(Board().TotalMovesMade(), 1);
    for (long ran : {5000L, 6000L}) {
        Board().SetWhiteClock(ran);
        Platform->Invalidate();
        EXPECT_EQ(Board().GetWhiteClock(), ran);
        EXPECT_EQ(Panel().Shown("White clock"), QString("<b>White %1</b>").arg(ClockText(ran)));
    }
}

TEST_F(MovePanelOnScreen, PaletteShowsInSetupAndPlacesThePiecePickedOnEachSquareClicked) {
    TSetupPalette& palette = Panel().Palette();
    EXPECT_FALSE(palette.isVisible());
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdMoveList));
    ASSERT_TRUE(Shown().PanelDock().isHidden());
    TControllerSeam(Window().Game).SetupMode = 1;
    TControllerSeam(Window().Game).SetupPosition = Board().GetPosition();
    Platform->Invalidate();
    EXPECT_FALSE(Shown().PanelDock().isHidden()) << "setup shows the panel for the palette";
    EXPECT_TRUE(palette.isVisible());
    ASSERT_NE(palette.ButtonOf(BRook), nullptr);
    ASSERT_NE(palette.ButtonOf(Empty), nullptr);
    EXPECT_FALSE(palette.ButtonOf(WKing)->icon().isNull());
    palette.ButtonOf(BRook)->click();
    EXPECT_TRUE(palette.ButtonOf(BRook)->isChecked());
    for (const char* square : {"d4", "e5"}) ClickSquare(square);
    EXPECT_EQ(Window().Game.SetupBoard()[44], BRook);
    EXPECT_EQ(Window().Game.SetupBoard()[55], BRook);
    palette.ButtonOf(Empty)->click();
    EXPECT_FALSE(palette.ButtonOf(BRook)->isChecked());
    ClickSquare("d4");
    EXPECT_EQ(Window().Game.SetupBoard()[44], Empty);
    palette.ButtonOf(Empty)->click();
    ClickSquare("e5");
    EXPECT_EQ(Window().Game.SetupBoard()[55], BRook) << "with nothing picked the click places nothing";

    TControllerSeam(Window().Game).SetupMode = 0;
    Platform->Invalidate();
    EXPECT_TRUE(Shown().PanelDock().isHidden()) << "hidden again as the user had it";
}

// Move List and Smooth Scaling are ticked as they stand and kept in the user's settings file, with the
// window's size, for the next start.
TEST_F(MovePanelOnScreen, WindowSwitchesAreTickedAndRemembered) {
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdMoveList));
    EXPECT_TRUE(Shown().PanelDock().isHidden());
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdSmoothScaling));
    EXPECT_TRUE(Shown().Canvas().SmoothScaling());
    QSettings& settings = Platform->Preferences().Settings();
    EXPECT_FALSE(settings.value("Window/MoveList").toBool());
    EXPECT_TRUE(settings.value("Window/SmoothScaling").toBool());
    Shown().resize(1000, 700);
    Shown().CloseWithoutAsking();
    EXPECT_TRUE(settings.contains("Window/Geometry"));

    TQtMainWindow again(Resources(), &settings);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_TRUE(again.PanelDock().isHidden());
    EXPECT_TRUE(again.Canvas().SmoothScaling());
    EXPECT_EQ(again.size(), QSize(1000, 700));
}

} // namespace
