// The Options menu's strength levels in the program's window on real widgets: Off at first, one level
// ticked at a time, kept in the user's settings file (never in the options file) for the next start.
#include "control/strength_levels.h"
#include "user_settings_window.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

class StrengthLevelMenu : public TUserSettingsWindowTest {
  protected:
    // Opens the menu of the levels, so that its enablers run, and reads which item is ticked: 0 for Off,
    // -1 for none, -2 for more than one.
    int TickedLevel() {
        QAction* off = Item(CmIdLevelOff);
        EXPECT_NE(off, nullptr);
        if (!off) return -1;
        QMenu* menu = qobject_cast<QMenu*>(off->parent());
        menu->popup(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        int ticked = -1;
        for (int level = 0; level <= StrengthLevelCount; ++level)
            if (Item(CmIdLevelOff + level)->isChecked()) ticked = ticked == -1 ? level : -2;
        menu->hide();
        return ticked;
    }
};

constexpr const char* Options = "HashTableSize(K) 64\n";

} // namespace

TEST_F(StrengthLevelMenu, ALevelChosenIsTickedKeptPerUserAndUsedAtTheNextStart) {
    Open(Options);
    EXPECT_EQ(TickedLevel(), 0) << "full strength by default";
    EXPECT_EQ(Window().Game.StrengthLevel(), 0);
    EXPECT_EQ(Item(CmIdLevelOff + 3)->text().toStdString(),
              "Level &3 (about " + std::to_string(FindStrengthLevel(3)->Elo) + ")");
    Item(CmIdLevelOff + 3)->trigger();
    EXPECT_EQ(TickedLevel(), 3);
    EXPECT_EQ(Window().Game.StrengthLevel(), 3);
    EXPECT_NE(SettingsText().find("StrengthLevel=3"), std::string::npos) << SettingsText();
    EXPECT_EQ(ReadWholeFile(Session.OptionsPath), Options) << "the options file is left alone";

    TearDown();
    Open(Options);
    EXPECT_EQ(TickedLevel(), 3);
    EXPECT_EQ(Window().Game.StrengthLevel(), 3);
    Item(CmIdLevelOff)->trigger();
    EXPECT_EQ(TickedLevel(), 0);
    EXPECT_EQ(SettingsText().find("StrengthLevel"), std::string::npos) << SettingsText();

    TearDown();
    Open(Options);
    EXPECT_EQ(Window().Game.StrengthLevel(), 0);
}

// A stored level that is no level leaves full strength.
TEST_F(StrengthLevelMenu, AStoredValueThatIsNoLevelIsFullStrength) {
    for (const char* stored : {"99", "-2", "strong"}) {
        WriteWholeFile(Config.File("Yarvo/Yarvo Chess.conf"),
                       std::string("[Play]\nStrengthLevel=") + stored + "\n");
        Open(Options);
        EXPECT_EQ(Window().Game.StrengthLevel(), 0) << stored;
        EXPECT_EQ(TickedLevel(), 0) << stored;
        TearDown();
    }
}
