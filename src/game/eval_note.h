#pragma once
#include "game/game_record.h"

#include <string>

// Scores kept in a game's comments as the [%eval] command other chess programs write and read: the score
// of the position after the move, from White's side, in pawns ("[%eval 0.35]", "[%eval -1.20]"), or a
// forced mate in so many moves ("[%eval #3]" for White, "[%eval #-2]" for Black).

// Scores as the searcher gives them: a pawn 100, a mate near 10000, so that 9999 mates at once and every
// two plies further off cost 2; anything beyond MateThreshold is a forced mate.
inline constexpr int MateScore = 10000;
inline constexpr int MateThreshold = 9000;

// The full moves to the mate a score beyond MateThreshold announces (1 for a mate on the next move).
int MovesToMate(int score);
// The command for a score from White's side.
std::string EvalCommand(int whiteScore);
// The eval comment after move 'move' becomes {[%eval ...]} with this score: an earlier eval command there
// goes (a comment that held nothing else with it), the other notes stay in their order.
void SetEvalNote(TGameRecord& record, int move, int whiteScore);
// Takes every eval command out of the notes after move 'move'.
void EraseEvalNotes(TGameRecord& record, int move);
