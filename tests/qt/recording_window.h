/*
 * Records the calls a window receives as lines of text, in the order they came, so that a test can
 * compare the whole sequence. Menu questions are answered from two sets of command ids, and an id
 * in neither is enabled and unticked. The picture handed out is whatever the test has put in the
 * view.
 */
#pragma once
#include "app/window_events.h"
#include "control/platform.h"

#include <set>
#include <string>
#include <vector>

// Stands in for the main window: records what the Qt layer tells it and answers from settable sets.
class TRecordingWindow : public TWindowEvents, public TTimerClient {
  public:
    void SetupWindow() override { ++Setups; }
    void EvLButtonDown(int x, int y) override {
        Log.push_back("L " + std::to_string(x) + " " + std::to_string(y));
    }
    void EvRButtonDown(int x, int y) override {
        Log.push_back("R " + std::to_string(x) + " " + std::to_string(y));
    }
    void EvKeyDown(unsigned int key) override { Log.push_back("key " + std::to_string(key)); }
    void EvCommand(int id) override { Log.push_back("command " + std::to_string(id)); }
    bool CommandEnabled(int id) override { return !Greyed.contains(id); }
    bool CommandChecked(int id) override { return Ticked.contains(id); }
    bool CanClose() override {
        // Counted before answering, so refused requests are included.
        ++CloseRequests;
        return AllowClose;
    }
    TPictureView Picture() override { return View; }
    void EvTimer(unsigned int id) override { Log.push_back("timer " + std::to_string(id)); }

    std::vector<std::string> Log;
    std::set<int> Greyed;
    std::set<int> Ticked;
    bool AllowClose = true;
    int CloseRequests = 0;
    int Setups = 0;
    TPictureView View;
};
