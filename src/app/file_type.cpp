#include "app/file_type.h"

#include "game/safe_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

// Words of a PGN file longer than this are read as several words.
constexpr int MaxTokenChars = 99;

// Extensions and the types they give.
constexpr std::array<std::pair<std::string_view, int>, 5> Extensions{{
    {"yar", 1},
    {"ykl", 2},
    {"ysh", 3},
    {"yst", 4},
    {"pgn", PGNFileType + 1},
}};

// The value words of the Variant tags that change a PGN file's type; the case must match.
constexpr std::array<std::pair<std::string_view, int>, 3> VariantTags{{
    {"\"Kinglet\"]", PGNFileType + 2},
    {"\"Shatranj\"]", PGNFileType + 3},
    {"\"SelfTake\"]", PGNFileType + 4},
}};

std::string ExtensionOf(const std::string& fileName) {
    // A full stop in a folder's name is not the file's extension.
    const size_t slash = fileName.find_last_of('/');
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = fileName.substr(dot + 1, 3);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool ReadToken(std::istream& file, std::string& token) {
    return static_cast<bool>(file >> std::setw(MaxTokenChars) >> token);
}

// Text that cannot be read stays standard chess.
int PGNTypeOf(std::istream& file) {
    int type = PGNFileType + 1;
    std::string token;
    while (ReadToken(file, token)) {
        if (token != "[Variant") continue;
        if (!ReadToken(file, token)) break;
        for (const auto& [value, tagType] : VariantTags)
            if (token == value) type = tagType;
    }
    return type;
}

} // namespace

int GetExtension(const std::string& fileName) {
    const std::string extension = ExtensionOf(fileName);
    for (const auto& [known, type] : Extensions) {
        if (extension != known) continue;
        if (type < PGNFileType || !IsRegularFile(fileName)) return type;
        std::ifstream file(fileName);
        return PGNTypeOf(file);
    }
    return UnknownFileType;
}

int PGNTextType(const std::string& text) {
    std::istringstream stream(text);
    return PGNTypeOf(stream);
}

int VariantOfTagValue(const std::string& value) {
    for (const auto& [tag, type] : VariantTags)
        if (tag == "\"" + value + "\"]") return type - PGNFileType;
    return 1;
}

bool IsPGNFileName(const std::string& fileName) {
    return ExtensionOf(fileName) == "pgn";
}
