#include "control/board_marks.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

namespace {

struct TMarkCommand {
    unsigned int Id;
    const char* Key;
    bool TBoardMarks::*Mark;
};
const TMarkCommand MarkCommands[] = {
    {CmIdMarkLastMove, LastMoveKey, &TBoardMarks::LastMove},
    {CmIdShowCoordinates, CoordinatesKey, &TBoardMarks::Coordinates},
    {CmIdBrightSelection, BrightSelectionKey, &TBoardMarks::BrightSelection},
};

class BoardMarksMenu : public TWindowTest {};

} // namespace

// A user who never changed them sees all three marks, ticked, and nothing is written for him yet.
TEST_F(BoardMarksMenu, AllOnAndTickedForANewUser) {
    TYarvoWindow& window = StartWindow();
    EXPECT_EQ(window.Game.Marks, TBoardMarks{});
    for (const TMarkCommand& command : MarkCommands) {
        EXPECT_TRUE(window.CommandState(command.Id).Checked) << command.Key;
        EXPECT_TRUE(window.CommandState(command.Id).Enabled) << command.Key;
        EXPECT_FALSE(Platform.Preferences().ReadSwitch(command.Key).has_value()) << command.Key;
    }
}

// Each command flips its own mark and its tick, and the user's preferences keep the change at once, so
// the next start shows the board the same way.
TEST_F(BoardMarksMenu, EachCommandFlipsItsMarkAndThePreferencesKeepIt) {
    for (const TMarkCommand& command : MarkCommands) {
        dynamic_cast<TMemoryPreferences&>(Platform.Preferences()).Switches.clear();
        StartWindow().EvCommand(command.Id);
        for (const TMarkCommand& other : MarkCommands) {
            const bool flipped = &other == &command;
            EXPECT_EQ(Window->Game.Marks.*other.Mark, !flipped) << command.Key << " / " << other.Key;
            EXPECT_EQ(Window->CommandState(other.Id).Checked, !flipped) << command.Key << " / " << other.Key;
            EXPECT_EQ(Platform.Preferences().ReadSwitch(other.Key), std::optional<bool>(!flipped))
                << command.Key << " / " << other.Key;
        }
        StartWindow();
        EXPECT_FALSE(Window->Game.Marks.*command.Mark) << command.Key;
        Window->EvCommand(command.Id);
        EXPECT_TRUE(Window->Game.Marks.*command.Mark) << command.Key;
        EXPECT_EQ(Platform.Preferences().ReadSwitch(command.Key), std::optional<bool>(true)) << command.Key;
    }
}

// What the preferences hold is loaded at start; a switch they do not hold stays on.
TEST_F(BoardMarksMenu, StartUpLoadsTheStoredMarks) {
    Platform.Preferences().WriteSwitch(CoordinatesKey, false);
    Platform.Preferences().WriteSwitch(BrightSelectionKey, false);
    Platform.Preferences().WriteSwitch("Display/SomethingElse", false);
    TYarvoWindow& window = StartWindow();
    EXPECT_EQ(window.Game.Marks, (TBoardMarks{true, false, false}));
    EXPECT_TRUE(window.CommandState(CmIdMarkLastMove).Checked);
    EXPECT_FALSE(window.CommandState(CmIdShowCoordinates).Checked);
}

// The options file never learns of the marks: Save Options writes the same file whatever they are, and
// Restore Defaults and Default Style leave them alone.
TEST_F(BoardMarksMenu, OptionsFileAndItsDefaultsLeaveTheMarksAlone) {
    TYarvoWindow& window = StartWindow();
    window.EvCommand(CmIdRestoreDefaults);
    window.EvCommand(CmIdSaveOptions);
    const std::string withMarks = ReadWholeFile(Session.OptionsPath);
    for (const TMarkCommand& command : MarkCommands) window.EvCommand(command.Id);
    window.EvCommand(CmIdRestoreDefaults);
    window.EvCommand(CmIdDefaultStyle);
    EXPECT_EQ(window.Game.Marks, NoBoardMarks);
    window.EvCommand(CmIdSaveOptions);
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), withMarks);
    EXPECT_EQ(withMarks.find("Mark"), std::string::npos);
    EXPECT_EQ(withMarks.find("Coordinates"), std::string::npos);
}
