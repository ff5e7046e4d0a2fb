/*
 * Builds the result and summary texts of suite runs from accumulated totals and returns them as
 * strings, leaving output to the caller. The blocks are put together from small helpers that each
 * format one line or value. The estimate of tree size starts from the average number of moves per
 * position, which MinimalTreeEstimate raises to a power that depends on the depth.
 */
#include "control/suite_report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Built during start-up, so the blocks must not be requested from static initialisers in other
// files.
const std::string Dashes = "---------------------------\n";

// The format must hold exactly one %lld. The text is cut at 63 characters: the longest label used
// here takes 42, which leaves room for a 20-character number and the newline.
std::string Format(const char* format, long long value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Seconds(std::int64_t milliseconds) {
    char text[64];
    // 1234 milliseconds are shown as 1.23.
    std::snprintf(text, sizeof text, "Total seconds %.2f\n", static_cast<double>(milliseconds) * 0.001);
    return text;
}

std::string OnOff(int value) {
    return value ? "On" : "Off";
}

// The average of the moves generated per position; 0 when nothing was searched.
int AverageMoves(const TSuiteTotals& totals) {
    if (totals.Positions <= 0) return 0;
    // Integer division drops the fraction: 100 moves over 3 positions average 33.
    return static_cast<int>(totals.MovesPerPosition) / totals.Positions;
}

std::int64_t Estimate(const TSuiteTotals& totals, int depth) {
    // Without the test for positions, an average of 0 would come out as an estimate of -1.
    return totals.Positions > 0 ? MinimalTreeEstimate(AverageMoves(totals), depth) : 0;
}

} // namespace

TSuiteTotals operator-(const TSuiteTotals& a, const TSuiteTotals& b) {
    // The values are matched to the members by position, so this order must follow the declaration
    // of TSuiteTotals.
    return {a.Suites - b.Suites,
            a.Positions - b.Positions,
            a.Nodes - b.Nodes,
            a.Milliseconds - b.Milliseconds,
            a.Correct - b.Correct,
            a.MoveNotScore - b.MoveNotScore,
            a.ScoreNotMove - b.ScoreNotMove,
            a.MovesPerPosition - b.MovesPerPosition};
}

// Takes the average to the power of half the depth, rounded down, then doubles it and subtracts 1.
// For 30 moves at depth 6 the power grows from 30 to 900 to 27000, giving 53999; depth 7 gives the
// same.
std::int64_t MinimalTreeEstimate(int averageMoves, int depth) {
    // The loop multiplies only while the power is below this bound, so for averages under 1024 the
    // product fits in 64 bits. A capped estimate is 2 to the 54th, less 1.
    constexpr std::int64_t Ceiling = std::int64_t{1} << 53;
    // Below depth 4 the power is the average itself: even a one-ply tree holds every root move.
    std::int64_t power = averageMoves;
    for (int i = 2; i <= depth / 2 && power < Ceiling; ++i) power = std::min(power * averageMoves, Ceiling);
    return 2 * power - 1;
}

// The average and the estimate are computed from this file's totals alone; the estimate is that of
// one position with the average number of moves.
std::string EPDResultsBlock(const std::string& fileName, int depth, int maxSeconds,
                            const TSuiteTotals& file) {
    return "Results for test suite " + fileName + "\n" + Dashes + Format("Depth %lld\n", depth) +
           Format("Time per position %lld\n", maxSeconds) +
           Format("Average number of moves per position %lld\n", AverageMoves(file)) +
           Format("Estimated sum of nodes in minimal tree(s) %lld\n", Estimate(file, depth)) +
           Format("Total positions %lld\n", file.Positions) + Format("Total nodes %lld\n", file.Nodes) +
           Seconds(file.Milliseconds) + Format("Total correct moves %lld\n", file.Correct) + Dashes;
}

// Adds the search settings in force, so that runs can be compared. The estimate for one position
// is multiplied by the number of positions: 10 positions at 53999 each show 539990.
std::string EPDSummaryBlock(const std::string& firstName, int depth, int maxSeconds, const TSuiteTotals& pass,
                            const TSuiteSettings& s) {
    return "***************************\nTest suite summary\n" + Dashes + "Suite starting with file " +
           firstName + "\n" + Format("Transposition table size %lld\n", s.HashTableSize) +
           Format("Quiescence depth %lld\n", s.QuiescenceDepth) + "Minimal window " + OnOff(s.MinimalWindow) +
           "\n" + Format("Aspiration window %lld\n", s.AspirationWindow) + "History heurisitic " +
           OnOff(s.UseHistory) + "\nCheck extensions " + OnOff(s.CheckExtensions) +
           "\nRecapture extensions " + OnOff(s.RecaptureExtensions) + "\nPawn push extensions " +
           OnOff(s.PawnPushExtensions) + "\n" + Dashes + Format("Depth %lld\n", depth) +
           Format("Time per position %lld\n", maxSeconds) +
           Format("Average number of moves per position %lld\n", AverageMoves(pass)) +
           Format("Estimated sum of nodes in minimal tree(s) %lld\n",
                  Estimate(pass, depth) * pass.Positions) +
           Format("Total suites %lld\n", pass.Suites) + Format("Total positions %lld\n", pass.Positions) +
           Format("Total nodes %lld\n", pass.Nodes) + Seconds(pass.Milliseconds) +
           Format("Total correct moves %lld\n", pass.Correct) + Dashes;
}

// Here Correct is labelled as move and score both right, while the EPD blocks label the same field
// as correct moves; the two partial outcomes get lines of their own.
std::string NativeResultsBlock(const std::string& fileName, const TSuiteTotals& file) {
    return "Results for test suite " + fileName + "\n" + Dashes +
           Format("Total positions %lld\n", file.Positions) + Format("Total nodes %lld\n", file.Nodes) +
           Seconds(file.Milliseconds) + Format("Total correct moves and score %lld\n", file.Correct) +
           Format("Total correct moves but not score %lld\n", file.MoveNotScore) +
           Format("Total correct scores but not move %lld\n", file.ScoreNotMove) + Dashes;
}

// Unlike the EPD summary it takes no settings and shows neither depth nor time limit, only the
// totals.
std::string NativeSummaryText(const TSuiteTotals& pass) {
    return Dashes + "Test suite summary\n" + Dashes + Format("Total suites %lld\n", pass.Suites) +
           Format("Total positions %lld\n", pass.Positions) + Format("Total nodes %lld\n", pass.Nodes) +
           Seconds(pass.Milliseconds) + Format("Total correct moves and score %lld\n", pass.Correct) +
           Format("Total correct moves but not score %lld\n", pass.MoveNotScore) +
           Format("Total correct scores but not move %lld\n", pass.ScoreNotMove) + Dashes;
}

// Returns string literals, which stay valid for the whole run and need no freeing. They carry no
// newline, unlike the blocks above.
const char* OutcomeLine(TSuiteOutcome outcome) {
    switch (outcome) {
    case TSuiteOutcome::Solved: return "Solution found.";
    case TSuiteOutcome::MoveNotScore: return "Move but not score.";
    case TSuiteOutcome::ScoreNotMove: return "Score but not move.";
    default: return "Solution not found.";
    }
}
