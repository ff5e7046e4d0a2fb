// Setting up a position on the real window (Qt's offscreen platform): the Special menu, the method
// dialog, a right click on the board with the setup menu, and the details dialog that starts the game.
#include "gfx/window_layout.h"
#include "program_window.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Answers the next resource dialog with this caption; other modal windows are left alone.
void AnswerDialogTitled(const QString& caption, std::function<void(TResourceDialog&)> act) {
    WhenShown(
        [caption]() -> QWidget* {
            auto* dialog = dynamic_cast<TResourceDialog*>(QApplication::activeModalWidget());
            return dialog && dialog->windowTitle() == caption ? dialog : nullptr;
        },
        [act](QWidget* widget) { act(*static_cast<TResourceDialog*>(widget)); });
}

// Answers the next message box with OK and keeps what it said.
std::shared_ptr<gui::TShownBox> AcceptNextMessageBox() {
    auto shown = std::make_shared<gui::TShownBox>();
    WhenShown([]() -> QWidget* { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
              [shown](QWidget* widget) {
                  auto* box = static_cast<QMessageBox*>(widget);
                  *shown = {box->text().toStdString(), box->windowTitle().toStdString(), true};
                  box->button(QMessageBox::Ok)->click();
              });
    return shown;
}

class BoardSetupOnScreen : public TProgramWindowTest {
  protected:
    void SetUp() override {
        TProgramWindowTest::SetUp();
        Open("HashTableSize(K) 64\nPieceSlide Off\n");
    }

    // A right click in the middle of a square, choosing a command from the menu that opens.
    void RightClickSquare(const char* square, int command) {
        const int file = square[0] - 'a' + 1, rank = square[1] - '0';
        gui::ChooseContextItem(command);
        gui::ClickPicture(Shown(), BoardLeft + (file - 1) * SquareSize + SquareSize / 2,
                          BoardTop + (8 - rank) * SquareSize + SquareSize / 2, Qt::RightButton);
    }
};

TEST_F(BoardSetupOnScreen, VisualSetupPlacesAQueenFromTheSetupMenuAndStartsTheGame) {
    bool fenOffered = false;
    AnswerDialogTitled("Setup Position", [&fenOffered](TResourceDialog& dialog) {
        fenOffered = gui::Ticked(dialog, 11);
        gui::Press(dialog, 10);
        gui::Press(dialog, 1);
    });
    auto hint = AcceptNextMessageBox();
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdSetupBoard));
    EXPECT_TRUE(fenOffered);
    EXPECT_EQ(hint->Text, "Use right mouse button to edit squares");
    EXPECT_EQ(hint->Caption, "Setup Board");
    ASSERT_TRUE(Window().Game.InSetup());
    EXPECT_FALSE(Events->CommandEnabled(CmIdSetupBoard));

    // e4 and c4 are squares of one colour: they look alike until the queen stands on e4.
    EXPECT_EQ(Cell(54), Cell(34));
    RightClickSquare("e4", CmIdWhiteQueen);
    EXPECT_EQ(Window().Game.SetupBoard()[54], WQueen);
    EXPECT_NE(Cell(54), Cell(34)) << "the board shows the queen";
    EXPECT_EQ(Window().Game.Board().GetSquare(54), Empty) << "only the set-up position changes";

    bool whiteToMove = false;
    AnswerDialogTitled("Setup Board", [&whiteToMove](TResourceDialog& dialog) {
        whiteToMove = gui::Ticked(dialog, 10);
        gui::Type(dialog, 22, "7");
        gui::Press(dialog, 1);
    });
    RightClickSquare("a1", CmIdExitSetup);
    EXPECT_TRUE(whiteToMove);
    EXPECT_FALSE(Window().Game.InSetup());
    EXPECT_EQ(Window().Game.Board().GetSquare(54), WQueen);
    EXPECT_EQ(Window().Game.Board().GetPosition()[ReversibleCount], 7);
    EXPECT_EQ(Window().Game.Settings.ComputerBlack, 0);
    EXPECT_TRUE(Events->CommandEnabled(CmIdSetupBoard));
}

TEST_F(BoardSetupOnScreen, FenTypedIntoTheMethodDialogStartsAGameFromIt) {
    const std::string fen = "4k3/8/8/8/8/8/8/4K2R b K - 5 1";
    std::string shownFen;
    bool greyedForVisual = false, openForFen = false;
    AnswerDialogTitled("Setup Position", [&](TResourceDialog& dialog) {
        shownFen = gui::Text(dialog, 12);
        gui::Press(dialog, 10);
        greyedForVisual = !dialog.Control(12)->isEnabled();
        gui::Press(dialog, 11);
        openForFen = dialog.Control(12)->isEnabled();
        gui::Type(dialog, 12, fen);
        gui::Press(dialog, 1);
    });
    ASSERT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdSetupBoard));
    EXPECT_EQ(shownFen, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_TRUE(greyedForVisual);
    EXPECT_TRUE(openForFen);
    EXPECT_FALSE(Window().Game.InSetup());
    EXPECT_EQ(Window().Game.Board().GetFEN(0, 0), fen);
    EXPECT_EQ(Window().Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window().Game.Settings.ComputerBlack, 0);
}

} // namespace
