/*
 * Each function, when its switch is on, stores the paths of its log files in the session's
 * settings and then empties those files, so logging starts from blank files.
 */
#include "control/logs.h"

#include "engine/log_writer.h"

void OpenVerboseLogs(TSession& session) {
    TLogSettings& logs = session.Logs;
    // With the switch off, the stored path keeps its earlier value too.
    if (!logs.Verbose) return;
    logs.VerbosePath = session.WorkingPath("verbose.txt");
    EmptyLogFile(logs.VerbosePath);
}

void OpenPrintInfoLogs(TSession& session) {
    TLogSettings& logs = session.Logs;
    if (!logs.PrintInfo) return;
    logs.NodesPath = session.WorkingPath("nodes.txt");
    logs.TimingsPath = session.WorkingPath("timings.txt");
    EmptyLogFile(logs.NodesPath);
    EmptyLogFile(logs.TimingsPath);
}

void OpenPVLogs(TSession& session) {
    TLogSettings& logs = session.Logs;
    if (!logs.PrintPV) return;
    logs.PVPath = session.WorkingPath("pv.txt");
    logs.PVHtmlPath = session.WorkingPath("pv.html");
    EmptyLogFile(logs.PVPath);
    EmptyLogFile(logs.PVHtmlPath);
}
