/*
 * Builds and parses the file names of auto-saved games and picks a number for a new one.
 * FirstUnusedAutoSaveNumber scans a folder for names that AutoSaveName could have produced, and
 * ClaimAutoSaveNumber then settles the choice by creating the file. The scan is just a starting
 * point, since another process may take the number in between; the exclusive create decides who
 * holds it.
 */
#include "control/auto_save_names.h"

#include "game/native_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace {

constexpr std::string_view Prefix = "AutoSave";

const char* VariantExtension(int variant) {
    switch (variant) {
    case 1: return ChessGameExtension;
    case 2: return KingletGameExtension;
    case 3: return ShatranjGameExtension;
    case 4: return SelfTakeGameExtension;
    default: return "";
    }
}

// The loop begins at 0 so that the empty extension of an unlisted variant is accepted too:
// "AutoSave5" counts as a game.
bool IsAutoSaveExtension(std::string_view extension) {
    for (int variant = 0; variant <= 4; ++variant)
        if (extension == VariantExtension(variant)) return true;
    return false;
}

// The game number of a name the program writes (digits without a leading zero); nothing for any other
// name, and for a number with no successor in an int.
std::optional<int> AutoSaveNumber(std::string_view name) {
    if (name.substr(0, Prefix.size()) != Prefix) return std::nullopt;
    name.remove_prefix(Prefix.size());
    // With nothing after the digits the search gives npos, which min turns into the whole length.
    // "AutoSave12.ykl" leaves "12.ykl", so digits is 2 and the rest must be a known extension.
    const std::size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
    if (digits == 0 || (digits > 1 && name[0] == '0') || !IsAutoSaveExtension(name.substr(digits)))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + digits, number);
    if (error != std::errc() || number == INT_MAX) return std::nullopt;
    return number;
}

} // namespace

std::string AutoSaveName(int gameNumber, int variant) {
    return std::string(Prefix) + std::to_string(gameNumber) + VariantExtension(variant);
}

int FirstUnusedAutoSaveNumber(const std::string& folder) {
    int next = 0;
    std::error_code error;
    // The non-throwing overloads are used: a folder that cannot be read gives 0, and an error
    // midway ends the scan with the highest number found so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (const auto number = AutoSaveNumber(entry->path().filename().string()))
            next = std::max(next, *number + 1);
    return next;
}

std::optional<int> ClaimAutoSaveNumber(const std::string& folder, int from, int variant) {
    for (int number = std::max(from, 0); number < INT_MAX; ++number) {
        const std::string path = folder + "/" + AutoSaveName(number, variant);
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            close(fd);
            return number;
        }
        // A name already taken moves on to the next number; any other error would probably repeat
        // for each name, so the search gives up.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}
