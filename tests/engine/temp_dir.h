/*
 * Gives a test its own directory under the system's temporary path and reads files back as text; a
 * file that cannot be opened reads as an empty string.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// A fresh directory for one test, removed afterwards.
class TTempDir {
  public:
    TTempDir() {
        // The process id separates test programs running side by side, the counter separates
        // objects within one.
        Path = std::filesystem::temp_directory_path() /
               ("yarvo_engine_" + std::to_string(getpid()) + "_" + std::to_string(Counter()++));
        std::filesystem::create_directories(Path);
    }
    ~TTempDir() { std::filesystem::remove_all(Path); }
    // A copy would delete the directory while the other object still used it.
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    std::string File(const std::string& name) const { return (Path / name).string(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    std::filesystem::path Path;
};
