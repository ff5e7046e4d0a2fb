#pragma once
// A fresh temporary folder for one test, and whole files read and written in it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A directory removed with everything in it when the object goes.
class TTempDirectory {
  public:
    TTempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yarvo-XXXXXX").string();
        Path = mkdtemp(pattern.data());
    }
    ~TTempDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TTempDirectory(const TTempDirectory&) = delete;
    TTempDirectory& operator=(const TTempDirectory&) = delete;
    std::string File(const std::string& name) const { return Path + "/" + name; }
    std::string Path;
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
