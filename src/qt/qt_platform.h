#pragma once
#include "app/resource_model.h"
#include "app/window_events.h"
#include "control/platform.h"
#include "qt/main_window.h"
#include "qt/qt_preferences.h"

#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <set>

class QProgressDialog;
class QTimer;

// The platform of the graphical program: Qt message boxes, file dialogs, dialogs built from the
// resources, timers and the message pump, around the main window it owns.
class TQtPlatform : public TPlatform, public TContextMenus {
  public:
    explicit TQtPlatform(const TResourceSet& resources);
    ~TQtPlatform() override;
    TQtPlatform(const TQtPlatform&) = delete;
    TQtPlatform& operator=(const TQtPlatform&) = delete;

    TQtMainWindow& Window() { return *MainWindow; }
    // Where the window's input, menu commands and close request go; null detaches.
    void SetEvents(TWindowEvents* events);

    void SetTimerClient(TTimerClient* client) override;
    // Milliseconds of the steady clock, the count the process's other tick readers use too.
    long TickCount() override;
    int MessageBox(const std::string& text, const std::string& caption, TMessageButtons buttons,
                   TMessageIcon icon) override;
    int ExecuteDialog(TDialog& dialog) override;
    bool ChooseFile(const TFileRequest& request, std::string& path) override;
    void PumpOneMessage() override;
    void Invalidate() override;
    void StartTimer(int id, int periodMs) override;
    void KillTimer(int id) override;
    void CloseWindow() override;
    void ShowTitleDetails(const std::string& details) override;
    int TrackContextMenu(int menuId, int x, int y) override;
    bool ChooseFiles(const TFileRequest& request, std::vector<std::string>& paths) override;
    bool ShowProgress(const std::string& text, int percent) override;
    void EndProgress() override;
    void BeginProgress(const std::string& caption) override;
    int ChooseGame(const std::string& title, const std::vector<TPGNGameEntry>& games) override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() override;
    TQtPreferences& Preferences() override { return UserPreferences; }

  private:
    // The chosen files of an open or save dialog; empty when the user cancelled.
    std::vector<std::string> RunFileDialog(const TFileRequest& request, bool several);
    void TimerFired(int id);
    void DeliverTick(int id);
    QWidget* DialogParent() const;

    const TResourceSet& Resources;
    TQtPreferences UserPreferences;
    std::unique_ptr<TQtMainWindow> MainWindow;
    TWindowEvents* Events = nullptr;
    TTimerClient* TimerClient = nullptr;
    std::map<int, std::unique_ptr<QTimer>> Timers;
    // Timers whose tick waits in the event queue; a timer queues at most one tick at a time.
    std::set<int> TicksWaiting;
    std::unique_ptr<QProgressDialog> Progress;
    // Where the next file dialog opens: the folder of the file last chosen; until then the current
    // folder (the program's own files may live elsewhere, in its working folder).
    QString DialogFolder;
};

// The name filters of a file dialog from "Description|*.a;*.b" pairs: "Description (*.a *.b)". A
// description that already names its patterns in brackets is kept as it is.
QStringList QtNameFilters(const std::vector<std::string>& filters);
