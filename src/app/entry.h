#pragma once

// The program entry: sets the process globals from the command line and the working directory, then runs
// engine mode (-w or -winboard) headless, or the graphical window.
int OwlMain(int argc, char** argv);

// The part of OwlMain that needs no window: globals, command line and paths. The working directory is the
// current directory, or "." when it cannot be found.
void SetProcessGlobals(int argc, char** argv, long now);
