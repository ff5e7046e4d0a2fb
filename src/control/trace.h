#pragma once
#include "engine/globals.h"
#include "engine/log_writer.h"

#include <string>

// One line of the verbose trace, written only while the trace is on.
inline void Trace(const std::string& text) {
    if (Verbose) writeMessage(VERBOSE, text);
}
inline void Trace(const std::string& text, int value) {
    if (Verbose) writeMessage(VERBOSE, text, value);
}
