#pragma once
#include <string>

// The program's version, set once in the build (the CMake project's version) and shown in the title, the
// About box and by `yarvo --version`.
const char* ProgramVersion();

// What `yarvo --version` prints: "Yarvo Chess 1.8.29".
std::string VersionLine();

// The main window's title before the game's details: the caption the resources give, then the version,
// "Yarvo Chess v1.8.29".
std::string VersionedCaption(const std::string& caption);

// The About box's line: the version and the system the program runs on, as the kernel names it
// ("Yarvo Chess 1.8.29 for Linux (x86_64)").
std::string AboutText();
