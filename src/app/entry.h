#pragma once
#include <functional>

// The program entry: sets the process globals from the command line and the working directory, then runs
// engine mode (-w or -winboard) headless, or the graphical window.
// 'runWindow' runs the graphical window and returns its result; without one the graphical mode only
// says that it is missing. Engine mode never calls it, so it needs no display.
using TWindowRunner = std::function<int(int& argc, char** argv)>;
int OwlMain(int argc, char** argv, const TWindowRunner& runWindow = {});

// The part of OwlMain that needs no window: globals, command line and paths. The working directory is the
// current directory, or "." when it cannot be found.
void SetProcessGlobals(int argc, char** argv, long now);
