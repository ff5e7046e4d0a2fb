#include "app/entry.h"
#include "control/session.h"
#include "engine/globals.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Entry, GlobalsFromTheCommandLineAndTheWorkingDirectory) {
    std::string program = "yarvo", engine = "-WINBOARD", game = "Games/Final.PGN";
    char* argv[] = {program.data(), engine.data(), game.data()};
    SetProcessGlobals(3, argv, 1234);
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(WinBoard, 1);
    EXPECT_EQ(CommandLinePGN, "Games/Final.PGN");
    EXPECT_EQ(workingDirectory, here);
    EXPECT_EQ(OPTIONS, here + "/zererore.opt");
    EXPECT_EQ(OPENINGS, here + "/zererore.opn");
    EXPECT_EQ(oldtime, 1234);

    char* bare[] = {program.data()};
    SetProcessGlobals(1, bare, 0);
    EXPECT_EQ(WinBoard, 0);
    EXPECT_EQ(CommandLinePGN, "");
}
