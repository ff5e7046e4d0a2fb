/*
 * Checks how a dialog described in resource text becomes Qt widgets, and how values travel between
 * those widgets and the dialog class behind them. A small probe resource is paired with a dialog
 * class that records what it is given, and the pair is run modally, so the code that plays the
 * user must be armed with WhenModalShown before Run is called. One control map carries values both
 * ways: SetupWindow fills it for the widgets, and user input is back in it when CanClose or
 * ControlClicked reads it. The closing tests build the program's own dialogs instead of the probe.
 */
#include "app/resource_parser.h"
#include "app/window_events.h"
#include "gui_driver.h"
#include "qt/embedded_resources.h"
#include "qt/resource_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace {

// Control 15 is disabled here although SetupWindow enables it, and combo 14 has three items so
// that index 2 is its last, "Ply 3".
constexpr const char* ProbeText = R"(
dialog 900 "Probe" 320 220
  radio 10 "First" 10 10 100 20
  radio 11 "Second" 10 34 100 20
  edit 12 "" 120 10 120 24
  check 13 "Box" 10 60 100 20
  combo 14 "" 120 60 120 24 items "Ply 1" "Ply 2" "Ply 3"
  edit 15 "" 120 90 120 24 disabled
  text -1 "Label" 10 120 100 20
  button 16 "More..." 10 180 80 28
  button 1 "OK" 130 180 80 28
  button 2 "Cancel" 220 180 80 28
end
)";

// The set is parsed on the first call and then kept until the program ends, so the returned
// reference outlives the dialogs built from it.
const TDialogResource& ProbeResource() {
    static const TResourceSet set = [] {
        TResourceSet parsed;
        auto error = ParseResources(ProbeText, parsed);
        EXPECT_FALSE(error);
        return parsed;
    }();
    return set.Dialogs.at(900);
}

// A dialog class as the program writes them: fills the controls, checks them on OK, and greys the edit
// while "First" is ticked.
class TProbeDialog : public TDialog, public TDialogClicks {
  public:
    TProbeDialog() : TDialog("900") {}
    // Only 11 of the two radio buttons is set; 10 stays at the 0 it was seeded with.
    void SetupWindow() override {
        Controls[11].Checked = 1;
        Controls[12].Text = "hello";
        Controls[13].Checked = 1;
        // For a combo box Checked is the zero-based index of the selected item, so 2 means "Ply
        // 3"; -1 stands for no selection.
        Controls[14].Checked = 2;
        Controls[15].Text = "7";
        Controls[15].Enabled = true;
    }
    // Records the controls first, so refused attempts are kept too. A false at the front of
    // Answers is used up and refuses the close; a true, or an empty queue, lets the dialog close.
    // With {false, true} the first OK is refused and the second accepted.
    bool CanClose() override {
        Seen.push_back(Controls);
        if (!Answers.empty() && !Answers.front()) {
            Answers.pop_front();
            // Written after the snapshot was taken, so Seen[0] keeps what the user typed and the
            // new text first appears in Seen[1].
            Controls[12].Text = "fixed";
            return false;
        }
        return true;
    }
    // Relies on the map already holding the state after the click: ticking 10 makes its Checked 1
    // and greys the edit, ticking 11 brings it back to 0 and opens the edit again.
    void ControlClicked(int id) override {
        Clicked.push_back(id);
        Controls[12].Enabled = Controls[10].Checked == 0;
    }
    std::deque<bool> Answers;
    // Full copies of the map, one for each CanClose call, so later edits to Controls cannot change
    // them.
    std::vector<std::map<int, TControlState>> Seen;
    std::vector<int> Clicked;
};

// The dialog must really be a TResourceDialog, as the static cast does not check. The result is
// null when the control is of another widget kind, so id and type have to match the probe
// resource.
template <typename TWidget> TWidget* Widget(QWidget* dialog, int id) {
    return qobject_cast<TWidget*>(static_cast<TResourceDialog*>(dialog)->Control(id));
}

void Click(QWidget* dialog, int id) {
    gui::Press(*static_cast<TResourceDialog*>(dialog), id);
}

class ResourceDialogTest : public ::testing::Test {
  protected:
    // Execute returns only when the dialog has closed, with the id that closed it. The widgets are
    // gone by then, so afterwards a test can look only at Probe and at what its lambda saved.
    int Run() {
        TResourceDialog dialog(ProbeResource(), nullptr);
        return dialog.Execute(Probe);
    }
    TProbeDialog Probe;
};

TEST_F(ResourceDialogTest, WidgetsShowWhatSetupWindowPutInTheControls) {
    // Set inside the lambda, to prove that the expectations there ran at all.
    bool checked = false;
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Probe");
        EXPECT_FALSE(Widget<QRadioButton>(dialog, 10)->isChecked());
        EXPECT_TRUE(Widget<QRadioButton>(dialog, 11)->isChecked());
        EXPECT_EQ(Widget<QLineEdit>(dialog, 12)->text(), "hello");
        EXPECT_TRUE(Widget<QCheckBox>(dialog, 13)->isChecked());
        EXPECT_EQ(Widget<QComboBox>(dialog, 14)->currentText(), "Ply 3");
        EXPECT_EQ(Widget<QComboBox>(dialog, 14)->count(), 3);
        // Greyed in the resource: shows its value but stays greyed whatever the model says.
        EXPECT_EQ(Widget<QLineEdit>(dialog, 15)->text(), "7");
        EXPECT_FALSE(Widget<QLineEdit>(dialog, 15)->isEnabled());
        checked = true;
        Click(dialog, IdCancel);
    });
    EXPECT_EQ(Run(), IdCancel);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(Probe.Seen.empty()) << "Cancel must not ask CanClose";
}

TEST_F(ResourceDialogTest, UserInputReachesTheControlsAndOkWaitsForCanClose) {
    Probe.Answers = {false, true};
    WhenModalShown([&](QWidget* dialog) {
        QLineEdit* edit = Widget<QLineEdit>(dialog, 12);
        // Selecting the old text makes the typing replace "hello" instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, "world");
        Click(dialog, 10);
        Click(dialog, 13);
        // One step up from index 2 selects index 1, "Ply 2".
        QTest::keyClick(Widget<QComboBox>(dialog, 14), Qt::Key_Up);
        Click(dialog, IdOk);
        // Refused: still open, showing what CanClose wrote back.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(edit->text(), "fixed");
        Click(dialog, IdOk);
    });
    EXPECT_EQ(Run(), IdOk);
    ASSERT_EQ(Probe.Seen.size(), 2u);
    const std::map<int, TControlState>& first = Probe.Seen[0];
    EXPECT_EQ(first.at(10).Checked, 1);
    EXPECT_EQ(first.at(11).Checked, 0);
    EXPECT_EQ(first.at(12).Text, "world");
    // The box started ticked, so a single click cleared it.
    EXPECT_EQ(first.at(13).Checked, 0);
    EXPECT_EQ(first.at(14).Checked, 1);
    EXPECT_EQ(first.at(14).Text, "Ply 2");
    EXPECT_EQ(Probe.Seen[1].at(12).Text, "fixed");
}

TEST_F(ResourceDialogTest, ClicksReachTheDialogClassAndItsChangesShowAtOnce) {
    WhenModalShown([&](QWidget* dialog) {
        EXPECT_TRUE(Widget<QLineEdit>(dialog, 12)->isEnabled());
        Click(dialog, 10);
        EXPECT_FALSE(Widget<QLineEdit>(dialog, 12)->isEnabled());
        Click(dialog, 11);
        EXPECT_TRUE(Widget<QLineEdit>(dialog, 12)->isEnabled());
        Click(dialog, 16);
        EXPECT_TRUE(dialog->isVisible()) << "a push button other than OK and Cancel keeps the dialog open";
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Run(), IdCancel);
    // Escape closes the dialog without being reported as a click, so the list ends with 16.
    EXPECT_EQ(Probe.Clicked, (std::vector<int>{10, 11, 16}));
}

// Qt does not let the ticked button of an exclusive group be unticked on its own, so showing a
// state with no button ticked needs care in ShowControls.
TEST_F(ResourceDialogTest, TheControlsCanClearEveryRadioButton) {
    TResourceDialog dialog(ProbeResource(), nullptr);
    std::map<int, TControlState> controls;
    // Execute is not used here, so the map has to be seeded by hand before it is shown.
    TResourceDialog::SeedControls(ProbeResource(), controls);
    controls[10].Checked = 1;
    dialog.ShowControls(controls);
    EXPECT_TRUE(Widget<QRadioButton>(&dialog, 10)->isChecked());
    controls[10].Checked = 0;
    dialog.ShowControls(controls);
    EXPECT_FALSE(Widget<QRadioButton>(&dialog, 10)->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(&dialog, 11)->isChecked());
    // Still exclusive for the user afterwards.
    Widget<QRadioButton>(&dialog, 10)->click();
    Widget<QRadioButton>(&dialog, 11)->click();
    EXPECT_FALSE(Widget<QRadioButton>(&dialog, 10)->isChecked());
}

TEST(ResourceDialogSeed, ControlsStartFromTheResourceAndKeepWhatTheCallerSet) {
    std::map<int, TControlState> controls;
    // This entry exists before seeding; the resource's own text for 12 is empty and must not
    // replace it.
    controls[12].Text = "kept";
    TResourceDialog::SeedControls(ProbeResource(), controls);
    EXPECT_EQ(controls.at(12).Text, "kept");
    EXPECT_EQ(controls.at(10).Text, "First");
    EXPECT_EQ(controls.at(10).Checked, 0);
    EXPECT_EQ(controls.at(14).Checked, -1);
    EXPECT_EQ(controls.at(14).Items, (std::vector<std::string>{"Ply 1", "Ply 2", "Ply 3"}));
    EXPECT_FALSE(controls.at(15).Enabled);
    EXPECT_TRUE(controls.at(13).Enabled);
    EXPECT_FALSE(controls.contains(UnnamedControl));
}

// Every dialog of the program builds, each control as the widget of its kind, placed where it says.
TEST(ProgramDialogs, EveryControlBecomesAWidgetOfItsKind) {
    TResourceSet resources;
    ASSERT_FALSE(LoadProgramResources(resources));
    for (const auto& [id, resource] : resources.Dialogs) {
        TResourceDialog dialog(resource, nullptr);
        EXPECT_EQ(dialog.windowTitle().toStdString(), resource.Caption);
        EXPECT_EQ(dialog.size(), QSize(resource.Width, resource.Height));
        for (const TControlResource& control : resource.Controls) {
            // Controls without an id of their own cannot be looked up, so they are passed over.
            if (control.Id == UnnamedControl) continue;
            QWidget* widget = dialog.Control(control.Id);
            ASSERT_NE(widget, nullptr) << id << "/" << control.Id;
            EXPECT_EQ(widget->geometry(), QRect(control.X, control.Y, control.Width, control.Height));
            EXPECT_EQ(widget->isEnabled(), !control.Disabled) << id << "/" << control.Id;
            // Each cast below gives a null pointer for the wrong widget, which turns into false; a
            // kind without a case would leave this false and fail as well.
            bool rightKind = false;
            switch (control.Kind) {
            case TControlKind::Edit: rightKind = qobject_cast<QLineEdit*>(widget); break;
            case TControlKind::CheckBox: rightKind = qobject_cast<QCheckBox*>(widget); break;
            case TControlKind::RadioButton: rightKind = qobject_cast<QRadioButton*>(widget); break;
            case TControlKind::ComboBox: rightKind = qobject_cast<QComboBox*>(widget); break;
            case TControlKind::GroupBox: rightKind = qobject_cast<QGroupBox*>(widget); break;
            case TControlKind::Button: rightKind = qobject_cast<QPushButton*>(widget); break;
            case TControlKind::Text:
            case TControlKind::Picture: rightKind = qobject_cast<QLabel*>(widget); break;
            }
            EXPECT_TRUE(rightKind) << id << "/" << control.Id;
        }
    }
}

TEST(ProgramDialogs, AboutBoxShowsTheLogo) {
    TResourceSet resources;
    ASSERT_FALSE(LoadProgramResources(resources));
    TResourceDialog about(resources.Dialogs.at(1099), nullptr);
    bool logo = false;
    // Labels that only hold text have a null pixmap, so one label with a picture is enough.
    for (QLabel* label : about.findChildren<QLabel*>()) logo = logo || !label->pixmap().isNull();
    EXPECT_TRUE(logo);
}

} // namespace
