// Any text as a WinBoard match log: tallied and reported.
#include "control/match_log.h"
#include "fuzz_input.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream log{std::string(InputText(data, size))};
    TMatchLogCounts counts;
    AnalyseMatchLog(log, counts);
    FormatMatchLogReport(counts);
    return 0;
}
