#include "app/option_file.h"
#include "control/window_harness.h"

#include <sstream>

namespace {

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
        result += line + "\n";
    }
    return result;
}

} // namespace

class OptionsFile : public TWindowTest {};

TEST_F(OptionsFile, DefaultsAreWrittenInTheFixedLayout) {
    StartWindow("");
    Window->HashTableSize = 8000;
    Window->WriteOptions();
    EXPECT_EQ(ReadWholeFile(OPTIONS), DefaultOptionsFile);
}

TEST_F(OptionsFile, MissingFileKeepsEveryDefault) {
    Window = std::make_unique<TYarvoWindow>(Platform);
    const std::string other = Directory.File("written.opt");
    OPTIONS = other;
    Window->WriteOptions();
    EXPECT_EQ(ReadWholeFile(other), DefaultOptionsFile);
}

TEST_F(OptionsFile, SaveThenRestartRestoresEverySetting) {
    StartWindow("");
    Window->WriteOptions();
    const std::string changed = WithEveryValueChanged(ReadWholeFile(OPTIONS));
    ASSERT_NE(changed, ReadWholeFile(OPTIONS));

    // The changed file is read at start, saved again, and read again by a second start.
    StartWindow(changed);
    WriteWholeFile(OPTIONS, "");
    Window->WriteOptions();
    EXPECT_EQ(ReadWholeFile(OPTIONS), changed);
    Window.reset();
    Window = std::make_unique<TYarvoWindow>(Platform);
    Window->WriteOptions();
    EXPECT_EQ(ReadWholeFile(OPTIONS), changed);
}

TEST_F(OptionsFile, LookupEdgeCases) {
    struct Case {
        const char* File;
        int TYarvoWindow::*Setting;
        int Expected;
    };
    const Case cases[] = {
        {"level 7", &TYarvoWindow::Level, 7},
        {"QuiescenceDepth 80", &TYarvoWindow::QuiescenceDepth, 50},
        {"MaxExtensions -3", &TYarvoWindow::MaxExtensions, 0},
        {"NullMoveStopMaterial 9", &TYarvoWindow::NullMoveStopMaterial, 7},
        {"AspirationWindow 40000", &TYarvoWindow::AspirationWindow, 32000},
        {"AspirationWindow -40000", &TYarvoWindow::AspirationWindow, -32000},
        {"HashTableSize(K) -5", &TYarvoWindow::HashTableSize, 0},
        {"Ponder yes", &TYarvoWindow::Ponder, 0},
        {"PONDER ON", &TYarvoWindow::Ponder, 1},
        {"RandomMoveOrdering On", &TYarvoWindow::RandomMoveOrdering, 1},
        {"Level 3\nLevel 6", &TYarvoWindow::Level, 6},
        {"Level abc", &TYarvoWindow::Level, 0},
        {"Level 12moves", &TYarvoWindow::Level, 12},
        {"Level +5", &TYarvoWindow::Level, 5},
        {"Level", &TYarvoWindow::Level, 4},
        {"Level 99999999999999999999", &TYarvoWindow::Level, 2147483647},
        {"xLevel 9 Levelx 8", &TYarvoWindow::Level, 4},
        {"----- Level 5 ----- Contempt 20", &TYarvoWindow::Level, 5},
        {"Contempt -20", &TYarvoWindow::Contempt, -20},
        {"AutoSave Off ComputerWhite on", &TYarvoWindow::ComputerWhite, 1},
    };
    for (const Case& c : cases) {
        StartWindow("HashTableSize(K) 64\n" + std::string(c.File));
        EXPECT_EQ((*Window).*c.Setting, c.Expected) << c.File;
    }
}

TEST_F(OptionsFile, OneKeyLeavesAllOthersAtDefault) {
    StartWindow("level 7");
    Window->Level = 4;
    Window->WriteOptions();
    EXPECT_EQ(ReadWholeFile(OPTIONS), DefaultOptionsFile);
}

TEST_F(OptionsFile, LogSwitchesAreReadIntoTheProcessSwitches) {
    StartWindow("Verbose On Timings on PrincipalVariation ON HashTableSize(K) 64");
    EXPECT_EQ(Verbose, 1);
    EXPECT_EQ(PrintInfo, 1);
    EXPECT_EQ(PrintPV, 1);
}

TEST_F(OptionsFile, RestoreDefaultsLeavesLogSwitchesAlone) {
    StartWindow("Verbose On Level 9 BackgroundStyle 4 HashTableSize(K) 64");
    Window->SetDefaultOptions();
    EXPECT_EQ(Window->Level, 4);
    EXPECT_EQ(Window->BackgroundStyle, 1);
    EXPECT_EQ(Verbose, 1);
    EXPECT_EQ(Window->AutoFlag, 1);
}

TEST(OptionTokens, LongTokensAreNeverKeptBeyondTheLimit) {
    TTempDirectory directory;
    const std::string path = directory.File("long.opt");
    const std::string longValue = "7" + std::string(5000, '9');
    WriteWholeFile(path, "Level " + longValue + "\n" + std::string(150, 'k') + "Ponder on\n");
    const auto tokens = ReadOptionTokens(path);
    ASSERT_TRUE(tokens);
    for (const std::string& token : *tokens) EXPECT_LE(token.size(), MaxOptionTokenLength);
    ASSERT_EQ(tokens->size(), 4u);
    EXPECT_EQ((*tokens)[1], longValue.substr(0, MaxOptionTokenLength));
    EXPECT_EQ((*tokens)[2], std::string(MaxOptionTokenLength, 'k'));
    EXPECT_EQ(FindOptionValue(*tokens, "Ponder"), std::nullopt);
}

TEST(OptionTokens, UnreadableFileGivesNothing) {
    EXPECT_FALSE(ReadOptionTokens("/nonexistent/zererore.opt"));
}
