#pragma once
#include "app/resource_model.h"

#include <optional>
#include <string>
#include <string_view>

// Reads the resource text of resources/*.txt. The text is a sequence of blocks; '#' starts a comment,
// words are separated by blanks, and texts with blanks are written in double quotes (\" and \\ inside):
//
//   window "Caption" 640 416
//   menu 1                        accelerators 1          dialog 5005 "Caption" width height
//     popup "&File"                 N 101                   radio 10 "Label" x y w h [disabled]
//       item 101 "&New" "Ctrl+N"    Ctrl+Left 104           combo 13 "" x y w h items "a" "b"
//       separator                 end                       text -1 "Label" x y w h
//     end                                                 end
//   end                           contextmenu 1 "Board" ... end
//
// Control kinds: edit, check, radio, combo, text, group, button, picture (the text is a bitmap number).

struct TResourceError {
    int Line = 0;
    std::string Message;
};

// Adds the blocks of the text to 'into'. On a fault returns where and why, and 'into' may hold the
// blocks read before it.
std::optional<TResourceError> ParseResources(std::string_view text, TResourceSet& into);

// The virtual-key code of a key name ("N", "Enter", "Esc", "Left", "F5"), 0 when unknown.
unsigned int KeyCodeFromName(std::string_view name);

// Reads a whole resource file; a missing or unreadable file is reported as an error on line 0.
std::optional<TResourceError> LoadResourceFile(const std::string& path, TResourceSet& into);
