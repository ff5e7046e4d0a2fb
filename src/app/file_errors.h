#pragma once
// The message boxes of a file the program could not read or write.
#include "control/platform.h"

#include <string>

void ShowFileError(TPlatform& platform, const std::string& text);
// A save the file system refused must not pass for a saved file.
void ShowWriteError(TPlatform& platform);
