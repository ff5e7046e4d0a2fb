/*
 * Checks how settings travel between the options file and the running window: the written layout,
 * reading at start, limits on values, and behaviour when the file is missing, unreadable or cannot
 * be saved. Most tests put text at the session's options path, build a window that reads it, then
 * inspect the settings or write them out and compare whole files. The OptionTokens tests call the
 * token reader directly, without a window. A file is treated as a run of tokens separated by white
 * space, where a key takes the token after it, so line breaks and headings carry no meaning on
 * reading.
 */
#include "control/option_file.h"
#include "support/disk_faults.h"
#include "support/window_harness.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>

namespace {

// Compared byte for byte with what WriteOptions produces, so order, headings, spelling and the
// final line break all count. A new setting or a changed default must be entered here too.
const char* const DefaultOptionsFile = "-----------\n"
                                       "Log Options\n"
                                       "-----------\n"
                                       "Verbose Off\n"
                                       "Timings Off\n"
                                       "PrincipalVariation Off\n"
                                       "------------\n"
                                       "Play Options\n"
                                       "------------\n"
                                       "ComputerWhite Off\n"
                                       "ComputerBlack On\n"
                                       "SearchMethod 1\n"
                                       "Level 4\n"
                                       "BaseMinutes 2\n"
                                       "Increment 12\n"
                                       "Time(permove) 5\n"
                                       "ChampionshipTime 600\n"
                                       "ChampionshipMoves 60\n"
                                       "OpeningLearning On\n"
                                       "Openings On\n"
                                       "InvertBoard Off\n"
                                       "MinimumBookResults 20\n"
                                       "WhitePercent 40\n"
                                       "BlackPercent 25\n"
                                       "HashTableSize(K) 8000\n"
                                       "HashReadReduce 0\n"
                                       "HashWriteReduce 0\n"
                                       "QuiescenceDepth 50\n"
                                       "Contempt -75\n"
                                       "MaxExtensions 10\n"
                                       "RecaptureExtensions On\n"
                                       "CheckExtensions On\n"
                                       "PawnPushExtensions Off\n"
                                       "SingleReplyExtensions On\n"
                                       "UseHistory Off\n"
                                       "RandomMoveOrdering Off\n"
                                       "FailHighReductions On\n"
                                       "NullMove Off\n"
                                       "NullMoveReduceDepth 2\n"
                                       "NullMoveStopMaterial 3\n"
                                       "AspirationWindow 200\n"
                                       "Ponder Off\n"
                                       "MinimalWindow On\n"
                                       "AutoSave On\n"
                                       "Variant 1\n"
                                       "---------------\n"
                                       "Display Options\n"
                                       "---------------\n"
                                       "PieceSlide On\n"
                                       "AllMessages On\n"
                                       "ShowAnalysis On\n"
                                       "WhiteColour 0\n"
                                       "BlackColour -2\n"
                                       "BackgroundColour 2\n"
                                       "BackgroundStyle 1\n"
                                       "Chessboard 0\n"
                                       "Pieces 0\n"
                                       "AnalysisBoxColour 0\n"
                                       "MoveBoxColour 0\n"
                                       "AnalysisTextColour -4\n"
                                       "MoveBoxTextColour -4\n";

// Every setting line of a written file with its value changed: switches flipped, numbers lowered by one
// (which keeps every default inside its clamp).
std::string WithEveryValueChanged(const std::string& written) {
    // "Verbose Off" becomes "Verbose On" and "Contempt -75" becomes "Contempt -76". A heading such
    // as "Log Options" passes through because its second word is neither a switch nor a number,
    // and a dashed line because it has no space and so an empty value.
    std::istringstream lines(written);
    std::string line, result;
    while (std::getline(lines, line)) {
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (value == "On" || value == "Off")
            line = key + (value == "On" ? " Off" : " On");
        else if (!value.empty() && value.find_first_not_of("-0123456789") == std::string::npos)
            line = key + " " + std::to_string(std::stoi(value) - 1);
        // The line break removed by getline is put back, so a file that ends in one keeps its
        // exact shape.
        result += line + "\n";
    }
    return result;
}

// What the system counts as read by this process so far; nothing where it keeps no count.
std::optional<std::uint64_t> BytesReadByThisProcess() {
    // The file lists names and numbers in turn, and "rchar:" counts the bytes returned by read
    // calls, even those served from cache. Where the file does not exist the first extraction
    // fails and the loop is skipped.
    std::ifstream counts("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (counts >> name >> value)
        if (name == "rchar:") return value;
    return std::nullopt;
}

} // namespace

// The window reads Session.OptionsPath while it is being built, so a test has to have the file in
// place before that point.
class OptionsFile : public TWindowTest {};

TEST_F(OptionsFile, DefaultsAreWrittenInTheFixedLayout) {
    StartWindow("");
    // Set by hand so that the line "HashTableSize(K) 8000" matches whatever table size the window
    // was started with.
    Window->Game.Settings.HashTableSize = 8000;
    Window->Game.WriteOptions();
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), DefaultOptionsFile);
}

TEST_F(OptionsFile, MissingFileKeepsEveryDefault) {
    // Built directly instead of through StartWindow, which would supply an options file.
    Window = std::make_unique<TYarvoWindow>(Platform, Session);
    const std::string other = Directory.File("written.opt");
    // The path is changed after the window exists, and the save must follow it. The result is then
    // a new file made purely from the settings in memory.
    Session.OptionsPath = other;
    Window->Game.WriteOptions();
    EXPECT_EQ(ReadWholeFile(other), DefaultOptionsFile);
}

TEST_F(OptionsFile, SaveThenRestartRestoresEverySetting) {
    StartWindow("");
    Window->Game.WriteOptions();
    const std::string changed = WithEveryValueChanged(ReadWholeFile(Session.OptionsPath));
    // Without a real difference the comparisons below would hold even if nothing were read back.
    ASSERT_NE(changed, ReadWholeFile(Session.OptionsPath));

    // The changed file is read at start, saved again, and read again by a second start.
    StartWindow(changed);
    // Emptying the file first means that the text found afterwards can only come from the save.
    WriteWholeFile(Session.OptionsPath, "");
    Window->Game.WriteOptions();
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), changed);
    // The old window has to go first: in a plain assignment the new one would be built while the
    // old one still existed.
    Window.reset();
    Window = std::make_unique<TYarvoWindow>(Platform, Session);
    Window->Game.WriteOptions();
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), changed);
}

TEST_F(OptionsFile, LookupEdgeCases) {
    struct Case {
        const char* File;
        int TSettings::*Setting;
        int Expected;
    };
    // Keys match whole tokens in any case, so "xLevel" and "Levelx" are ignored, and the last of
    // two "Level" keys wins. Numbers are read up to the first character that does not fit:
    // "12moves" gives 12 and "abc" gives 0. A key with nothing after it leaves the default 4.
    // Values out of range are moved to the nearest limit, so quiescence 80 becomes 50, and an
    // overflowing level becomes 2147483647.
    const Case cases[] = {
        {"level 7", &TSettings::Level, 7},
        {"QuiescenceDepth 80", &TSettings::QuiescenceDepth, 50},
        {"MaxExtensions -3", &TSettings::MaxExtensions, 0},
        {"NullMoveStopMaterial 9", &TSettings::NullMoveStopMaterial, 7},
        {"AspirationWindow 40000", &TSettings::AspirationWindow, 32000},
        {"AspirationWindow -40000", &TSettings::AspirationWindow, -32000},
        {"HashTableSize(K) -5", &TSettings::HashTableSize, 0},
        {"Ponder yes", &TSettings::Ponder, 0},
        {"PONDER ON", &TSettings::Ponder, 1},
        {"RandomMoveOrdering On", &TSettings::RandomMoveOrdering, 1},
        {"Level 3\nLevel 6", &TSettings::Level, 6},
        {"Level abc", &TSettings::Level, 0},
        {"Level 12moves", &TSettings::Level, 12},
        {"Level +5", &TSettings::Level, 5},
        {"Level", &TSettings::Level, 4},
        {"Level 99999999999999999999", &TSettings::Level, 2147483647},
        {"xLevel 9 Levelx 8", &TSettings::Level, 4},
        {"----- Level 5 ----- Contempt 20", &TSettings::Level, 5},
        {"Contempt -20", &TSettings::Contempt, -20},
        {"AutoSave Off ComputerWhite on", &TSettings::ComputerWhite, 1},
    };
    for (const Case& c : cases) {
        // The table size precedes the case text, so in the "-5" case the later entry wins over 64
        // and is then raised to 0.
        StartWindow("HashTableSize(K) 64\n" + std::string(c.File));
        EXPECT_EQ(Window->Game.Settings.*c.Setting, c.Expected) << c.File;
    }
}

TEST_F(OptionsFile, OneKeyLeavesAllOthersAtDefault) {
    StartWindow("level 7");
    // With the one changed setting put back, the written file equals the default text only if
    // reading "level 7" disturbed nothing else.
    Window->Game.Settings.Level = 4;
    Window->Game.WriteOptions();
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), DefaultOptionsFile);
}

TEST_F(OptionsFile, LogSwitchesAreReadIntoTheProcessSwitches) {
    // All the pairs share one line and mix upper and lower case. The three switches end up in the
    // session's Logs, with Timings stored as PrintInfo, and not in the game's settings.
    StartWindow("Verbose On Timings on PrincipalVariation ON HashTableSize(K) 64");
    EXPECT_EQ(Session.Logs.Verbose, 1);
    EXPECT_EQ(Session.Logs.PrintInfo, 1);
    EXPECT_EQ(Session.Logs.PrintPV, 1);
}

TEST_F(OptionsFile, RestoreDefaultsLeavesLogSwitchesAlone) {
    StartWindow("Verbose On Level 9 BackgroundStyle 4 HashTableSize(K) 64");
    // Resets the game's settings, including the nested display ones, while the log switches belong
    // to the session and keep what the file gave them.
    Window->Game.SetDefaultOptions();
    EXPECT_EQ(Window->Game.Settings.Level, 4);
    EXPECT_EQ(Window->Game.Settings.Display.BackgroundStyle, 1);
    EXPECT_EQ(Session.Logs.Verbose, 1);
    EXPECT_EQ(Window->Game.AutoFlag, 1);
}

TEST(OptionTokens, LongTokensAreNeverKeptBeyondTheLimit) {
    TTempDirectory directory;
    const std::string path = directory.File("long.opt");
    // 5001 characters; only the first MaxOptionTokenLength of them may be kept as the value.
    const std::string longValue = "7" + std::string(5000, '9');
    // The 150 letters and "Ponder" form a single token. If the reader cut it at the limit and
    // began a new token with the rest, the tail could pass for the key and take "on" as its value.
    WriteWholeFile(path, "Level " + longValue + "\n" + std::string(150, 'k') + "Ponder on\n");
    const auto values = ReadOptionValues(path, {"Level", "Ponder"});
    ASSERT_TRUE(values);
    EXPECT_EQ(FindOptionValue(*values, "Level"), longValue.substr(0, MaxOptionTokenLength));
    EXPECT_EQ(FindOptionValue(*values, "Ponder"), std::nullopt)
        << "the key ran into a token too long to keep whole";
}

TEST(OptionTokens, UnreadableFileGivesNothing) {
    // No result at all differs from an empty one: an existing empty file, tested below, gives a
    // result in which no key has a value.
    EXPECT_FALSE(ReadOptionValues("/nonexistent/zererore.opt", {"Level"}));
}

// Each key takes the token after its last occurrence; a key's value is not that key again, but may be
// another key.
TEST(OptionTokens, ValuesOfSeveralKeysInOnePass) {
    struct Case {
        const char* File;
        const char* Level;
        // A null pointer here or in Level means that the key must have no value.
        const char* Ponder;
    };
    // In "Level Level 7" the second word is the value of the first, so 7 belongs to no key. In
    // "Ponder Level 7" the middle word serves twice, as Ponder's value and as a key that takes 7.
    // A key at the very end has no value and leaves the earlier "5" standing. Values come back in
    // lower case.
    const Case cases[] = {
        {"Level 3 PONDER On level 6", "6", "on"}, {"Level Level 7", "level", nullptr},
        {"Ponder Level 7", "7", "level"},         {"Level Ponder Ponder off", "ponder", "ponder"},
        {"Level 5 Level", "5", nullptr},          {"", nullptr, nullptr},
    };
    TTempDirectory directory;
    const std::string path = directory.File("keys.opt");
    for (const Case& c : cases) {
        WriteWholeFile(path, c.File);
        const auto values = ReadOptionValues(path, {"Level", "Ponder"});
        ASSERT_TRUE(values) << c.File;
        const auto expected = [](const char* text) {
            return text ? std::optional<std::string>(text) : std::nullopt;
        };
        // Asked for as "Level" but looked up as "level", so the lookup must ignore case as well.
        EXPECT_EQ(FindOptionValue(*values, "level"), expected(c.Level)) << c.File;
        EXPECT_EQ(FindOptionValue(*values, "Ponder"), expected(c.Ponder)) << c.File;
    }
}

// A full disk while the options are saved: the user is told, and the previous file stays whole.
TEST_F(OptionsFile, FailedSaveSaysSoAndKeepsThePreviousFile) {
    StartWindow("HashTableSize(K) 64\nLevel 7\n");
    const std::string previous = ReadWholeFile(Session.OptionsPath);
    Window->Game.Settings.Level = 3;
    {
        // The previous file holds far fewer settings than a full save writes, so a limit of its
        // size makes the save fail partway. The inner block lifts the limit again before the file
        // is checked and the second save is made.
        TFileSizeLimit fullDisk(previous.size());
        Window->EvCommand(CmIdSaveOptions);
    }
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), previous);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Error Writing File");
    EXPECT_EQ(Platform.Messages[0].Caption, "Error");
    EXPECT_EQ(Platform.Messages[0].Icon, TMessageIcon::Error);

    // The same command without the limit; the count stays at 1 because the earlier message is
    // still in the list.
    Window->EvCommand(CmIdSaveOptions);
    EXPECT_EQ(Platform.Messages.size(), 1u) << "a save that succeeds says nothing";
    EXPECT_NE(ReadWholeFile(Session.OptionsPath).find("Level 3\n"), std::string::npos);
}

// An options file that is a FIFO or a device is not read: the start neither waits for a writer nor reads
// without end, and every setting keeps its default.
TEST_F(OptionsFile, OnlyARegularFileIsRead) {
    {
        TFifoWatchdog fifo(Session.OptionsPath);
        Window = std::make_unique<TYarvoWindow>(Platform, Session);
        EXPECT_FALSE(fifo.HadToRelease()) << "the start waited for a writer";
    }
    EXPECT_EQ(Window->Game.Settings.Level, 4);
    Window.reset();
    // The path must be free before the link is made, since creating one over an existing entry
    // fails. /dev/zero never reaches an end, so a start that tried to read it whole would not
    // return.
    std::filesystem::remove(Session.OptionsPath);
    std::filesystem::create_symlink("/dev/zero", Session.OptionsPath);
    Window = std::make_unique<TYarvoWindow>(Platform, Session);
    EXPECT_EQ(Window->Game.Settings.Level, 4);
}

// The whole file is read once at start, not once per key.
TEST_F(OptionsFile, FileIsReadOnceAtStart) {
    std::string padding;
    while (padding.size() < 1000000) padding += "a comment that is not a key ";
    // One key stands before the padding and one after it, so finding both values means the reader
    // went through the entire file.
    WriteWholeFile(Session.OptionsPath, "HashTableSize(K) 64\nLevel 7\n" + padding + "\nContempt 5\n");
    const auto before = BytesReadByThisProcess();
    if (!before) GTEST_SKIP() << "the system does not count the bytes a process reads";
    Window = std::make_unique<TYarvoWindow>(Platform, Session);
    const std::uint64_t read = *BytesReadByThisProcess() - *before;
    EXPECT_EQ(Window->Game.Settings.Level, 7);
    EXPECT_EQ(Window->Game.Settings.Contempt, 5);
    // One pass reads slightly more than the padding and two passes would exceed twice its size.
    // The margin between leaves room for other reads during the start and for the counter file
    // itself.
    EXPECT_LT(read, 2 * padding.size()) << "bytes read for a file of " << padding.size();
}
