/*
 * Writes log lines through one helper that treats an empty path as logging switched off, the three
 * overloads differing just in how they build the line.
 */
#include "engine/log_writer.h"

#include <cstdio>

namespace {

void AppendLine(const std::string& path, const std::string& line) {
    if (path.empty()) return;
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return;
    std::fputs(line.c_str(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

} // namespace

void writeMessage(const std::string& path, const std::string& text) {
    AppendLine(path, text);
}

// Written whole, however long the text: the line is never cut at a buffer size.
void writeMessage(const std::string& path, const std::string& text, int value) {
    AppendLine(path, text + " " + std::to_string(value));
}

void writeMessage(const std::string& path, int value) {
    AppendLine(path, std::to_string(value));
}

void EmptyLogFile(const std::string& path) {
    if (path.empty()) return;
    // Opening in mode w does the cutting, so nothing is written.
    if (std::FILE* file = std::fopen(path.c_str(), "w")) std::fclose(file);
}
