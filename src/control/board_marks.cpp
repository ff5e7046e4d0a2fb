/*
 * Loads and stores the board switches one by one under their own keys, so a missing one falls back
 * to its default without affecting the others.
 */
#include "control/board_marks.h"

TBoardMarks ReadBoardMarks(const TUserPreferences& preferences) {
    // The fallbacks come from the struct's own initialisers, the one place that sets them.
    const TBoardMarks defaults;
    TBoardMarks marks;
    marks.LastMove = preferences.ReadSwitch(LastMoveKey).value_or(defaults.LastMove);
    marks.Coordinates = preferences.ReadSwitch(CoordinatesKey).value_or(defaults.Coordinates);
    marks.BrightSelection = preferences.ReadSwitch(BrightSelectionKey).value_or(defaults.BrightSelection);
    return marks;
}

void WriteBoardMarks(TUserPreferences& preferences, const TBoardMarks& marks) {
    preferences.WriteSwitch(LastMoveKey, marks.LastMove);
    preferences.WriteSwitch(CoordinatesKey, marks.Coordinates);
    preferences.WriteSwitch(BrightSelectionKey, marks.BrightSelection);
}
