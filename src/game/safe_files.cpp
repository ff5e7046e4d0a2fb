#include "game/safe_files.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// As many links as the system itself follows before it gives up.
constexpr int MaxLinkHops = 40;

// The file a chain of links ends at, as opening the path would reach it; nothing for a chain that loops.
std::optional<fs::path> FollowLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// Only a regular file the user may open for writing is replaced; renaming over anything else would
// overrule its permissions or put a file in place of a device.
bool MayReplace(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found) return true;
    if (status.type() != fs::file_type::regular) return false;
    std::FILE* probe = std::fopen(target.c_str(), "r+");
    if (!probe) return false;
    std::fclose(probe);
    return true;
}

// A new file left by a write that was killed is of no use, and a link in its place must not be written
// through. A folder of that name is left alone: the new file then cannot be made and the write fails.
void RemoveStaleNewFile(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::exists(status) && !fs::is_directory(status)) fs::remove(path, error);
}

void KeepPermissions(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const fs::file_status status = fs::status(from, error);
    if (status.type() == fs::file_type::regular) fs::permissions(to, status.permissions(), error);
}

} // namespace

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

TFileReplacement::TFileReplacement(const std::string& path) {
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target || !MayReplace(*target)) return;
    Target = target->string();
    NewPath = Target + ".new";
    RemoveStaleNewFile(NewPath);
    // Created afresh ("x"), so nothing planted under the name since is written through.
    File = std::fopen(NewPath.c_str(), "wbx");
}

TFileReplacement::~TFileReplacement() {
    if (!File) return;
    std::fclose(File);
    std::remove(NewPath.c_str());
}

void TFileReplacement::Write(std::string_view text) {
    if (File && std::fwrite(text.data(), 1, text.size(), File) != text.size()) Failed = true;
}

bool TFileReplacement::Commit() {
    if (!File) return false;
    bool written = !Failed && std::fflush(File) == 0;
    written = std::fclose(File) == 0 && written;
    File = nullptr;
    if (written) {
        KeepPermissions(Target, NewPath);
        if (std::rename(NewPath.c_str(), Target.c_str()) == 0) return true;
    }
    std::remove(NewPath.c_str());
    return false;
}

bool ReplaceFileText(const std::string& path, std::string_view text) {
    TFileReplacement file(path);
    file.Write(text);
    return file.Commit();
}
