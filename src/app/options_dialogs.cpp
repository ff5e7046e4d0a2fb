#include "app/options_dialogs.h"

#include "app/dialog_numbers.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <span>
#include <string>

namespace {

using TBuffer = TComputerOptionsTransferBuffer;
using TField = std::int32_t TBuffer::*;

enum : int {
    RadioPlyDepth = 10,
    RadioTimePerMove = 11,
    RadioChampionship = 12,
    ComboPlyDepth = 13,
    CheckOpeningLibrary = 14,
    ButtonAdvanced = 15,
    RadioBaseIncrement = 16,
    RadioInfinite = 26,
    EditMinimumResults = 1021,
    EditWhitePercent = 1020,
    EditBlackPercent = 1022,
};
constexpr int PlyChoices = 8;
constexpr const char* MainCaption = "Computer Play Options";
constexpr const char* AdvancedCaption = "Advanced Computer Play Options";

// The method radio buttons in the order they are looked at, with the method each stands for.
constexpr std::array<int, 5> MethodButtons{RadioPlyDepth, RadioTimePerMove, RadioChampionship,
                                           RadioBaseIncrement, RadioInfinite};

// An edit, the field it shows, the name a refusal gives it and the values it takes. The ranges are those
// the settings are held to; a setting without one takes any number an int holds.
struct TEditField {
    int Id;
    TField Value;
    const char* Name;
    int Minimum = std::numeric_limits<std::int32_t>::min();
    int Maximum = std::numeric_limits<std::int32_t>::max();
};

// The nine time and move edits, shown with two digits at least.
constexpr std::array<TEditField, 9> TimeEdits{{
    {19, &TBuffer::MoveHours, "Time Per Move hours"},
    {20, &TBuffer::MoveMinutes, "Time Per Move minutes"},
    {21, &TBuffer::MoveSeconds, "Time Per Move seconds"},
    {22, &TBuffer::ChampionshipMoves, "Championship moves"},
    {23, &TBuffer::ChampionshipHours, "Championship hours"},
    {24, &TBuffer::ChampionshipMinutes, "Championship minutes"},
    {25, &TBuffer::ChampionshipSeconds, "Championship seconds"},
    {17, &TBuffer::BaseMinutes, "Base/Increment minutes"},
    {18, &TBuffer::IncrementSeconds, "Base/Increment seconds per move"},
}};

constexpr std::array<TEditField, 3> BookEdits{{
    {EditMinimumResults, &TBuffer::MinimumBookResults, "Minimum Results before applying percentages"},
    {EditWhitePercent, &TBuffer::WhitePercent, "Opening Percent (White)"},
    {EditBlackPercent, &TBuffer::BlackPercent, "Opening Percent (Black)"},
}};

constexpr std::array<TEditField, 9> AdvancedEdits{{
    {20, &TBuffer::MaxExtensions, "Max Extensions", 0, 40},
    {19, &TBuffer::AspirationWindow, "Aspiration Window (100=Pawn)", -32000, 32000},
    {18, &TBuffer::NullMoveReduceDepth, "Null Move Reduce Depth"},
    {17, &TBuffer::HashTableSize, "Hash Table Size (K)", 0},
    {12, &TBuffer::QuiescenceDepth, "Maximum Quiescence Depth", 0, 50},
    {13, &TBuffer::Contempt, "Contempt"},
    {16, &TBuffer::NullMoveStopPieces, "Null Move Stop Pieces", -1, 7},
    {21, &TBuffer::ReadHashReduce, "Read Hash Reduce"},
    {22, &TBuffer::WriteHashReduce, "Write Hash Reduce"},
}};

// A check box and its field: nonzero shows as ticked, and the tick is read back as 0 or 1.
struct TCheckField {
    int Id;
    TField Value;
};

constexpr std::array<TCheckField, 11> AdvancedChecks{{
    {10, &TBuffer::OpeningLearning},
    {11, &TBuffer::NullMove},
    {15, &TBuffer::Ponder},
    {14, &TBuffer::MinimalWindow},
    {1029, &TBuffer::PawnPushExtensions},
    {1027, &TBuffer::RecaptureExtensions},
    {1028, &TBuffer::CheckExtensions},
    {1033, &TBuffer::SingleReplyExtensions},
    {1034, &TBuffer::History},
    {1040, &TBuffer::RandomOrdering},
    {1823, &TBuffer::FailHighReductions},
}};

// Two hash options the engine does not have: always shown clear.
constexpr std::array<int, 2> UnusedChecks{1035, 1038};

// Which edits each method's radio button enables.
struct TMethodEdits {
    int Radio;
    // Places from Count on are filled with 0, which is no control here, so loops must stop at
    // Count.
    std::array<int, 4> Edits;
    std::size_t Count;
};
// Ply depth is missing because it enables a combo box, which WindowEnabler handles itself; the
// infinite method has no edits.
constexpr std::array<TMethodEdits, 3> MethodEdits{{
    {RadioTimePerMove, {19, 20, 21, 0}, 3},
    {RadioChampionship, {22, 23, 24, 25}, 4},
    {RadioBaseIncrement, {17, 18, 0, 0}, 2},
}};

// Sixteen bytes are enough for any int in the formats used: -2147483648 takes 11 characters and
// the terminator.
std::string Formatted(const char* format, int value) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

void ShowEdits(TDialog& dialog, std::span<const TEditField> edits, const TBuffer& buffer,
               const char* format) {
    for (const TEditField& edit : edits)
        dialog.Controls[edit.Id].Text = Formatted(format, buffer.*edit.Value);
}

// Reads each edit whole into 'into'. The first edit that is not a number in its range is refused by a
// message naming its field, and false is returned; 'into' may then hold some of the numbers.
bool ReadEdits(TPlatform& platform, TDialog& dialog, std::span<const TEditField> edits, TBuffer& into,
               const char* caption) {
    for (const TEditField& edit : edits) {
        const TNumberRead read =
            ReadNumberInRange(dialog.Controls[edit.Id].Text, edit.Name, edit.Minimum, edit.Maximum);
        if (!read.Refusal.empty()) {
            platform.MessageBox(read.Refusal, caption, TMessageButtons::Ok, TMessageIcon::Warning);
            return false;
        }
        into.*edit.Value = read.Value;
    }
    return true;
}

bool Ticked(TDialog& dialog, int id) {
    return dialog.Controls[id].Checked != 0;
}

} // namespace

// A depth the list does not offer (the options file may hold any) is shown as one more choice, so that
// confirming the dialog keeps it.
void TComputerOptionsDialog::SetupWindow() {
    for (std::size_t method = 0; method < MethodButtons.size(); ++method)
        Controls[MethodButtons[method]].Checked = static_cast<int>(method) == Buffer.Method ? 1 : 0;
    TControlState& plies = Controls[ComboPlyDepth];
    plies.Items.clear();
    for (int ply = 1; ply <= PlyChoices; ++ply) plies.Items.push_back("Ply " + std::to_string(ply));
    if (Buffer.PlyDepth < 1 || Buffer.PlyDepth > PlyChoices) {
        plies.Items.push_back("Ply " + std::to_string(Buffer.PlyDepth));
        plies.Checked = PlyChoices;
    } else {
        plies.Checked = Buffer.PlyDepth - 1;
    }
    ShowEdits(*this, BookEdits, Buffer, "%i");
    ShowEdits(*this, TimeEdits, Buffer, "%02i");
    Controls[CheckOpeningLibrary].Checked = Buffer.UseOpeningLibrary ? 1 : 0;
    WindowEnabler();
}

void TComputerOptionsDialog::WindowEnabler() {
    Controls[ComboPlyDepth].Enabled = Ticked(*this, RadioPlyDepth);
    for (const TMethodEdits& method : MethodEdits) {
        bool ticked = Ticked(*this, method.Radio);
        for (std::size_t i = 0; i < method.Count; ++i) Controls[method.Edits[i]].Enabled = ticked;
    }
    bool library = Ticked(*this, CheckOpeningLibrary);
    for (const TEditField& edit : BookEdits) Controls[edit.Id].Enabled = library;
}

// Every number is read whole; one that is refused keeps the dialog open and the record as it was.
bool TComputerOptionsDialog::CanClose() {
    TBuffer read = Buffer;
    if (!ReadEdits(Platform, *this, TimeEdits, read, MainCaption) ||
        !ReadEdits(Platform, *this, BookEdits, read, MainCaption))
        return false;
    for (std::size_t method = 0; method < MethodButtons.size(); ++method)
        if (Ticked(*this, MethodButtons[method])) {
            read.Method = static_cast<int>(method);
            break;
        }
    // The extra choice of a depth the list does not offer keeps that depth.
    const int ply = Controls[ComboPlyDepth].Checked;
    if (ply >= 0 && ply < PlyChoices) read.PlyDepth = ply + 1;
    read.UseOpeningLibrary = Ticked(*this, CheckOpeningLibrary) ? 1 : 0;
    Buffer = read;
    return true;
}

void TComputerOptionsDialog::ControlClicked(int id) {
    if (id == ButtonAdvanced) {
        CmAdvanced();
        return;
    }
    // Only the method buttons and the library box decide what is enabled, so other clicks need no
    // update.
    for (int radio : MethodButtons)
        if (id == radio) WindowEnabler();
    if (id == CheckOpeningLibrary) WindowEnabler();
}

void TComputerOptionsDialog::CmAdvanced() {
    TAdvancedComputerOptionsDialog advanced(Platform, Buffer);
    Platform.ExecuteDialog(advanced);
}

void TAdvancedComputerOptionsDialog::SetupWindow() {
    ShowEdits(*this, AdvancedEdits, Buffer, "%i");
    for (const TCheckField& check : AdvancedChecks) Controls[check.Id].Checked = Buffer.*check.Value ? 1 : 0;
    for (int id : UnusedChecks) Controls[id].Checked = 0;
}

bool TAdvancedComputerOptionsDialog::CanClose() {
    TBuffer read = Buffer;
    if (!ReadEdits(Platform, *this, AdvancedEdits, read, AdvancedCaption)) return false;
    for (const TCheckField& check : AdvancedChecks) read.*check.Value = Ticked(*this, check.Id) ? 1 : 0;
    Buffer = read;
    return true;
}
