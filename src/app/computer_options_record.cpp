/*
 * Copies the computer options between the settings and the flat record that the dialog edits. Two
 * tables of member pointers drive both directions, so a field listed once is both read and written
 * back. ComputerOptionsOf fills the record, the dialog changes it, and StoreComputerOptions writes
 * it back only after a confirmation.
 */
#include "app/computer_options_record.h"

#include "control/platform.h"
#include "control/settings.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using TBuffer = TComputerOptionsTransferBuffer;
using TField = std::int32_t TBuffer::*;
using TSetting = int TSettings::*;

constexpr int MaxQuiescenceDepth = 50;

// Each record field that is one setting as it stands.
struct TSettingField {
    TField Value;
    TSetting Setting;
};
// The size must equal the number of rows: too small does not compile, while too large leaves null
// member pointers at the end, which both copy loops would then use.
constexpr std::array<TSettingField, 29> PlainFields{{
    {&TBuffer::Method, &TSettings::SearchMethod},
    {&TBuffer::PlyDepth, &TSettings::Level},
    {&TBuffer::ChampionshipMoves, &TSettings::ChampionshipMoves},
    {&TBuffer::BaseMinutes, &TSettings::BaseMinutes},
    {&TBuffer::IncrementSeconds, &TSettings::Increment},
    {&TBuffer::UseOpeningLibrary, &TSettings::Openings},
    {&TBuffer::History, &TSettings::UseHistory},
    {&TBuffer::RandomOrdering, &TSettings::RandomMoveOrdering},
    {&TBuffer::QuiescenceDepth, &TSettings::QuiescenceDepth},
    {&TBuffer::Contempt, &TSettings::Contempt},
    {&TBuffer::OpeningLearning, &TSettings::OpeningLearning},
    {&TBuffer::NullMove, &TSettings::NullMove},
    {&TBuffer::FailHighReductions, &TSettings::FailHighReductions},
    {&TBuffer::MinimumBookResults, &TSettings::MinimumBookResults},
    {&TBuffer::WhitePercent, &TSettings::WhitePercent},
    {&TBuffer::BlackPercent, &TSettings::BlackPercent},
    {&TBuffer::MinimalWindow, &TSettings::MinimalWindow},
    {&TBuffer::Ponder, &TSettings::Ponder},
    {&TBuffer::NullMoveStopPieces, &TSettings::NullMoveStopMaterial},
    {&TBuffer::HashTableSize, &TSettings::HashTableSize},
    {&TBuffer::ReadHashReduce, &TSettings::HashReadReduce},
    {&TBuffer::WriteHashReduce, &TSettings::HashWriteReduce},
    {&TBuffer::PawnPushExtensions, &TSettings::PawnPushExtensions},
    {&TBuffer::RecaptureExtensions, &TSettings::RecaptureExtensions},
    {&TBuffer::CheckExtensions, &TSettings::CheckExtensions},
    {&TBuffer::SingleReplyExtensions, &TSettings::SingleReplyExtensions},
    {&TBuffer::NullMoveReduceDepth, &TSettings::NullMoveReduceDepth},
    {&TBuffer::MaxExtensions, &TSettings::MaxExtensions},
    {&TBuffer::AspirationWindow, &TSettings::AspirationWindow},
}};

// A setting in seconds and the three record fields it is split into.
struct TTimeField {
    TSetting Setting;
    TField Hours;
    TField Minutes;
    TField Seconds;
};
// The pointers are given in the order hours, minutes, seconds; swapping two would still compile,
// as they have the same type.
constexpr std::array<TTimeField, 2> TimeFields{{
    {&TSettings::TimePerMove, &TBuffer::MoveHours, &TBuffer::MoveMinutes, &TBuffer::MoveSeconds},
    {&TSettings::ChampionshipTime, &TBuffer::ChampionshipHours, &TBuffer::ChampionshipMinutes,
     &TBuffer::ChampionshipSeconds},
}};

// Joined in 64 bits and held to the int range: the edits accept negative numbers and the sum of
// large ones must not overflow before CheckOptions brings it into range.
int JoinedSeconds(const TBuffer& buffer, const TTimeField& time) {
    // The parts need not be below 60: 0 hours, 90 minutes and 0 seconds give 5400, which the next
    // dialog shows as 1 hour 30 minutes.
    long long seconds =
        3600LL * (buffer.*time.Hours) + 60LL * (buffer.*time.Minutes) + (buffer.*time.Seconds);
    // With a 32-bit int, 1,000,000 hours make 3,600,000,000 seconds and are held to 2,147,483,647.
    return static_cast<int>(
        std::clamp<long long>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TComputerOptionsTransferBuffer ComputerOptionsOf(const TSettings& settings) {
    TBuffer buffer;
    for (const TSettingField& field : PlainFields) buffer.*field.Value = settings.*field.Setting;
    for (const TTimeField& time : TimeFields) {
        // For example 3725 seconds: 3725 / 3600 is 1 hour, the remainder 125 / 60 is 2 minutes,
        // and 3725 % 60 is 5 seconds. JoinedSeconds turns these back into 3600 + 120 + 5 = 3725.
        int seconds = settings.*time.Setting;
        buffer.*time.Hours = seconds / 3600;
        buffer.*time.Minutes = seconds % 3600 / 60;
        buffer.*time.Seconds = seconds % 60;
    }
    return buffer;
}

void StoreComputerOptions(TSettings& settings, const TComputerOptionsTransferBuffer& buffer) {
    for (const TSettingField& field : PlainFields) settings.*field.Setting = buffer.*field.Value;
    for (const TTimeField& time : TimeFields) settings.*time.Setting = JoinedSeconds(buffer, time);
    // Must follow the copy loop, which has just stored the depth as typed. Only the upper end is
    // held: 80 becomes 50, while a negative depth passes through unchanged.
    settings.QuiescenceDepth = std::min(settings.QuiescenceDepth, MaxQuiescenceDepth);
}

bool EditComputerOptions(TPlatform& platform, TSettings& settings) {
    // The dialog works on this local record, so returning early on any answer but IdOk leaves the
    // settings untouched.
    TComputerOptionsTransferBuffer buffer = ComputerOptionsOf(settings);
    TComputerOptionsDialog dialog(platform, buffer);
    if (platform.ExecuteDialog(dialog) != IdOk) return false;
    StoreComputerOptions(settings, buffer);
    return true;
}
