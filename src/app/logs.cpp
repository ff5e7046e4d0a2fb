#include "control/logs.h"
#include "app/command_ids.h"
#include "app/yarvo_window.h"

// Menu commands of the Logs menu.

void TYarvoWindow::CmLogsToggler(unsigned int command) {
    switch (command) {
    case CmIdVerboseLog:
        Session.Logs.Verbose = !Session.Logs.Verbose;
        OpenVerboseLogs(Session);
        break;
    case CmIdTimingsLog:
        Session.Logs.PrintInfo = !Session.Logs.PrintInfo;
        OpenPrintInfoLogs(Session);
        break;
    case CmIdPrincipalVariationLog:
        Session.Logs.PrintPV = !Session.Logs.PrintPV;
        OpenPVLogs(Session);
        break;
    default: break;
    }
    // A search running in the message pump writes to the logs from now on.
    Game.TellSearcherMode();
}
