#include "control/board_marks.h"
#include "qt/embedded_resources.h"
#include "qt/qt_platform.h"
#include "qt/qt_preferences.h"
#include "support/temp_directory.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test has a configuration folder of its own, where Qt puts the user's settings files.
class QtPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(Folder.Path));
    }
    std::string SettingsFile() const { return Folder.File("Yarvo/Yarvo Chess.conf"); }

    TTempDirectory Folder;
};

} // namespace

// Each change is written at once to the user's settings file, and the next run reads it back.
TEST_F(QtPreferences, MarksRoundTripThroughTheUsersSettingsFile) {
    {
        TQtPreferences preferences;
        EXPECT_EQ(preferences.FileName().toStdString(), SettingsFile());
        EXPECT_FALSE(preferences.ReadSwitch(LastMoveKey).has_value());
        WriteBoardMarks(preferences, {false, true, false});
        ASSERT_TRUE(std::filesystem::exists(SettingsFile()));
        const std::string text = ReadWholeFile(SettingsFile());
        EXPECT_NE(text.find("[Display]"), std::string::npos) << text;
        EXPECT_NE(text.find("MarkLastMove=false"), std::string::npos) << text;
        EXPECT_NE(text.find("ShowCoordinates=true"), std::string::npos) << text;
    }
    const TQtPreferences again;
    EXPECT_EQ(ReadBoardMarks(again), (TBoardMarks{false, true, false}));
}

// A file edited by hand: a value that is no switch counts as absent and the mark keeps its default.
TEST_F(QtPreferences, AValueThatIsNoSwitchKeepsTheDefault) {
    std::filesystem::create_directories(Folder.File("Yarvo"));
    WriteWholeFile(SettingsFile(),
                   "[Display]\nMarkLastMove=perhaps\nShowCoordinates=0\nBrightSelectionMark=\n");
    const TQtPreferences preferences;
    EXPECT_FALSE(preferences.ReadSwitch(LastMoveKey).has_value());
    EXPECT_EQ(preferences.ReadSwitch(CoordinatesKey), std::optional<bool>(false));
    EXPECT_EQ(ReadBoardMarks(preferences), (TBoardMarks{true, false, true}));
}

// A folder that cannot be written keeps the change for this run and fails nothing.
TEST_F(QtPreferences, AnUnwritableFolderKeepsTheChangeForThisRun) {
    WriteWholeFile(Folder.File("Yarvo"), "a file where the folder should be");
    TQtPreferences preferences;
    preferences.WriteSwitch(CoordinatesKey, false);
    EXPECT_EQ(preferences.ReadSwitch(CoordinatesKey), std::optional<bool>(false));
}

// The window's platform keeps the user's preferences in that file.
TEST_F(QtPreferences, TheWindowsPlatformKeepsThemInTheSettingsFile) {
    TResourceSet resources;
    ASSERT_FALSE(LoadProgramResources(resources));
    TQtPlatform platform(resources);
    platform.Preferences().WriteSwitch(BrightSelectionKey, false);
    EXPECT_NE(ReadWholeFile(SettingsFile()).find("BrightSelectionMark=false"), std::string::npos);
}

// A text such as the path of a book comes back as it was written, spaces, commas, quotes and letters
// beyond ASCII included; an empty text removes the key.
TEST_F(QtPreferences, TextsRoundTripAndAnEmptyOneIsRemoved) {
    const std::string path = "/home/user/Bücher, \"neu\"/my book=1;2.bin";
    {
        TQtPreferences preferences;
        EXPECT_FALSE(preferences.ReadText("Book/PolyglotFile").has_value());
        preferences.WriteText("Book/PolyglotFile", path);
    }
    TQtPreferences again;
    EXPECT_EQ(again.ReadText("Book/PolyglotFile"), std::optional<std::string>(path));
    again.WriteText("Book/PolyglotFile", "");
    EXPECT_FALSE(TQtPreferences().ReadText("Book/PolyglotFile").has_value());
    EXPECT_EQ(ReadWholeFile(SettingsFile()).find("PolyglotFile"), std::string::npos);
}
