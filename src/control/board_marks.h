#pragma once
#include "control/user_preferences.h"

// Help on the board beyond the classic picture, each a switch of the Display menu kept in the user's
// preferences: the last move's two squares, the files and ranks at the board's edge, and a selection
// mark that stands out on every square. With all three off the board looks as it always did.
struct TBoardMarks {
    bool LastMove = true;
    bool Coordinates = true;
    bool BrightSelection = true;
    bool operator==(const TBoardMarks&) const = default;
};

constexpr TBoardMarks NoBoardMarks{false, false, false};

// The keys in the preferences.
inline constexpr const char* LastMoveKey = "Display/MarkLastMove";
inline constexpr const char* CoordinatesKey = "Display/ShowCoordinates";
inline constexpr const char* BrightSelectionKey = "Display/BrightSelectionMark";

// The marks as the preferences hold them; a switch that is missing or unreadable keeps its default, on.
TBoardMarks ReadBoardMarks(const TUserPreferences& preferences);
void WriteBoardMarks(TUserPreferences& preferences, const TBoardMarks& marks);
