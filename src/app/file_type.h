#pragma once
#include <string>

// What a file chosen for Load Game holds, read from its name and, for PGN, from its Variant tags:
// 0 nothing the program loads; 1 to 4 a saved game of chess, Kinglet, Shatranj, Self-take (.yar, .ykl,
// .ysh, .yst); 100 plus the variant for a PGN file (101 when no Variant tag names another variant).
inline constexpr int UnknownFileType = 0;
inline constexpr int PGNFileType = 100;

// The type of the file. The extension is the first three characters after the name's last full stop, in
// any case. A PGN file is read whole, so when its games name different variants the last tag decides; one
// that is not a regular file is not read, and stays standard chess.
int GetExtension(const std::string& fileName);

// The type a PGN text would have as a file: 101 to 104 by its Variant tags, as GetExtension reads them.
int PGNTextType(const std::string& text);

// The variant (1 chess, 2 Kinglet, 3 Shatranj, 4 Self-take) a Variant tag's value names; the case must match.
int VariantOfTagValue(const std::string& value);

// Whether the name's extension makes it a PGN file, without reading the file.
bool IsPGNFileName(const std::string& fileName);
