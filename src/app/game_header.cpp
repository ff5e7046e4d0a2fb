/*
 * Fills a TGameHeader by position from five tags, so their order matters.
 */
#include "app/game_header.h"

TGameHeader GameHeaderOf(const TGameController& game) {
    const TGameTags tags = game.GameTags();
    return {tags.Get("White"), tags.Get("Black"), tags.Get("Event"), tags.Get("Date"), tags.Get("Result")};
}
