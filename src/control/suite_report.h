#pragma once
// The texts a test-suite run appends to its results and summary files.
#include "control/test_suite.h"

#include <string>

TSuiteTotals operator-(const TSuiteTotals& after, const TSuiteTotals& before);

// The totals block of one EPD file at one depth.
std::string EPDResultsBlock(const std::string& fileName, int depth, int maxSeconds, const TSuiteTotals& file);
// The summary block of one EPD pass.
std::string EPDSummaryBlock(const std::string& firstName, int depth, int maxSeconds, const TSuiteTotals& pass,
                            const TSuiteSettings& settings);
// The totals block of one native suite file.
std::string NativeResultsBlock(const std::string& fileName, const TSuiteTotals& file);
// The summary of a native pass, as its message box shows it.
std::string NativeSummaryText(const TSuiteTotals& pass);

// The line that classifies a position.
const char* OutcomeLine(TSuiteOutcome outcome);
