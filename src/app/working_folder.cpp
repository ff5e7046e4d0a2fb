/*
 * Picks the folder the program works in; a failure gives an empty result and fills the error text.
 * A command-line error ends the choice at once; otherwise a named folder wins, then the user's
 * data folder if asked for, and last the current directory. Named and data folders are created
 * when missing.
 */
#include "app/working_folder.h"

#include <cstdlib>
#include <filesystem>

namespace {

std::string CurrentDirectory() {
    std::error_code error;
    std::string directory = std::filesystem::current_path(error).string();
    if (error || directory.empty()) return ".";
    // The root keeps its slash, since it would otherwise become an empty text.
    if (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return directory;
}

std::string Variable(const char* name) {
    // An unset variable reads the same as an empty one.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The folder, made with its parents when missing, as an absolute path without a trailing '/'.
std::optional<std::string> MadeFolder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::path path = fs::absolute(fs::path(folder), failure).lexically_normal();
    if (!failure && !fs::is_directory(path, failure)) fs::create_directories(path, failure);
    if (failure || !fs::is_directory(path)) {
        error =
            "Cannot use the folder " + folder + (failure ? ": " + failure.message() : ": it is no folder");
        return std::nullopt;
    }
    // Normalising keeps a trailing slash, so /srv/games/ still has to be trimmed.
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

} // namespace

std::string UserDataFolder() {
    const std::string data = Variable("XDG_DATA_HOME");
    // A relative value counts as unset and HOME decides; /srv/data gives /srv/data/yarvo.
    if (data.starts_with('/')) return data + "/yarvo";
    const std::string home = Variable("HOME");
    return home.empty() ? "" : home + "/.local/share/yarvo";
}

std::optional<std::string> WorkingFolder(const TCommandLine& commandLine, std::string& error) {
    if (!commandLine.Error.empty()) {
        error = commandLine.Error;
        return std::nullopt;
    }
    if (!commandLine.Folder.empty()) return MadeFolder(commandLine.Folder, error);
    if (!commandLine.DataFolder) return CurrentDirectory();
    const std::string data = UserDataFolder();
    if (data.empty()) {
        error = "Neither XDG_DATA_HOME nor HOME names the user's data folder";
        return std::nullopt;
    }
    return MadeFolder(data, error);
}
