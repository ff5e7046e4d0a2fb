/*
 * Carries the computer's settings between a shared record and the controls of two dialogs. Tables
 * pair a control id with a member of the record, so one table serves both showing and reading
 * back. SetupWindow fills the controls, and CanClose copies them into the record. Both dialogs
 * hold a reference to the same record, so what the advanced one stores is there before the main
 * one closes.
 */
#include "app/options_dialogs.h"

#include "control/book_builder.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>

namespace {

using TBuffer = TComputerOptionsTransferBuffer;
using TField = std::int32_t TBuffer::*;

// These ids belong to the main dialog. The advanced dialog numbers its controls separately, so 10
// to 16 are check boxes and edits there.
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

// The method radio buttons in the order they are looked at, with the method each stands for.
constexpr std::array<int, 5> MethodButtons{RadioPlyDepth, RadioTimePerMove, RadioChampionship,
                                           RadioBaseIncrement, RadioInfinite};

// An edit, the field it shows and how many of its characters are read back.
struct TEditField {
    int Id;
    TField Value;
    std::size_t MaxChars;
};

// The nine time and move edits, shown with two digits at least.
constexpr std::array<TEditField, 9> TimeEdits{{
    {19, &TBuffer::MoveHours, 2},
    {20, &TBuffer::MoveMinutes, 2},
    {21, &TBuffer::MoveSeconds, 2},
    {22, &TBuffer::ChampionshipMoves, 2},
    {23, &TBuffer::ChampionshipHours, 2},
    {24, &TBuffer::ChampionshipMinutes, 2},
    {25, &TBuffer::ChampionshipSeconds, 2},
    {17, &TBuffer::BaseMinutes, 2},
    {18, &TBuffer::IncrementSeconds, 2},
}};

// Apart from the time edits because these are shown without leading zeros and are enabled by the
// library box, not by a method.
constexpr std::array<TEditField, 3> BookEdits{{
    {EditMinimumResults, &TBuffer::MinimumBookResults, 4},
    {EditWhitePercent, &TBuffer::WhitePercent, 2},
    {EditBlackPercent, &TBuffer::BlackPercent, 2},
}};

// Ids of the advanced dialog; 17 to 22 are other controls in TimeEdits. The last number counts
// characters, not digits: "-75" uses three of the four for Contempt.
constexpr std::array<TEditField, 9> AdvancedEdits{{
    {20, &TBuffer::MaxExtensions, 2},
    {19, &TBuffer::AspirationWindow, 5},
    {18, &TBuffer::NullMoveReduceDepth, 2},
    {17, &TBuffer::HashTableSize, 5},
    {12, &TBuffer::QuiescenceDepth, 2},
    {13, &TBuffer::Contempt, 4},
    {16, &TBuffer::NullMoveStopPieces, 1},
    {21, &TBuffer::ReadHashReduce, 2},
    {22, &TBuffer::WriteHashReduce, 2},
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

// The table's size is a template parameter, so tables of three and of nine rows share one body.
// With "%02i" a 5 appears as 05, with "%i" as 5.
template <std::size_t N>
void ShowEdits(TDialog& dialog, const std::array<TEditField, N>& edits, const TBuffer& buffer,
               const char* format) {
    for (const TEditField& edit : edits)
        dialog.Controls[edit.Id].Text = Formatted(format, buffer.*edit.Value);
}

// Greyed edits are read as well, so the numbers of a method that is not chosen are kept too.
template <std::size_t N>
void ReadEdits(TDialog& dialog, const std::array<TEditField, N>& edits, TBuffer& buffer) {
    for (const TEditField& edit : edits)
        buffer.*edit.Value = ReadEditNumber(dialog.Controls[edit.Id].Text, edit.MaxChars);
}

bool Ticked(TDialog& dialog, int id) {
    return dialog.Controls[id].Checked != 0;
}

} // namespace

void TComputerOptionsDialog::SetupWindow() {
    // Method is an index into MethodButtons: 2 ticks RadioChampionship. The order of that array
    // must therefore stay in step with the method numbers.
    for (std::size_t method = 0; method < MethodButtons.size(); ++method)
        Controls[MethodButtons[method]].Checked = static_cast<int>(method) == Buffer.Method ? 1 : 0;
    TControlState& plies = Controls[ComboPlyDepth];
    // Emptied first, so that a second setup does not list the plies twice.
    plies.Items.clear();
    for (int ply = 1; ply <= PlyChoices; ++ply) plies.Items.push_back("Ply " + std::to_string(ply));
    // For the combo box Checked is the selected index, counted from 0: depth 4 selects item 3,
    // "Ply 4". CanClose adds the 1 again.
    plies.Checked = Buffer.PlyDepth - 1;
    ShowEdits(*this, BookEdits, Buffer, "%i");
    ShowEdits(*this, TimeEdits, Buffer, "%02i");
    Controls[CheckOpeningLibrary].Checked = Buffer.UseOpeningLibrary ? 1 : 0;
    // Has to come last, since it works from the ticks set above.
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

bool TComputerOptionsDialog::CanClose() {
    // The first ticked button gives the method; with none ticked, the record keeps the one it had.
    for (std::size_t method = 0; method < MethodButtons.size(); ++method)
        if (Ticked(*this, MethodButtons[method])) {
            Buffer.Method = static_cast<int>(method);
            break;
        }
    Buffer.PlyDepth = Controls[ComboPlyDepth].Checked + 1;
    ReadEdits(*this, TimeEdits, Buffer);
    ReadEdits(*this, BookEdits, Buffer);
    Buffer.UseOpeningLibrary = Ticked(*this, CheckOpeningLibrary) ? 1 : 0;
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

// The two dialogs edit different fields of the record, so edits not yet read here are neither lost
// nor overwritten.
void TComputerOptionsDialog::CmAdvanced() {
    TAdvancedComputerOptionsDialog advanced(Buffer);
    Platform.ExecuteDialog(advanced);
}

void TAdvancedComputerOptionsDialog::SetupWindow() {
    ShowEdits(*this, AdvancedEdits, Buffer, "%i");
    for (const TCheckField& check : AdvancedChecks) Controls[check.Id].Checked = Buffer.*check.Value ? 1 : 0;
    for (int id : UnusedChecks) Controls[id].Checked = 0;
}

// Stores into the shared record at once. UnusedChecks are not read back, so ticking one has no
// effect.
bool TAdvancedComputerOptionsDialog::CanClose() {
    ReadEdits(*this, AdvancedEdits, Buffer);
    for (const TCheckField& check : AdvancedChecks) Buffer.*check.Value = Ticked(*this, check.Id) ? 1 : 0;
    return true;
}
