#pragma once
#include "control/platform.h"
#include "engine/search_mode.h"

#include <map>

// Engine mode: no window. Timers are a plain loop, message boxes go to the verbose log and get their
// default answer, dialogs are cancelled and the pump has nothing to dispatch.
class THeadlessPlatform : public TPlatform {
  public:
    // The message boxes go to these logs.
    explicit THeadlessPlatform(const TLogSettings& logs = NoLogs) : Logs(logs) {}
    void SetTimerClient(TTimerClient* client) override { Client = client; }
    long TickCount() override;
    int MessageBox(const std::string& text, const std::string& caption, TMessageButtons buttons,
                   TMessageIcon icon) override;
    int ExecuteDialog(TDialog&) override { return IdCancel; }
    bool ChooseFile(const TFileRequest&, std::string&) override { return false; }
    void PumpOneMessage() override {}
    void Invalidate() override {}
    void StartTimer(int id, int periodMs) override;
    void KillTimer(int id) override { Timers.erase(id); }
    void CloseWindow() override { Closed = true; }

    // Delivers timer ticks until the window closes or no timer is left.
    void Run();

  private:
    const TLogSettings& Logs;
    struct TTimer {
        int Period = 0;
        long Due = 0;
    };
    TTimerClient* Client = nullptr;
    std::map<int, TTimer> Timers;
    bool Closed = false;
};
