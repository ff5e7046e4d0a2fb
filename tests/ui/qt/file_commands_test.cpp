// The File menu's commands through the real menu, dialog and file chooser (Qt's offscreen platform).
#include "app/window_drawing_events.h"
#include "control/window_harness.h"
#include "gui_driver.h"
#include "ui/gfx/window_drawing_adapter.h"
#include "ui/qt/embedded_resources.h"
#include "ui/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// Drives the window through real menu commands, with a new temporary directory, platform and event
// object for each test.
class FileMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessGlobals(Directory.Path);
        WriteWholeFile(OPTIONS, "HashTableSize(K) 64\nComputerBlack Off\nAutoSave Off\nOpenings Off\n");
        auto error = LoadProgramResources(Resources);
        // A failure here leaves SetUp at once with Platform and Events still null, which TearDown
        // has to allow for.
        ASSERT_FALSE(error) << error->Message;
        Platform = std::make_unique<TQtPlatform>(Resources);
        Events = std::make_unique<TYarvoWindowEvents>(
            *Platform, [](TYarvoWindow& window) { return std::make_unique<TWindowDrawingAdapter>(window); });
        Platform->SetEvents(Events.get());
        Platform->Window().show();
        Events->SetupWindow();
    }
    void TearDown() override {
        if (Platform) {
            // The platform outlives Events by a moment, so it must let go of its pointer before
            // the object is destroyed.
            Platform->SetEvents(nullptr);
            Platform->SetTimerClient(nullptr);
        }
        // Events was built with a reference to the platform, so it goes first.
        Events.reset();
        Platform.reset();
        ResetProcessGlobals(".");
    }

    TYarvoWindow& Window() { return Events->Window(); }

    // Takes a move such as "e2e4" and plays it on the window's own board. A square is file times
    // ten plus rank, so e2 is 5 * 10 + 2 = 52 and e4 is 54.
    void Play(const char* text) {
        TMove move;
        move.From = static_cast<std::int8_t>((text[0] - 'a' + 1) * 10 + (text[1] - '0'));
        move.To = static_cast<std::int8_t>((text[2] - 'a' + 1) * 10 + (text[3] - '0'));
        ASSERT_EQ(Window().GameBoard->VerifyMove(move), 0) << text;
        Window().MakeMove(Window().GameBoard.get(), move);
    }

    TTempDirectory Directory;
    TResourceSet Resources;
    std::unique_ptr<TQtPlatform> Platform;
    std::unique_ptr<TYarvoWindowEvents> Events;
};

TEST_F(FileMenu, GameSavedAsPGNLoadsBackThroughTheMenu) {
    Play("e2e4");
    Play("e7e5");
    // The position after two half-moves, compared with the one loaded at the end.
    const std::string saved = Window().GameBoard->GetFEN(0, 0);
    const std::string path = Directory.File("round.pgn");

    std::string proposedEvent;
    bool proposedAppend = false;
    // The answer is set up before the command is chosen, because the dialog runs its own event
    // loop inside that command.
    gui::AnswerDialog([&](TResourceDialog& dialog) {
        proposedEvent = gui::Text(dialog, 16);
        proposedAppend = gui::Ticked(dialog, 1025);
        gui::Type(dialog, 16, "Round trip");
        gui::Press(dialog, 1025);
        // The chooser opens once the dialog has closed.
        gui::AnswerFileChooser(path);
        gui::Press(dialog, 1);
    });
    ASSERT_TRUE(gui::ChooseMenuCommand(Platform->Window(), 40003));
    EXPECT_EQ(proposedEvent, "Other vs Other");
    EXPECT_TRUE(proposedAppend);
    const std::string text = ReadWholeFile(path);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // just when the text begins with these tags.
    EXPECT_EQ(text.rfind("[Event \"Round trip\"]\n[Variant \"Chess\"]\n", 0), 0u) << text;

    // A third half-move makes the board differ from the saved game, so the count of 2 below shows
    // that loading replaced it.
    Play("g1f3");
    gui::AnswerFileChooser(path);
    ASSERT_TRUE(gui::ChooseMenuCommand(Platform->Window(), 107));
    EXPECT_EQ(Window().GameBoard->TotalMovesMade(), 2);
    EXPECT_EQ(Window().GameBoard->GetFEN(0, 0), saved);
}

} // namespace
