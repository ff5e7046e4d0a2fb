#pragma once
#include "control/user_preferences.h"
#include "game/pgn_index.h"

#include <map>
#include <string>
#include <vector>

// Everything the window needs from the windowing system, and nothing about how it is done. Three
// implementations: the Qt window, the headless engine mode, and a scripted platform in tests.

// Answers of message boxes and dialogs, with the values Windows programs know them by.
enum TDialogResult : int { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };

enum class TMessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMessageIcon { Information, Warning, Question, Error };

// One control of a dialog as the program sees it: its text, check state, enabled state and list items.
struct TControlState {
    std::string Text;
    int Checked = 0;
    bool Enabled = true;
    std::vector<std::string> Items;
};

// A modal dialog described by name in resources/; the dialog class reads and writes its controls by id
// and decides in CanClose whether OK may close it.
class TDialog {
  public:
    explicit TDialog(std::string resourceName) : ResourceName(std::move(resourceName)) {}
    virtual ~TDialog() = default;
    // Fills the controls before the dialog shows.
    virtual void SetupWindow() {}
    // Called when the user presses OK; false keeps the dialog open.
    virtual bool CanClose() { return true; }

    const std::string ResourceName;
    std::map<int, TControlState> Controls;
};

// A file chooser request: a title, filters as "Description|*.ext" pairs, a starting name.
struct TFileRequest {
    std::string Title;
    std::vector<std::string> Filters;
    std::string DefaultExtension;
    std::string InitialName;
    bool Save = false;
};

// A chooser of existing files to read, and one of a file to write: the title, the filters, the extension
// a typed name without one takes ("*" for none), the name it starts from.
TFileRequest ReadFileRequest(std::string title, std::vector<std::string> filters, std::string extension = "",
                             std::string initialName = "");
TFileRequest WriteFileRequest(std::string title, std::vector<std::string> filters, std::string extension,
                              std::string initialName = "");

// Receives the ticks of the timers started through the platform.
class TTimerClient {
  public:
    virtual ~TTimerClient() = default;
    virtual void EvTimer(unsigned int timerId) = 0;
};

class TPlatform {
  public:
    virtual ~TPlatform() = default;

    // Where timer ticks go; the window registers itself before it starts a timer.
    virtual void SetTimerClient(TTimerClient* client) = 0;

    // Milliseconds from a monotonic clock.
    virtual long TickCount() = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, TMessageButtons buttons,
                           TMessageIcon icon) = 0;
    // Runs SetupWindow, shows the dialog, and on OK asks CanClose; returns IdOk or IdCancel.
    virtual int ExecuteDialog(TDialog& dialog) = 0;
    // The chosen path in 'path'; false when the user cancelled.
    virtual bool ChooseFile(const TFileRequest& request, std::string& path) = 0;
    // Dispatches at most one waiting window message (timer ticks, keys, menu commands).
    virtual void PumpOneMessage() = 0;
    // The picture changed: repaint the window soon.
    virtual void Invalidate() = 0;
    virtual void StartTimer(int id, int periodMs) = 0;
    virtual void KillTimer(int id) = 0;
    // Closes the main window and ends the message loop.
    virtual void CloseWindow() = 0;
    // The window's title: its caption, then these details of the game. Nothing where there is no window.
    virtual void ShowTitleDetails(const std::string&) {}

    // Several files chosen at once; false when the user cancelled. Where the platform chooses one file at a
    // time, the list holds that one.
    virtual bool ChooseFiles(const TFileRequest& request, std::vector<std::string>& paths);
    // Shows how far a long reading has come (percent 0 to 100, and a line of text) and lets the window
    // handle its events; false once the user has asked to cancel. EndProgress takes the indication away.
    virtual bool ShowProgress(const std::string&, int) { return true; }
    // A progress box under this caption, shown at once rather than once the work proves long, for work
    // that holds the window's input until it ends.
    virtual void BeginProgress(const std::string&) {}
    virtual void EndProgress() {}
    // The user picks one game of a collection from a list; its index, or -1 when the user cancelled.
    virtual int ChooseGame(const std::string&, const std::vector<TPGNGameEntry>&) { return -1; }

    // The text clipboard of the desktop; without one, a clipboard of the program's own.
    virtual void SetClipboardText(const std::string& text) { OwnClipboard = text; }
    virtual std::string ClipboardText() { return OwnClipboard; }

    // The user's preferences: a settings file of the user's for the window; elsewhere they live in memory.
    virtual TUserPreferences& Preferences() { return MemoryPreferences; }

  private:
    std::string OwnClipboard;
    TMemoryPreferences MemoryPreferences;
};

// The answer of a message box nobody can see: the button that changes nothing, except that "Save
// Game?" on closing is answered Yes, which keeps the game where it can and lets the program end.
int DefaultAnswer(TMessageButtons buttons);
