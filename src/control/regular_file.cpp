/*
 * Tests a path through the error_code overload, so a missing path or a failed lookup gives false
 * instead of an exception.
 */
#include "control/regular_file.h"

#include <filesystem>

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
