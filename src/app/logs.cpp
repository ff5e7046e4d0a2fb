#include "control/logs.h"
#include "app/command_ids.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"

// Menu commands of the Logs menu.

void TYarvoWindow::CmLogsToggler(unsigned int command) {
    switch (command) {
    case CmIdVerboseLog:
        Verbose = !Verbose;
        OpenVerboseLogs();
        break;
    case CmIdTimingsLog:
        PrintInfo = !PrintInfo;
        OpenPrintInfoLogs();
        break;
    case CmIdPrincipalVariationLog:
        PrintPV = !PrintPV;
        OpenPVLogs();
        break;
    default: break;
    }
}
