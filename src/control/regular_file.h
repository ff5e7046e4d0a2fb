#pragma once
#include <string>

// Whether the path names a regular file (through any symbolic links). The program reads its own files only
// when they are: a FIFO would keep the start waiting for a writer, and a device such as /dev/zero never
// ends.
bool IsRegularFile(const std::string& path);
