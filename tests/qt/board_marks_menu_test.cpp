// The Display menu's board marks in the program's window on real widgets: ticked from the user's settings
// file, flipped by the menu, written back at once and shown on the board.
#include "user_settings_window.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

class BoardMarksMenu : public TUserSettingsWindowTest {
  protected:
    // Opens the menu that holds the item, so its enabler runs, and reads its tick.
    bool Ticked(int id) {
        QAction* action = Item(id);
        EXPECT_NE(action, nullptr) << id;
        if (!action) return false;
        QMenu* menu = qobject_cast<QMenu*>(action->parent());
        menu->popup(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        const bool ticked = action->isChecked();
        menu->hide();
        return ticked;
    }
};

constexpr int A1 = 11;

} // namespace

TEST_F(BoardMarksMenu, TheMenuFlipsAMarkAndTheNextStartKeepsIt) {
    Open("HashTableSize(K) 64\n");
    EXPECT_TRUE(Ticked(CmIdShowCoordinates));
    EXPECT_TRUE(Ticked(CmIdMarkLastMove));
    const std::vector<uint8_t> labelled = Cell(A1);
    Item(CmIdShowCoordinates)->trigger();
    EXPECT_FALSE(Ticked(CmIdShowCoordinates));
    EXPECT_NE(Cell(A1), labelled) << "a1 loses its file and rank";
    EXPECT_NE(SettingsText().find("ShowCoordinates=false"), std::string::npos) << SettingsText();

    TearDown();
    Open("HashTableSize(K) 64\n");
    EXPECT_FALSE(Ticked(CmIdShowCoordinates));
    EXPECT_TRUE(Ticked(CmIdBrightSelection));
    EXPECT_FALSE(Window().Game.Marks.Coordinates);
}
