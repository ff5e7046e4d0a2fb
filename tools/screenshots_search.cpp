// The program's window with the computer searching from the start of the game, for screenshots of the
// analysis box filling: yarvo_search_shot [milliseconds of search, 8000 by default]. Reads the options
// file of the current directory like the program; the search stops and the window closes at the end.
#include "app/entry.h"
#include "app/window_drawing_events.h"
#include "qt/qt_platform.h"
#include "qt/qt_program.h"

#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv) {
    std::string error;
    std::optional<TSession> found = SessionFromCommandLine(1, argv, error);
    if (!found) return 2;
    TSession& session = *found;
    const int searchMs = argc > 1 ? std::atoi(argv[1]) : 8000;
    return RunQtProgram(argc, argv, [searchMs, &session](TPlatform& platform) {
        std::unique_ptr<TWindowEvents> events = MakeYarvoWindow(platform, session);
        auto* window = static_cast<TYarvoWindowEvents*>(events.get());
        auto& qt = static_cast<TQtPlatform&>(platform);
        QTimer::singleShot(500, &qt.Window(), [window, &qt] {
            window->Window().Game.ComputerMove();
            qt.Window().CloseWithoutAsking();
        });
        QTimer::singleShot(500 + searchMs, &qt.Window(), [window] { window->Window().Game.CmStopSearch(); });
        return events;
    });
}
