#pragma once
#include <string>

// Each call opens the file for appending, writes one line and closes it again, so a log is complete up to
// its last line even when the program ends abruptly. A file that cannot be opened is skipped.
void writeMessage(const std::string& path, const std::string& text);
void writeMessage(const std::string& path, const std::string& text, int value);
void writeMessage(const std::string& path, int value);

// Creates the file or cuts it to nothing.
void EmptyLogFile(const std::string& path);
