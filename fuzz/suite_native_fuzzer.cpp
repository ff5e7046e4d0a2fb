// Any text as a keyword suite (.ysu), read record by record and classified without searching.
#include "fuzz_input.h"
#include "suite_record.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in{std::string(InputText(data, size))};
    TNativeSuiteReader reader(in);
    TSuiteRecord record;
    while (reader.Next(record)) CheckSuiteRecord(record);
    return 0;
}
