#pragma once
#include "app/window_events.h"
#include "control/platform.h"
#include "control/session.h"

#include <functional>
#include <memory>

// Runs the graphical program: the application, the platform with its main window, and the window made
// by 'makeWindow', which gets the platform to keep. Shows the window, calls its SetupWindow and runs the
// message loop until the window closes; returns the loop's result.
using TWindowFactory = std::function<std::unique_ptr<TWindowEvents>(TPlatform& platform)>;
int RunQtProgram(int& argc, char** argv, const TWindowFactory& makeWindow);

// The same inside an application that already exists.
int RunQtWindow(const TWindowFactory& makeWindow);

// The program's own window on the session: TYarvoWindow drawn on the 8-bit surfaces, inside the
// application.
std::unique_ptr<TWindowEvents> MakeYarvoWindow(TPlatform& platform, TSession& session);
int RunYarvoProgram(int& argc, char** argv, TSession& session);
