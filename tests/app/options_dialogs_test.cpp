/*
 * Runs the two option dialogs on a scripted platform and checks what they show, enable, accept and
 * refuse, and which numbers reach the shared record. Each test fills the controls from the record
 * with SetupWindow, changes control states directly as a user would, then presses OK by calling
 * CanClose. That call either stores the values and returns true, or leaves the record alone and
 * posts a message. The main dialog opens the advanced one from a button, and both work on the same
 * record. Control ids belong to one dialog, so 17 means one edit in the main dialog and another in
 * the advanced one.
 */
#include "app/options_dialogs.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using TBuffer = TComputerOptionsTransferBuffer;

// The record as the window fills it from the default settings.
TBuffer DefaultRecord() {
    // Fields not assigned below, such as MoveHours, MoveMinutes and NullMove, keep the value the
    // type gives them; the tests expect these to show as "00" or as an unticked box.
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

// An edit of a dialog, the text typed into it, and the number it stores.
struct TEditCase {
    int Id;
    std::string Text;
    // A pointer to member, so one table can name a different field in each row; it is applied to
    // the live record as `Buffer.*edit.Field`.
    std::int32_t TBuffer::*Field;
    int Expected;
};

// An edit, a text it cannot take, and the field its message names.
struct TRefusalCase {
    int Id;
    std::string Text;
    // Compared with the start of the message, so it has to be the exact wording the dialog uses,
    // including any part in brackets.
    std::string Field;
};

// One of the two dialogs over the record as the window fills it, with the checks both take.
template <class TOptionsDialog> class OptionsDialogTest : public ::testing::Test {
  protected:
    // OK reads the typed number whole into its field, with no message.
    void ExpectRead(const TEditCase& edit) {
        // Setup comes before typing because it writes the record's values into the controls and
        // would replace the typed text.
        Dialog.SetupWindow();
        Dialog.Controls[edit.Id].Text = edit.Text;
        EXPECT_TRUE(Dialog.CanClose());
        EXPECT_EQ(Buffer.*edit.Field, edit.Expected);
        EXPECT_TRUE(Platform.Messages.empty());
    }

    // Each text keeps the dialog open on OK and the record as it was, with one message under the dialog's
    // caption that names the field. `prepare` sets the other controls of the shown dialog.
    void ExpectRefused(const std::vector<TRefusalCase>& cases, const std::function<void()>& prepare,
                       const std::string& caption) {
        for (const TRefusalCase& refusal : cases) {
            // Record and messages are reset for each case, so a failure in one cannot leak into
            // the next. Setup then has to run again to show the fresh record.
            Buffer = DefaultRecord();
            Platform.Messages.clear();
            Dialog.SetupWindow();
            prepare();
            // The bad text goes in after `prepare`, so it wins when both touch the same control,
            // as with Contempt (id 13) in the advanced dialog.
            Dialog.Controls[refusal.Id].Text = refusal.Text;
            EXPECT_FALSE(Dialog.CanClose()) << refusal.Text;
            EXPECT_TRUE(Buffer == DefaultRecord()) << refusal.Text;
            // An assertion rather than an expectation, because the next lines index the first
            // message. When it fails it leaves this helper, and the remaining cases are not run.
            ASSERT_EQ(Platform.Messages.size(), 1u) << refusal.Text;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The limits that follow in the message are left open here because they differ
            // between fields.
            EXPECT_EQ(Platform.Messages[0].Text.rfind(refusal.Field + " must be a whole number from ", 0), 0u)
                << Platform.Messages[0].Text;
            EXPECT_EQ(Platform.Messages[0].Caption, caption);
        }
    }

    // Declaration order matters: the dialog is built on the platform and the record, so both must
    // be constructed before it and destroyed after it. It works on this very record, which lets a
    // test change Buffer and then call SetupWindow.
    TScriptedPlatform Platform;
    TBuffer Buffer = DefaultRecord();
    TOptionsDialog Dialog{Platform, Buffer};
};

using ComputerOptionsDialogTest = OptionsDialogTest<TComputerOptionsDialog>;

// Single-digit times are padded, so 5 seconds shows as "05" and 2 base minutes as "02", and a zero
// shows as "00".
TEST_F(ComputerOptionsDialogTest, ShowsTheTimesWithTwoDigitsAndTheBookNumbersPlain) {
    Dialog.SetupWindow();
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
    // The ids do not follow the method numbers: method 1 ticks id 11, method 3 ticks 16 and method
    // 4 ticks 26.
    Buffer.Method = 3;
    Dialog.SetupWindow();
    for (int id : {10, 11, 12, 26}) EXPECT_EQ(Dialog.Controls[id].Checked, 0) << id;
    EXPECT_EQ(Dialog.Controls[16].Checked, 1);
    const TControlState& plies = Dialog.Controls[13];
    ASSERT_EQ(plies.Items.size(), 8u);
    EXPECT_EQ(plies.Items.front(), "Ply 1");
    EXPECT_EQ(plies.Items.back(), "Ply 8");
    // For a list, Checked holds the selected index counted from zero, so depth 4 is index 3, "Ply
    // 4".
    EXPECT_EQ(plies.Checked, 3);
}

TEST_F(ComputerOptionsDialogTest, EnablesOnlyTheEditsOfTheTickedMethod) {
    Dialog.SetupWindow();
    EXPECT_FALSE(Dialog.Controls[13].Enabled);
    for (int id : {19, 20, 21}) EXPECT_TRUE(Dialog.Controls[id].Enabled) << id;
    for (int id : {22, 23, 24, 25, 17, 18}) EXPECT_FALSE(Dialog.Controls[id].Enabled) << id;

    // Setting Checked only changes the stored state. The test therefore clears the old method
    // itself and then reports the click, which is what makes the dialog work out the enabled edits
    // again.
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
    Dialog.Controls[14].Checked = 0;
    // Enabling is refreshed by the click, not by the changed box alone, so this call is needed
    // before the edits are checked.
    Dialog.ControlClicked(14);
    for (int id : {1020, 1021, 1022}) EXPECT_FALSE(Dialog.Controls[id].Enabled) << id;
}

TEST_F(ComputerOptionsDialogTest, ReadsTheTickedMethodThePlyAndTheLibraryBox) {
    Dialog.SetupWindow();
    Dialog.Controls[11].Checked = 0;
    Dialog.Controls[26].Checked = 1;
    // Index 7 of the list is "Ply 8", so OK must store 8. No click is reported in this test:
    // CanClose reads the ticks and the selection from the controls themselves.
    Dialog.Controls[13].Checked = 7;
    Dialog.Controls[14].Checked = 0;
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Buffer.Method, 4);
    EXPECT_EQ(Buffer.PlyDepth, 8);
    EXPECT_EQ(Buffer.UseOpeningLibrary, 0);
}

// Joins the dialog fixture with a row of the table below, so each row runs as a test of its own
// with a fresh dialog and record.
class MainDialogEditTest : public ComputerOptionsDialogTest,
                           public ::testing::WithParamInterface<TEditCase> {};

TEST_P(MainDialogEditTest, ReadsTheWholeEdit) {
    ExpectRead(GetParam());
}

// The default record ticks the time-per-move method, which leaves edits 17, 18, 22 and 25
// disabled, yet their text must still be stored. The rows also fix the accepted forms: surrounding
// spaces, a leading plus or minus, a single digit, and seconds above 59, such as 599.
INSTANTIATE_TEST_SUITE_P(Edits, MainDialogEditTest,
                         ::testing::Values(TEditCase{19, "01", &TBuffer::MoveHours, 1},
                                           TEditCase{20, "30", &TBuffer::MoveMinutes, 30},
                                           TEditCase{21, "00", &TBuffer::MoveSeconds, 0},
                                           TEditCase{21, "7", &TBuffer::MoveSeconds, 7},
                                           TEditCase{17, "120", &TBuffer::BaseMinutes, 120},
                                           TEditCase{17, " 45 ", &TBuffer::BaseMinutes, 45},
                                           TEditCase{18, "+3", &TBuffer::IncrementSeconds, 3},
                                           TEditCase{22, "40", &TBuffer::ChampionshipMoves, 40},
                                           TEditCase{25, "599", &TBuffer::ChampionshipSeconds, 599},
                                           TEditCase{1021, "12345", &TBuffer::MinimumBookResults, 12345},
                                           TEditCase{1021, "-5", &TBuffer::MinimumBookResults, -5},
                                           TEditCase{1020, "100", &TBuffer::WhitePercent, 100}));

// Values the settings may hold, from the options file or typed before, that the dialogs show and must
// hand back as they were when both are confirmed untouched.
TBuffer RecordOfWideValues() {
    // Several values sit on a limit the advanced dialog enforces: 40 extensions pass and 41 do
    // not, -1 stop pieces pass and -2 do not, and -32000 is the lowest aspiration window. Others
    // are simply longer than usual, such as 100 hours, or missing from the list, such as depth 10.
    TBuffer buffer = DefaultRecord();
    buffer.Method = 3;
    buffer.PlyDepth = 10;
    buffer.BaseMinutes = 120;
    buffer.IncrementSeconds = 100;
    buffer.MoveHours = 100;
    buffer.ChampionshipMoves = 120;
    buffer.ChampionshipHours = 12;
    buffer.MinimumBookResults = 123456;
    buffer.WhitePercent = 100;
    buffer.HashTableSize = 120000;
    buffer.Contempt = -1000;
    buffer.NullMoveStopPieces = -1;
    buffer.AspirationWindow = -32000;
    buffer.QuiescenceDepth = 50;
    buffer.MaxExtensions = 40;
    buffer.NullMoveReduceDepth = 123;
    buffer.ReadHashReduce = -20;
    buffer.WriteHashReduce = 300;
    return buffer;
}

TEST_F(ComputerOptionsDialogTest, ConfirmingBothDialogsUntouchedKeepsEveryValue) {
    for (const TBuffer& original : {DefaultRecord(), RecordOfWideValues()}) {
        Buffer = original;
        // One script is queued per round, for the advanced dialog opened by button 15; returning
        // true confirms it without touching a control.
        Platform.DialogScripts.push_back([](TDialog&) { return true; });
        Dialog.SetupWindow();
        Dialog.ControlClicked(15);
        EXPECT_TRUE(Dialog.CanClose());
        // The whole record is compared, so the main dialog's OK must also preserve the fields that
        // only the advanced dialog edits.
        EXPECT_TRUE(Buffer == original) << "hash " << Buffer.HashTableSize << ", contempt " << Buffer.Contempt
                                        << ", level " << Buffer.PlyDepth << ", base " << Buffer.BaseMinutes;
        EXPECT_TRUE(Platform.Messages.empty());
    }
}

TEST_F(ComputerOptionsDialogTest, ADepthTheListLacksIsOfferedAndKept) {
    Buffer.PlyDepth = 10;
    Dialog.SetupWindow();
    const TControlState& plies = Dialog.Controls[13];
    ASSERT_EQ(plies.Items.size(), 9u);
    EXPECT_EQ(plies.Items.back(), "Ply 10");
    // The additional entry comes ninth, at index 8, but stands for depth 10. The stored depth must
    // therefore come from the entry and not from index plus one, which would give 9.
    EXPECT_EQ(plies.Checked, 8);
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Buffer.PlyDepth, 10);

    // The record still holds 10, so the longer list is built again. Choosing index 2 must give 3,
    // showing that the ordinary entries keep their meaning beside the added one.
    Dialog.SetupWindow();
    Dialog.Controls[13].Checked = 2;
    EXPECT_TRUE(Dialog.CanClose());
    EXPECT_EQ(Buffer.PlyDepth, 3);
}

// A text typed into an edit that the dialog refuses, and the field the message must name.
TEST_F(ComputerOptionsDialogTest, ANumberItCannotTakeIsRefusedByNameAndChangesNothing) {
    // The rows cover trailing letters, an empty edit, a fraction, a number too large for 32 bits,
    // a sign parted from its digits and a doubled sign. They include edits of methods that are not
    // ticked, so a bad number blocks OK wherever it stands.
    const std::vector<TRefusalCase> cases{
        {17, "12x", "Base/Increment minutes"},
        {18, "", "Base/Increment seconds per move"},
        {19, "1.5", "Time Per Move hours"},
        {21, "abc", "Time Per Move seconds"},
        {22, "99999999999", "Championship moves"},
        {25, "- 5", "Championship seconds"},
        {1021, "++5", "Minimum Results before applying percentages"},
        {1022, "9x", "Opening Percent (Black)"},
    };
    ExpectRefused(
        cases,
        [this] {
            // Valid changes to the method and the minutes accompany the bad text. If OK stored
            // fields one by one before finding the error, these would show up in the record.
            Dialog.Controls[11].Checked = 0;
            Dialog.Controls[26].Checked = 1;
            Dialog.Controls[20].Text = "45";
        },
        "Computer Play Options");
}

TEST_F(ComputerOptionsDialogTest, TheAdvancedButtonEditsTheSameRecordOnOk) {
    Platform.DialogScripts.push_back([](TDialog& advanced) {
        advanced.Controls[17].Text = "123456";
        advanced.Controls[11].Checked = 1;
        return true;
    });
    Dialog.SetupWindow();
    Dialog.ControlClicked(15);
    // The script runs inside ControlClicked, so the advanced values are already in the record
    // here, before the main dialog has been confirmed.
    ASSERT_EQ(Platform.DialogsShown, std::vector<std::string>{"5001"});
    EXPECT_EQ(Buffer.HashTableSize, 123456);
    EXPECT_EQ(Buffer.NullMove, 1);
}

TEST_F(ComputerOptionsDialogTest, CancellingTheAdvancedDialogLeavesTheRecord) {
    Platform.DialogScripts.push_back([](TDialog& advanced) {
        advanced.Controls[17].Text = "1";
        // Returning false stands for Cancel, so the typed "1" must be dropped and 8000 must
        // remain.
        return false;
    });
    Dialog.SetupWindow();
    Dialog.ControlClicked(15);
    EXPECT_EQ(Buffer.HashTableSize, 8000);
}

using AdvancedOptionsDialogTest = OptionsDialogTest<TAdvancedComputerOptionsDialog>;

TEST_F(AdvancedOptionsDialogTest, ShowsTheNumbersAndTheSwitches) {
    Dialog.SetupWindow();
    EXPECT_EQ(Dialog.Controls[20].Text, "10");
    EXPECT_EQ(Dialog.Controls[19].Text, "200");
    EXPECT_EQ(Dialog.Controls[18].Text, "2");
    EXPECT_EQ(Dialog.Controls[17].Text, "8000");
    EXPECT_EQ(Dialog.Controls[12].Text, "50");
    EXPECT_EQ(Dialog.Controls[13].Text, "-75");
    EXPECT_EQ(Dialog.Controls[16].Text, "3");
    EXPECT_EQ(Dialog.Controls[21].Text, "0");
    EXPECT_EQ(Dialog.Controls[22].Text, "0");
    // These six boxes match the six advanced switches that the default record sets to 1.
    for (int id : {10, 14, 1027, 1028, 1033, 1823}) EXPECT_EQ(Dialog.Controls[id].Checked, 1) << id;
    for (int id : {11, 15, 1029, 1034, 1040, 1035, 1038}) EXPECT_EQ(Dialog.Controls[id].Checked, 0) << id;
}

TEST_F(AdvancedOptionsDialogTest, ReadsEveryBoxAsTicked) {
    Dialog.SetupWindow();
    // NullMove, Ponder, PawnPushExtensions, History and RandomOrdering start unticked, so they
    // show a tick being stored; the other six are already 1 and must stay so.
    for (int id : {10, 11, 15, 14, 1029, 1027, 1028, 1033, 1034, 1040, 1823}) Dialog.Controls[id].Checked = 1;
    EXPECT_TRUE(Dialog.CanClose());
    for (auto field : {&TBuffer::OpeningLearning, &TBuffer::NullMove, &TBuffer::Ponder,
                       &TBuffer::MinimalWindow, &TBuffer::PawnPushExtensions, &TBuffer::RecaptureExtensions,
                       &TBuffer::CheckExtensions, &TBuffer::SingleReplyExtensions, &TBuffer::History,
                       &TBuffer::RandomOrdering, &TBuffer::FailHighReductions})
        EXPECT_EQ(Buffer.*field, 1);
}

class AdvancedDialogEditTest : public AdvancedOptionsDialogTest,
                               public ::testing::WithParamInterface<TEditCase> {};

TEST_P(AdvancedDialogEditTest, ReadsTheWholeEdit) {
    ExpectRead(GetParam());
}

// Rows on the limits show that they are inclusive: -1 and 7 for the stop pieces, 0 and 50 for the
// quiescence depth, and 32000 either way for the aspiration window. Contempt and the hash
// reductions may be negative.
INSTANTIATE_TEST_SUITE_P(Edits, AdvancedDialogEditTest,
                         ::testing::Values(TEditCase{17, "123456", &TBuffer::HashTableSize, 123456},
                                           TEditCase{17, "0", &TBuffer::HashTableSize, 0},
                                           TEditCase{19, "-32000", &TBuffer::AspirationWindow, -32000},
                                           TEditCase{19, "32000", &TBuffer::AspirationWindow, 32000},
                                           TEditCase{12, "50", &TBuffer::QuiescenceDepth, 50},
                                           TEditCase{12, "0", &TBuffer::QuiescenceDepth, 0},
                                           TEditCase{18, "345", &TBuffer::NullMoveReduceDepth, 345},
                                           TEditCase{20, "40", &TBuffer::MaxExtensions, 40},
                                           TEditCase{13, "-1000", &TBuffer::Contempt, -1000},
                                           TEditCase{13, "12345", &TBuffer::Contempt, 12345},
                                           TEditCase{16, "-1", &TBuffer::NullMoveStopPieces, -1},
                                           TEditCase{16, "7", &TBuffer::NullMoveStopPieces, 7},
                                           TEditCase{21, "7", &TBuffer::ReadHashReduce, 7},
                                           TEditCase{22, "-2", &TBuffer::WriteHashReduce, -2}));

TEST_F(AdvancedOptionsDialogTest, ANumberOutsideItsRangeOrNotANumberIsRefusedByName) {
    // Several numbers lie just past a limit, such as 41, 8, -2 and -32001, and 2147483648 is one
    // more than a signed 32-bit field can hold.
    const std::vector<TRefusalCase> cases{
        {17, "-1", "Hash Table Size (K)"},
        {17, "8000K", "Hash Table Size (K)"},
        {19, "40000", "Aspiration Window (100=Pawn)"},
        {19, "-32001", "Aspiration Window (100=Pawn)"},
        {12, "60", "Maximum Quiescence Depth"},
        {12, "-1", "Maximum Quiescence Depth"},
        {20, "41", "Max Extensions"},
        {16, "8", "Null Move Stop Pieces"},
        {16, "-2", "Null Move Stop Pieces"},
        {13, "", "Contempt"},
        {13, "2147483648", "Contempt"},
        {18, "two", "Null Move Reduce Depth"},
        {22, "none", "Write Hash Reduce"},
    };
    ExpectRefused(
        cases,
        [this] {
            Dialog.Controls[11].Checked = 1;
            Dialog.Controls[13].Text = "-100";
        },
        "Advanced Computer Play Options");
    Dialog.SetupWindow();
    Dialog.Controls[17].Text = "x";
    EXPECT_FALSE(Dialog.CanClose());
    // Checks one message in full, range included. It takes the last message because ExpectRefused
    // leaves that of its final case in the list.
    EXPECT_EQ(Platform.Messages.back().Text,
              "Hash Table Size (K) must be a whole number from 0 to 2147483647.");
}

} // namespace
