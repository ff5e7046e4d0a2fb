#pragma once
#include "control/session.h"

#include <functional>
#include <optional>
#include <string>

// The program entry: makes the session from the command line and the working directory, then runs engine
// mode (-w or -winboard for an xboard host, -uci or --uci or the name yarvo-uci for a UCI host) headless,
// or the graphical window. --version only prints the version, with no window.
// 'runWindow' runs the graphical window on the session and returns its result; without one the graphical
// mode only says that it is missing. Engine mode never calls it, so it needs no display.
using TWindowRunner = std::function<int(int& argc, char** argv, TSession& session)>;
int OwlMain(int argc, char** argv, const TWindowRunner& runWindow = {});

// The part of OwlMain that needs no window: the mode, the command line's PGN file and the paths in the
// working folder (app/working_folder.h). Nothing, with the reason in 'error', when the folder named on
// the command line cannot be used; the program then ends with status 2.
std::optional<TSession> SessionFromCommandLine(int argc, char** argv, std::string& error);

// The name under which the program is a UCI engine without arguments.
inline constexpr const char* UciProgramName = "yarvo-uci";
