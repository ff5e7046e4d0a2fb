/*
 * Fallback answers and file choosing for platforms without their own, and two builders of file
 * requests that differ only in the Save flag.
 */
#include "control/platform.h"

#include <utility>

int DefaultAnswer(TMessageButtons buttons) {
    switch (buttons) {
    case TMessageButtons::Ok: return IdOk;
    case TMessageButtons::YesNo: return IdNo;
    // Cancel would keep a closing program waiting for an answer that never comes.
    case TMessageButtons::YesNoCancel: return IdYes;
    // OkCancel lands here.
    default: return IdCancel;
    }
}

bool TPlatform::ChooseFiles(const TFileRequest& request, std::vector<std::string>& paths) {
    std::string path;
    // A cancelled choice leaves the caller's list as it was; a successful one replaces its
    // contents.
    if (!ChooseFile(request, path)) return false;
    paths = {path};
    return true;
}

TFileRequest ReadFileRequest(std::string title, std::vector<std::string> filters, std::string extension,
                             std::string initialName) {
    // Values fill TFileRequest by position, so their order must follow its fields; the last is
    // Save.
    return {std::move(title), std::move(filters), std::move(extension), std::move(initialName), false};
}

TFileRequest WriteFileRequest(std::string title, std::vector<std::string> filters, std::string extension,
                              std::string initialName) {
    return {std::move(title), std::move(filters), std::move(extension), std::move(initialName), true};
}
