/*
 * Tests the main window's menus, keys, scaling and closing, with a recording receiver in place of
 * the program's logic. Commands and keys the window passes on end up as text in Events.Log, while
 * Greyed, Ticked and AllowClose decide what the receiver answers when the window asks. Items take
 * their state when their menu opens, so a test sets those answers first, opens the menu and only
 * then reads the actions.
 */
#include "app/program_version.h"
#include "gui_driver.h"
#include "program_resources.h"
#include "qt/main_window.h"
#include "qt/menu_builder.h"
#include "recording_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class MainWindowTest : public ::testing::Test {
  protected:
    static const TResourceSet& Resources() { return ProgramResources(); }
    // The window has to know its receiver before a test opens a menu or sends a key.
    void SetUp() override { Window.SetEvents(&Events); }

    // The title must match exactly, with its ampersand, as in "&File". An unknown title gives
    // null, and callers use the result unchecked.
    QMenu* Popup(const QString& title) {
        for (QAction* action : Window.menuBar()->actions()) {
            if (action->menu() && action->text() == title) return action->menu();
        }
        return nullptr;
    }
    // Looks only at the menu's direct items, not inside submenus.
    QAction* Command(QMenu& menu, int id) {
        for (QAction* action : menu.actions()) {
            if (ActionCommand(action) == id) return action;
        }
        return nullptr;
    }

    // Declared before Window and so destroyed after it, which keeps the pointer given to SetEvents
    // valid for the window's whole life.
    TRecordingWindow Events;
    TQtMainWindow Window{Resources()};
};

// The resource's entries as the menu shows them: separators as "-", commands as their text.
QStringList ExpectedTexts(const std::vector<TMenuEntry>& entries) {
    QStringList texts;
    for (const TMenuEntry& entry : entries) {
        // Separators have no text to compare, so both lists write them as a dash; that way a
        // missing or misplaced one shows up too.
        texts << (entry.Kind == TMenuEntry::TKind::Separator ? QString("-") : ActionText(entry));
    }
    return texts;
}

QStringList ShownTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    return texts;
}

TEST_F(MainWindowTest, MenuBarShowsEveryItemSeparatorAndShortcutText) {
    const std::vector<TMenuEntry>& popups = Resources().Menus.at(1).Entries;
    QList<QAction*> bar = Window.menuBar()->actions();
    // Stops the test on a different count, as the loop below uses one index for both lists.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(popups.size()));
    for (size_t i = 0; i < popups.size(); ++i) {
        ASSERT_NE(bar[i]->menu(), nullptr);
        EXPECT_EQ(bar[i]->text().toStdString(), popups[i].Label);
        EXPECT_EQ(ShownTexts(*bar[i]->menu()), ExpectedTexts(popups[i].Entries)) << popups[i].Label;
    }
    // The loop takes its expected texts from ActionText, so a few are also spelled out here. The
    // tab divides the label from the shortcut text.
    EXPECT_EQ(Command(*Popup("&File"), 101)->text(), "&New Game...\tCtrl+N");
    EXPECT_EQ(Command(*Popup("&Options"), 118)->text(), "Switch S&ides\tCtrl+I");
    EXPECT_EQ(Command(*Popup("&Action"), 113)->text(), "&Stop Search\tEsc");
    EXPECT_EQ(Command(*Popup("&Help"), 131)->text(), "&About...\tF1");
}

TEST_F(MainWindowTest, OpeningAMenuAsksTheEnablersOfItsItems) {
    Events.Greyed = {106, 40003};
    Events.Ticked = {108, 116};
    QMenu* options = Popup("&Options");
    QMenu* file = Popup("&File");
    for (QMenu* menu : {options, file}) {
        // Opening is what asks the enablers; the menu can be hidden at once because the actions
        // keep the state they were given.
        menu->popup(QPoint(0, 0));
        menu->hide();
    }
    EXPECT_FALSE(Command(*file, 106)->isEnabled());
    EXPECT_FALSE(Command(*file, 40003)->isEnabled());
    EXPECT_TRUE(Command(*file, 101)->isEnabled());
    EXPECT_TRUE(Command(*options, 108)->isChecked());
    EXPECT_TRUE(Command(*options, 116)->isChecked());
    EXPECT_FALSE(Command(*options, 115)->isChecked());
    // An item that has not been ticked is left a plain one, not a checkable item that happens to
    // be off.
    EXPECT_FALSE(Command(*options, 115)->isCheckable());

    // Opening the menu again must take a tick away as well as set one.
    Events.Ticked.clear();
    options->popup(QPoint(0, 0));
    options->hide();
    EXPECT_FALSE(Command(*options, 108)->isChecked());
}

TEST_F(MainWindowTest, ClickingAMenuItemSendsItsCommandUnlessItIsGreyed) {
    Window.show();
    Events.Greyed = {102};
    EXPECT_TRUE(gui::ChooseMenuCommand(Window, 103));
    EXPECT_FALSE(gui::ChooseMenuCommand(Window, 102));
    EXPECT_TRUE(gui::ChooseMenuCommand(Window, 40015));
    // The greyed 102 leaves no entry between the other two, so nothing was sent for it.
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"command 103", "command 40015"}));
}

TEST_F(MainWindowTest, KeysRunTheirAcceleratorsOrReachTheKeyHandler) {
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        std::string Expected;
    };
    // Rows that expect a command are accelerators; those that expect a key have none and reach the
    // key handler with a key code, such as 73 for I. Modifiers matter: N and Ctrl+N both run 101,
    // Shift+N arrives as key 78, and Alt+Q must leave the log empty.
    const std::vector<TCase> cases{
        {Qt::Key_N, {}, "command 101"},
        {Qt::Key_L, {}, "command 107"},
        {Qt::Key_S, {}, "command 106"},
        {Qt::Key_O, {}, "command 111"},
        {Qt::Key_N, Qt::ControlModifier, "command 101"},
        {Qt::Key_L, Qt::ControlModifier, "command 107"},
        {Qt::Key_S, Qt::ControlModifier, "command 106"},
        {Qt::Key_O, Qt::ControlModifier, "command 111"},
        {Qt::Key_I, Qt::ControlModifier, "command 118"},
        {Qt::Key_F1, {}, "command 131"},
        {Qt::Key_W, Qt::ControlModifier, "command 109"},
        {Qt::Key_B, Qt::ControlModifier, "command 110"},
        {Qt::Key_Return, {}, "command 112"},
        {Qt::Key_Enter, {}, "command 112"},
        {Qt::Key_Escape, {}, "command 113"},
        {Qt::Key_Left, {}, "command 102"},
        {Qt::Key_Right, {}, "command 103"},
        {Qt::Key_Left, Qt::ControlModifier, "command 104"},
        {Qt::Key_Right, Qt::ControlModifier, "command 105"},
        {Qt::Key_I, {}, "key 73"},
        {Qt::Key_Q, Qt::ControlModifier, "key 81"},
        {Qt::Key_Q, {}, "key 81"},
        {Qt::Key_Q, Qt::AltModifier, ""},
        {Qt::Key_N, Qt::ShiftModifier, "key 78"},
    };
    for (const TCase& c : cases) {
        Events.Log.clear();
        QTest::keyClick(&Window.Canvas(), c.Key, c.Modifiers);
        std::vector<std::string> expected;
        // An empty expectation means that neither a command nor a key may be logged.
        if (!c.Expected.empty()) expected.push_back(c.Expected);
        EXPECT_EQ(Events.Log, expected) << c.Expected;
    }
}

// While pondering, Stop Search is grey, and Esc must still reach the key handler to stop the search.
TEST_F(MainWindowTest, KeyOfAGreyedCommandReachesTheKeyHandler) {
    Events.Greyed = {113, 112};
    QTest::keyClick(&Window.Canvas(), Qt::Key_Escape);
    QTest::keyClick(&Window.Canvas(), Qt::Key_Return);
    // The handler gets the codes 27 and 13, not Qt's own values for Escape and Return, which are
    // far larger.
    EXPECT_EQ(Events.Log, (std::vector<std::string>{"key 27", "key 13"}));
}

// The window grows and maximises; the picture inside it grows with it by whole factors, centred.
TEST_F(MainWindowTest, HasTheCaptionAndGrowsWithAMaximiseBox) {
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    EXPECT_EQ(Window.windowTitle().toStdString(), std::string("Yarvo Chess v") + ProgramVersion());
    EXPECT_TRUE(Window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Equal limits would mean a window of fixed size.
    EXPECT_NE(Window.minimumSize(), Window.maximumSize());
    EXPECT_EQ(Window.Canvas().PictureSize(), QSize(640, 416));
    // Widget sizes are in logical units, so they are multiplied by this ratio to compare them with
    // the picture's pixels: at 1.5, a width of 427 gives 640.5.
    const double ratio = Window.devicePixelRatioF();
    EXPECT_GE(Window.Canvas().width() * ratio, 640);
    EXPECT_GE(Window.Canvas().height() * ratio, 416);
    const double before = Window.Canvas().Scale();
    // The extra space is more than twice the picture each way, as 1400 exceeds 2 x 640 and 900
    // exceeds 2 x 416, which leaves room for at least one more whole step.
    Window.resize(Window.size() + QSize(1400, 900));
    // Lets the event loop run so that the new size reaches the canvas.
    QTest::qWait(50);
    EXPECT_GE(Window.Canvas().Scale(), before + 1);
    // Only a whole number equals its own floor.
    EXPECT_EQ(Window.Canvas().Scale(), std::floor(Window.Canvas().Scale()));
}

TEST_F(MainWindowTest, CloseAsksTheWindowUnlessItAlreadyAgreed) {
    Window.show();
    Events.AllowClose = false;
    Window.close();
    EXPECT_TRUE(Window.isVisible());
    EXPECT_EQ(Events.CloseRequests, 1);

    Window.CloseWithoutAsking();
    EXPECT_FALSE(Window.isVisible());
    // Still 1 from the refused attempt: this way of closing does not ask again.
    EXPECT_EQ(Events.CloseRequests, 1);
}

TEST_F(MainWindowTest, CloseGoesThroughWhenTheWindowAgrees) {
    Window.show();
    Window.close();
    EXPECT_FALSE(Window.isVisible());
    EXPECT_EQ(Events.CloseRequests, 1);
}

} // namespace
