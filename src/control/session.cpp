/*
 * Derives the paths of the program's files from the working directory once, when the session is
 * made.
 */
#include "control/session.h"

#include <utility>

// The class declares WorkingDirectory before the paths, so it is already initialised when
// WorkingPath reads it here.
TSession::TSession(std::string workingDirectory)
    : WorkingDirectory(std::move(workingDirectory)), OptionsPath(WorkingPath(OptionsFileName)),
      OpeningsPath(WorkingPath(OpeningsFileName)), SuiteSummaryPath(WorkingPath(SuiteSummaryFileName)) {}

std::string TSession::WorkingPath(const std::string& name) const {
    return WorkingDirectory + "/" + name;
}
