// The [%eval] comments of a game: the command for a score, and an eval comment that replaces the one a
// move had while the other comments stay.
#include "game/eval_note.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plain scores are hundredths of a pawn, and even 9000 is still written as pawns. Near 10000 the
// distance counts plies, two to a move and rounded up: 9998 is two plies and gives #1, 9997 is
// three and gives #2.
TEST(EvalNote, CommandInPawnsFromWhitesSideOrMovesToMate) {
    const std::pair<int, const char*> cases[] = {
        {35, "[%eval 0.35]"},    {0, "[%eval 0.00]"},     {-5, "[%eval -0.05]"},  {-120, "[%eval -1.20]"},
        {1507, "[%eval 15.07]"}, {9000, "[%eval 90.00]"}, {9999, "[%eval #1]"},   {9997, "[%eval #2]"},
        {9998, "[%eval #1]"},    {-9998, "[%eval #-1]"},  {-9995, "[%eval #-3]"},
    };
    for (const auto& [score, command] : cases) EXPECT_EQ(EvalCommand(score), command) << score;
}

TEST(EvalNote, ReplacesTheMovesEvalAndKeepsTheOtherNotes) {
    struct TCase {
        std::vector<std::string> Before;
        std::vector<std::string> After;
    };
    // The new comment goes last, after the notes that stay. An old command is cut out of a comment
    // it shares, a comment left empty disappears, and an unclosed command is kept as plain text.
    const TCase cases[] = {
        {{}, {"{[%eval 0.35]}"}},
        {{"{[%eval -2.00]}"}, {"{[%eval 0.35]}"}},
        {{"$1", "{good}", "{[%eval 1.00]}"}, {"$1", "{good}", "{[%eval 0.35]}"}},
        {{"{[%eval 0.17] [%clk 0:00:30]}"}, {"{[%clk 0:00:30]}", "{[%eval 0.35]}"}},
        {{"{a [%eval #3] plan}"}, {"{a plan}", "{[%eval 0.35]}"}},
        {{"{[%eval 0.1"}, {"{[%eval 0.1", "{[%eval 0.35]}"}},
    };
    for (const TCase& c : cases) {
        TGameRecord record;
        for (const std::string& note : c.Before) record.AddNote(3, note);
        SetEvalNote(record, 3, 35);
        EXPECT_EQ(record.NotesAfter(3), c.After) << (c.Before.empty() ? "" : c.Before.front());
        EXPECT_TRUE(record.NotesAfter(2).empty());
    }
}

} // namespace
