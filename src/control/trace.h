#pragma once
#include "engine/log_writer.h"
#include "engine/search_mode.h"

#include <string>

// One line of the verbose trace, written only while the trace is on.
inline void Trace(const TLogSettings& logs, const std::string& text) {
    if (logs.Verbose) writeMessage(logs.VerbosePath, text);
}
inline void Trace(const TLogSettings& logs, const std::string& text, int value) {
    if (logs.Verbose) writeMessage(logs.VerbosePath, text, value);
}
