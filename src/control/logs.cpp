#include "control/logs.h"

#include "engine/globals.h"
#include "engine/log_writer.h"

void OpenVerboseLogs() {
    if (!Verbose) return;
    VERBOSE = WorkingPath("verbose.txt");
    EmptyLogFile(VERBOSE);
}

void OpenPrintInfoLogs() {
    if (!PrintInfo) return;
    NODES = WorkingPath("nodes.txt");
    TIMINGS = WorkingPath("timings.txt");
    EmptyLogFile(NODES);
    EmptyLogFile(TIMINGS);
}

void OpenPVLogs() {
    if (!PrintPV) return;
    PV = WorkingPath("pv.txt");
    PV2 = WorkingPath("pv.html");
    EmptyLogFile(PV);
    EmptyLogFile(PV2);
}
