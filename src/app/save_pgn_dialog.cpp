#include "app/save_pgn_dialog.h"

#include <cstddef>

namespace {

enum : int { EditEvent = 16, CheckAppend = 1025 };

// The event field holds 100 characters with its terminator, and the edit is read with room to spare.
constexpr std::size_t MaxEventChars = 98;

} // namespace

void TSavePGNDialog::SetupWindow() {
    Controls[EditEvent].Text = Buffer.Event;
    Controls[CheckAppend].Checked = Buffer.Append ? 1 : 0;
}

bool TSavePGNDialog::CanClose() {
    Buffer.Event = Controls[EditEvent].Text.substr(0, MaxEventChars);
    Buffer.Append = Controls[CheckAppend].Checked ? 1 : 0;
    return true;
}
