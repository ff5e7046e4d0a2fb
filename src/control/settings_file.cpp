/*
 * Loads, saves and resets the program's settings. One table pairs every key with a pointer to the
 * live value, and both reading and writing walk it, so a setting added there is stored and
 * restored without further code. Reading overwrites only what the file supplies and then always
 * passes through CheckOptions. The log switches belong to the session and not to the settings,
 * which is why the table is built from both.
 */
#include "control/game_controller.h"
#include "control/option_file.h"
#include "control/utilities.h"
#include "game/safe_files.h"

#include <string>
#include <vector>

namespace {

// The kind decides the text form: a switch is stored as On or Off, an integer as a decimal number.
enum class TOptionKind { Switch, Integer };

// Value points into the settings the table was built from, so an entry must not outlive them.
struct TOptionEntry {
    const char* Key;
    int* Value;
    TOptionKind Kind;
};

struct TOptionSection {
    const char* Title;
    std::vector<TOptionEntry> Entries;
};

constexpr TOptionKind Sw = TOptionKind::Switch;
constexpr TOptionKind In = TOptionKind::Integer;

// Every stored setting in the order the file holds them, section by section.
std::vector<TOptionSection> OptionSections(TSettings& s, TLogSettings& logs) {
    // The key texts are the file format: after a rename, files already saved no longer supply that
    // setting. A key's section need not match its place in memory: InvertBoard is stored with the
    // play options but lives in Display.
    return {
        {"Log Options",
         {{"Verbose", &logs.Verbose, Sw},
          {"Timings", &logs.PrintInfo, Sw},
          {"PrincipalVariation", &logs.PrintPV, Sw}}},
        {"Play Options",
         {{"ComputerWhite", &s.ComputerWhite, Sw},
          {"ComputerBlack", &s.ComputerBlack, Sw},
          {"SearchMethod", &s.SearchMethod, In},
          {"Level", &s.Level, In},
          {"BaseMinutes", &s.BaseMinutes, In},
          {"Increment", &s.Increment, In},
          {"Time(permove)", &s.TimePerMove, In},
          {"ChampionshipTime", &s.ChampionshipTime, In},
          {"ChampionshipMoves", &s.ChampionshipMoves, In},
          {"OpeningLearning", &s.OpeningLearning, Sw},
          {"Openings", &s.Openings, Sw},
          {"InvertBoard", &s.Display.InvertBoard, Sw},
          {"MinimumBookResults", &s.MinimumBookResults, In},
          {"WhitePercent", &s.WhitePercent, In},
          {"BlackPercent", &s.BlackPercent, In},
          {"HashTableSize(K)", &s.HashTableSize, In},
          {"HashReadReduce", &s.HashReadReduce, In},
          {"HashWriteReduce", &s.HashWriteReduce, In},
          {"QuiescenceDepth", &s.QuiescenceDepth, In},
          {"Contempt", &s.Contempt, In},
          {"MaxExtensions", &s.MaxExtensions, In},
          {"RecaptureExtensions", &s.RecaptureExtensions, Sw},
          {"CheckExtensions", &s.CheckExtensions, Sw},
          {"PawnPushExtensions", &s.PawnPushExtensions, Sw},
          {"SingleReplyExtensions", &s.SingleReplyExtensions, Sw},
          {"UseHistory", &s.UseHistory, Sw},
          {"RandomMoveOrdering", &s.RandomMoveOrdering, Sw},
          {"FailHighReductions", &s.FailHighReductions, Sw},
          {"NullMove", &s.NullMove, Sw},
          {"NullMoveReduceDepth", &s.NullMoveReduceDepth, In},
          {"NullMoveStopMaterial", &s.NullMoveStopMaterial, In},
          {"AspirationWindow", &s.AspirationWindow, In},
          {"Ponder", &s.Ponder, Sw},
          {"MinimalWindow", &s.MinimalWindow, Sw},
          {"AutoSave", &s.AutoSave, Sw},
          {"Variant", &s.Variant, In}}},
        {"Display Options",
         {{"PieceSlide", &s.Display.PieceSlide, Sw},
          {"AllMessages", &s.AllMessages, Sw},
          {"ShowAnalysis", &s.Display.ShowAnalysis, Sw},
          {"WhiteColour", &s.Display.WhiteColour, In},
          {"BlackColour", &s.Display.BlackColour, In},
          {"BackgroundColour", &s.Display.BackgroundColour, In},
          {"BackgroundStyle", &s.Display.BackgroundStyle, In},
          {"Chessboard", &s.Display.Chessboard, In},
          {"Pieces", &s.Display.Pieces, In},
          {"AnalysisBoxColour", &s.Display.AnalysisBoxColour, In},
          {"MoveBoxColour", &s.Display.MoveBoxColour, In},
          {"AnalysisTextColour", &s.Display.AnalysisTextColour, In},
          {"MoveBoxTextColour", &s.Display.MoveBoxTextColour, In}}},
    };
}

// The dashes match the title's length: "Log Options" gets 11 above and 11 below.
std::string Banner(const std::string& title) {
    const std::string dashes(title.size(), '-');
    return dashes + "\n" + title + "\n" + dashes + "\n";
}

// Any value but 0 counts as On, so a switch holding 2 is saved just like one holding 1.
std::string EntryLine(const TOptionEntry& entry) {
    const std::string value = entry.Kind == Sw ? (*entry.Value ? "On" : "Off") : std::to_string(*entry.Value);
    return std::string(entry.Key) + " " + value + "\n";
}

} // namespace

// Three of the searcher's settings are not restored: they stay as the options file gave them.
void TGameController::SetDefaultOptions() {
    const TSettings kept = Settings;
    // This also resets the display options, which are part of TSettings, but not the log switches,
    // which are in the session.
    Settings = TSettings{};
    Settings.SingleReplyExtensions = kept.SingleReplyExtensions;
    Settings.HashReadReduce = kept.HashReadReduce;
    Settings.HashWriteReduce = kept.HashWriteReduce;
    AutoFlag = 1;
}

void TGameController::SetDefaultDisplayOptions() {
    // AllMessages is stored among the display options but lies outside Display, so it keeps its
    // value here.
    Settings.Display.RestoreLookDefaults();
}

// A missing key or a word that is no switch leaves the value as it was, so whatever the settings
// held before the read serves as the default.
void TGameController::GetOptionSwitch(const TOptionValues& values, const std::string& key, int& value) {
    if (const auto token = FindOptionValue(values, key))
        if (const auto parsed = ParseOptionSwitch(*token)) value = *parsed;
}

// Unlike a switch, an integer has no refusal: once the key is found, the parser's result is stored
// whatever the text was.
void TGameController::GetOptionInteger(const TOptionValues& values, const std::string& key, int& value) {
    if (const auto token = FindOptionValue(values, key)) value = ParseOptionInteger(*token);
}

// The file is read once for all keys; the last occurrence of a key wins.
void TGameController::ReadOptions() {
    // The table is built once for both passes: first to collect the keys to look for, then to
    // store the values straight into the settings.
    const std::vector<TOptionSection> sections = OptionSections(Settings, Session.Logs);
    std::vector<std::string> keys;
    for (const TOptionSection& section : sections)
        for (const TOptionEntry& entry : section.Entries) keys.push_back(entry.Key);
    // When the file yields no values the settings stay as they are, and the range check below
    // still runs.
    if (const auto values = ReadOptionValues(Session.OptionsPath, keys))
        for (const TOptionSection& section : sections)
            for (const TOptionEntry& entry : section.Entries) {
                if (entry.Kind == Sw)
                    GetOptionSwitch(*values, entry.Key, *entry.Value);
                else
                    GetOptionInteger(*values, entry.Key, *entry.Value);
            }
    CheckOptions();
}

// Only these five settings are limited here; others, such as Level, keep what the file gave.
// HashTableSize gets a lower bound and no upper one.
void TGameController::CheckOptions() {
    BringWithinRange(Settings.NullMoveStopMaterial, -1, 7);
    ApplyMinimum(Settings.HashTableSize, 0);
    BringWithinRange(Settings.QuiescenceDepth, 0, 50);
    BringWithinRange(Settings.MaxExtensions, 0, 40);
    BringWithinRange(Settings.AspirationWindow, -32000, 32000);
}

// The file is replaced whole or not at all, so a failed save leaves the previous settings readable.
bool TGameController::WriteOptions() {
    // The text is built from the table alone, so lines added to the file by hand under other keys
    // are gone after a save.
    std::string text;
    for (const TOptionSection& section : OptionSections(Settings, Session.Logs)) {
        text += Banner(section.Title);
        for (const TOptionEntry& entry : section.Entries) text += EntryLine(entry);
    }
    return ReplaceFileText(Session.OptionsPath, text);
}
