// The File menu's commands through the real menu, dialog and file chooser (Qt's offscreen platform).
#include "program_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The settings keep ComputerBlack off, so the moves of both sides come from Play.
class FileMenu : public TProgramWindowTest {
  protected:
    void SetUp() override {
        TProgramWindowTest::SetUp();
        Open("HashTableSize(K) 64\nComputerBlack Off\nAutoSave Off\nOpenings Off\n");
    }

    // Takes a move as four characters and numbers a square as file times ten plus rank: "e2e4"
    // gives From 52 and To 54. VerifyMove must answer 0, otherwise the assertion leaves before the
    // move is made.
    void Play(const char* text) {
        TMove move;
        move.From = static_cast<std::int8_t>((text[0] - 'a' + 1) * 10 + (text[1] - '0'));
        move.To = static_cast<std::int8_t>((text[2] - 'a' + 1) * 10 + (text[3] - '0'));
        ASSERT_EQ(Window().Game.VerifyMove(move), 0) << text;
        Window().Game.MakeMove(move);
    }
};

TEST_F(FileMenu, GameSavedAsPGNLoadsBackThroughTheMenu) {
    Play("e2e4");
    Play("e7e5");
    const std::string saved = Window().Game.Board().GetFEN(0, 0);
    const std::string path = Directory.File("round.pgn");

    std::string proposedEvent;
    bool proposedAppend = false;
    gui::AnswerDialog([&](TResourceDialog& dialog) {
        proposedEvent = gui::Text(dialog, 16);
        proposedAppend = gui::Ticked(dialog, 1025);
        gui::Type(dialog, 16, "Round trip");
        // The box comes up ticked, as proposedAppend has just recorded, so this click clears it.
        gui::Press(dialog, 1025);
        // The chooser opens once the dialog has closed.
        gui::AnswerFileChooser(path);
        gui::Press(dialog, 1);
    });
    ASSERT_TRUE(gui::ChooseMenuCommand(Platform->Window(), 40003));
    EXPECT_EQ(proposedEvent, "Other vs Other");
    EXPECT_TRUE(proposedAppend);
    const std::string text = ReadWholeFile(path);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // beginning of the file.
    EXPECT_EQ(text.rfind("[Event \"Round trip\"]\n[Site \"?\"]\n", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with("\n\n1. e4 e5 *\n")) << text;

    // A third half-move takes the board away from the saved position, so only a real load can
    // bring back two moves.
    Play("g1f3");
    gui::AnswerFileChooser(path);
    ASSERT_TRUE(gui::ChooseMenuCommand(Platform->Window(), 107));
    EXPECT_EQ(Window().Game.Board().TotalMovesMade(), 2);
    EXPECT_EQ(Window().Game.Board().GetFEN(0, 0), saved);
}

} // namespace
