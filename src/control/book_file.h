#pragma once
// The book file's line format and its safe replacement on disk.
#include <cstdio>
#include <string>

// One line of the book file: "<compact FEN> W <n> B <n> D <n>\n".
std::string FormatBookLine(const std::string& key, int whiteWins, int blackWins, int draws);

// Writes a book into a new file beside the target and moves it over the target only once every line is
// on disk, so a crash or a full disk while writing leaves the previous book whole.
class TBookFileWriter {
  public:
    explicit TBookFileWriter(std::string path);
    ~TBookFileWriter();
    TBookFileWriter(const TBookFileWriter&) = delete;
    TBookFileWriter& operator=(const TBookFileWriter&) = delete;

    bool IsOpen() const { return File != nullptr; }
    void Add(const std::string& line);
    // Flushes, syncs and renames; false (the old book untouched) when any step failed.
    bool Commit();

  private:
    std::string Path;
    std::string TempPath;
    std::FILE* File = nullptr;
    bool Failed = false;
};
