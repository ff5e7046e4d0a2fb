#pragma once
// pgn-extract (Debian package pgn-extract), the independent reader our saved games are handed to.
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

// pgn-extract on the PATH or where Debian installs it; empty when it is not there.
inline std::string FindPgnExtract() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(std::string(path ? path : "") + ":/usr/games");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path tool =
            std::filesystem::path(folder.empty() ? "." : folder) / "pgn-extract";
        if (std::filesystem::is_regular_file(tool)) return tool.string();
    }
    return "";
}

// Runs pgn-extract over the file and checks its report: every one of the games matched, and no complaint.
inline void ExpectPgnExtractAcceptsAll(const std::string& tool, const TTempDirectory& dir,
                                       const std::string& games, std::size_t count) {
    const std::string log = dir.File("extract.log");
    const std::string command =
        "'" + tool + "' --nobadresults -l'" + log + "' -o'" + dir.File("extracted.pgn") + "' '" + games + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(log);
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string n = std::to_string(count);
    EXPECT_TRUE(std::regex_search(report, std::regex("\\b" + n + " games? matched out of " + n + "\\.")))
        << report;
    for (const char* complaint : {"rror", "llegal", "issing", "arning"})
        EXPECT_EQ(report.find(complaint), std::string::npos) << report;
}
