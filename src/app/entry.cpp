/*
 * Starts the program in the mode the command line asks for. OwlMain deals with --version, builds
 * the session, then hands it to RunEngineMode or to the window's runner. RunEngineMode begins with
 * the xboard protocol unless UCI was requested, and moves to RunUciMode if the host turns out to
 * speak UCI.
 */
#include "app/entry.h"

#include "app/command_line.h"
#include "app/program_version.h"
#include "app/working_folder.h"
#include "control/game_controller.h"
#include "engine/random_source.h"
#include "protocol/engine_process.h"
#include "protocol/headless_platform.h"
#include "protocol/uci_session.h"
#include "protocol/xboard_session.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

namespace {

// A UCI host sets everything itself: no options file, no game from the command line. 'greeted' when the
// host's "uci" has been read already.
int RunUciMode(TSession& session, bool greeted) {
    session.CommandLinePGN.clear();
    THeadlessPlatform platform(session.Logs);
    TGameController game(platform, session, UciRules());
    TUciSession uci(game);
    game.Start();
    // The xboard session has already consumed the host's "uci" line, so it is played again here
    // for the UCI session to answer.
    if (greeted) uci.PlayLine("uci");
    platform.Run();
    return 0;
}

// An xboard host, unless its first command is "uci".
int RunEngineMode(TSession& session) {
    PrepareEngineProcess();
    if (session.Uci) return RunUciMode(session, false);
    bool uci = false;
    {
        // The inner block destroys the xboard session, its game and its platform before RunUciMode
        // builds its own on the same session; only the flag outlives it.
        THeadlessPlatform platform(session.Logs);
        TGameController game(platform, session, TPlayRules::Engine());
        TXBoardSession xboard(game);
        game.Start();
        platform.Run();
        uci = xboard.SwitchedToUci();
    }
    return uci ? RunUciMode(session, true) : 0;
}

} // namespace

std::optional<TSession> SessionFromCommandLine(int argc, char** argv, std::string& error) {
    const TCommandLine commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::optional<std::string> folder = WorkingFolder(commandLine, error);
    if (!folder) return std::nullopt;
    TSession session(*folder);
    // Installed as yarvo-uci too, the program is a UCI engine without any argument.
    const bool uciName = argc > 0 && std::filesystem::path(argv[0]).filename() == UciProgramName;
    session.Uci = commandLine.Uci || uciName;
    // UCI implies WinBoard because OwlMain tests WinBoard alone to choose engine mode;
    // RunEngineMode then looks at Uci.
    session.WinBoard = commandLine.WinBoard || session.Uci;
    session.CommandLinePGN = commandLine.PGNFile;
    return session;
}

int OwlMain(int argc, char** argv, const TWindowRunner& runWindow) {
    // Handled before the session is made, so the version is printed even when the folder named
    // beside it cannot be used.
    if (ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc)).ShowVersion) {
        std::puts(VersionLine().c_str());
        return 0;
    }
    std::string error;
    std::optional<TSession> session = SessionFromCommandLine(argc, argv, error);
    if (!session) {
        std::cerr << "yarvo: " << error << '\n';
        return 2;
    }
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    if (session->WinBoard) return RunEngineMode(*session);
    if (runWindow) return runWindow(argc, argv, *session);
    std::puts(
        "Yarvo Chess: the graphical window is not part of this build yet; run with -w for engine mode.");
    return 0;
}
