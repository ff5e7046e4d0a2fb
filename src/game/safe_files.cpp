#include "game/safe_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
// overrule its permissions or put a file in place of a device. The errno of a refusal, 0 when allowed.
int ReplacementRefusal(const fs::path& target) {
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found) return 0;
    if (status.type() == fs::file_type::directory) return EISDIR;
    if (status.type() != fs::file_type::regular) return EINVAL;
    std::FILE* probe = std::fopen(target.c_str(), "r+");
    if (!probe) return errno;
    std::fclose(probe);
    return 0;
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
    Error = target ? ReplacementRefusal(*target) : ELOOP;
    if (Error != 0) {
        errno = Error;
        return;
    }
    Target = target->string();
    NewPath = Target + ".new";
    RemoveStaleNewFile(NewPath);
    // Created afresh ("x"), so nothing planted under the name since is written through.
    File = std::fopen(NewPath.c_str(), "wbx");
    if (!File) Error = errno;
}

TFileReplacement::~TFileReplacement() {
    if (!File) return;
    std::fclose(File);
    std::remove(NewPath.c_str());
}

void TFileReplacement::Write(std::string_view text) {
    if (File && std::fwrite(text.data(), 1, text.size(), File) != text.size() && Error == 0) Error = errno;
}

bool TFileReplacement::Commit() {
    if (!File) {
        errno = Error;
        return false;
    }
    if (Error == 0 && std::fflush(File) != 0) Error = errno;
    if (std::fclose(File) != 0 && Error == 0) Error = errno;
    File = nullptr;
    if (Error == 0) {
        KeepPermissions(Target, NewPath);
        if (std::rename(NewPath.c_str(), Target.c_str()) == 0) return true;
        Error = errno;
    }
    std::remove(NewPath.c_str());
    errno = Error;
    return false;
}

bool ReplaceFileText(const std::string& path, std::string_view text) {
    TFileReplacement file(path);
    file.Write(text);
    return file.Commit();
}

namespace {

// Opens the file for appending, making it when missing: 'length' is its length before, 'made' whether
// this call made it. A FIFO is opened without waiting for a reader and refused with the rest of what is
// no regular file.
int OpenForAppend(const std::string& path, off_t& length, bool& made) {
    made = false;
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        made = fd >= 0;
    }
    if (fd < 0) return -1;
    struct stat status {};
    const int error = fstat(fd, &status) != 0   ? errno
                      : S_ISREG(status.st_mode) ? 0
                      : S_ISDIR(status.st_mode) ? EISDIR
                                                : EINVAL;
    if (error == 0) {
        length = status.st_size;
        return fd;
    }
    close(fd);
    errno = error;
    return -1;
}

// The errno of the first write that failed, 0 when every byte went out.
int WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? errno : ENOSPC;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

bool AppendFileText(const std::string& path, std::string_view text) {
    off_t length = 0;
    bool made = false;
    const int fd = OpenForAppend(path, length, made);
    if (fd < 0) return false;
    int error = WriteAll(fd, text);
    // Cut back through the descriptor, which reaches the file whatever its name is by now. Should even
    // that fail, nothing more can be done, and the error already tells of the failed write.
    if (error != 0 && !made) (void)ftruncate(fd, length);
    if (close(fd) != 0 && error == 0) {
        error = errno;
        if (!made) (void)truncate(path.c_str(), length);
    }
    if (error == 0) return true;
    if (made) unlink(path.c_str());
    errno = error;
    return false;
}
