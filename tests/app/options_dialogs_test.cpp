/*
 * Drives the main and the advanced computer options dialogs through a round trip between one
 * record and a set of numbered controls. SetupWindow fills the controls from the record, a test
 * then edits control states directly in place of a user, and CanClose reads them back. Both
 * dialogs work on the fixture's own record, so a test checks the result in Buffer. ControlClicked
 * sits between these steps: it switches edits on and off, and for button 15 it opens the advanced
 * dialog, which a function queued in the scripted platform answers.
 */
#include "app/options_dialogs.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TBuffer = TComputerOptionsTransferBuffer;

// The record as the window fills it from the default settings.
TBuffer DefaultRecord() {
    // Fields not assigned below, such as MoveHours, MoveMinutes and NullMove, count on the record
    // starting at zero: the tests expect "00" and an unticked box for them.
    TBuffer buffer;
    buffer.Method = 1;
    buffer.PlyDepth = 4;
    buffer.MoveSeconds = 5;
    buffer.ChampionshipMoves = 60;
    buffer.ChampionshipMinutes = 10;
    buffer.BaseMinutes = 2;
    buffer.IncrementSeconds = 12;
    buffer.UseOpeningLibrary = 1;
    buffer.QuiescenceDepth = 50;
    buffer.Contempt = -75;
    buffer.OpeningLearning = 1;
    buffer.FailHighReductions = 1;
    buffer.MinimumBookResults = 20;
    buffer.WhitePercent = 40;
    buffer.BlackPercent = 25;
    buffer.MinimalWindow = 1;
    buffer.NullMoveStopPieces = 3;
    buffer.HashTableSize = 8000;
    buffer.RecaptureExtensions = 1;
    buffer.CheckExtensions = 1;
    buffer.SingleReplyExtensions = 1;
    buffer.NullMoveReduceDepth = 2;
    buffer.MaxExtensions = 10;
    buffer.AspirationWindow = 200;
    return buffer;
}

// Platform and Buffer are declared before Dialog because members are built in declaration order
// and Dialog is constructed from both.
class ComputerOptionsDialogTest : public ::testing::Test {
  protected:
    TScriptedPlatform Platform;
    TBuffer Buffer = DefaultRecord();
    TComputerOptionsDialog Dialog{Platform, Buffer};
};

TEST_F(ComputerOptionsDialogTest, ShowsTheTimesWithTwoDigitsAndTheBookNumbersPlain) {
    Dialog.SetupWindow();
    // Times are padded to two digits, so MoveSeconds 5 shows as "05" and BaseMinutes 2 as "02".
    // The three book edits, 1020 to 1022, show the bare number.
    EXPECT_EQ(Dialog.Controls[19].Text, "00");
    EXPECT_EQ(Dialog.Controls[20].Text, "00");
    EXPECT_EQ(Dialog.Controls[21].Text, "05");
    EXPECT_EQ(Dialog.Controls[22].Text, "60");
    EXPECT_EQ(Dialog.Controls[24].Text, "10");
    EXPECT_EQ(Dialog.Controls[17].Text, "02");
    EXPECT_EQ(Dialog.Controls[1021].Text, "20");
    EXPECT_EQ(Dialog.Controls[1020].Text, "40");
    EXPECT_EQ(Dialog.Controls[1022].Text, "25");
    EXPECT_EQ(Dialog.Controls[14].Checked, 1);
}

TEST_F(ComputerOptionsDialogTest, TicksTheMethodAndSelectsThePlyDepth) {
    // The change comes after Dialog was built but before SetupWindow, and still has to show up,
    // since the dialog looks at the fixture's record and not at values taken in its constructor.
    Buffer.Method = 3;
    Dialog.SetupWindow();
    for (int id : {10, 11, 12, 26}) EXPECT_EQ(Dialog.Controls[id].Checked, 0) << id;
    EXPECT_EQ(Dialog.Controls[16].Checked, 1);
    const TControlState& plies = Dialog.Controls[13];
    ASSERT_EQ(plies.Items.size(), 8u);
    EXPECT_EQ(plies.Items.front(), "Ply 1");
    EXPECT_EQ(plies.Items.back(), "Ply 8");
    // For the combo box, Checked holds the selected position counted from zero, so PlyDepth 4
    // selects item 3, "Ply 4".
    EXPECT_EQ(plies.Checked, 3);
}

TEST_F(ComputerOptionsDialogTest, EnablesOnlyTheEditsOfTheTickedMethod) {
    Dialog.SetupWindow();
    EXPECT_FALSE(Dialog.Controls[13].Enabled);
    for (int id : {19, 20, 21}) EXPECT_TRUE(Dialog.Controls[id].Enabled) << id;
    for (int id : {22, 23, 24, 25, 17, 18}) EXPECT_FALSE(Dialog.Controls[id].Enabled) << id;

    // Setting Checked by hand does not clear the other radio buttons, so each step unticks the old
    // one before it ticks the new one. The enabled states are only compared after ControlClicked,
    // which is what brings them in line with the ticks.
    Dialog.Controls[11].Checked = 0;
    Dialog.Controls[12].Checked = 1;
    Dialog.ControlClicked(12);
    for (int id : {22, 23, 24, 25}) EXPECT_TRUE(Dialog.Controls[id].Enabled) << id;
    for (int id : {19, 20, 21, 17, 18}) EXPECT_FALSE(Dialog.Controls[id].Enabled) << id;

    Dialog.Controls[12].Checked = 0;
    Dialog.Controls[10].Checked = 1;
    Dialog.ControlClicked(10);
    EXPECT_TRUE(Dialog.Controls[13].Enabled);
    for (int id : {19, 20, 21, 22, 23, 24, 25, 17, 18}) EXPECT_FALSE(Dialog.Controls[id].Enabled) << id;
}

TEST_F(ComputerOptionsDialogTest, TheBookEditsFollowTheLibraryBox) {
    Dialog.SetupWindow();
    for (int id : {1020, 1021, 1022}) EXPECT_TRUE(Dialog.Controls[id].Enabled) << id;
    // As with the radio buttons, the box is changed first and the click reported second: the
    // handler reads the state the box already has.
    Dialog.Controls[14].Checked = 0;
    Dialog.ControlClicked(14);
    for (int id : {1020, 1021, 1022}) EXPECT_FALSE(Dialog.Controls[id].Enabled) << id;
}

TEST_F(ComputerOptionsDialogTest, ReadsTheTickedMethodThePlyAndTheLibraryBox) {
    Dialog.SetupWindow();
    Dialog.Controls[11].Checked = 0;
    Dialog.Controls[26].Checked = 1;
    // Position 7 is the last of the eight entries, and reading adds the one that showing took
    // away, which gives PlyDepth 8. Button 26 stands for method 4.
    Dialog.Controls[13].Checked = 7;
    Dialog.Controls[14].Checked = 0;
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Buffer.Method, 4);
    EXPECT_EQ(Buffer.PlyDepth, 8);
    EXPECT_EQ(Buffer.UseOpeningLibrary, 0);
}

// An edit of the main dialog, the text typed into it, and the number it stores.
struct TMainEditCase {
    int Id;
    std::string Text;
    // A pointer to member lets each row name its own field, so one test body serves all the edits.
    std::int32_t TBuffer::*Field;
    int Expected;
};

// Deriving from the dialog fixture gives each row a fresh default record and dialog, so no row
// sees what another one stored.
class MainDialogEditTest : public ComputerOptionsDialogTest,
                           public ::testing::WithParamInterface<TMainEditCase> {};

TEST_P(MainDialogEditTest, ReadsTheEditFromItsFirstCharacters) {
    const TMainEditCase& edit = GetParam();
    Dialog.SetupWindow();
    Dialog.Controls[edit.Id].Text = edit.Text;
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Buffer.*edit.Field, edit.Expected);
}

// Each edit is read from a limited number of leading characters, and the number ends at the first
// character that is not part of it. The time and percent edits take two: "120" gives 12, "599"
// gives 59 and "100" gives 10. Edit 1021 takes four, so "12345" gives 1234, and a minus sign is
// accepted. "9x" gives 9, while "abc" and an empty text give 0 and do not stop the dialog from
// closing.
INSTANTIATE_TEST_SUITE_P(Edits, MainDialogEditTest,
                         ::testing::Values(TMainEditCase{19, "01", &TBuffer::MoveHours, 1},
                                           TMainEditCase{20, "30", &TBuffer::MoveMinutes, 30},
                                           TMainEditCase{21, "00", &TBuffer::MoveSeconds, 0},
                                           TMainEditCase{21, "7", &TBuffer::MoveSeconds, 7},
                                           TMainEditCase{17, "120", &TBuffer::BaseMinutes, 12},
                                           TMainEditCase{18, "abc", &TBuffer::IncrementSeconds, 0},
                                           TMainEditCase{18, "", &TBuffer::IncrementSeconds, 0},
                                           TMainEditCase{22, "40", &TBuffer::ChampionshipMoves, 40},
                                           TMainEditCase{25, "599", &TBuffer::ChampionshipSeconds, 59},
                                           TMainEditCase{1021, "12345", &TBuffer::MinimumBookResults, 1234},
                                           TMainEditCase{1021, "-5", &TBuffer::MinimumBookResults, -5},
                                           TMainEditCase{1020, "100", &TBuffer::WhitePercent, 10},
                                           TMainEditCase{1022, "9x", &TBuffer::BlackPercent, 9}));

TEST_F(ComputerOptionsDialogTest, TheAdvancedButtonEditsTheSameRecordOnOk) {
    // The answer must be queued before the click, because the advanced dialog is shown and
    // finished inside ControlClicked(15). The function plays the user, and its return value stands
    // for OK (true) or Cancel (false).
    Platform.DialogScripts.push_back([](TDialog& advanced) {
        advanced.Controls[17].Text = "123456";
        advanced.Controls[11].Checked = 1;
        return true;
    });
    Dialog.SetupWindow();
    Dialog.ControlClicked(15);
    // Stops here if the dialog was not shown, as the record would then be untouched and the next
    // checks would say nothing. The hash size keeps five characters, so "123456" is stored as
    // 12345.
    ASSERT_EQ(Platform.DialogsShown, std::vector<std::string>{"5001"});
    EXPECT_EQ(Buffer.HashTableSize, 12345);
    EXPECT_EQ(Buffer.NullMove, 1);
}

TEST_F(ComputerOptionsDialogTest, CancellingTheAdvancedDialogLeavesTheRecord) {
    Platform.DialogScripts.push_back([](TDialog& advanced) {
        advanced.Controls[17].Text = "1";
        return false;
    });
    Dialog.SetupWindow();
    Dialog.ControlClicked(15);
    // 8000 is the default record's value: the "1" typed before cancelling must not reach it.
    EXPECT_EQ(Buffer.HashTableSize, 8000);
}

class AdvancedOptionsDialogTest : public ::testing::Test {
  protected:
    TBuffer Buffer = DefaultRecord();
    TAdvancedComputerOptionsDialog Dialog{Buffer};
};

TEST_F(AdvancedOptionsDialogTest, ShowsTheNumbersAndTheSwitches) {
    Dialog.SetupWindow();
    // Unlike the times of the main dialog, these numbers are shown without padding, and Contempt
    // keeps its sign.
    EXPECT_EQ(Dialog.Controls[20].Text, "10");
    EXPECT_EQ(Dialog.Controls[19].Text, "200");
    EXPECT_EQ(Dialog.Controls[18].Text, "2");
    EXPECT_EQ(Dialog.Controls[17].Text, "8000");
    EXPECT_EQ(Dialog.Controls[12].Text, "50");
    EXPECT_EQ(Dialog.Controls[13].Text, "-75");
    EXPECT_EQ(Dialog.Controls[16].Text, "3");
    EXPECT_EQ(Dialog.Controls[21].Text, "0");
    EXPECT_EQ(Dialog.Controls[22].Text, "0");
    for (int id : {10, 14, 1027, 1028, 1033, 1823}) EXPECT_EQ(Dialog.Controls[id].Checked, 1) << id;
    for (int id : {11, 15, 1029, 1034, 1040, 1035, 1038}) EXPECT_EQ(Dialog.Controls[id].Checked, 0) << id;
}

TEST_F(AdvancedOptionsDialogTest, ReadsEveryBoxAsTicked) {
    Dialog.SetupWindow();
    // Five of these boxes (11, 15, 1029, 1034 and 1040) start unticked with the default record, so
    // their fields have to change from 0 to 1. The other six start ticked and must keep their 1.
    for (int id : {10, 11, 15, 14, 1029, 1027, 1028, 1033, 1034, 1040, 1823}) Dialog.Controls[id].Checked = 1;
    EXPECT_TRUE(Dialog.CanClose());
    for (auto field : {&TBuffer::OpeningLearning, &TBuffer::NullMove, &TBuffer::Ponder,
                       &TBuffer::MinimalWindow, &TBuffer::PawnPushExtensions, &TBuffer::RecaptureExtensions,
                       &TBuffer::CheckExtensions, &TBuffer::SingleReplyExtensions, &TBuffer::History,
                       &TBuffer::RandomOrdering, &TBuffer::FailHighReductions})
        EXPECT_EQ(Buffer.*field, 1);
}

struct TAdvancedEditCase {
    int Id;
    std::string Text;
    std::int32_t TBuffer::*Field;
    int Expected;
};

class AdvancedDialogEditTest : public AdvancedOptionsDialogTest,
                               public ::testing::WithParamInterface<TAdvancedEditCase> {};

TEST_P(AdvancedDialogEditTest, ReadsTheEditFromItsFirstCharacters) {
    const TAdvancedEditCase& edit = GetParam();
    Dialog.SetupWindow();
    Dialog.Controls[edit.Id].Text = edit.Text;
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Buffer.*edit.Field, edit.Expected);
}

// The number of characters read differs by edit. 17 and 19 take five, so "1000000" gives 10000. 13
// takes four with the sign counted, so "-100" survives whole and "12345" gives 1234. 12 and 18
// take two, so "345" gives 34, and 16 takes one, so "45" gives 4. A text without a number gives 0.
INSTANTIATE_TEST_SUITE_P(Edits, AdvancedDialogEditTest,
                         ::testing::Values(TAdvancedEditCase{17, "123456", &TBuffer::HashTableSize, 12345},
                                           TAdvancedEditCase{17, "64000", &TBuffer::HashTableSize, 64000},
                                           TAdvancedEditCase{19, "1000000", &TBuffer::AspirationWindow,
                                                             10000},
                                           TAdvancedEditCase{12, "60", &TBuffer::QuiescenceDepth, 60},
                                           TAdvancedEditCase{12, "100", &TBuffer::QuiescenceDepth, 10},
                                           TAdvancedEditCase{18, "345", &TBuffer::NullMoveReduceDepth, 34},
                                           TAdvancedEditCase{20, "25", &TBuffer::MaxExtensions, 25},
                                           TAdvancedEditCase{13, "-100", &TBuffer::Contempt, -100},
                                           TAdvancedEditCase{13, "12345", &TBuffer::Contempt, 1234},
                                           TAdvancedEditCase{16, "45", &TBuffer::NullMoveStopPieces, 4},
                                           TAdvancedEditCase{21, "7", &TBuffer::ReadHashReduce, 7},
                                           TAdvancedEditCase{22, "none", &TBuffer::WriteHashReduce, 0}));

} // namespace
