#include "app/computer_options_record.h"

#include "app/yarvo_window.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using TBuffer = TComputerOptionsTransferBuffer;
using TField = std::int32_t TBuffer::*;
using TSetting = int TYarvoWindow::*;

constexpr int MaxQuiescenceDepth = 50;

// Each record field that is one setting as it stands.
struct TSettingField {
    TField Value;
    TSetting Setting;
};
constexpr std::array<TSettingField, 29> PlainFields{{
    {&TBuffer::Method, &TYarvoWindow::SearchMethod},
    {&TBuffer::PlyDepth, &TYarvoWindow::Level},
    {&TBuffer::ChampionshipMoves, &TYarvoWindow::ChampionshipMoves},
    {&TBuffer::BaseMinutes, &TYarvoWindow::BaseMinutes},
    {&TBuffer::IncrementSeconds, &TYarvoWindow::Increment},
    {&TBuffer::UseOpeningLibrary, &TYarvoWindow::Openings},
    {&TBuffer::History, &TYarvoWindow::UseHistory},
    {&TBuffer::RandomOrdering, &TYarvoWindow::RandomMoveOrdering},
    {&TBuffer::QuiescenceDepth, &TYarvoWindow::QuiescenceDepth},
    {&TBuffer::Contempt, &TYarvoWindow::Contempt},
    {&TBuffer::OpeningLearning, &TYarvoWindow::OpeningLearning},
    {&TBuffer::NullMove, &TYarvoWindow::NullMove},
    {&TBuffer::FailHighReductions, &TYarvoWindow::FailHighReductions},
    {&TBuffer::MinimumBookResults, &TYarvoWindow::MinimumBookResults},
    {&TBuffer::WhitePercent, &TYarvoWindow::WhitePercent},
    {&TBuffer::BlackPercent, &TYarvoWindow::BlackPercent},
    {&TBuffer::MinimalWindow, &TYarvoWindow::MinimalWindow},
    {&TBuffer::Ponder, &TYarvoWindow::Ponder},
    {&TBuffer::NullMoveStopPieces, &TYarvoWindow::NullMoveStopMaterial},
    {&TBuffer::HashTableSize, &TYarvoWindow::HashTableSize},
    {&TBuffer::ReadHashReduce, &TYarvoWindow::HashReadReduce},
    {&TBuffer::WriteHashReduce, &TYarvoWindow::HashWriteReduce},
    {&TBuffer::PawnPushExtensions, &TYarvoWindow::PawnPushExtensions},
    {&TBuffer::RecaptureExtensions, &TYarvoWindow::RecaptureExtensions},
    {&TBuffer::CheckExtensions, &TYarvoWindow::CheckExtensions},
    {&TBuffer::SingleReplyExtensions, &TYarvoWindow::SingleReplyExtensions},
    {&TBuffer::NullMoveReduceDepth, &TYarvoWindow::NullMoveReduceDepth},
    {&TBuffer::MaxExtensions, &TYarvoWindow::MaxExtensions},
    {&TBuffer::AspirationWindow, &TYarvoWindow::AspirationWindow},
}};

// A setting in seconds and the three record fields it is split into.
struct TTimeField {
    TSetting Setting;
    TField Hours;
    TField Minutes;
    TField Seconds;
};
constexpr std::array<TTimeField, 2> TimeFields{{
    {&TYarvoWindow::TimePerMove, &TBuffer::MoveHours, &TBuffer::MoveMinutes, &TBuffer::MoveSeconds},
    {&TYarvoWindow::ChampionshipTime, &TBuffer::ChampionshipHours, &TBuffer::ChampionshipMinutes,
     &TBuffer::ChampionshipSeconds},
}};

// Joined in 64 bits and held to the int range: the edits accept negative numbers and the sum of
// large ones must not overflow before CheckOptions brings it into range.
int JoinedSeconds(const TBuffer& buffer, const TTimeField& time) {
    long long seconds =
        3600LL * (buffer.*time.Hours) + 60LL * (buffer.*time.Minutes) + (buffer.*time.Seconds);
    return static_cast<int>(
        std::clamp<long long>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TComputerOptionsTransferBuffer ComputerOptionsOf(const TYarvoWindow& window) {
    TBuffer buffer;
    for (const TSettingField& field : PlainFields) buffer.*field.Value = window.*field.Setting;
    for (const TTimeField& time : TimeFields) {
        int seconds = window.*time.Setting;
        buffer.*time.Hours = seconds / 3600;
        buffer.*time.Minutes = seconds % 3600 / 60;
        buffer.*time.Seconds = seconds % 60;
    }
    return buffer;
}

void StoreComputerOptions(TYarvoWindow& window, const TComputerOptionsTransferBuffer& buffer) {
    for (const TSettingField& field : PlainFields) window.*field.Setting = buffer.*field.Value;
    for (const TTimeField& time : TimeFields) window.*time.Setting = JoinedSeconds(buffer, time);
    window.QuiescenceDepth = std::min(window.QuiescenceDepth, MaxQuiescenceDepth);
}

bool EditComputerOptions(TYarvoWindow& window) {
    TComputerOptionsTransferBuffer buffer = ComputerOptionsOf(window);
    TComputerOptionsDialog dialog(window.Platform, buffer);
    if (window.Platform.ExecuteDialog(dialog) != IdOk) return false;
    StoreComputerOptions(window, buffer);
    return true;
}
