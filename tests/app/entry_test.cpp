/*
 * Checks that the command line yields the WinBoard flag and a game file name with its case kept,
 * that the options and openings paths lie in the working directory, and that a bare program name
 * leaves the flag 0 and the file name empty.
 */
#include "app/entry.h"
#include "control/session.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(Entry, SessionFromTheCommandLineAndTheWorkingDirectory) {
    std::string program = "yarvo", engine = "-WINBOARD", game = "Games/Final.PGN";
    char* argv[] = {program.data(), engine.data(), game.data()};
    const TSession session = SessionFromCommandLine(3, argv);
    const std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(session.WinBoard, 1);
    EXPECT_EQ(session.CommandLinePGN, "Games/Final.PGN");
    EXPECT_EQ(session.WorkingDirectory, here);
    EXPECT_EQ(session.OptionsPath, here + "/zererore.opt");
    EXPECT_EQ(session.OpeningsPath, here + "/zererore.opn");

    char* bare[] = {program.data()};
    const TSession plain = SessionFromCommandLine(1, bare);
    EXPECT_EQ(plain.WinBoard, 0);
    EXPECT_EQ(plain.CommandLinePGN, "");
}
