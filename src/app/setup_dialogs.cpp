/*
 * Moves values between the controls of two set-up dialogs and structures owned by the caller.
 * SetupWindow fills the controls, and CanClose writes them back and lets the dialog close. The
 * structures are held by reference, so they must outlive the dialogs.
 */
#include "app/setup_dialogs.h"

#include "control/book_builder.h"

#include <array>

namespace {

// Ids are per dialog: 10, 11 and 12 are different controls in the details dialog below.
enum : int {
    RadioVisual = 10,
    RadioFen = 11,
    EditFen = 12,
    EditEnPassant = 17,
    EditHalfMoves = 22,
};

// The rules radio buttons in the order they are looked at; the variant of each is its place plus one.
constexpr std::array<int, 4> VariantButtons{18, 19, 20, 23};

// Ties a check box to its field, so that filling and reading back run over one table and cannot
// disagree.
struct TCheckField {
    int Id;
    std::int32_t DetailsStruct::*Value;
};

constexpr std::array<TCheckField, 7> DetailChecks{{
    {10, &DetailsStruct::WhiteToMove},
    {11, &DetailsStruct::WhiteKingMoved},
    {12, &DetailsStruct::BlackKingMoved},
    {13, &DetailsStruct::WhiteQueenRookMoved},
    {14, &DetailsStruct::BlackQueenRookMoved},
    {15, &DetailsStruct::WhiteKingRookMoved},
    {16, &DetailsStruct::BlackKingRookMoved},
}};

} // namespace

void TSetupMethodDialog::SetupWindow() {
    Controls[RadioFen].Checked = 1;
    Controls[RadioVisual].Checked = 0;
    Controls[EditFen].Text = Buffer.Fen;
    // Comes last because it reads the radio button set above.
    WindowEnabler();
}

void TSetupMethodDialog::WindowEnabler() {
    Controls[EditFen].Enabled = Controls[RadioFen].Checked != 0;
}

void TSetupMethodDialog::ControlClicked(int id) {
    if (id == RadioVisual || id == RadioFen) WindowEnabler();
}

// The FEN text is handed back even when the visual method is chosen.
bool TSetupMethodDialog::CanClose() {
    Buffer.Method = Controls[RadioVisual].Checked ? 0 : 1;
    Buffer.Fen = Controls[EditFen].Text.substr(0, SetupFenChars);
    return true;
}

// Variant 3 ticks the third button, 20; a value outside 1 to 4 ticks none.
void TSetupDialog::SetupWindow() {
    for (std::size_t i = 0; i < VariantButtons.size(); ++i)
        Controls[VariantButtons[i]].Checked = static_cast<int>(i) + 1 == Details.Variant ? 1 : 0;
    for (const TCheckField& check : DetailChecks) Controls[check.Id].Checked = Details.*check.Value ? 1 : 0;
    Controls[EditEnPassant].Text = std::to_string(Details.EnPassantFile);
    Controls[EditHalfMoves].Text = std::to_string(Details.HalfMoves);
}

// The en-passant file is one digit and the count two: whatever follows them is not read.
bool TSetupDialog::CanClose() {
    // With no button ticked, Details.Variant keeps its value.
    for (std::size_t i = 0; i < VariantButtons.size(); ++i)
        if (Controls[VariantButtons[i]].Checked) Details.Variant = static_cast<int>(i) + 1;
    for (const TCheckField& check : DetailChecks) Details.*check.Value = Controls[check.Id].Checked ? 1 : 0;
    Details.EnPassantFile = ReadEditNumber(Controls[EditEnPassant].Text, 1);
    Details.HalfMoves = ReadEditNumber(Controls[EditHalfMoves].Text, 2);
    return true;
}
