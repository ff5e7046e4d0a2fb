/*
 * Feeds short argument lists to ParseCommandLine and reads single fields of the TCommandLine it
 * returns: engine modes, PGN file, version request and folder options. Each call parses its own
 * list, so no check depends on an earlier one. Switches are recognised in any letter case, while
 * file and folder names come back as typed.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

TEST(CommandLine, EngineModeSwitchesInAnyLetterCase) {
    struct Case {
        const char* Argument;
        int WinBoard;
    };
    // A switch has to match as a whole: -wb and -winboardx only begin like real ones, and w lacks
    // the dash, so these leave WinBoard at 0.
    for (const Case& c : {Case{"-w", 1}, Case{"-W", 1}, Case{"-winboard", 1}, Case{"-WINBOARD", 1},
                          Case{"-WinBoard", 1}, Case{"-wb", 0}, Case{"-winboardx", 0}, Case{"w", 0}})
        EXPECT_EQ(ParseCommandLine({c.Argument}).WinBoard, c.WinBoard) << c.Argument;
}

// File names on this system are case-sensitive, so the PGN argument keeps its spelling.
TEST(CommandLine, PgnArgumentFoundInAnyCaseKeepsItsSpelling) {
    EXPECT_EQ(ParseCommandLine({"/home/Games/Test.PGN"}).PGNFile, "/home/Games/Test.PGN");
    // The .pgn need not end the name, so this backup file counts as a PGN argument too.
    EXPECT_EQ(ParseCommandLine({"games.pgn.bak"}).PGNFile, "games.pgn.bak");
    EXPECT_EQ(ParseCommandLine({"notes.txt"}).PGNFile, "");
    EXPECT_EQ(ParseCommandLine({}).PGNFile, "");
}

TEST(CommandLine, LaterPgnReplacesEarlierAndSwitchesMix) {
    const TCommandLine line = ParseCommandLine({"first.pgn", "-W", "Second.Pgn"});
    EXPECT_EQ(line.PGNFile, "Second.Pgn");
    EXPECT_EQ(line.WinBoard, 1);
}

TEST(CommandLine, VersionIsAskedForByItsOwnSwitch) {
    EXPECT_TRUE(ParseCommandLine({"--version"}).ShowVersion);
    EXPECT_TRUE(ParseCommandLine({"-w", "--Version"}).ShowVersion);
    EXPECT_FALSE(ParseCommandLine({"-version"}).ShowVersion);
    EXPECT_FALSE(ParseCommandLine({"-w"}).ShowVersion);
}

// The folder after --folder is never the PGN file, even when its name holds ".pgn".
TEST(CommandLine, FolderOptionTakesTheNextArgument) {
    const TCommandLine line = ParseCommandLine({"--folder", "My.pgn.folder", "game.pgn"});
    EXPECT_EQ(line.Folder, "My.pgn.folder");
    EXPECT_EQ(line.PGNFile, "game.pgn");
    EXPECT_FALSE(line.DataFolder);
    EXPECT_TRUE(ParseCommandLine({"--Data-Folder"}).DataFolder);
    EXPECT_EQ(ParseCommandLine({"--folder=/a/B"}).Folder, "/a/B");
    // As the last argument, --folder has no name to take, and the parser reports that in Error.
    EXPECT_FALSE(ParseCommandLine({"--folder"}).Error.empty());
}

TEST(CommandLine, UciSwitchesInBothSpellings) {
    struct Case {
        const char* Argument;
        int Uci;
    };
    for (const Case& c :
         {Case{"-uci", 1}, Case{"--uci", 1}, Case{"-UCI", 1}, Case{"uci", 0}, Case{"-ucinewgame", 0}})
        EXPECT_EQ(ParseCommandLine({c.Argument}).Uci, c.Uci) << c.Argument;
}
