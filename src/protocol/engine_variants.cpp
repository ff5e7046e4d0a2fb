/*
 * Links the variant names a host uses to the numbers of the Variant setting, and makes boards and
 * games from those numbers. One table serves every lookup by name.
 */
#include "protocol/engine_variants.h"

#include "control/board_factory.h"
#include "protocol/engine_edit.h"

const std::vector<TEngineVariant>& EngineVariants() {
    static const std::vector<TEngineVariant> variants = {
        {"normal", 1}, {"kinglet", 2}, {"shatranj", 3}, {"selftake", 4}};
    return variants;
}

std::optional<int> VariantNamed(const std::string& name) {
    // The match is exact, letter case included.
    for (const TEngineVariant& variant : EngineVariants())
        if (name == variant.Name) return variant.Variant;
    return std::nullopt;
}

std::unique_ptr<TChessBoard> BoardOfFen(int variant, const std::string& fen) {
    TPosition position{};
    // The position is examined only once the FEN has been read successfully.
    if (TChessBoard::TranslateFenToBoard(fen, position) != 1 || !IsPlayableEditPosition(position))
        return nullptr;
    return NewBoard(variant, position);
}

void PlayVariant(TGameController& game, int variant) {
    game.Settings.Variant = variant;
    game.InstallBoard(NewBoard(variant));
    game.ReplaceSearcher();
    game.SetBothClockStarts();
}
