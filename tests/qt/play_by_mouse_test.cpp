// The program's window on real widgets, played the way a user plays it: clicks on the picture, keys,
// the menus with their greyed and ticked items, the right button's popup and the computer-play options
// dialogs.
#include "program_window.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The computer answers at once from a shallow fixed depth; nothing is written beside the test's files.
constexpr const char* QuickPlay =
    "HashTableSize(K) 256\nSearchMethod 0\nLevel 2\nOpenings Off\nOpeningLearning Off\n"
    "PieceSlide Off\nAutoSave Off\n";

// The defaults describe an item that no menu holds: not found, greyed and unticked.
struct TItemState {
    bool Found = false;
    bool Enabled = false;
    bool Checked = false;
};

class PlayByMouse : public TProgramWindowTest {
  protected:
    // Aims at the middle of the cell, half a square's side in from its corner. The corner is
    // looked up for the board as it is turned at that moment, so the same square number works on
    // an inverted board.
    void Click(int square, Qt::MouseButton button = Qt::LeftButton) {
        const TPoint corner = CellOfSquare(square, Window().Game.Settings.Display.InvertBoard);
        gui::ClickPicture(Shown(), corner.X + SquareSize / 2, corner.Y + SquareSize / 2, button);
    }

    // Opens the menu that holds the item, so its enabler runs, and reads it as the user would see it.
    TItemState MenuItem(int id) {
        // The search for children is recursive, so items in submenus are found too.
        for (QMenu* menu : Shown().menuBar()->findChildren<QMenu*>()) {
            for (QAction* action : menu->actions()) {
                if (ActionCommand(action) != id) continue;
                menu->popup(QPoint(0, 0));
                EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
                TItemState state{true, action->isEnabled(), action->isChecked()};
                // The popup is closed before returning, since an open one would take the next
                // click or key meant for the window.
                menu->hide();
                return state;
            }
        }
        return {};
    }
};

// A square is ten times its file plus its rank: e2 is 5 * 10 + 2 = 52 and b7 is 2 * 10 + 7 = 27.
// No square is 0, which is why a selection from 0 means that nothing is picked.
constexpr int E2 = 52, E4 = 54, E7 = 57, B7 = 27, B8 = 28, D7 = 47, H2 = 82;

TEST_F(PlayByMouse, TwoClicksPlayE4AndTheComputerAnswers) {
    Open(QuickPlay);
    const std::vector<uint8_t> unmarked = Cell(E2);
    Click(E2);
    EXPECT_EQ(Window().Game.Selection().From, E2);
    EXPECT_NE(Cell(E2), unmarked) << "the picked square is marked";
    Click(E4);
    const TChessBoard& board = Window().Game.Board();
    // The count is in half-moves: White's e4 and Black's reply make 2. The reply needs no waiting
    // here, because the search runs before Click returns.
    ASSERT_EQ(board.TotalMovesMade(), 2) << "the computer's reply came within the click";
    EXPECT_EQ(board.GetSquare(E4), WPawn);
    EXPECT_EQ(board.GetSquare(E2), Empty);
    // After one move by each side White is to move again, and White is 0.
    EXPECT_EQ(board.GetMover(), 0);
    EXPECT_EQ(Window().Game.Selection().From, 0);
}

TEST_F(PlayByMouse, ABlackPieceOnWhitesTurnIsRefusedWithAWarning) {
    Open(QuickPlay);
    // The answer is arranged before the click because the box opens while the click is handled.
    // The shared record is read afterwards to see whether it appeared and what it said.
    auto shown = gui::AnswerMessageBox(QMessageBox::Ok);
    Click(E7);
    ASSERT_TRUE(shown->Shown);
    EXPECT_EQ(shown->Text, "It's White's turn");
    EXPECT_EQ(shown->Caption, "Yarvo");
    EXPECT_EQ(Window().Game.Selection().From, 0);
}

// While the player chooses, the pawn stands on its arrival square, with the slide or without.
TEST_F(PlayByMouse, PromotionOffersTheQueenFirstAndGivesTheChosenKnight) {
    Open(std::string(QuickPlay) + "ComputerBlack Off\n");
    // The cells are compared bare: the last move's mark would tell them apart.
    Window().Game.Marks = NoBoardMarks;
    // The settings and position are set afresh in each pass, so the second one starts with the
    // pawn on b7 again and owes nothing to the first promotion.
    for (int slide : {1, 0}) {
        Window().Game.Settings.Display.PieceSlide = slide;
        // h2 holds a white pawn on a square of b8's colour, d7 is empty and of b7's colour.
        TPosition position = Window().Game.SetupBoard();
        ASSERT_EQ(TChessBoard::TranslateFenToBoard("4k3/1P6/8/8/8/8/7P/4K3 w - - 0 1", position), 1);
        Window().Game.StartFromPosition(position);
        Window().Game.UpdateAllGraphics(0);
        bool queenFirst = false, pawnArrived = false, startLeft = false;
        // This runs while the dialog is open, in the middle of the move, so the cells it reads are
        // those the player sees while choosing. The results are kept in flags and checked once the
        // clicks have returned.
        gui::AnswerDialog([&](TResourceDialog& dialog) {
            queenFirst = gui::Ticked(dialog, 10);
            // File plus rank gives the colour: b8 is 2 + 8 = 10 and h2 is 8 + 2 = 10, both even,
            // so a white pawn looks the same on either. For the emptied square, b7 gives 9 and d7
            // gives 11, both odd.
            pawnArrived = Cell(B8) == Cell(H2);
            startLeft = Cell(B7) == Cell(D7);
            // Control 13 picks the knight in place of the ticked queen, and control 1 confirms the
            // choice.
            gui::Press(dialog, 13);
            gui::Press(dialog, 1);
        });
        Click(B7);
        Click(B8);
        EXPECT_TRUE(queenFirst) << slide;
        EXPECT_TRUE(pawnArrived) << slide;
        EXPECT_TRUE(startLeft) << slide;
        EXPECT_EQ(Window().Game.Board().GetSquare(B8), WKnight) << slide;
        // Black is not played by the computer here, so the promotion stays the only move of the
        // new game.
        EXPECT_EQ(Window().Game.Board().TotalMovesMade(), 1) << slide;
    }
}

// The keys the menus show do what the menus say, the plain letters as well; Switch Sides has a key of
// its own.
TEST_F(PlayByMouse, TheKeysTheMenusShowRunTheirItems) {
    Open(QuickPlay);
    // The whole round runs twice, first with the bare letters and then with Ctrl held.
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        // Each pass saves under its own name, otherwise the file left by the first would satisfy
        // the check of the second.
        const std::string saved = Directory.File(modifiers ? "ctrl.yar" : "plain.yar");
        gui::AnswerFileChooser(saved);
        gui::PressKey(Shown(), Qt::Key_S, modifiers);
        EXPECT_TRUE(std::filesystem::exists(saved)) << saved;
        // S must save and not switch sides, so the computer still has Black and not White.
        EXPECT_EQ(Window().Game.Settings.ComputerWhite, 0);
        EXPECT_EQ(Window().Game.Settings.ComputerBlack, 1);

        struct TOpened {
            Qt::Key Key;
            std::string Title;
        };
        for (const TOpened& opened :
             {TOpened{Qt::Key_N, "Start a new game"}, TOpened{Qt::Key_O, "Computer Play Options"}}) {
            // The title starts empty for each key, so a dialog that never opens fails the
            // comparison below.
            std::string title;
            gui::AnswerDialog([&title](TResourceDialog& dialog) {
                title = dialog.windowTitle().toStdString();
                // Button 2 cancels, which leaves the game and the options as they were for the
                // keys that follow.
                gui::Press(dialog, 2);
            });
            gui::PressKey(Shown(), opened.Key, modifiers);
            EXPECT_EQ(title, opened.Title);
        }
        bool chooser = false;
        WhenModalShown([&chooser](QWidget* widget) {
            chooser = qobject_cast<QFileDialog*>(widget) != nullptr;
            // Whatever dialog appears is rejected, even a wrong one, so that a failure is reported
            // and the test does not wait on an open dialog.
            if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->reject();
        });
        gui::PressKey(Shown(), Qt::Key_L, modifiers);
        EXPECT_TRUE(chooser) << "Load Game asks for a file";
    }

    std::string about;
    gui::AnswerDialog([&about](TResourceDialog& dialog) {
        about = dialog.windowTitle().toStdString();
        gui::Press(dialog, 1);
    });
    gui::PressKey(Shown(), Qt::Key_F1);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the title and lets anything follow it.
    EXPECT_EQ(about.rfind("About Yarvo Chess", 0), 0u) << about;

    // Switch Sides hands White to the computer. No move has been made yet, so it is the computer's
    // turn at once and the count goes from 0 to 1.
    gui::PressKey(Shown(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(Window().Game.Settings.ComputerWhite, 1);
    EXPECT_EQ(Window().Game.Settings.ComputerBlack, 0);
    EXPECT_EQ(Window().Game.Board().TotalMovesMade(), 1) << "the computer moved for White at once";
}

TEST_F(PlayByMouse, MenuItemsAreGreyedAndTickedAsTheGameStands) {
    Open(std::string(QuickPlay) + "PieceSlide On\n");
    EXPECT_FALSE(MenuItem(CmIdTakeBackOneMove).Enabled);
    EXPECT_TRUE(MenuItem(CmIdPieceSlide).Checked);
    EXPECT_TRUE(MenuItem(CmIdChess).Checked);
    EXPECT_FALSE(MenuItem(CmIdShatranj).Checked);

    // The command unticks an item that the options file had ticked, so both the setting and the
    // tick must change.
    EXPECT_TRUE(gui::ChooseMenuCommand(Shown(), CmIdPieceSlide));
    EXPECT_EQ(Window().Game.Settings.Display.PieceSlide, 0);
    EXPECT_FALSE(MenuItem(CmIdPieceSlide).Checked);

    Click(E2);
    Click(E4);
    ASSERT_EQ(Window().Game.Board().TotalMovesMade(), 2);
    EXPECT_TRUE(MenuItem(CmIdTakeBackOneMove).Enabled);
    // Replay needs a move that was taken back. Two moves have been made and none undone, so it
    // stays greyed while Take Back is enabled.
    EXPECT_FALSE(MenuItem(CmIdReplayOneMove).Enabled);
    EXPECT_FALSE(gui::ChooseMenuCommand(Shown(), CmIdStopSearch)) << "nothing to stop";
}

TEST_F(PlayByMouse, RightClickOnTheBoardChangesTheChessSetFromThePopup) {
    Open(QuickPlay);
    EXPECT_EQ(Window().Game.Settings.Display.Pieces, 0);
    const std::vector<uint8_t> before = Cell(E2);
    // The choice is arranged first, because the popup opens within the right click.
    gui::ChooseContextItem(CmIdChangePieces);
    Click(E2, Qt::RightButton);
    EXPECT_EQ(Window().Game.Settings.Display.Pieces, 1);
    EXPECT_NE(Cell(E2), before) << "the pawn is drawn from the next set";
    // Item 0 stands for closing the popup without choosing, and the set must then stay at 1.
    gui::ChooseContextItem(0);
    Click(E2, Qt::RightButton);
    EXPECT_EQ(Window().Game.Settings.Display.Pieces, 1) << "a dismissed popup changes nothing";
}

// While the computer ponders, the Stop Search key is greyed, so Esc goes to the window's key handler,
// which ends the ponder.
TEST_F(PlayByMouse, EscEndsThePonderFromTheKeyboard) {
    Open("HashTableSize(K) 256\nSearchMethod 1\nTime(permove) 1\nOpenings Off\nOpeningLearning Off\n"
         "PieceSlide Off\nAutoSave Off\nPonder On\nComputerBlack Off\n");
    // Declared before the timer whose handler refers to it, so it outlives the timer.
    int escapes = 0;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [this, &escapes] {
        // Ticks that come before the ponder starts are passed over, so only keys pressed during a
        // ponder are counted.
        if (!Window().Game.IsPondering()) return;
        // Should the key fail, the ponder is stopped all the same, so the test ends rather than hangs.
        if (++escapes > 20) return Window().Game.CmStopSearch();
        gui::PressKey(Shown(), Qt::Key_Escape);
    });
    typist.start(100);
    gui::PressKey(Shown(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(Window().Game.ComputerMoveDue()) << "the move starts from the next tick";
    // Waits at most 600 * 50 ms = 30 seconds for the first Esc, then at most 100 * 50 ms = 5
    // seconds for the ponder to end. The waits process events, which lets the game's timer and the
    // typist run.
    for (int wait = 0; wait < 600 && escapes == 0; ++wait) QTest::qWait(50);
    for (int wait = 0; wait < 100 && Window().Game.IsPondering(); ++wait) QTest::qWait(50);
    typist.stop();
    EXPECT_GE(escapes, 1);
    EXPECT_LE(escapes, 2) << "the first Esc ended the ponder";
    EXPECT_FALSE(Window().Game.IsPondering());
    // The one move is the computer's for White; ending the ponder adds none for Black.
    EXPECT_EQ(Window().Game.Board().TotalMovesMade(), 1);
    EXPECT_EQ(Window().Game.Settings.ComputerWhite, 1);
}

class ComputerOptionsDialogs : public PlayByMouse {
  protected:
    void OpenWithTimePerMove() {
        Open("HashTableSize(K) 256\nSearchMethod 1\nTime(permove) 5\nOpenings Off\n");
    }
    // Opens the options with the O key; 'act' answers the main dialog.
    void RunOptions(std::function<void(TResourceDialog&)> act) {
        // The answer is in place before the key is pressed, because the dialog is answered while
        // the key is handled.
        gui::AnswerDialog(std::move(act));
        gui::PressKey(Shown(), Qt::Key_O);
    }
};

TEST_F(ComputerOptionsDialogs, TheTimePerMoveShowsTwoDigitsAndStoresWhatIsTyped) {
    OpenWithTimePerMove();
    std::string shown[3];
    RunOptions([&shown](TResourceDialog& dialog) {
        // Controls 19, 20 and 21 hold hours, minutes and seconds, so the 5 seconds of the file
        // read 00, 00 and 05.
        for (int i = 0; i < 3; ++i) shown[i] = gui::Text(dialog, 19 + i);
        gui::Type(dialog, 19, "01");
        gui::Type(dialog, 20, "30");
        gui::Type(dialog, 21, "00");
        gui::Press(dialog, 1);
    });
    EXPECT_EQ(shown[0], "00");
    EXPECT_EQ(shown[1], "00");
    EXPECT_EQ(shown[2], "05");
    // One hour and 30 minutes are 1 * 3600 + 30 * 60 + 0 = 5400 seconds.
    EXPECT_EQ(Window().Game.Settings.TimePerMove, 5400);
}

TEST_F(ComputerOptionsDialogs, TheAdvancedDialogReadsSixDigitsAndRefusesADepthBeyondItsRange) {
    OpenWithTimePerMove();
    std::shared_ptr<gui::TShownBox> refusal;
    bool openAfterRefusal = false;
    RunOptions([&](TResourceDialog& main) {
        // The advanced dialog opens on top of the main one, so its answer is arranged from inside
        // the main dialog's, before button 15 opens it.
        gui::AnswerDialog(
            [&](TResourceDialog& advanced) {
                gui::Type(advanced, 17, "123456");
                // Control 12 is the quiescence depth. 60 lies above the limit of 50 and is
                // refused, and 40 is accepted on the second try.
                gui::Type(advanced, 12, "60");
                refusal = gui::AnswerMessageBox(QMessageBox::Ok);
                gui::Press(advanced, 1);
                openAfterRefusal = advanced.isVisible();
                gui::Type(advanced, 12, "40");
                gui::Press(advanced, 1);
            },
            &main);
        gui::Press(main, 15);
        // The advanced values reach the settings only when the main dialog is confirmed as well.
        gui::Press(main, 1);
    });
    ASSERT_TRUE(refusal && refusal->Shown);
    EXPECT_EQ(refusal->Text, "Maximum Quiescence Depth must be a whole number from 0 to 50.");
    EXPECT_EQ(refusal->Caption, "Advanced Computer Play Options");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(Window().Game.Settings.HashTableSize, 123456);
    EXPECT_EQ(Window().Game.Settings.QuiescenceDepth, 40);
}

// The values of an options file that the dialogs once cut to their first characters: confirming both
// dialogs without touching them keeps each.
TEST_F(ComputerOptionsDialogs, ConfirmingBothDialogsUntouchedKeepsWhatTheFileHolds) {
    Open("HashTableSize(K) 120000\nContempt -1000\nNullMoveStopMaterial -1\nAspirationWindow -32000\n"
         "SearchMethod 0\nLevel 10\nBaseMinutes 120\nTime(permove) 7200\nOpenings Off\n");
    std::string shownPly;
    std::string shownHash;
    RunOptions([&](TResourceDialog& main) {
        auto* plies = qobject_cast<QComboBox*>(main.Control(13));
        // If control 13 is no combo box the text stays empty, and the comparison below fails
        // without a null being used.
        if (plies) shownPly = plies->currentText().toStdString();
        gui::AnswerDialog(
            [&](TResourceDialog& advanced) {
                shownHash = gui::Text(advanced, 17);
                gui::Press(advanced, 1);
            },
            &main);
        gui::Press(main, 15);
        gui::Press(main, 1);
    });
    EXPECT_EQ(shownPly, "Ply 10");
    EXPECT_EQ(shownHash, "120000");
    const TSettings& settings = Window().Game.Settings;
    EXPECT_EQ(settings.HashTableSize, 120000);
    EXPECT_EQ(settings.Contempt, -1000);
    EXPECT_EQ(settings.NullMoveStopMaterial, -1);
    EXPECT_EQ(settings.AspirationWindow, -32000);
    EXPECT_EQ(settings.Level, 10);
    EXPECT_EQ(settings.BaseMinutes, 120);
    EXPECT_EQ(settings.TimePerMove, 7200);
}

// A number the main dialog cannot take is named and the dialog stays open; Cancel then changes nothing.
TEST_F(ComputerOptionsDialogs, ANumberThatIsNotOneIsRefusedAndCancelKeepsTheSettings) {
    OpenWithTimePerMove();
    std::shared_ptr<gui::TShownBox> refusal;
    bool openAfterRefusal = false;
    RunOptions([&](TResourceDialog& main) {
        // The minutes are valid and only the seconds are wrong. Had the minute been stored in
        // spite of the refusal, the time would no longer be 5.
        gui::Type(main, 20, "1");
        gui::Type(main, 21, "5s");
        refusal = gui::AnswerMessageBox(QMessageBox::Ok);
        gui::Press(main, 1);
        openAfterRefusal = main.isVisible();
        gui::Press(main, 2);
    });
    ASSERT_TRUE(refusal && refusal->Shown);
    EXPECT_EQ(refusal->Text.rfind("Time Per Move seconds must be a whole number", 0), 0u) << refusal->Text;
    EXPECT_EQ(refusal->Caption, "Computer Play Options");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(Window().Game.Settings.TimePerMove, 5);
}

TEST_F(ComputerOptionsDialogs, CancelAfterAConfirmedAdvancedDialogChangesNothing) {
    OpenWithTimePerMove();
    bool advancedConfirmed = false;
    RunOptions([&advancedConfirmed](TResourceDialog& main) {
        gui::Type(main, 21, "09");
        gui::AnswerDialog(
            [&advancedConfirmed](TResourceDialog& advanced) {
                gui::Type(advanced, 17, "512");
                gui::Type(advanced, 12, "7");
                gui::Press(advanced, 11);
                gui::Press(advanced, 1);
                // Set after the last press, this shows that the advanced dialog was really
                // answered; without it, unchanged settings would prove nothing.
                advancedConfirmed = true;
            },
            &main);
        gui::Press(main, 15);
        gui::Press(main, 2);
    });
    EXPECT_TRUE(advancedConfirmed);
    EXPECT_EQ(Window().Game.Settings.TimePerMove, 5);
    EXPECT_EQ(Window().Game.Settings.HashTableSize, 256);
    // The options file sets neither the depth nor the null move, so 50 and 0 are the values the
    // program starts with.
    EXPECT_EQ(Window().Game.Settings.QuiescenceDepth, 50);
    EXPECT_EQ(Window().Game.Settings.NullMove, 0);
}

} // namespace
