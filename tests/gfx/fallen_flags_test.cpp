#include "gfx/window_drawing_adapter.h"
#include "support/controller_seam.h"
#include "support/game_harness.h"

class FallenFlags : public TGameTest {};

// The clock panel shows a flag exactly where a count-down clock has run out during a game and Auto Flag
// is on; it goes with the zero, as when an increment or a new period refills the clock.
TEST_F(FallenFlags, FollowTheControllersClocksAndAutoFlag) {
    struct Case {
        const char* How;
        const char* Options;
        bool MoveMade;
        long White;
        long Black;
        int AutoFlag;
        bool WhiteFallen;
        bool BlackFallen;
    };
    const Case cases[] = {
        {"White's base and increment run out", "SearchMethod 3", true, 0, 5000, 1, true, false},
        {"Black's period runs out", "SearchMethod 2", true, 7000, 0, 1, false, true},
        {"both at zero", "SearchMethod 3", true, 0, 0, 1, true, true},
        {"before the first move", "SearchMethod 3", false, 0, 0, 1, false, false},
        {"Auto Flag off", "SearchMethod 3", true, 0, 0, 0, false, false},
        {"time per move counts up", "SearchMethod 1", true, 0, 0, 1, false, false},
        {"fixed depth counts up", "SearchMethod 0", true, 0, 0, 1, false, false},
        {"time left on both", "SearchMethod 2", true, 1, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        StartGame(std::string("HashTableSize(K) 64 ComputerBlack Off AutoSave Off ") + c.Options);
        if (c.MoveMade) Game->MakeMove(Move("e2e4"));
        TControllerSeam(*Game).GameBoard->SetWhiteClock(c.White);
        TControllerSeam(*Game).GameBoard->SetBlackClock(c.Black);
        Game->AutoFlag = c.AutoFlag;
        const TFallenFlags fallen = FallenFlagsOf(*Game);
        EXPECT_EQ(fallen.White, c.WhiteFallen) << c.How;
        EXPECT_EQ(fallen.Black, c.BlackFallen) << c.How;
        EXPECT_EQ(ViewOf(*Game).Fallen.White, c.WhiteFallen) << c.How;
    }
}
