/*
 * Builds the program's version texts, all from the YARVO_VERSION the build supplies.
 */
#include "app/program_version.h"

#include <sys/utsname.h>

const char* ProgramVersion() {
    return YARVO_VERSION;
}

std::string VersionLine() {
    return std::string("Yarvo Chess ") + ProgramVersion();
}

std::string VersionedCaption(const std::string& caption) {
    return caption + " v" + ProgramVersion();
}

std::string AboutText() {
    utsname system{};
    // If uname fails, the line still names Linux but gives no machine.
    if (uname(&system) != 0) return VersionLine() + " for Linux";
    return VersionLine() + " for " + system.sysname + " (" + system.machine + ")";
}
