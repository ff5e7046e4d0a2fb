#pragma once
#include "control/session.h"

// The log files of the switches that are on, emptied and named in the working folder; a switch that is
// off leaves its files alone.
void OpenVerboseLogs(TSession& session);
void OpenPrintInfoLogs(TSession& session);
void OpenPVLogs(TSession& session);
