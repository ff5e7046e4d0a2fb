/*
 * Moves the limits of a test suite between the dialog's controls and its Buffer. One table pairs
 * each edit field with a member of the buffer, and SetupWindow and CanClose walk the same rows in
 * opposite directions.
 */
#include "control/book_builder.h"
#include "control/test_suite.h"

namespace {

enum : int { EditMaxSeconds = 16, EditMaxDepth = 17, EditStartDepth = 18, CheckExitWhenFound = 1039 };

struct TEditField {
    int Id;
    // A pointer to member, so one loop can reach a different int of the buffer for each row.
    int TTestSuiteTransferBuffer::*Value;
    std::size_t MaxChars;
};
constexpr TEditField EditFields[] = {
    {EditMaxSeconds, &TTestSuiteTransferBuffer::MaxSeconds, 8},
    {EditMaxDepth, &TTestSuiteTransferBuffer::MaxDepth, 2},
    {EditStartDepth, &TTestSuiteTransferBuffer::StartDepth, 2},
};

} // namespace

void TTestSuiteDialog::SetupWindow() {
    for (const TEditField& field : EditFields) Controls[field.Id].Text = std::to_string(Buffer.*field.Value);
    Controls[CheckExitWhenFound].Checked = Buffer.ExitWhenFound ? 1 : 0;
}

// Buffer is written only here, so cancelling leaves it unchanged. No input keeps the dialog open.
bool TTestSuiteDialog::CanClose() {
    for (const TEditField& field : EditFields)
        Buffer.*field.Value = ReadEditNumber(Controls[field.Id].Text, field.MaxChars);
    Buffer.ExitWhenFound = Controls[CheckExitWhenFound].Checked ? 1 : 0;
    return true;
}
