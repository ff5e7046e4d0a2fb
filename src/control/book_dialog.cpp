/*
 * Carries the build options between the record and the dialog's controls. Two tables pair a
 * control id with a record member; SetupWindow walks them to fill the controls and CanClose walks
 * them again to read the controls back. The record is held by reference, so what CanClose stores
 * goes straight into the caller's own.
 */
#include "control/book_builder.h"

#include <climits>

namespace {

enum : int {
    EditMaxPly = 16,
    EditMaxPositions = 17,
    EditMinResults = 18,
    EditWhitePercent = 19,
    EditBlackPercent = 20,
    CheckIncludeUnknown = 1017,
    CheckCountGames = 1018,
    CheckQuitOnError = 1019,
};

struct TEditField {
    int Id;
    int TOpeningTransferBuffer::*Value;
    std::size_t MaxChars;
};
constexpr TEditField EditFields[] = {
    {EditMaxPly, &TOpeningTransferBuffer::MaxPly, 2},
    {EditMaxPositions, &TOpeningTransferBuffer::MaxPositions, 9},
    {EditMinResults, &TOpeningTransferBuffer::MinResults, 3},
    {EditWhitePercent, &TOpeningTransferBuffer::WhitePercent, 3},
    {EditBlackPercent, &TOpeningTransferBuffer::BlackPercent, 3},
};

struct TCheckField {
    int Id;
    int TOpeningTransferBuffer::*Value;
};
constexpr TCheckField CheckFields[] = {
    {CheckIncludeUnknown, &TOpeningTransferBuffer::IncludeUnknown},
    {CheckCountGames, &TOpeningTransferBuffer::CountGames},
    {CheckQuitOnError, &TOpeningTransferBuffer::QuitOnError},
};

} // namespace

int ReadEditNumber(const std::string& text, std::size_t maxChars) {
    // The cut comes before blanks are skipped, so leading spaces use up the limit: "  25" with
    // maxChars 3 is read as 2.
    std::string_view digits = std::string_view(text).substr(0, maxChars);
    std::size_t pos = digits.find_first_not_of(' ');
    if (pos == std::string_view::npos) return 0;
    bool negative = digits[pos] == '-';
    if (digits[pos] == '-' || digits[pos] == '+') ++pos;
    long value = 0;
    // Reading stops at the first character that is no digit, so "12x" gives 12 and a lone sign
    // gives 0.
    for (; pos < digits.size() && digits[pos] >= '0' && digits[pos] <= '9'; ++pos)
        value = std::min<long>(value * 10 + (digits[pos] - '0'), INT_MAX);
    return static_cast<int>(negative ? -value : value);
}

void TOpeningDialog::SetupWindow() {
    for (const TEditField& field : EditFields) Controls[field.Id].Text = std::to_string(Buffer.*field.Value);
    for (const TCheckField& field : CheckFields) Controls[field.Id].Checked = Buffer.*field.Value ? 1 : 0;
}

// Nothing is refused here: a field without a number is stored as 0.
bool TOpeningDialog::CanClose() {
    for (const TEditField& field : EditFields)
        Buffer.*field.Value = ReadEditNumber(Controls[field.Id].Text, field.MaxChars);
    for (const TCheckField& field : CheckFields) Buffer.*field.Value = Controls[field.Id].Checked ? 1 : 0;
    return true;
}
