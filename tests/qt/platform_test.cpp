/*
 * Drives the Qt platform layer through real message boxes, file choosers, resource dialogs, timers
 * and popup menus. Calls that show a modal window return only once it is closed, so each test
 * schedules its answer first and then makes the call; the answer runs inside the call's own event
 * loop. Timer ticks and key presses arrive through PumpOneMessage, also when it is called from
 * within a tick handler. TRecordingWindow stands at the receiving end and logs what reaches the
 * program.
 */
#include "gui_driver.h"
#include "program_resources.h"
#include "qt/embedded_resources.h"
#include "qt/qt_platform.h"
#include "qt/resource_dialog.h"
#include "recording_window.h"
#include "support/temp_directory.h"

#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// Each test gets a fresh platform whose window events and timer ticks both go to the same
// recorder, so Events.Log shows them in one sequence.
class QtPlatformTest : public ::testing::Test {
  protected:
    static const TResourceSet& Resources() { return ProgramResources(); }
    void SetUp() override {
        Platform.SetEvents(&Events);
        Platform.SetTimerClient(&Events);
    }
    // Declared before Platform and so destroyed after it: the pointers the platform was given stay
    // valid until it is gone.
    TRecordingWindow Events;
    TQtPlatform Platform{Resources()};
};

TEST_F(QtPlatformTest, MessageBoxShowsTextCaptionAndButtonsAndReturnsTheAnswer) {
    struct TCase {
        TMessageButtons Buttons;
        QMessageBox::StandardButton Press;
        int Answer;
    };
    const std::vector<TCase> cases{
        {TMessageButtons::Ok, QMessageBox::Ok, IdOk},
        {TMessageButtons::OkCancel, QMessageBox::Cancel, IdCancel},
        {TMessageButtons::YesNo, QMessageBox::Yes, IdYes},
        {TMessageButtons::YesNo, QMessageBox::No, IdNo},
        {TMessageButtons::YesNoCancel, QMessageBox::Cancel, IdCancel},
        {TMessageButtons::YesNoCancel, QMessageBox::No, IdNo},
    };
    for (const TCase& c : cases) {
        // The lambda can capture the loop's case by reference because it runs during the
        // MessageBox call below. A failed ASSERT leaves only the lambda; the helper then reports
        // the open box and closes it, so the test goes on.
        WhenModalShown([&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "Save Game?");
            EXPECT_EQ(box->windowTitle(), "Quit Yarvo");
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            box->button(c.Press)->click();
        });
        EXPECT_EQ(Platform.MessageBox("Save Game?", "Quit Yarvo", c.Buttons, TMessageIcon::Question),
                  c.Answer);
    }
}

TEST_F(QtPlatformTest, MessageBoxClosedWithEscapeAnswersCancel) {
    WhenModalShown([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(
        Platform.MessageBox("Save Game?", "Quit Yarvo", TMessageButtons::YesNoCancel, TMessageIcon::Question),
        IdCancel);
}

// A window manager sets the caption in bold beside an icon and three buttons, each about a line high, and
// shortens a caption it has no room for ("G...er"); a box with a short text is widened to hold it all.
TEST_F(QtPlatformTest, MessageBoxIsWideEnoughForItsCaptionInTheTitleBar) {
    struct TCase {
        const char* Text;
        const char* Caption;
    };
    for (const TCase& c : {TCase{"StaleMate", "Game Over"}, TCase{"CheckMate\n\nWhite Wins", "Game Over"},
                           TCase{"Error Reading Game", "Error"}}) {
        // Filled in while the box is up. If the answer never ran they would all stay 0, and the
        // strict comparison with textWidth would fail.
        int width = 0, needed = 0, textWidth = 0;
        WhenModalShown([&](QWidget* shown) {
            QFont bold = QApplication::font("QMdiSubWindowTitleBar");
            bold.setBold(true);
            const QFontMetrics title(bold);
            // Four title heights cover the icon and the three buttons; the fifth is to spare.
            needed = title.horizontalAdvance(c.Caption) + 5 * title.height();
            // Only the first line of the text is measured: "CheckMate" for the text with line
            // breaks.
            textWidth = shown->fontMetrics().horizontalAdvance(QString(c.Text).split('\n').front());
            width = shown->width();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        Platform.MessageBox(c.Text, c.Caption, TMessageButtons::Ok, TMessageIcon::Warning);
        EXPECT_GE(width, needed) << c.Caption;
        EXPECT_GT(width, textWidth) << c.Text;
    }
}

TEST(QtNameFilters, PairsBecomeQtFilters) {
    EXPECT_EQ(QtNameFilters({"Yarvo Chess Files (*.yar)|*.yar|"}), QStringList{"Yarvo Chess Files (*.yar)"});
    EXPECT_EQ(QtNameFilters({"FEN Files|*.fen|"}), QStringList{"FEN Files (*.fen)"});
    EXPECT_EQ(QtNameFilters({"All Yarvo Files|*.pgn;*.yar;*.ykl;*.ysh;*.yst|PGN Files|*.pgn|"}),
              (QStringList{"All Yarvo Files (*.pgn *.yar *.ykl *.ysh *.yst)", "PGN Files (*.pgn)"}));
    // Each string of the list adds its own pairs, in order.
    EXPECT_EQ(QtNameFilters({"EPD files|*.epd", "Yarvo suite files|*.ysu"}),
              (QStringList{"EPD files (*.epd)", "Yarvo suite files (*.ysu)"}));
    // A description with no patterns after it is no pair and gives no filter.
    EXPECT_TRUE(QtNameFilters({"Lonely description"}).isEmpty());
    EXPECT_TRUE(QtNameFilters({}).isEmpty());
}

class FileChooserTest : public QtPlatformTest {
  protected:
    // The chooser tests work in a temporary folder, so a bare name such as "game" ends up there.
    void SetUp() override {
        QtPlatformTest::SetUp();
        Previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Folder.Path));
    }
    // The current folder belongs to the whole process, so it is put back for later tests, and
    // before the Folder member is destroyed.
    void TearDown() override { QDir::setCurrent(Previous); }
    TTempDirectory Folder;
    QString Previous;
};

TEST_F(FileChooserTest, SaveAddsTheDefaultExtensionAndShowsTitleAndFilter) {
    // The first round only looks at the chooser and rejects it; the second uses the same request
    // to get a path.
    WhenModalShown([&](QWidget* shown) {
        auto* chooser = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), "Save Game");
        EXPECT_EQ(chooser->nameFilters(), QStringList{"Yarvo Chess Files (*.yar)"});
        EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(chooser->directory().absolutePath(), QDir::currentPath());
        chooser->reject();
    });
    TFileRequest request{"Save Game", {"Yarvo Chess Files (*.yar)|*.yar|"}, ".yar", "", true};
    std::string path;
    EXPECT_FALSE(Platform.ChooseFile(request, path));

    gui::AnswerFileChooser("game");
    ASSERT_TRUE(Platform.ChooseFile(request, path));
    // The name was given without an extension, so ".yar" comes from the request.
    EXPECT_EQ(path, Folder.File("game.yar"));
}

TEST_F(FileChooserTest, OpenReturnsAnExistingFileAndCancelReturnsNothing) {
    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before the chooser looks for it.
    std::ofstream(Folder.File("match.pgn")) << "[Event \"x\"]\n";
    TFileRequest request{"Load Game",
                         {"All Yarvo Files|*.pgn;*.yar;*.ykl;*.ysh;*.yst|PGN Files|*.pgn|Yarvo Chess|*.yar|"},
                         "*",
                         "",
                         false};
    WhenModalShown([&](QWidget* shown) {
        auto* chooser = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(chooser->nameFilters().size(), 3);
        chooser->reject();
    });
    // A recognisable value shows that a cancelled chooser leaves the caller's path as it was.
    std::string path = "untouched";
    EXPECT_FALSE(Platform.ChooseFile(request, path));
    EXPECT_EQ(path, "untouched");

    gui::AnswerFileChooser("match.pgn");
    ASSERT_TRUE(Platform.ChooseFile(request, path));
    EXPECT_EQ(path, Folder.File("match.pgn"));

    gui::AnswerFileChooser("");
    EXPECT_FALSE(Platform.ChooseFile(request, path));
}

// The next dialog opens where the user left the last one, not in the program's working folder.
TEST_F(FileChooserTest, NextDialogOpensWhereTheLastOneWasLeft) {
    const std::string games = Folder.File("games");
    std::filesystem::create_directory(games);
    std::ofstream(games + "/final.pgn") << "[Event \"x\"]\n";
    TFileRequest request{"Load Game", {"PGN Files|*.pgn|"}, "*", "", false};
    // Accepting a file in the subfolder is what leaves the chooser there; the second chooser is
    // opened only to read its folder.
    gui::AnswerFileChooser(games + "/final.pgn");
    std::string path;
    ASSERT_TRUE(Platform.ChooseFile(request, path));
    QString opened;
    WhenModalShown([&opened](QWidget* shown) {
        auto* chooser = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(chooser, nullptr);
        opened = chooser->directory().absolutePath();
        chooser->reject();
    });
    EXPECT_FALSE(Platform.ChooseFile(request, path));
    EXPECT_EQ(opened, QDir(QString::fromStdString(games)).absolutePath());
    // The last folder is remembered without moving the process there, so relative names elsewhere
    // keep their meaning.
    EXPECT_EQ(QDir::currentPath(), QString::fromStdString(Folder.Path)) << "the current folder stays";
}

// Shows both directions of the exchange between a dialog's Controls and its window: the tick set
// in SetupWindow must be visible on the screen, and the one the user sets must be in Controls by
// the time CanClose reads it.
class TNewGameProbe : public TDialog {
  public:
    TNewGameProbe() : TDialog("5005") {}
    void SetupWindow() override { Controls[12].Checked = 1; }
    bool CanClose() override {
        Chosen = Controls[13].Checked ? 4 : 0;
        return true;
    }
    // Stays -1 until CanClose has run, which tells a dialog that never asked from one where 13 was
    // not ticked, 0.
    int Chosen = -1;
};

TEST_F(QtPlatformTest, ExecuteDialogBuildsTheDialogOfTheResourceName) {
    gui::AnswerDialog([](TResourceDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Start a new game");
        EXPECT_TRUE(gui::Ticked(dialog, 12));
        gui::Press(dialog, 13);
        gui::Press(dialog, IdOk);
    });
    TNewGameProbe dialog;
    EXPECT_EQ(Platform.ExecuteDialog(dialog), IdOk);
    EXPECT_EQ(dialog.Chosen, 4);
}

TEST_F(QtPlatformTest, ExecuteDialogRefusesAnUnknownResource) {
    // No answer is scheduled here: the call must come back by itself, and a window opened by
    // mistake would hold up the test.
    TDialog unknown("4242");
    EXPECT_EQ(Platform.ExecuteDialog(unknown), IdCancel);
}

// The options dialog opens the advanced one from its button; the advanced one is modal on top of it.
class TOptionsProbe : public TDialog, public TDialogClicks {
  public:
    TOptionsProbe(TPlatform& platform) : TDialog("5000"), Platform(platform) {}
    void ControlClicked(int id) override {
        // Runs inside the event loop of the options dialog and does not return until the advanced
        // dialog has closed.
        if (id == 15) AdvancedResult = Platform.ExecuteDialog(Advanced);
    }
    TPlatform& Platform;
    // A member rather than a local, so that the test can read its Controls after both dialogs are
    // gone.
    TDialog Advanced{"5001"};
    int AdvancedResult = 0;
};

TEST_F(QtPlatformTest, ADialogCanOpenAnotherOnTopOfItself) {
    gui::AnswerDialog([](TResourceDialog& options) {
        // Scheduled before button 15 is pressed, as that press blocks until the advanced dialog is
        // answered. The options dialog is passed along because it is already the active modal
        // window and must not be taken for the one awaited.
        gui::AnswerDialog(
            [](TResourceDialog& advanced) {
                EXPECT_EQ(advanced.windowTitle(), "Advanced Computer Play Options");
                gui::Type(advanced, 17, "123456");
                gui::Press(advanced, IdOk);
            },
            &options);
        gui::Press(options, 15);
        EXPECT_TRUE(options.isVisible());
        // Cancelling the outer dialog must not undo the inner one, whose result and text are
        // checked below.
        gui::Press(options, IdCancel);
    });
    TOptionsProbe options(Platform);
    EXPECT_EQ(Platform.ExecuteDialog(options), IdCancel);
    EXPECT_EQ(options.AdvancedResult, IdOk);
    EXPECT_EQ(options.Advanced.Controls.at(17).Text, "123456");
}

// Pumps messages until the time is up. The clock is looked at only between rounds, so a handler
// that takes long makes it run over.
void PumpFor(TPlatform& platform, long milliseconds) {
    long end = platform.TickCount() + milliseconds;
    while (platform.TickCount() < end) platform.PumpOneMessage();
}

TEST_F(QtPlatformTest, TimersTickUntilKilled) {
    Platform.StartTimer(1, 10);
    PumpFor(Platform, 200);
    Platform.KillTimer(1);
    size_t ticks = Events.Log.size();
    // At 10 ms about 20 ticks fit into the 200 ms; asking for 3 leaves room for a busy machine.
    EXPECT_GE(ticks, 3u);
    for (const std::string& entry : Events.Log) EXPECT_EQ(entry, "timer 1");
    // Six more periods with the timer killed: a single late tick would change the size of the log.
    PumpFor(Platform, 60);
    EXPECT_EQ(Events.Log.size(), ticks);
}

// A search started from a tick pumps messages; the ticks of that same timer must keep arriving (the
// clocks are redrawn from them), and a second timer's ticks too.
class TSearchingClient : public TTimerClient {
  public:
    explicit TSearchingClient(TPlatform& platform) : Platform(platform) {}
    void EvTimer(unsigned int id) override {
        // Counted before the check below, so that ticks arriving during a search are counted too.
        ++Ticks[id];
        // EvTimer is entered again from the pump further down. Without this check each tick of
        // timer 1 would start another search inside the running one.
        if (Searching || id != 1) return;
        Searching = true;
        PumpFor(Platform, 300);
        Searching = false;
        // Raised only when the search is over, so the test's loop ends after the full 300 ms of
        // pumping.
        Searches++;
    }
    TPlatform& Platform;
    std::map<unsigned int, int> Ticks;
    bool Searching = false;
    int Searches = 0;
};

TEST_F(QtPlatformTest, TicksOfTheSameTimerArriveThroughThePumpDuringAHandler) {
    TSearchingClient client(Platform);
    Platform.SetTimerClient(&client);
    // About 15 ticks of timer 1 fit into one search, and at least 5 must arrive. Timer 2 fires
    // twenty times as often, which must not crowd them out.
    Platform.StartTimer(1, 20);
    Platform.StartTimer(2, 1);
    while (client.Searches == 0) Platform.PumpOneMessage();
    // Both timers stop before the client, a local of this test, is destroyed; the platform itself
    // lives on until the fixture ends.
    Platform.KillTimer(1);
    Platform.KillTimer(2);
    EXPECT_GE(client.Ticks[1], 5);
    EXPECT_GE(client.Ticks[2], 5);
}

// Esc pressed while a tick handler pumps (a search) runs Stop Search inside that handler, at the next
// round of the pump.
class TKeyDuringSearch : public TTimerClient {
  public:
    TKeyDuringSearch(TQtPlatform& platform, TRecordingWindow& events) : Platform(platform), Events(events) {}
    void EvTimer(unsigned int) override {
        if (Done) return;
        // Set before pumping, as the timer keeps ticking and those ticks enter EvTimer again; they
        // return at once.
        Done = true;
        // Posted, not sent: the key waits in Qt's queue until the pump delivers it. The queue
        // takes over the event and deletes it.
        QCoreApplication::postEvent(&Platform.Window().Canvas(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        // The limit of one second only ends the loop if the key never arrives; normally the first
        // log entry does.
        long end = Platform.TickCount() + 1000;
        while (Platform.TickCount() < end && Events.Log.empty()) {
            Platform.PumpOneMessage();
            ++Pumps;
        }
    }
    TQtPlatform& Platform;
    TRecordingWindow& Events;
    bool Done = false;
    int Pumps = 0;
};

TEST_F(QtPlatformTest, KeysReachTheWindowThroughThePumpDuringAHandler) {
    TKeyDuringSearch search(Platform, Events);
    // Ticks now go to the search instead of the recorder, so the log holds nothing but what the
    // key causes.
    Platform.SetTimerClient(&search);
    Platform.StartTimer(1, 5);
    while (!search.Done) Platform.PumpOneMessage();
    Platform.KillTimer(1);
    EXPECT_EQ(Events.Log, std::vector<std::string>{"command 113"});
    // One round must be enough; a higher count would mean that the key waited behind other
    // messages.
    EXPECT_EQ(search.Pumps, 1);
}

// The clocks compare the platform's ticks with ticks taken before the window existed, from the steady
// clock; both must count from the same start.
TEST_F(QtPlatformTest, TickCountRunsForwardWithTheSteadyClock) {
    using namespace std::chrono;
    // Read just before the platform's own count, so the two may differ only by the time between
    // the calls, with 50 ms allowed.
    long steady =
        static_cast<long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    long first = Platform.TickCount();
    QTest::qWait(20);
    long second = Platform.TickCount();
    // Asks for a little less than the 20 ms waited, as timers and rounding to whole milliseconds
    // may shorten the difference.
    EXPECT_GE(second - first, 15);
    EXPECT_NEAR(first, steady, 50);
}

TEST_F(QtPlatformTest, ContextMenuReturnsTheChosenCommandWithItsItemsEnabledAsTheWindowSays) {
    Platform.Window().show();
    // The recorder reports command 102 as disabled, and the menu has to ask for that when it
    // opens.
    Events.Greyed = {102};
    WhenPopupShown([](QWidget* shown) {
        auto* menu = qobject_cast<QMenu*>(shown);
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            int id = ActionCommand(action);
            // One greyed and one enabled item are compared; the other entries of the menu do not
            // matter here.
            if (id == 102 || id == 103) {
                EXPECT_EQ(action->isEnabled(), id == 103);
            }
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    // A menu left with Escape gives 0, the same answer as for a greyed item or an unknown menu.
    EXPECT_EQ(Platform.TrackContextMenu(BoardMenu, 100, 100), 0);

    gui::ChooseContextItem(103);
    EXPECT_EQ(Platform.TrackContextMenu(BoardMenu, 100, 100), 103);
    gui::ChooseContextItem(102);
    EXPECT_EQ(Platform.TrackContextMenu(BoardMenu, 100, 100), 0) << "a greyed item cannot be chosen";
    gui::ChooseContextItem(1116);
    EXPECT_EQ(Platform.TrackContextMenu(SetupMenu, 600, 400), 1116);
    // There is no menu 77, so the call must return without waiting for a popup; no answer is
    // scheduled for it.
    EXPECT_EQ(Platform.TrackContextMenu(77, 100, 100), 0);
}

TEST_F(QtPlatformTest, CloseWindowClosesWithoutAskingAgain) {
    Platform.Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Platform.Window()));
    Platform.CloseWindow();
    EXPECT_FALSE(Platform.Window().isVisible());
    // The program has already decided to close, so the window must go without sending it another
    // close request.
    EXPECT_EQ(Events.CloseRequests, 0);
}

} // namespace
