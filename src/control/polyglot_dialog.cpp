/*
 * Fills the two number fields of the book dialog and checks them on closing, both driven by one
 * table that ties each control to its buffer member, its name in messages and its range.
 */
#include "control/polyglot_builder.h"

#include <charconv>

namespace {

enum : int { EditMaxPly = 16, EditMinGames = 17 };

// Value is a pointer to member, so the same row works on the dialog's buffer and on the copy that
// CanClose fills.
struct TNumberField {
    int Id;
    int TPolyglotTransferBuffer::*Value;
    const char* Name;
    int Low;
    int High;
};
constexpr TNumberField NumberFields[] = {
    {EditMaxPly, &TPolyglotTransferBuffer::MaxPly, "Maximum ply", 1, 999},
    {EditMinGames, &TPolyglotTransferBuffer::MinGames, "Minimum games per move", 1, 99999},
};

// The whole text as a number, spaces around it allowed; false for anything else.
bool ReadWholeNumber(const std::string& text, int& value) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars skips no spaces, hence the trimming. Comparing stop with end refuses "30x", and a
    // number too large for int comes back as an error.
    auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end;
}

} // namespace

void TPolyglotBookDialog::SetupWindow() {
    for (const TNumberField& field : NumberFields)
        Controls[field.Id].Text = std::to_string(Buffer.*field.Value);
}

bool TPolyglotBookDialog::CanClose() {
    // The values go into a copy, so a refused second field leaves the buffer wholly unchanged.
    TPolyglotTransferBuffer read = Buffer;
    for (const TNumberField& field : NumberFields) {
        int value = 0;
        if (!ReadWholeNumber(Controls[field.Id].Text, value) || value < field.Low || value > field.High) {
            Platform.MessageBox(std::string(field.Name) + ": enter a whole number from " +
                                    std::to_string(field.Low) + " to " + std::to_string(field.High) + ".",
                                "Create Polyglot Book", TMessageButtons::Ok, TMessageIcon::Warning);
            return false;
        }
        read.*field.Value = value;
    }
    Buffer = read;
    return true;
}
