/*
 * Both functions show an error box with only an OK button and ignore its answer.
 */
#include "app/file_errors.h"

void ShowFileError(TPlatform& platform, const std::string& text) {
    platform.MessageBox(text, "Error", TMessageButtons::Ok, TMessageIcon::Error);
}

void ShowWriteError(TPlatform& platform) {
    ShowFileError(platform, "Error Writing File");
}
