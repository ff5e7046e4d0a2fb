#include "app/command_ids.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"
#include "engine/log_writer.h"

// Menu commands of the Logs menu.

void TYarvoWindow::OpenVerboseLogs() {
    if (!Verbose) return;
    VERBOSE = WorkingPath("verbose.txt");
    EmptyLogFile(VERBOSE);
}

void TYarvoWindow::OpenPrintInfoLogs() {
    if (!PrintInfo) return;
    NODES = WorkingPath("nodes.txt");
    TIMINGS = WorkingPath("timings.txt");
    EmptyLogFile(NODES);
    EmptyLogFile(TIMINGS);
}

void TYarvoWindow::OpenPVLogs() {
    if (!PrintPV) return;
    PV = WorkingPath("pv.txt");
    PV2 = WorkingPath("pv.html");
    EmptyLogFile(PV);
    EmptyLogFile(PV2);
}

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
