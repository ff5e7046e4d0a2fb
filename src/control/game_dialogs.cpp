/*
 * Links radio buttons to values for the two dialogs. SetupWindow ticks the button of the caller's
 * current value, and CanClose writes the ticked button's value back through the reference, so the
 * caller's own variable holds the choice.
 */
#include "control/game_dialogs.h"

#include <array>
#include <utility>

namespace {

// Radio button id and the value it stands for, in the order the buttons are looked at.
using TRadioMap = std::array<std::pair<int, int>, 4>;
constexpr TRadioMap VariantButtons{{{10, 1}, {11, 2}, {12, 3}, {13, 4}}};
constexpr TRadioMap PieceButtons{{{10, 5}, {12, 4}, {13, 2}, {11, 3}}};

void TickButtonOf(TDialog& dialog, const TRadioMap& buttons, int value) {
    // With VariantButtons, value 3 ticks button 12 and clears 10, 11 and 13.
    for (const auto& [id, code] : buttons) dialog.Controls[id].Checked = code == value ? 1 : 0;
}

void ReadTickedButton(TDialog& dialog, const TRadioMap& buttons, int& value) {
    // The first ticked button wins; with none ticked the value stays as it was.
    for (const auto& [id, code] : buttons)
        if (dialog.Controls[id].Checked) {
            value = code;
            return;
        }
}

} // namespace

void TNewGameDialog::SetupWindow() {
    TickButtonOf(*this, VariantButtons, Variant);
}

bool TNewGameDialog::CanClose() {
    ReadTickedButton(*this, VariantButtons, Variant);
    return true;
}

void TPromoteDialog::SetupWindow() {
    TickButtonOf(*this, PieceButtons, Piece);
}

bool TPromoteDialog::CanClose() {
    ReadTickedButton(*this, PieceButtons, Piece);
    return true;
}
