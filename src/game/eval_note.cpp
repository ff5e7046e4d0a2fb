/*
 * Puts a search score into a move's notes as an eval command and takes old ones out. SetEvalNote
 * first calls EraseEvalNotes, which runs each note through WithoutEval and drops those left empty,
 * then adds EvalCommand's text in braces. Only notes that open with a brace are searched for
 * commands.
 */
#include "game/eval_note.h"

#include <cstdlib>

namespace {

constexpr std::string_view EvalOpening = "[%eval";

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

// The comment without its eval commands; empty when nothing else was in it. Other notes come back as
// they are.
std::string WithoutEval(const std::string& note) {
    if (!note.starts_with('{')) return note;
    std::string text = note;
    // After an erase the search resumes at the same index: "{[%eval 0.35] good}" becomes "{good}".
    // A command without its closing bracket ends the loop and stays.
    for (std::size_t at = text.find(EvalOpening); at != std::string::npos; at = text.find(EvalOpening, at)) {
        const std::size_t close = text.find(']', at);
        if (close == std::string::npos) break;
        std::size_t end = close + 1;
        while (end < text.size() && text[end] == ' ') ++end;
        text.erase(at, end - at);
    }
    const std::string_view inside =
        std::string_view(text).substr(1, text.size() - (text.ends_with('}') ? 2 : 1));
    return IsBlank(inside) ? std::string() : text;
}

} // namespace

int MovesToMate(int score) {
    // 9999 gives (1 + 1) / 2 = 1 and 9997 gives (3 + 1) / 2 = 2; the sign of the score is dropped.
    return (MateScore - std::abs(score) + 1) / 2;
}

std::string EvalCommand(int whiteScore) {
    if (std::abs(whiteScore) > MateThreshold)
        return "[%eval #" + std::string(whiteScore < 0 ? "-" : "") + std::to_string(MovesToMate(whiteScore)) +
               "]";
    // The sign is written apart because -5 / 100 is 0 in integers, yet -5 must come out as -0.05.
    const int hundredths = std::abs(whiteScore) % 100;
    return "[%eval " + std::string(whiteScore < 0 ? "-" : "") + std::to_string(std::abs(whiteScore) / 100) +
           "." + (hundredths < 10 ? "0" : "") + std::to_string(hundredths) + "]";
}

void EraseEvalNotes(TGameRecord& record, int move) {
    if (move < 0 || static_cast<std::size_t>(move) >= record.Notes.size()) return;
    std::vector<std::string>& notes = record.Notes[static_cast<std::size_t>(move)];
    std::vector<std::string> kept;
    for (const std::string& note : notes)
        if (std::string rest = WithoutEval(note); !rest.empty()) kept.push_back(std::move(rest));
    notes = std::move(kept);
}

void SetEvalNote(TGameRecord& record, int move, int whiteScore) {
    EraseEvalNotes(record, move);
    record.AddNote(move, "{" + EvalCommand(whiteScore) + "}");
}
