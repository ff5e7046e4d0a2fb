#pragma once
// The window's platform in tests: message boxes and dialogs are answered from queues and recorded, and
// time is a virtual tick count. Timers fall due on that clock; RunFor moves it forward and delivers their
// ticks, and every message pumped by a running search moves it on by PumpStepMs, so clocks, stop rules and
// whole games run deterministically and without sleeping. Context menus are answered from a queue too.
#include "app/window_events.h"
#include "control/platform.h"
#include "protocol/headless_platform.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TShownMessage {
    std::string Text;
    std::string Caption;
    TMessageButtons Buttons;
    TMessageIcon Icon;
};

struct TOpenedMenu {
    int MenuId;
    int X;
    int Y;
};

class TScriptedPlatform : public TPlatform, public TContextMenus {
  public:
    void SetTimerClient(TTimerClient* client) override { Client = client; }
    // TickStep moves the clock on each time it is read, for jobs that pump on the time they have taken.
    long TickCount() override { return Now += TickStep; }

    // The next queued answer, or the button that changes nothing.
    int MessageBox(const std::string& text, const std::string& caption, TMessageButtons buttons,
                   TMessageIcon icon) override {
        Messages.push_back({text, caption, buttons, icon});
        if (WhileMessageShown) WhileMessageShown();
        if (Answers.empty()) return DefaultAnswer(buttons);
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    // A queued script edits the controls after SetupWindow and returns IdOk or IdCancel; none cancels.
    int ExecuteDialog(TDialog& dialog) override {
        dialog.SetupWindow();
        DialogsShown.push_back(dialog.ResourceName);
        if (DialogScripts.empty()) return IdCancel;
        const auto script = DialogScripts.front();
        DialogScripts.pop_front();
        if (script(dialog) != IdOk) return IdCancel;
        return dialog.CanClose() ? IdOk : IdCancel;
    }

    void ShowTitleDetails(const std::string& details) override { TitleDetails = details; }

    bool ChooseFile(const TFileRequest& request, std::string& path) override {
        FileRequests.push_back(request);
        if (Files.empty()) return false;
        path = Files.front();
        Files.pop_front();
        return true;
    }

    // A queued list of files, else the one file ChooseFile would give.
    bool ChooseFiles(const TFileRequest& request, std::vector<std::string>& paths) override {
        if (FileLists.empty()) return TPlatform::ChooseFiles(request, paths);
        FileRequests.push_back(request);
        paths = FileLists.front();
        FileLists.pop_front();
        return true;
    }

    // Records the progress; the user cancels at the call numbered CancelProgressAt (from 1), if any.
    bool ShowProgress(const std::string& text, int percent) override {
        Progress.push_back({text, percent});
        return static_cast<int>(Progress.size()) != CancelProgressAt;
    }
    void EndProgress() override { ++ProgressEnds; }

    // The next queued index, or -1 (cancelled) when none is queued.
    int ChooseGame(const std::string&, const std::vector<TPGNGameEntry>& games) override {
        GameLists.push_back(games);
        if (GameChoices.empty()) return -1;
        const int choice = GameChoices.front();
        GameChoices.pop_front();
        return choice;
    }

    // The next queued command, or 0 (dismissed) when none is queued.
    int TrackContextMenu(int menuId, int x, int y) override {
        MenusOpened.push_back({menuId, x, y});
        if (MenuChoices.empty()) return 0;
        const int choice = MenuChoices.front();
        MenuChoices.pop_front();
        return choice;
    }

    // One message: a posted command first, else the earliest timer tick that has fallen due.
    void PumpOneMessage() override {
        ++Pumps;
        Now += PumpStepMs;
        if (EveryPump) EveryPump();
        if (!Posted.empty()) {
            const auto action = Posted.front();
            Posted.pop_front();
            if (action) action(); // an empty action lets a pump pass
            return;
        }
        FireDueTimer(Now);
    }

    void Invalidate() override { ++Invalidations; }
    void StartTimer(int id, int periodMs) override { Timers[id] = {periodMs, Now + periodMs}; }
    void KillTimer(int id) override { Timers.erase(id); }
    void CloseWindow() override { ++Closes; }

    // Moves the clock forward by ms, delivering each timer tick as it falls due. A tick may start a
    // computer move whose search moves the clock on by itself.
    void RunFor(long ms) {
        const long end = Now + ms;
        while (FireDueTimer(end)) {
        }
        Now = std::max(Now, end);
    }

    bool TimerRunning(int id) const { return Timers.count(id) != 0; }

    long Now = 0;
    long PumpStepMs = 10;
    long TickStep = 0;
    std::deque<int> Answers;
    std::deque<std::function<int(TDialog&)>> DialogScripts;
    std::deque<std::string> Files;
    std::deque<std::vector<std::string>> FileLists;
    std::deque<int> GameChoices;
    std::vector<std::vector<TPGNGameEntry>> GameLists;
    std::vector<std::pair<std::string, int>> Progress;
    int CancelProgressAt = 0;
    int ProgressEnds = 0;
    std::deque<int> MenuChoices;
    std::deque<std::function<void()>> Posted;
    std::function<void()> EveryPump;
    // Runs while a message box is up, before it is answered: the window's own loop goes on under a
    // modal box (Qt delivers the timers' ticks there), so RunFor here plays what happens meanwhile.
    std::function<void()> WhileMessageShown;
    std::vector<TShownMessage> Messages;
    // The details the window last put in its title.
    std::string TitleDetails;
    std::vector<std::string> DialogsShown;
    std::vector<TFileRequest> FileRequests;
    std::vector<TOpenedMenu> MenusOpened;
    int Pumps = 0;
    int Invalidations = 0;
    int Closes = 0;

  private:
    struct TTimer {
        int Period = 0;
        long Due = 0;
    };

    // Fires the timer due first, if one is due by 'limit'; a late timer fires once, not once per period.
    bool FireDueTimer(long limit) {
        auto next = Timers.end();
        for (auto it = Timers.begin(); it != Timers.end(); ++it)
            if (it->second.Due <= limit && (next == Timers.end() || it->second.Due < next->second.Due))
                next = it;
        if (next == Timers.end() || !Client) return false;
        Now = std::max(Now, next->second.Due);
        next->second.Due = Now + next->second.Period;
        Client->EvTimer(static_cast<unsigned int>(next->first));
        return true;
    }

    TTimerClient* Client = nullptr;
    std::map<int, TTimer> Timers;
};
