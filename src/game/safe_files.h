#pragma once
// The program's own files on disk (saved games, the options file, the opening book): read only when they
// are regular files, replaced whole or not at all, and added to whole or not at all. Where a write fails,
// errno says why when the call returns.
#include <cstdio>
#include <string>
#include <string_view>

// True for a regular file, a link being followed. A FIFO would keep its reader waiting for a writer and a
// device such as /dev/zero never ends, so the program's readers take nothing else.
bool IsRegularFile(const std::string& path);

// Writes a file's new contents into NAME.new beside it and renames that over the file only once every write
// and the close have succeeded, so a kill or a full disk mid-write leaves the previous file whole. Writing
// in place would refuse a file the user cannot write, and so does this; a symbolic link is followed, so the
// file it names is replaced beside itself and the link stays; the new file keeps the old one's permissions.
class TFileReplacement {
  public:
    explicit TFileReplacement(const std::string& path);
    // An uncommitted new file is removed.
    ~TFileReplacement();
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;

    bool IsOpen() const { return File != nullptr; }
    void Write(std::string_view text);
    // Closes and renames; false, with the previous file untouched and errno set, when any step failed.
    bool Commit();

  private:
    std::string Target;
    std::string NewPath;
    std::FILE* File = nullptr;
    // The errno of the first step that failed, 0 while all went well.
    int Error = 0;
};

// The whole text in one replacement; false when the file was left as it was.
bool ReplaceFileText(const std::string& path, std::string_view text);

// Adds the text at the end of a regular file, which is made when missing. A write that fails part-way is
// undone: the file is cut back to the length it had, or removed when this call made it, so a full disk
// never leaves the start of a record at its end. False, with errno set, when the file was left as it was.
bool AppendFileText(const std::string& path, std::string_view text);
