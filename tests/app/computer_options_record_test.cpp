/*
 * Checks the conversion between the game settings and the flat record that the computer options
 * dialogs edit. ComputerOptionsOf splits and copies the settings into a
 * TComputerOptionsTransferBuffer, StoreComputerOptions joins and limits the fields on the way
 * back, and EditComputerOptions wraps that round trip around the dialogs. The first tests call the
 * two conversions directly; the later ones queue answers in Platform.DialogScripts. Those scripts
 * are used in the order the dialogs open, so the script for the nested advanced dialog has to be
 * queued second.
 */
#include "app/computer_options_record.h"
#include "support/window_harness.h"

#include <limits>

namespace {

class ComputerOptionsRecord : public TWindowTest {
  protected:
    // The base SetUp has to run first, because the window is built from the Platform and Session
    // inherited from it.
    void SetUp() override {
        TWindowTest::SetUp();
        Window = std::make_unique<TYarvoWindow>(Platform, Session);
    }
};

TEST_F(ComputerOptionsRecord, SplitsTheTimesIntoHoursMinutesAndSeconds) {
    Window->Game.Settings.TimePerMove = 5;
    // 3725 is 1 * 3600 + 2 * 60 + 5, so each of the three fields gets a different share, while the
    // 5 seconds above leave hours and minutes at zero.
    Window->Game.Settings.ChampionshipTime = 3725;
    TComputerOptionsTransferBuffer buffer = ComputerOptionsOf(Window->Game.Settings);
    EXPECT_EQ(buffer.MoveHours, 0);
    EXPECT_EQ(buffer.MoveMinutes, 0);
    EXPECT_EQ(buffer.MoveSeconds, 5);
    EXPECT_EQ(buffer.ChampionshipHours, 1);
    EXPECT_EQ(buffer.ChampionshipMinutes, 2);
    EXPECT_EQ(buffer.ChampionshipSeconds, 5);
}

TEST_F(ComputerOptionsRecord, CarriesTheOtherSettingsAsTheyStand) {
    Window->Game.Settings.Contempt = -75;
    Window->Game.Settings.HashTableSize = 8000;
    Window->Game.Settings.NullMoveStopMaterial = 3;
    Window->Game.Settings.Ponder = 1;
    TComputerOptionsTransferBuffer buffer = ComputerOptionsOf(Window->Game.Settings);
    EXPECT_EQ(buffer.Contempt, -75);
    EXPECT_EQ(buffer.HashTableSize, 8000);
    // The record has its own name for this field; the value is NullMoveStopMaterial unchanged.
    EXPECT_EQ(buffer.NullMoveStopPieces, 3);
    EXPECT_EQ(buffer.Ponder, 1);
}

TEST_F(ComputerOptionsRecord, JoinsTheTimesAndHoldsTheQuiescenceDepth) {
    // Starting from the current settings gives the fields the test leaves alone the values they
    // already have, so storing the buffer writes them back as they were.
    TComputerOptionsTransferBuffer buffer = ComputerOptionsOf(Window->Game.Settings);
    buffer.MoveHours = 1;
    buffer.MoveMinutes = 30;
    buffer.MoveSeconds = 0;
    // 60 lies above the upper limit of 50 and is lowered to it; the 40 stored further down lies
    // within the range and passes unchanged.
    buffer.QuiescenceDepth = 60;
    StoreComputerOptions(Window->Game.Settings, buffer);
    // 1 * 3600 + 30 * 60 + 0 = 5400.
    EXPECT_EQ(Window->Game.Settings.TimePerMove, 5400);
    EXPECT_EQ(Window->Game.Settings.QuiescenceDepth, 50);

    buffer.QuiescenceDepth = 40;
    StoreComputerOptions(Window->Game.Settings, buffer);
    EXPECT_EQ(Window->Game.Settings.QuiescenceDepth, 40);
}

TEST_F(ComputerOptionsRecord, AHugeTimeIsHeldToTheIntegerRange) {
    TComputerOptionsTransferBuffer buffer = ComputerOptionsOf(Window->Game.Settings);
    // This many hours times 3600 does not fit in an int, so the join has to stop at the largest
    // int instead of wrapping to a negative or small time.
    buffer.ChampionshipHours = std::numeric_limits<std::int32_t>::max();
    StoreComputerOptions(Window->Game.Settings, buffer);
    EXPECT_EQ(Window->Game.Settings.ChampionshipTime, std::numeric_limits<int>::max());
}

TEST_F(ComputerOptionsRecord, ConfirmingTheDialogStoresTheTypedTime) {
    Window->Game.Settings.TimePerMove = 5;
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        // Controls 19, 20 and 21 hold the hours, minutes and seconds per move, shown with two
        // digits, so 5 seconds reads "05".
        EXPECT_EQ(dialog.Controls[21].Text, "05");
        dialog.Controls[19].Text = "01";
        dialog.Controls[20].Text = "30";
        dialog.Controls[21].Text = "00";
        return true;
    });
    EXPECT_TRUE(EditComputerOptions(Window->Platform, Window->Game.Settings));
    EXPECT_EQ(Window->Game.Settings.TimePerMove, 5400);
}

TEST_F(ComputerOptionsRecord, CancellingAfterTheAdvancedDialogChangesNothing) {
    Window->Game.Settings.HashTableSize = 8000;
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        // The click opens the advanced dialog from inside this script, so the second script
        // confirms its change before this one returns false and cancels the outer dialog.
        dynamic_cast<TDialogClicks&>(dialog).ControlClicked(15);
        return false;
    });
    Platform.DialogScripts.push_back([](TDialog& advanced) {
        advanced.Controls[17].Text = "256";
        return true;
    });
    // The 256 confirmed in the inner dialog must stay in the record being edited; the settings are
    // written only when the outer dialog is confirmed too.
    EXPECT_FALSE(EditComputerOptions(Window->Platform, Window->Game.Settings));
    EXPECT_EQ(Platform.DialogsShown, (std::vector<std::string>{"5000", "5001"}));
    EXPECT_EQ(Window->Game.Settings.HashTableSize, 8000);
}

// Settings the options file may hold beyond what the dialogs once read back: confirming the dialogs and
// the advanced dialog without touching them keeps every one.
TEST_F(ComputerOptionsRecord, ConfirmingBothDialogsUntouchedKeepsEverySetting) {
    TSettings& settings = Window->Game.Settings;
    settings.HashTableSize = 120000;
    settings.Contempt = -1000;
    settings.NullMoveStopMaterial = -1;
    settings.AspirationWindow = -32000;
    settings.Level = 10;
    settings.SearchMethod = 3;
    settings.BaseMinutes = 120;
    settings.Increment = 150;
    settings.TimePerMove = 7200;
    settings.ChampionshipTime = 36000;
    settings.ChampionshipMoves = 100;
    settings.MinimumBookResults = 10000;
    // Taken after all the values above are set, as the state that the round trip has to give back.
    const TComputerOptionsTransferBuffer before = ComputerOptionsOf(settings);
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dynamic_cast<TDialogClicks&>(dialog).ControlClicked(15);
        return true;
    });
    Platform.DialogScripts.push_back([](TDialog&) { return true; });
    EXPECT_TRUE(EditComputerOptions(Window->Platform, settings));
    EXPECT_EQ(Platform.DialogsShown, (std::vector<std::string>{"5000", "5001"}));
    EXPECT_TRUE(ComputerOptionsOf(settings) == before);
    // The settings are also checked one by one: if ComputerOptionsOf itself limited a value, both
    // records would show the limited value and compare equal although the setting had changed.
    EXPECT_EQ(settings.HashTableSize, 120000);
    EXPECT_EQ(settings.Contempt, -1000);
    EXPECT_EQ(settings.NullMoveStopMaterial, -1);
    EXPECT_EQ(settings.AspirationWindow, -32000);
    EXPECT_EQ(settings.Level, 10);
    EXPECT_EQ(settings.BaseMinutes, 120);
    EXPECT_EQ(settings.TimePerMove, 7200);
    EXPECT_EQ(settings.ChampionshipTime, 36000);
}

// A refused number keeps the dialog open; the user then cancels and nothing has changed.
TEST_F(ComputerOptionsRecord, ARefusedNumberChangesNoSetting) {
    TSettings& settings = Window->Game.Settings;
    settings.BaseMinutes = 120;
    const TComputerOptionsTransferBuffer before = ComputerOptionsOf(settings);
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[17].Text = "2h";
        // A valid number typed beside the refused "2h" shows that the fields are stored together
        // or not at all.
        dialog.Controls[21].Text = "30";
        return true;
    });
    EXPECT_FALSE(EditComputerOptions(Window->Platform, settings));
    EXPECT_TRUE(ComputerOptionsOf(settings) == before);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Base/Increment minutes must be a whole number from -2147483648 to "
                                         "2147483647.");
}

} // namespace
