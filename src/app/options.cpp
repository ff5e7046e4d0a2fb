/*
 * Ties the settings in memory to the options file through one table of keys and pointers.
 * ReadOptions and WriteOptions both walk that table, so a row added to it is read and written
 * alike. Reading changes only the settings whose keys it finds, so the defaults have to be in
 * place before it runs. The limits are applied once the whole table has been read.
 */
#include "app/app_globals.h"
#include "app/option_file.h"
#include "app/utilities.h"
#include "app/yarvo_window.h"
#include "engine/globals.h"

#include <cstdio>
#include <vector>

namespace {

// The kind decides both the form in the file and the parser: a Switch is stored as On or Off, an
// Integer as a decimal number.
enum class TOptionKind { Switch, Integer };

// Value points at the live setting, not at a copy, so reading through an entry changes the setting
// at once. An entry must not outlive the window whose fields it points to.
struct TOptionEntry {
    const char* Key;
    int* Value;
    TOptionKind Kind;
};

// The title is only written, as a banner. Reading takes no notice of sections, so a key must be
// unique across all of them and must not equal a word of a title.
struct TOptionSection {
    const char* Title;
    std::vector<TOptionEntry> Entries;
};

// Short names that keep each row of the table below on one line.
constexpr TOptionKind Sw = TOptionKind::Switch;
constexpr TOptionKind In = TOptionKind::Integer;

// Every stored setting in the order the file holds them, section by section.
std::vector<TOptionSection> OptionSections(TYarvoWindow& w) {
    // A key may hold punctuation but no whitespace, because the reader splits there:
    // "Time(permove)" is one token, while "Time (permove)" would be two and would never be found.
    return {
        {"Log Options",
         {{"Verbose", &Verbose, Sw}, {"Timings", &PrintInfo, Sw}, {"PrincipalVariation", &PrintPV, Sw}}},
        {"Play Options",
         {{"ComputerWhite", &w.ComputerWhite, Sw},
          {"ComputerBlack", &w.ComputerBlack, Sw},
          {"SearchMethod", &w.SearchMethod, In},
          {"Level", &w.Level, In},
          {"BaseMinutes", &w.BaseMinutes, In},
          {"Increment", &w.Increment, In},
          {"Time(permove)", &w.TimePerMove, In},
          {"ChampionshipTime", &w.ChampionshipTime, In},
          {"ChampionshipMoves", &w.ChampionshipMoves, In},
          {"OpeningLearning", &w.OpeningLearning, Sw},
          {"Openings", &w.Openings, Sw},
          {"InvertBoard", &w.InvertBoard, Sw},
          {"MinimumBookResults", &w.MinimumBookResults, In},
          {"WhitePercent", &w.WhitePercent, In},
          {"BlackPercent", &w.BlackPercent, In},
          {"HashTableSize(K)", &w.HashTableSize, In},
          {"HashReadReduce", &w.HashReadReduce, In},
          {"HashWriteReduce", &w.HashWriteReduce, In},
          {"QuiescenceDepth", &w.QuiescenceDepth, In},
          {"Contempt", &w.Contempt, In},
          {"MaxExtensions", &w.MaxExtensions, In},
          {"RecaptureExtensions", &w.RecaptureExtensions, Sw},
          {"CheckExtensions", &w.CheckExtensions, Sw},
          {"PawnPushExtensions", &w.PawnPushExtensions, Sw},
          {"SingleReplyExtensions", &w.SingleReplyExtensions, Sw},
          {"UseHistory", &w.UseHistory, Sw},
          {"RandomMoveOrdering", &w.RandomMoveOrdering, Sw},
          {"FailHighReductions", &w.FailHighReductions, Sw},
          {"NullMove", &w.NullMove, Sw},
          {"NullMoveReduceDepth", &w.NullMoveReduceDepth, In},
          {"NullMoveStopMaterial", &w.NullMoveStopMaterial, In},
          {"AspirationWindow", &w.AspirationWindow, In},
          {"Ponder", &w.Ponder, Sw},
          {"MinimalWindow", &w.MinimalWindow, Sw},
          {"AutoSave", &w.AutoSave, Sw},
          {"Variant", &w.Variant, In}}},
        {"Display Options",
         {{"PieceSlide", &w.PieceSlide, Sw},
          {"AllMessages", &w.AllMessages, Sw},
          {"ShowAnalysis", &w.ShowAnalysis, Sw},
          {"WhiteColour", &w.WhiteColour, In},
          {"BlackColour", &w.BlackColour, In},
          {"BackgroundColour", &w.BackgroundColour, In},
          {"BackgroundStyle", &w.BackgroundStyle, In},
          {"Chessboard", &w.Chessboard, In},
          {"Pieces", &w.Pieces, In},
          {"AnalysisBoxColour", &w.AnalysisBoxColour, In},
          {"MoveBoxColour", &w.MoveBoxColour, In},
          {"AnalysisTextColour", &w.AnalysisTextColour, In},
          {"MoveBoxTextColour", &w.MoveBoxTextColour, In}}},
    };
}

// The dashes match the length of the title, 11 for "Log Options". Each row of them reads back as
// one token that equals no key.
void WriteBanner(std::FILE* file, const std::string& title) {
    const std::string dashes(title.size(), '-');
    std::fprintf(file, "%s\n%s\n%s\n", dashes.c_str(), title.c_str(), dashes.c_str());
}

// Any nonzero switch is written as On and so comes back as 1. The reader lowercases tokens, so the
// capitals do no harm.
void WriteEntry(std::FILE* file, const TOptionEntry& entry) {
    if (entry.Kind == Sw)
        std::fprintf(file, "%s %s\n", entry.Key, *entry.Value ? "On" : "Off");
    else
        std::fprintf(file, "%s %d\n", entry.Key, *entry.Value);
}

} // namespace

// Changes the settings in memory only; the file stays as it is until WriteOptions runs. AutoFlag
// has no row in the table, so it is reset here but not stored.
void TYarvoWindow::SetDefaultOptions() {
    ComputerWhite = 0;
    ComputerBlack = 1;
    SearchMethod = 1;
    Level = 4;
    BaseMinutes = 2;
    Increment = 12;
    TimePerMove = 5;
    ChampionshipTime = 600;
    ChampionshipMoves = 60;
    OpeningLearning = 1;
    Openings = 1;
    InvertBoard = 0;
    MinimumBookResults = 20;
    WhitePercent = 40;
    BlackPercent = 25;
    HashTableSize = 8000;
    QuiescenceDepth = 50;
    Contempt = -75;
    MaxExtensions = 10;
    RecaptureExtensions = 1;
    CheckExtensions = 1;
    PawnPushExtensions = 0;
    UseHistory = 0;
    RandomMoveOrdering = 0;
    FailHighReductions = 1;
    NullMove = 0;
    NullMoveReduceDepth = 2;
    NullMoveStopMaterial = 3;
    AspirationWindow = 200;
    Ponder = 0;
    MinimalWindow = 1;
    AutoSave = 1;
    Variant = 1;
    PieceSlide = 1;
    AllMessages = 1;
    ShowAnalysis = 1;
    SetDefaultDisplayOptions();
    AutoFlag = 1;
}

// Kept apart so that the looks can be reset alone: the playing settings, InvertBoard and
// PieceSlide are not touched. The two piece colours must differ, or the sides could not be told
// apart.
void TYarvoWindow::SetDefaultDisplayOptions() {
    BackgroundStyle = 1;
    BackgroundColour = 2;
    Pieces = 0;
    AnalysisTextColour = -4;
    MoveBoxTextColour = -4;
    WhiteColour = 0;
    BlackColour = -2;
    Chessboard = 0;
    AnalysisBoxColour = 0;
    MoveBoxColour = 0;
}

// The value passed in stands unless the file opens, the key is found and its token is on or off.
// "Ponder 1" therefore leaves Ponder unchanged.
void TYarvoWindow::GetOptionSwitch(const std::string& key, int& value) {
    const auto tokens = ReadOptionTokens(OPTIONS);
    if (!tokens) return;
    if (const auto token = FindOptionValue(*tokens, key))
        if (const auto parsed = ParseOptionSwitch(*token)) value = *parsed;
}

// A missing file or key leaves the value alone, but a key with a word after it does not: "Level
// high" sets Level to 0, since ParseOptionInteger finds no digits.
void TYarvoWindow::GetOptionInteger(const std::string& key, int& value) {
    const auto tokens = ReadOptionTokens(OPTIONS);
    if (!tokens) return;
    if (const auto token = FindOptionValue(*tokens, key)) value = ParseOptionInteger(*token);
}

// One lookup per key, each a scan of the whole file, so the last occurrence of a key wins.
void TYarvoWindow::ReadOptions() {
    for (const TOptionSection& section : OptionSections(*this))
        for (const TOptionEntry& entry : section.Entries) {
            if (entry.Kind == Sw)
                GetOptionSwitch(entry.Key, *entry.Value);
            else
                GetOptionInteger(entry.Key, *entry.Value);
        }
    // The file can hold any int, so the limits come last, when no later entry can overwrite a
    // corrected value.
    CheckOptions();
}

// The limits act on the settings in place. HashTableSize is given a lower limit only.
void TYarvoWindow::CheckOptions() {
    BringWithinRange(NullMoveStopMaterial, -1, 7);
    ApplyMinimum(HashTableSize, 0);
    BringWithinRange(QuiescenceDepth, 0, 50);
    BringWithinRange(MaxExtensions, 0, 40);
    BringWithinRange(AspirationWindow, -32000, 32000);
}

void TYarvoWindow::WriteOptions() {
    // Mode "w" empties the old file, which is then written whole from the table, so extra text
    // someone added to it is lost.
    std::FILE* file = std::fopen(OPTIONS.c_str(), "w");
    if (!file) return;
    for (const TOptionSection& section : OptionSections(*this)) {
        WriteBanner(file, section.Title);
        for (const TOptionEntry& entry : section.Entries) WriteEntry(file, entry);
    }
    std::fclose(file);
}
