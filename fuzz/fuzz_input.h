#pragma once
// Helpers shared by the fuzz harnesses: the input as text, as a file on disk, and as a board of any variant.
#include "game/chess_board.h"
#include "game/variants/kinglet_board.h"
#include "game/variants/self_take_board.h"
#include "game/variants/shatranj_board.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A scratch directory of this process, in memory when the system offers one, removed at exit.
class TScratchDirectory {
  public:
    TScratchDirectory() {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/yarvo-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        Path = pattern;
    }
    ~TScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TScratchDirectory(const TScratchDirectory&) = delete;
    TScratchDirectory& operator=(const TScratchDirectory&) = delete;

    std::string File(const std::string& name) const { return Path + "/" + name; }

  private:
    std::string Path;
};

inline const TScratchDirectory& Scratch() {
    static TScratchDirectory directory;
    return directory;
}

// Writes the bytes to a file of the scratch directory and returns its path.
inline std::string WriteInputFile(const std::string& name, std::string_view bytes) {
    std::string path = Scratch().File(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
    return path;
}

// A board of the variant picked by a byte: chess, Kinglet, Shatranj or Self-take.
inline std::unique_ptr<TChessBoard> BoardOfVariant(std::uint8_t pick) {
    switch (pick % 4) {
    case 1: return std::make_unique<TKingletBoard>();
    case 2: return std::make_unique<TShatranjBoard>();
    case 3: return std::make_unique<TSelfTakeBoard>();
    default: return std::make_unique<TChessBoard>();
    }
}
