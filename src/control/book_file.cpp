/*
 * Writes the book's lines to a temporary file beside the target, which Commit renames over the
 * target; a writer destroyed before Commit deletes it.
 */
#include "control/book_file.h"

#include <unistd.h>

std::string FormatBookLine(const std::string& key, int whiteWins, int blackWins, int draws) {
    return key + " W " + std::to_string(whiteWins) + " B " + std::to_string(blackWins) + " D " +
           std::to_string(draws) + "\n";
}

// Path is declared before TempPath, so it already holds the moved-in text here.
TBookFileWriter::TBookFileWriter(std::string path) : Path(std::move(path)), TempPath(Path + ".new") {
    File = std::fopen(TempPath.c_str(), "wb");
}

TBookFileWriter::~TBookFileWriter() {
    if (!File) return;
    std::fclose(File);
    std::remove(TempPath.c_str());
}

void TBookFileWriter::Add(const std::string& line) {
    if (File && std::fwrite(line.data(), 1, line.size(), File) != line.size()) Failed = true;
}

bool TBookFileWriter::Commit() {
    if (!File) return false;
    bool written = !Failed && std::fflush(File) == 0 && fsync(fileno(File)) == 0;
    // fclose stands first so that the file is closed even after a failed step.
    written = std::fclose(File) == 0 && written;
    File = nullptr;
    if (written && std::rename(TempPath.c_str(), Path.c_str()) == 0) return true;
    std::remove(TempPath.c_str());
    return false;
}
