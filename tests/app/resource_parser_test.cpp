/*
 * Checks the menu, accelerator and dialog texts the program is built on against tables of expected
 * ids, labels and positions, and checks the parser that reads them on short inline texts. The
 * fixture tests load menus.txt and then dialogs.txt into one resource set and look things up in it
 * by number. Menus and shortcut texts are first turned into a plain string or a key value, so that
 * one comparison covers a whole popup or key. The remaining tests parse into a set of their own
 * and look at its contents, or at the line and message of the returned error.
 */
#include "app/resource_parser.h"
#include "app/window_events.h"
#include "control/platform.h"
#include "control/strength_levels.h"
#include "support/temp_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The root comes from YARVO_SOURCE_DIR, so the tests read the resource texts of the source tree
// itself and fail as soon as an edit there departs from the tables below.
std::string ResourcePath(const char* name) {
    return std::string(YARVO_SOURCE_DIR) + "/resources/" + name;
}

// GoogleTest builds a new fixture object for each test, so every test starts from freshly loaded
// resources and cannot see what another test did to them.
class ProgramResources : public ::testing::Test {
  protected:
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so the tests can use
    // Resources.Menus.at(1) and the like without checking that loading succeeded.
    void SetUp() override {
        // Both files go into the same set, so ids must be unique across the two: the parser
        // refuses a dialog that is already defined.
        for (const char* name : {"menus.txt", "dialogs.txt"}) {
            auto error = LoadResourceFile(ResourcePath(name), Resources);
            ASSERT_FALSE(error) << name << " line " << error->Line << ": " << error->Message;
        }
    }
    // Searches the flattened command list, so an item inside a submenu is found as well as one
    // directly in a popup. The first entry with the id is returned. The pointer is meant for use
    // while Resources lives and is left unchanged.
    const TMenuEntry* MainMenuCommand(int id) const {
        for (const TMenuEntry* entry : CommandEntries(Resources.Menus.at(1))) {
            if (entry->Id == id) return entry;
        }
        // An unknown id gives null, not a failure here, so the caller can name the missing id in
        // its own message.
        return nullptr;
    }
    TResourceSet Resources;
};

// One popup as "label, label | label": separators show as bars, a submenu in brackets.
std::string Outline(const std::vector<TMenuEntry>& entries) {
    std::string text;
    // Remembers that the last entry was a separator, because the next item then follows a space
    // instead of a comma.
    bool afterSeparator = false;
    for (const TMenuEntry& entry : entries) {
        if (entry.Kind == TMenuEntry::TKind::Separator) {
            // A separator is written even at the start, at the end or next to another one. Two in
            // a row between 101 and 102 give "101 | | 102", so a stray separator shows up as a
            // mismatch.
            text += " |";
            afterSeparator = true;
            continue;
        }
        // A submenu is outlined by the same function and put in brackets; its label is left out. A
        // popup holding 108 and a submenu of 40090, a separator and 40091 becomes "108, [40090 |
        // 40091]".
        const std::string item = entry.Kind == TMenuEntry::TKind::Submenu ? "[" + Outline(entry.Entries) + "]"
                                                                          : std::to_string(entry.Id);
        // The first item gets no prefix, one after a separator gets a space, and the others get a
        // comma and a space. For 102, 103, separator, 104 the text grows as "102", "102, 103",
        // "102, 103 |", "102, 103 | 104".
        text += (text.empty() ? "" : afterSeparator ? " " : ", ") + item;
        afterSeparator = false;
    }
    return text;
}

TEST_F(ProgramResources, WindowHasItsCaptionAndFixedClientSize) {
    EXPECT_EQ(Resources.WindowCaption, "Yarvo Chess");
    EXPECT_EQ(Resources.ClientWidth, 640);
    EXPECT_EQ(Resources.ClientHeight, 416);
}

// Works in both directions: each row of the table must be found in the menu with the same label
// and shortcut text, and the final count makes sure the menu has no command without a row. A new
// menu item therefore needs a row here.
TEST_F(ProgramResources, MainMenuHasEveryItemWithItsLabelAndShortcutText) {
    struct TItem {
        int Id;
        const char* Label;
        const char* Shortcut;
    };
    // The ampersand is part of the compared label: it marks the letter that Windows menus
    // underline, so moving it to another letter fails the test too. An empty shortcut means that
    // the item must show none.
    std::vector<TItem> items{
        {101, "&New Game...", "Ctrl+N"},
        {107, "&Load Game...", "Ctrl+L"},
        {106, "&Save Game...", "Ctrl+S"},
        {40003, "Save Game as PGN...", ""},
        {40011, "Load Position...", ""},
        {40004, "Save Position as FEN...", ""},
        {139, "E&xit", ""},
        {102, "Take &Back Move", "Left"},
        {103, "&Replay Move", "Right"},
        {104, "Take Back &All", "Ctrl+Left"},
        {105, "R&eplay All", "Ctrl+Right"},
        {40008, "Resign...", ""},
        {40009, "Offer draw...", ""},
        {112, "Pla&y Best", "Enter"},
        {113, "&Stop Search", "Esc"},
        {40060, "A&nalysis Mode", "Ctrl+A"},
        {40061, "&Hint", "Ctrl+H"},
        {108, "Piece &Slide", ""},
        {115, "Show All &Messages", ""},
        {116, "Show &Analysis", ""},
        {117, "&Autosave", ""},
        {40010, "Auto Flag", ""},
        {109, "Computer Plays &White", "Ctrl+W"},
        {110, "Computer Plays &Black", "Ctrl+B"},
        {118, "Switch S&ides", "Ctrl+I"},
        {111, "Computer Play &Options...", "Ctrl+O"},
        {40080, "S&trongest Settings", ""},
        {40050, "Use Polyglot Boo&k...", ""},
        {40051, "Clear Polyglot Book", ""},
        {134, "Sa&ve Options", ""},
        {40013, "&Restore Defaults", ""},
        {40002, "Invert Board", ""},
        {40023, "Mark &Last Move", ""},
        {40024, "Show &Coordinates", ""},
        {40025, "Bright &Selection Mark", ""},
        {40026, "Move L&ist", ""},
        {40027, "Smoot&h Scaling", ""},
        {119, "Change &Pieces", ""},
        {120, "Change Chess&board", ""},
        {127, "Change Back&ground Style", ""},
        {122, "Change &White Colour", ""},
        {123, "Change &Black Colour", ""},
        {121, "Change &Analysis Box Colour", ""},
        {126, "Change &Move Box Colour", ""},
        {124, "Change Backgr&ound Colour", ""},
        {128, "Change A&nalysis Text", ""},
        {129, "Change Mo&ve Text", ""},
        {114, "&Default Style", ""},
        {40005, "&Verbose", ""},
        {40006, "&Timings", ""},
        {40007, "&Principal Variation", ""},
        {125, "&Chess", ""},
        {130, "&Shatranj", ""},
        {132, "&Kinglet", ""},
        {136, "Self-&Take", ""},
        {133, "&Setup Board...", ""},
        {135, "&Analyse Winboard Log...", ""},
        {40053, "Analyse &Game...", ""},
        {40001, "Create Opening Book...", ""},
        {40052, "Create Polyglot Book...", ""},
        {40015, "Run Test Suite...", ""},
        {131, "&About...", "F1"},
        {40020, "Copy &Position", "Ctrl+C"},
        {40021, "Copy &Game", "Ctrl+Shift+C"},
        {40022, "&Paste", "Ctrl+V"},
        {40090, "&Off (full strength)", ""},
    };
    // Each level's item shows the level's rating.
    std::vector<std::string> levelLabels;
    // The expected labels are built from the same level list the program uses, so a changed rating
    // must also be changed in the menu text.
    for (const TStrengthLevel& level : StrengthLevels()) {
        const std::string number = std::to_string(level.Number);
        // The ampersand goes before the last digit: number 1 gives "Level &1", and number 10 gives
        // "Level 1&0". This keeps the access keys of 1 to 10 distinct, since 10 answers to 0 and
        // not to 1.
        levelLabels.push_back("Level " + number.substr(0, number.size() - 1) + "&" + number.back() +
                              " (about " + std::to_string(level.Elo) + ")");
    }
    // The rows hold plain pointers into levelLabels, so this runs as a second loop after the
    // vector is complete. Taking c_str() while labels were still being added could leave dangling
    // pointers when the vector reallocates. Ids follow list order: the first level is 40091, the
    // third 40093.
    for (std::size_t i = 0; i < levelLabels.size(); ++i)
        items.push_back({40091 + static_cast<int>(i), levelLabels[i].c_str(), ""});
    for (const TItem& item : items) {
        const TMenuEntry* entry = MainMenuCommand(item.Id);
        // Must be fatal, because the next lines dereference the entry.
        ASSERT_NE(entry, nullptr) << item.Id;
        EXPECT_EQ(entry->Label, item.Label) << item.Id;
        EXPECT_EQ(entry->Shortcut, item.Shortcut) << item.Id;
    }
    // Since each listed id was found, equal counts mean that no command is unlisted or present
    // twice. Popups and separators have no rows, so the comparison relies on CommandEntries
    // returning commands alone.
    EXPECT_EQ(CommandEntries(Resources.Menus.at(1)).size(), items.size());
}

// Covers what the label test cannot see: which popup an item sits in, its order, and where the
// separators fall. An item moved between popups passes there and fails here.
TEST_F(ProgramResources, MainMenuGroupsItemsBetweenSeparators) {
    // The popups are listed in menu bar order, which is compared as well. Numbers are command ids
    // and brackets hold the strength level submenu, whose "off" item stands apart from the levels.
    const std::vector<std::pair<std::string, std::string>> popups{
        {"&File", "101 | 107, 106, 40003 | 40011, 40004 | 139"},
        {"&Edit", "40020, 40021 | 40022"},
        {"&Action", "102, 103 | 104, 105 | 40008, 40009 | 112, 113 | 40060, 40061"},
        {"&Options",
         "108, 115, 116, 117, 40010 | 109, 110, 118 | 111, 40080, [40090 | 40091, 40092, 40093, 40094, "
         "40095, 40096, 40097, 40098, 40099, 40100], 40050, 40051 | 134 | 40013"},
        {"&Display", "40002 | 40023, 40024, 40025 | 40026, 40027 | 119, 120, 127 | 122, 123, 121, 126, 124, "
                     "128, 129 | 114"},
        {"&Logs", "40005, 40006, 40007"},
        {"&Variants", "125, 130, 132, 136"},
        {"&Special", "133 | 135, 40053 | 40001, 40052 | 40015"},
        {"&Help", "131"},
    };
    const std::vector<TMenuEntry>& bar = Resources.Menus.at(1).Entries;
    // Fatal, because the loop indexes the bar by the table's size.
    ASSERT_EQ(bar.size(), popups.size());
    for (size_t i = 0; i < popups.size(); ++i) {
        EXPECT_EQ(bar[i].Label, popups[i].first);
        EXPECT_EQ(Outline(bar[i].Entries), popups[i].second) << popups[i].first;
    }
}

// Pins the keys by their commands, whatever the menus show. N, L, S and O work with and without
// Ctrl, while the menu mentions the Ctrl form alone.
TEST_F(ProgramResources, AcceleratorsIncludeThePlainLetterKeys) {
    struct TCase {
        unsigned int Key;
        bool Ctrl;
        int Command;
    };
    const TAcceleratorTable& table = Resources.Accelerators.at(1);
    for (const TCase& c : std::vector<TCase>{
             {'N', false, 101},      {'L', false, 107},    {'S', false, 106},     {'O', false, 111},
             {'N', true, 101},       {'L', true, 107},     {'S', true, 106},      {'O', true, 111},
             {'I', true, 118},       {'W', true, 109},     {'B', true, 110},      {VkReturn, false, 112},
             {VkEscape, false, 113}, {VkLeft, false, 102}, {VkRight, false, 103}, {VkLeft, true, 104},
             {VkRight, true, 105},   {'C', true, 40020},   {'V', true, 40022},    {VkF1, false, 131},
             {'A', true, 40060},     {'H', true, 40061},   {'C', false, 0},       {'I', false, 0},
             {'W', false, 0},        {VkReturn, true, 0}}) {
        EXPECT_EQ(table.CommandFor(c.Key, c.Ctrl, false, false), c.Command) << c.Key << " ctrl " << c.Ctrl;
    }
    // Shift picks a different command: Ctrl+C gives 40020, and Ctrl+Shift+C gives 40021.
    EXPECT_EQ(table.CommandFor('C', true, true, false), 40021);
    // The table above has 22 rows with a command, and Ctrl+Shift+C is the 23rd, so a binding added
    // to the resources without a case here is noticed.
    EXPECT_EQ(table.Keys.size(), 23u);
}

// A shortcut text as the menus show it ("Ctrl+Shift+C", "F1") read as an accelerator key.
TAccelerator ShownKey(const std::string& text) {
    TAccelerator key;
    std::string_view rest = text;
    // Each pass takes off one modifier. "Ctrl+Shift+C" loses "Ctrl", then "Shift", and leaves "C"
    // as the key name. A plus sign at the very end does not count as a divider, so at least one
    // character remains for the key.
    for (std::size_t plus = rest.find('+'); plus != std::string_view::npos && plus + 1 < rest.size();
         plus = rest.find('+')) {
        const std::string_view modifier = rest.substr(0, plus);
        // The flags are combined with |= because each pass compares one modifier; a plain
        // assignment would lose Ctrl when Shift is read next.
        key.Ctrl |= modifier == "Ctrl";
        key.Shift |= modifier == "Shift";
        key.Alt |= modifier == "Alt";
        rest.remove_prefix(plus + 1);
    }
    key.Key = KeyCodeFromName(rest);
    return key;
}

// The key a menu item shows runs that item's command, and no key runs two commands.
TEST_F(ProgramResources, EveryShownShortcutRunsItsOwnItem) {
    const TAcceleratorTable& table = Resources.Accelerators.at(1);
    int shown = 0;
    for (const TMenuEntry* entry : CommandEntries(Resources.Menus.at(1))) {
        // Many commands have no shortcut, and an empty text would give key code 0 and fail below.
        if (entry->Shortcut.empty()) continue;
        ++shown;
        const TAccelerator key = ShownKey(entry->Shortcut);
        // Code 0 is what an unknown key name gives, so a misspelt shortcut text is reported as
        // such and not as a wrong command.
        ASSERT_NE(key.Key, 0u) << entry->Shortcut;
        EXPECT_EQ(table.CommandFor(key.Key, key.Ctrl, key.Shift, key.Alt), entry->Id)
            << entry->Label << " shows " << entry->Shortcut;
    }
    // Without this the loop would also pass if no item showed a shortcut at all.
    EXPECT_GT(shown, 0);
    // Compares each pair once, by starting the second index after the first.
    for (std::size_t i = 0; i < table.Keys.size(); ++i)
        for (std::size_t j = i + 1; j < table.Keys.size(); ++j) {
            TAccelerator first = table.Keys[i];
            TAccelerator second = table.Keys[j];
            // The commands are blanked in the two copies, so that equality depends on key and
            // modifiers alone. The same key listed twice fails even when both entries name the
            // same command.
            first.Command = second.Command = 0;
            EXPECT_FALSE(first == second) << "key " << first.Key << " runs two commands";
        }
}

// Uses the outline form of the main menu test, so order and separators count here too.
TEST_F(ProgramResources, ContextMenusListTheirCommandsInOrder) {
    const std::vector<std::pair<int, std::string>> menus{
        {BoardMenu, "101 | 102, 103 | 120, 119, 122, 123"},
        {AnalysisBoxMenu, "121, 128 | 116"},
        {MoveBoxMenu, "126, 129"},
        {BackgroundMenu, "127, 124"},
        {SetupMenu, "1102, 1103, 1104, 1105, 1106, 1107 | 1101, 1108, 1109, 1110, 1111, 1112 | 1115 | 1113 | "
                    "1114 | 1116"},
    };
    for (const auto& [id, outline] : menus)
        EXPECT_EQ(Outline(Resources.ContextMenus.at(id).Entries), outline) << id;
    // The outlines hold ids without labels, so two labels are checked as samples.
    EXPECT_EQ(CommandEntries(Resources.ContextMenus.at(SetupMenu)).front()->Label, "White Pawn");
    EXPECT_EQ(CommandEntries(Resources.ContextMenus.at(BackgroundMenu)).front()->Label,
              "Change BackGround Style");
}

TEST_F(ProgramResources, DialogsHaveTheirCaptionsAndControls) {
    struct TControlCase {
        int Dialog;
        int Control;
        TControlKind Kind;
        const char* Text;
    };
    using K = TControlKind;
    // Control ids are unique within a dialog but not across dialogs: 10 is "Visual Setup" in 3441
    // and "Queen" in 5176. Each row therefore names both. Two controls may share a text, as 13 and
    // 14 in dialog 1234 do, so the text cannot serve as the key.
    const std::vector<TControlCase> cases{
        {140, 1025, K::CheckBox, "Append"},
        {140, 16, K::Edit, ""},
        {3441, 10, K::RadioButton, "Visual Setup"},
        {3441, 11, K::RadioButton, "Enter FEN Position"},
        {3441, 12, K::Edit, ""},
        {1234, 21, K::GroupBox, "Game Rules"},
        {1234, 18, K::RadioButton, "Chess"},
        {1234, 19, K::RadioButton, "Kinglet"},
        {1234, 20, K::RadioButton, "Shatranj"},
        {1234, 23, K::RadioButton, "Self Take"},
        {1234, 10, K::CheckBox, "White To Move"},
        {1234, 11, K::CheckBox, "White King"},
        {1234, 12, K::CheckBox, "Black King"},
        {1234, 13, K::CheckBox, "Queen's Rook"},
        {1234, 14, K::CheckBox, "Queen's Rook"},
        {1234, 15, K::CheckBox, "King's Rook"},
        {1234, 16, K::CheckBox, "King's Rook"},
        {1234, 17, K::Edit, ""},
        {1234, 22, K::Edit, ""},
        {5005, 10, K::RadioButton, "Regular Chess Rules"},
        {5005, 11, K::RadioButton, "Kinglet"},
        {5005, 12, K::RadioButton, "Shatranj"},
        {5005, 13, K::RadioButton, "Self Take"},
        {5176, 10, K::RadioButton, "Queen"},
        {5176, 11, K::RadioButton, "Bishop"},
        {5176, 12, K::RadioButton, "Rook"},
        {5176, 13, K::RadioButton, "Knight"},
        {5000, 10, K::RadioButton, "Ply Depth"},
        {5000, 13, K::ComboBox, ""},
        {5000, 11, K::RadioButton, "Time Per Move"},
        {5000, 12, K::RadioButton, "Championship"},
        {5000, 16, K::RadioButton, "Base/Increment"},
        {5000, 26, K::RadioButton, "Infinite"},
        {5000, 14, K::CheckBox, "Use Opening Library"},
        {5000, 15, K::Button, "Advanced Options..."},
        {5001, 10, K::CheckBox, "Opening Learning"},
        {5001, 11, K::CheckBox, "Null Move"},
        {5001, 15, K::CheckBox, "Ponder Next Move"},
        {5001, 14, K::CheckBox, "Minimal Window"},
        {5001, 1029, K::CheckBox, "Pawn Push Extensions"},
        {5001, 1027, K::CheckBox, "Recapture Extensions"},
        {5001, 1028, K::CheckBox, "Check Extensions"},
        {5001, 1033, K::CheckBox, "Single Reply Extensions"},
        {5001, 1034, K::CheckBox, "History"},
        {5001, 1040, K::CheckBox, "Random Ordering"},
        {5001, 1823, K::CheckBox, "Fail-high Reductions"},
        {5001, 1035, K::CheckBox, "Two Level Hash"},
        {5001, 1038, K::CheckBox, "Node count hash resolution"},
        {122, 1017, K::CheckBox, "Include unknown results"},
        {122, 1018, K::CheckBox, "Count games before generating"},
        {122, 1019, K::CheckBox, "Quit On Error (else errors stored in create.log)"},
        {144, 1039, K::CheckBox, "Exit as soon as found (complete iteration)"},
    };
    for (const TControlCase& c : cases) {
        // FindDialog takes the dialog's number as text and gives null for an unknown one, whereas
        // Dialogs.at, used below, takes the number and throws.
        const TDialogResource* dialog = Resources.FindDialog(std::to_string(c.Dialog));
        ASSERT_NE(dialog, nullptr) << c.Dialog;
        const TControlResource* control = dialog->Find(c.Control);
        ASSERT_NE(control, nullptr) << c.Dialog << "/" << c.Control;
        EXPECT_EQ(control->Kind, c.Kind) << c.Dialog << "/" << c.Control;
        EXPECT_EQ(control->Text, c.Text) << c.Dialog << "/" << c.Control;
    }
    // Every edit the dialog classes read exists and is an edit.
    const std::vector<std::pair<int, std::vector<int>>> edits{
        {5000, {19, 20, 21, 22, 23, 24, 25, 17, 18, 1021, 1020, 1022}},
        {5001, {20, 19, 18, 17, 12, 13, 16, 21, 22}},
        {122, {16, 17, 18, 19, 20}},
        {144, {16, 17, 18}},
    };
    // The ids are checked for kind alone, since an edit's text is not what matters here.
    for (const auto& [dialog, ids] : edits) {
        for (int id : ids) {
            const TControlResource* control = Resources.Dialogs.at(dialog).Find(id);
            ASSERT_NE(control, nullptr) << dialog << "/" << id;
            EXPECT_EQ(control->Kind, TControlKind::Edit) << dialog << "/" << id;
        }
    }
}

TEST_F(ProgramResources, DialogCaptionsAndGreyedControls) {
    const std::vector<std::pair<int, std::string>> captions{
        {140, "Save PGN"},
        {3441, "Setup Position"},
        {1234, "Setup Board"},
        {5005, "Start a new game"},
        {5176, "Promote To"},
        {1099, "About Yarvo Chess"},
        {5000, "Computer Play Options"},
        {5001, "Advanced Computer Play Options"},
        {122, "Create Opening Book"},
        {144, "Run EPD Suite"},
    };
    for (const auto& [id, caption] : captions) EXPECT_EQ(Resources.Dialogs.at(id).Caption, caption);

    // Gathered in the order the dialog lists its controls, and the comparison keeps that order, so
    // moving a greyed control past another in the text also fails.
    std::vector<int> greyed;
    for (const TControlResource& control : Resources.Dialogs.at(5001).Controls) {
        if (control.Disabled) greyed.push_back(control.Id);
    }
    EXPECT_EQ(greyed, (std::vector<int>{15, 1033, 1035, 1038, 21, 22}));
    // The promotion dialog has OK only, its pieces top to bottom Queen, Rook, Bishop, Knight.
    const TDialogResource& promote = Resources.Dialogs.at(5176);
    EXPECT_EQ(promote.Find(IdCancel), nullptr);
    // Y grows downwards, so a smaller Y is higher up. The ids do not follow the display order:
    // from top to bottom they run 10, 12, 11, 13.
    EXPECT_LT(promote.Find(10)->Y, promote.Find(12)->Y);
    EXPECT_LT(promote.Find(12)->Y, promote.Find(11)->Y);
    EXPECT_LT(promote.Find(11)->Y, promote.Find(13)->Y);
    // The About box's line is filled in when it opens.
    const TControlResource* about = Resources.Dialogs.at(1099).Find(10);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Kind, TControlKind::Text);
}

// A control may touch the right or bottom edge but not cross it: in a dialog 200 wide, one at X
// 150 may be 50 wide, and 51 fails.
TEST_F(ProgramResources, EveryDialogKeepsItsControlsInsideIt) {
    for (const auto& [id, dialog] : Resources.Dialogs) {
        for (const TControlResource& control : dialog.Controls) {
            EXPECT_LE(control.X + control.Width, dialog.Width)
                << id << "/" << control.Id << " " << control.Text;
            EXPECT_LE(control.Y + control.Height, dialog.Height)
                << id << "/" << control.Id << " " << control.Text;
        }
    }
}

TEST(ResourceParser, ReadsEveryControlKindAndItsOptions) {
    TResourceSet set;
    // Id -1 is used three times and accepted, although a repeated ordinary id is refused; it
    // serves for controls nobody looks up. The caption tests escaped quotes, and the text after #
    // must not become part of the dialog.
    auto error = ParseResources("dialog 7 \"A \\\"quoted\\\" caption\" 200 100  # comment\n"
                                "  combo 3 \"\" 1 2 30 40 disabled items \"Ply 1\" \"Ply 2\"\n"
                                "  picture -1 \"101\" 0 0 10 10\n"
                                "  text -1 \"one\" 0 0 10 10\n"
                                "  text -1 \"two\" 0 0 10 10\n"
                                "end\n",
                                set);
    ASSERT_FALSE(error) << error->Message;
    const TDialogResource& dialog = set.Dialogs.at(7);
    EXPECT_EQ(dialog.Caption, "A \"quoted\" caption");
    ASSERT_EQ(dialog.Controls.size(), 4u);
    const TControlResource& combo = dialog.Controls[0];
    EXPECT_EQ(combo.Kind, TControlKind::ComboBox);
    EXPECT_TRUE(combo.Disabled);
    EXPECT_EQ(combo.Items, (std::vector<std::string>{"Ply 1", "Ply 2"}));
    // The four numbers are X, Y, width and height in that order, so "1 2 30 40" gives a width of
    // 30.
    EXPECT_EQ(combo.Width, 30);
    EXPECT_EQ(dialog.Controls[1].Kind, TControlKind::Picture);
    // Compares addresses: the lookup must hand out the stored dialog and not a copy.
    EXPECT_EQ(set.FindDialog("7"), &dialog);
    // The whole name must be a number. Reading just the leading digits would wrongly find dialog 7
    // here.
    EXPECT_EQ(set.FindDialog("7x"), nullptr);
    EXPECT_EQ(set.FindDialog(""), nullptr);
}

// Each text has one fault, and the test pins both the line reported and a piece of the message,
// leaving the rest of the wording free.
TEST(ResourceParser, RefusesFaultyTextsWithTheLineOfTheFault) {
    struct TCase {
        const char* Text;
        int Line;
        const char* Fragment;
    };
    const std::vector<TCase> cases{
        {"menu 1\n  item 5 \"open\n", 2, "not closed"},
        {"banner 3\n", 1, "unknown block"},
        {"menu 1\n  item 5 \"A\"\n", 2, "not closed with 'end'"},
        {"dialog 1 \"D\" 100 100\n  edit x \"\" 0 0 1 1\nend\n", 2, "not a number"},
        {"dialog 1 \"D\" 100 100\n  edit 99999999999 \"\" 0 0 1 1\nend\n", 2, "not a number"},
        {"dialog 1 \"D\" 100 100\n  edit 5 \"\" 0 0 1 5000\nend\n", 2, "out of range"},
        {"dialog 1 \"D\" 100 100\nend\ndialog 1 \"E\" 10 10\nend\n", 4, "defined twice"},
        {"dialog 1 \"D\" 100 100\n  edit 5 \"\" 0 0 1 1\n  check 5 \"\" 0 0 1 1\nend\n", 3, "appears twice"},
        {"dialog 1 \"D\" 100 100\n  edit 5 \"\" 0 0 1 1 items \"a\"\nend\n", 2, "only a combo"},
        {"dialog 1 \"D\" 100 100\n  slider 5 \"\" 0 0 1 1\nend\n", 2, "unknown control kind"},
        {"dialog 1 \"D\" 100 100\n  edit 5 \"\" 0 0\nend\n", 2, "four numbers"},
        {"dialog 1 D 100 100\nend\n", 1, "quoted text"},
        {"accelerators 1\n  Hyper+N 101\nend\n", 2, "unknown modifier"},
        {"accelerators 1\n  Ctrl+Banana 101\nend\n", 2, "unknown key"},
        {"accelerators 1\n  N\nend\n", 2, "arguments"},
        {"window \"W\" 640\n", 1, "arguments"},
        {"menu 1\n item 0 \"zero\"\nend\n", 2, "out of range"},
        {"menu 1\n frobnicate\nend\n", 2, "expected item"},
    };
    for (const TCase& c : cases) {
        // The cases reuse numbers such as dialog 1, so each needs an empty set, or an earlier case
        // could cause a "defined twice" error.
        TResourceSet set;
        auto error = ParseResources(c.Text, set);
        ASSERT_TRUE(error) << c.Text;
        EXPECT_EQ(error->Line, c.Line) << c.Text;
        EXPECT_NE(error->Message.find(c.Fragment), std::string::npos) << c.Text << " -> " << error->Message;
    }
}

TEST(ResourceParser, RefusesSubmenusNestedWithoutBound) {
    std::string text = "menu 1\n";
    // The popups are never closed, so the text would be refused in any case; checking the message
    // shows that the depth limit is what stopped it.
    for (int i = 0; i < 10000; ++i) text += "popup \"p\"\n";
    TResourceSet set;
    auto error = ParseResources(text, set);
    ASSERT_TRUE(error);
    EXPECT_NE(error->Message.find("nested too deeply"), std::string::npos);
}

// A text cut anywhere is read or refused, never read past its end.
TEST(ResourceParser, EveryPrefixOfTheProgramTextIsReadOrRefused) {
    std::string text = ReadWholeFile(ResourcePath("menus.txt")) + ReadWholeFile(ResourcePath("dialogs.txt"));
    // An empty text would leave just the zero-length prefix to try, and the test would prove
    // nothing.
    ASSERT_FALSE(text.empty());
    // Steps of 7 (0, 7, 14 and so on) cut inside words, quotes and numbers as well as at line
    // ends, with a seventh of the parses that every length would need.
    for (size_t length = 0; length <= text.size(); length += 7) {
        TResourceSet set;
        // The view ends at the cut while the characters after it are still in memory, so the
        // parser has to go by the length and cannot count on a terminator.
        auto error = ParseResources(std::string_view(text).substr(0, length), set);
        if (error) {
            // Either outcome is accepted, but a refusal must name a real line, since 0 is kept for
            // a file that cannot be read.
            EXPECT_GT(error->Line, 0);
        }
    }
}

// Names are matched exactly and in upper case, and 0 means no such key. "F" alone is the letter,
// while "F1" to "F12" are function keys with consecutive codes, which is why F12 is VkF1 + 11.
// "Escape" fails because the name is "Esc".
TEST(ResourceParser, KeyNamesGiveVirtualKeyCodes) {
    const std::vector<std::pair<const char*, unsigned int>> keys{
        {"N", 'N'},         {"7", '7'},   {"Enter", VkReturn}, {"Esc", VkEscape}, {"Left", VkLeft},
        {"Right", VkRight}, {"F1", VkF1}, {"F12", VkF1 + 11},  {"F13", 0},        {"F", 'F'},
        {"n", 0},           {"", 0},      {"F0", 0},           {"Escape", 0},
    };
    for (const auto& [name, code] : keys) EXPECT_EQ(KeyCodeFromName(name), code) << name;
}

TEST(ResourceParser, MissingFileIsRefusedOnLineZero) {
    TResourceSet set;
    auto error =
        LoadResourceFile((std::filesystem::temp_directory_path() / "no-such-resources.txt").string(), set);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Line, 0);
}

} // namespace
