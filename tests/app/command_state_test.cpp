// The menu commands of the main window: which items are greyed or ticked in each state, and what the
// option and display toggles do.
#include "app/resource_parser.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <functional>
#include <set>

namespace {

// Tests start a window from options text, send command ids through EvCommand, and read the result
// from CommandState, the settings or the board. The two During helpers only install a pump hook,
// so a test calls them before the action that starts the search or ponder.
class CommandState : public TWindowTest {
  protected:
    // The fixed options keep runs short and repeatable: a shallow search, no opening book, no
    // autosave and no sliding pieces. The test's own options come last, so that "SearchMethod 4"
    // in more takes the place of the 0 here. Calling Start again inside a test begins anew with
    // another window.
    TYarvoWindow& Start(const std::string& more = "") {
        return StartWindow(
            "HashTableSize(K) 64 SearchMethod 0 Level 1 Openings Off AutoSave Off PieceSlide Off " + more);
    }
    bool Enabled(unsigned int id) { return Window->CommandState(id).Enabled; }
    bool Checked(unsigned int id) { return Window->CommandState(id).Checked; }
    int Moves() const { return Window->Game.Board().TotalMovesMade(); }
    // This goes straight to MakeMove without asking VerifyMove, so the caller must pass moves that
    // are legal in the position on the board.
    void Play(const char* move) { Window->Game.MakeMove(Move(move)); }

    // Runs a command through the message pump once the computer has searched its move for a second.
    void DuringSearch(std::function<void()> command) {
        // The flag sent lives inside the closure, which is why the lambda is mutable: it has to
        // keep its value from one pump to the next.
        Platform.EveryPump = [this, command, sent = false]() mutable {
            if (sent || !Window->Game.IsSearching() || Platform.Now - Window->Game.SearchStart() < 1000)
                return;
            // Without this the command would be posted again at later pumps of the same search,
            // and a toggle such as CmIdComputerWhite would flip back and forth.
            sent = true;
            Platform.Posted.push_back(command);
        };
    }
    // Runs a command through the message pump after a hundred messages of pondering; counts them.
    void DuringPonder(std::function<void()> command) {
        PonderPumps = 0;
        // No flag is needed here, because the counter equals 100 only once. It goes on rising if
        // the pondering continues, which lets a test see whether the command really ended it.
        Platform.EveryPump = [this, command] {
            if (Window->Game.IsPondering() && ++PonderPumps == 100) Platform.Posted.push_back(command);
        };
    }
    // Pumps seen while the computer ponders, counted from the last call of DuringPonder.
    int PonderPumps = 0;
};

// The ids come from the menu resource itself, so an item or key added there without a command in
// the window shows up as greyed and fails. The set merges commands that have both a menu item and
// a key.
TEST_F(CommandState, EveryMenuItemAndKeyHasACommand) {
    TResourceSet resources;
    auto error = LoadResourceFile(std::string(YARVO_SOURCE_DIR) + "/resources/menus.txt", resources);
    ASSERT_FALSE(error) << error->Message;
    std::set<int> ids;
    for (const auto* menus : {&resources.Menus, &resources.ContextMenus})
        for (const auto& [menuId, menu] : *menus)
            for (const TMenuEntry* entry : CommandEntries(menu)) ids.insert(entry->Id);
    for (const auto& [tableId, table] : resources.Accelerators)
        for (const TAccelerator& key : table.Keys) ids.insert(key.Command);
    // Guards against an empty or half-read resource, with which the loop below would pass while
    // checking next to nothing.
    ASSERT_GT(ids.size(), 60u);

    // At the start, before any move, only what needs a move or a search is greyed, and clearing a Polyglot
    // book while none is in use.
    const std::set<int> greyAtStart{CmIdTakeBackOneMove,   CmIdReplayOneMove, CmIdTakeBackAll,
                                    CmIdReplayAll,         CmIdPlayBest,      CmIdStopSearch,
                                    CmIdClearPolyglotBook, CmIdAnalyseGame};
    // The window around the picture answers its own switches (tests/qt).
    for (int id : {CmIdMoveList, CmIdSmoothScaling}) ids.erase(id);
    Start();
    // This works in both directions: an id in greyAtStart must be greyed, and the others must be
    // enabled.
    for (int id : ids) EXPECT_EQ(Enabled(id), greyAtStart.count(id) == 0) << id;
}

// Ids that belong to no command must be harmless even when sent, since EvCommand is called here
// although the state says greyed. The two checks after the loop then cover the whole list: no
// message and no dialog may have appeared.
TEST_F(CommandState, UnknownIdsAreGreyedAndDoNothing) {
    Start();
    for (unsigned int id : {0u, 100u, 137u, 138u, 140u, 1100u, 1117u, 40012u, 40014u, 40016u, 65535u}) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(Checked(id)) << id;
        Window->EvCommand(id);
    }
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_TRUE(Platform.DialogsShown.empty());
}

// The steps build on each other, each acting on the board the previous one left. Their lambdas are
// written before Start but read Window only when they run.
TEST_F(CommandState, TakeBackAndReplayFollowTheMovesAndGreyInSetupMode) {
    struct TStep {
        const char* After;
        std::function<void()> Act;
        bool TakeBack, Replay;
    } steps[] = {
        {"the start", [] {}, false, false},
        {"a move", [this] { Play("e2e4"); }, true, false},
        {"a take-back", [this] { Window->EvCommand(CmIdTakeBackOneMove); }, false, true},
        {"a replay and a reply",
         [this] {
             // Replays e2e4, adds e7e5 and takes that back, which leaves one move behind and one
             // ahead, so both directions are open. The setup step that follows must grey both
             // although the moves are still there.
             Window->EvCommand(CmIdReplayOneMove);
             Play("e7e5");
             Window->EvCommand(CmIdTakeBackOneMove);
         },
         true, true},
        {"setup mode", [this] { TControllerSeam(Window->Game).SetupMode = 1; }, false, false},
    };
    // With the computer off Black, it has no side to answer for, and only the steps change the
    // number of moves.
    Start("ComputerBlack Off");
    for (const TStep& step : steps) {
        step.Act();
        EXPECT_EQ(Enabled(CmIdTakeBackOneMove), step.TakeBack) << step.After;
        EXPECT_EQ(Enabled(CmIdTakeBackAll), step.TakeBack) << step.After;
        EXPECT_EQ(Enabled(CmIdReplayOneMove), step.Replay) << step.After;
        EXPECT_EQ(Enabled(CmIdReplayAll), step.Replay) << step.After;
    }
}

// The states are set as bare flags through the seam, so no search has to run. Each row names just
// the greyed commands, and every other watched id must be enabled in that state.
TEST_F(CommandState, SearchingAndSetupModeGreyTheirCommands) {
    struct TCase {
        const char* State;
        int Searching, Pondering, SetupMode;
        std::set<unsigned int> Greyed;
    } cases[] = {
        {"idle", 0, 0, 0, {CmIdPlayBest, CmIdStopSearch}},
        {"searching", 1, 0, 0, {CmIdComputerOptions, CmIdStrongestSettings, CmIdSetupBoard}},
        {"pondering", 0, 1, 0, {CmIdPlayBest, CmIdStopSearch}},
        {"setup mode",
         0,
         0,
         1,
         {CmIdPlayBest, CmIdStopSearch, CmIdSaveGame, CmIdSaveGameAsPGN, CmIdSetupBoard, CmIdChess,
          CmIdShatranj, CmIdKinglet, CmIdSelfTake}},
    };
    // Holds every id named in a Greyed set, since one left out here would go untested. It also
    // holds commands such as CmIdNewGame and CmIdSwitchSides that must stay enabled in all four
    // states.
    const unsigned int watched[] = {CmIdPlayBest, CmIdStopSearch,    CmIdComputerOptions,  CmIdSetupBoard,
                                    CmIdSaveGame, CmIdSaveGameAsPGN, CmIdSavePosition,     CmIdLoadGame,
                                    CmIdNewGame,  CmIdChess,         CmIdShatranj,         CmIdKinglet,
                                    CmIdSelfTake, CmIdSwitchSides,   CmIdStrongestSettings};
    Start();
    for (const TCase& c : cases) {
        TControllerSeam(Window->Game).Searching = c.Searching;
        TControllerSeam(Window->Game).Pondering = c.Pondering;
        TControllerSeam(Window->Game).SetupMode = c.SetupMode;
        for (unsigned int id : watched)
            EXPECT_EQ(Enabled(id), c.Greyed.count(id) == 0) << c.State << " " << id;
    }
    // The flags were set by hand with no search or ponder behind them, so they are cleared before
    // the window is torn down.
    TControllerSeam(Window->Game).Searching = 0;
    TControllerSeam(Window->Game).Pondering = 0;
    TControllerSeam(Window->Game).SetupMode = 0;
}

TEST_F(CommandState, ResignAndDrawOnlyInAGameBetweenTheComputerAndAPerson) {
    struct TCase {
        int ComputerWhite, ComputerBlack;
        // Rows without moves leave four null pointers, which the loop below skips. The last row
        // plays a mate, where the commands are greyed although the computer has just one side.
        const char* Moves[4];
        bool Enabled;
    } cases[] = {
        {0, 1, {}, true},
        {1, 0, {}, true},
        {0, 0, {}, false},
        {1, 1, {}, false},
        {0, 1, {"f2f3", "e7e5", "g2g4", "d8h4"}, false}, // mated
    };
    for (const TCase& c : cases) {
        Start();
        for (const char* move : c.Moves)
            if (move) Play(move);
        Window->Game.Settings.ComputerWhite = c.ComputerWhite;
        Window->Game.Settings.ComputerBlack = c.ComputerBlack;
        EXPECT_EQ(Enabled(CmIdResign), c.Enabled) << c.ComputerWhite << c.ComputerBlack;
        EXPECT_EQ(Enabled(CmIdOfferDraw), c.Enabled) << c.ComputerWhite << c.ComputerBlack;
    }
    // A resigned game is over for these two as well.
    Start();
    // The fresh window has the computer on Black only, which enables both commands in the first
    // row above, so the greying here comes from the resignation.
    TControllerSeam(Window->Game).GameBoard->SetResigned(0);
    EXPECT_FALSE(Enabled(CmIdResign));
    EXPECT_FALSE(Enabled(CmIdOfferDraw));
}

TEST_F(CommandState, SwitchesFlipAndTheirTicksFollow) {
    Start();
    TSettings& settings = Window->Game.Settings;
    struct TCase {
        unsigned int Id;
        // Points into the window made by Start, so Start must come before this table and must not
        // be called again while the table is in use.
        int* Setting;
    } cases[] = {
        {CmIdPieceSlide, &settings.Display.PieceSlide},
        {CmIdAllMessages, &settings.AllMessages},
        {CmIdShowAnalysis, &settings.Display.ShowAnalysis},
        {CmIdAutoSave, &settings.AutoSave},
        {CmIdAutoFlag, &Window->Game.AutoFlag},
        {CmIdInvertBoard, &settings.Display.InvertBoard},
    };
    for (const TCase& c : cases) {
        // The old value is read rather than assumed, so the check holds whichever way the options
        // or defaults set the switch. The second command must bring it back.
        const int before = *c.Setting;
        EXPECT_EQ(Checked(c.Id), before != 0) << c.Id;
        Window->EvCommand(c.Id);
        EXPECT_EQ(*c.Setting, !before) << c.Id;
        EXPECT_EQ(Checked(c.Id), before == 0) << c.Id;
        Window->EvCommand(c.Id);
        EXPECT_EQ(*c.Setting, before) << c.Id;
    }
}

TEST_F(CommandState, TicksOfTheComputerSidesAndTheLogs) {
    Start();
    // Neighbouring settings get opposite values, so a tick that read the field next to its own
    // would fail. With on at 0, for example, White is 0, Black 1, Verbose 0, PrintInfo 1 and
    // PrintPV 0.
    for (int on : {0, 1}) {
        Window->Game.Settings.ComputerWhite = on;
        Window->Game.Settings.ComputerBlack = !on;
        Session.Logs.Verbose = on;
        Session.Logs.PrintInfo = !on;
        Session.Logs.PrintPV = on;
        EXPECT_EQ(Checked(CmIdComputerWhite), on == 1);
        EXPECT_EQ(Checked(CmIdComputerBlack), on == 0);
        EXPECT_EQ(Checked(CmIdVerboseLog), on == 1);
        EXPECT_EQ(Checked(CmIdTimingsLog), on == 0);
        EXPECT_EQ(Checked(CmIdPrincipalVariationLog), on == 1);
    }
}

TEST_F(CommandState, TheVariantOfTheGameIsTicked) {
    const unsigned int items[] = {CmIdChess, CmIdKinglet, CmIdShatranj, CmIdSelfTake}; // variants 1 to 4
    for (int variant = 1; variant <= 4; ++variant) {
        Start("Variant " + std::to_string(variant));
        for (int i = 0; i < 4; ++i) {
            // Entry i stands for variant i + 1, so variant 3 ticks items[2], Shatranj, and none of
            // the others. The order of the array therefore matters.
            EXPECT_EQ(Checked(items[i]), i + 1 == variant) << variant << " " << items[i];
            EXPECT_TRUE(Enabled(items[i]));
        }
    }
}

// Each command moves one setting a step and wraps at the end of its range. Box colours climb from
// -1 to 4, then return to -1; text colours go down from 0 to -5, then return to 0. Piece colours
// also go down but skip the other side's colour: White at -1 with Black at -2 lands on -3, and
// White at -5 with Black at 0 wraps past 0 to -1.
TEST_F(CommandState, DisplayChangesStepThroughTheirRanges) {
    using W = TDisplaySettings;
    struct TCase {
        unsigned int Id;
        // A pointer to member names the field without needing a window, so the table can be built
        // before Start.
        int W::*Setting;
        int From;
        int W::*Other; // the other piece colour, or null
        int OtherValue;
        int To;
    } cases[] = {
        {CmIdChangePieces, &W::Pieces, 0, nullptr, 0, 1},
        {CmIdChangePieces, &W::Pieces, 2, nullptr, 0, 0},
        {CmIdChangeChessboard, &W::Chessboard, 0, nullptr, 0, 1},
        {CmIdChangeChessboard, &W::Chessboard, 1, nullptr, 0, 0},
        {CmIdChangeChessboard, &W::Chessboard, 2, nullptr, 0, 0},
        {CmIdBackgroundStyle, &W::BackgroundStyle, 0, nullptr, 0, 1},
        {CmIdBackgroundStyle, &W::BackgroundStyle, 1, nullptr, 0, 0},
        {CmIdBackgroundColour, &W::BackgroundColour, 4, nullptr, 0, 5},
        {CmIdBackgroundColour, &W::BackgroundColour, 5, nullptr, 0, 0},
        {CmIdAnalysisBoxColour, &W::AnalysisBoxColour, 3, nullptr, 0, 4},
        {CmIdAnalysisBoxColour, &W::AnalysisBoxColour, 4, nullptr, 0, -1},
        {CmIdMoveBoxColour, &W::MoveBoxColour, -1, nullptr, 0, 0},
        {CmIdMoveBoxColour, &W::MoveBoxColour, 4, nullptr, 0, -1},
        {CmIdAnalysisTextColour, &W::AnalysisTextColour, 0, nullptr, 0, -1},
        {CmIdAnalysisTextColour, &W::AnalysisTextColour, -5, nullptr, 0, 0},
        {CmIdMoveBoxTextColour, &W::MoveBoxTextColour, -4, nullptr, 0, -5},
        {CmIdMoveBoxTextColour, &W::MoveBoxTextColour, -5, nullptr, 0, 0},
        {CmIdWhiteColour, &W::WhiteColour, -1, &W::BlackColour, -2, -3},
        {CmIdWhiteColour, &W::WhiteColour, -5, &W::BlackColour, 0, -1},
        {CmIdWhiteColour, &W::WhiteColour, -5, &W::BlackColour, -2, 0},
        {CmIdWhiteColour, &W::WhiteColour, -4, &W::BlackColour, -5, 0},
        {CmIdWhiteColour, &W::WhiteColour, 0, &W::BlackColour, -2, -1},
        {CmIdBlackColour, &W::BlackColour, -2, &W::WhiteColour, -3, -4},
        {CmIdBlackColour, &W::BlackColour, -5, &W::WhiteColour, 0, -1},
        {CmIdBlackColour, &W::BlackColour, -5, &W::WhiteColour, -1, 0},
    };
    Start();
    for (const TCase& c : cases) {
        TDisplaySettings& display = Window->Game.Settings.Display;
        // The starting value is written directly, so a row does not depend on where the previous
        // command left the setting.
        display.*c.Setting = c.From;
        if (c.Other) display.*c.Other = c.OtherValue;
        Window->EvCommand(c.Id);
        EXPECT_EQ(display.*c.Setting, c.To) << c.Id << " from " << c.From;
        if (c.Other) {
            // Skipping over the other side's colour must not move that colour.
            EXPECT_EQ(display.*c.Other, c.OtherValue) << c.Id;
        }
    }
}

// Runs both commands from every pair of different colours between -5 and 0, which makes 30 pairs
// for each. The table above checks exact steps, while this checks the rule behind them: the two
// colours stay apart and in range.
TEST_F(CommandState, PieceColoursNeverMeetAfterAChange) {
    Start();
    for (unsigned int id : {CmIdWhiteColour, CmIdBlackColour}) {
        for (int own = -5; own <= 0; ++own) {
            for (int other = -5; other <= 0; ++other) {
                // Equal colours are left out because the rule is about keeping two different
                // colours apart.
                if (own == other) continue;
                // The references follow the command: changed is the colour it steps and kept is
                // the opposite one.
                int& changed = id == CmIdWhiteColour ? Window->Game.Settings.Display.WhiteColour
                                                     : Window->Game.Settings.Display.BlackColour;
                int& kept = id == CmIdWhiteColour ? Window->Game.Settings.Display.BlackColour
                                                  : Window->Game.Settings.Display.WhiteColour;
                changed = own;
                kept = other;
                Window->EvCommand(id);
                EXPECT_NE(changed, kept) << id << " " << own << " " << other;
                EXPECT_GE(changed, -5);
                EXPECT_LE(changed, 0);
            }
        }
    }
}

TEST_F(CommandState, DefaultStyleRestoresTheLookOnly) {
    Start();
    // Each look setting gets a value other than its default, so one that the command missed would
    // show in the comparison below.
    Window->Game.Settings.Display.Pieces = 2;
    Window->Game.Settings.Display.Chessboard = 2;
    Window->Game.Settings.Display.BackgroundStyle = 0;
    Window->Game.Settings.Display.BackgroundColour = 5;
    Window->Game.Settings.Display.WhiteColour = -3;
    Window->Game.Settings.Display.BlackColour = -1;
    Window->Game.Settings.Display.AnalysisBoxColour = -1;
    Window->Game.Settings.Display.MoveBoxColour = 3;
    Window->Game.Settings.Display.AnalysisTextColour = 0;
    Window->Game.Settings.Display.MoveBoxTextColour = -5;
    Window->Game.Settings.Display.PieceSlide = 1;
    Window->Game.Settings.Level = 7;
    Window->EvCommand(CmIdDefaultStyle);
    // The order must match the expected list below: background style 1 and colour 2, pieces 0,
    // both text colours -4, White 0, Black -2, then 0 for the chessboard and the two boxes.
    const int look[] = {Window->Game.Settings.Display.BackgroundStyle,
                        Window->Game.Settings.Display.BackgroundColour,
                        Window->Game.Settings.Display.Pieces,
                        Window->Game.Settings.Display.AnalysisTextColour,
                        Window->Game.Settings.Display.MoveBoxTextColour,
                        Window->Game.Settings.Display.WhiteColour,
                        Window->Game.Settings.Display.BlackColour,
                        Window->Game.Settings.Display.Chessboard,
                        Window->Game.Settings.Display.AnalysisBoxColour,
                        Window->Game.Settings.Display.MoveBoxColour};
    EXPECT_EQ(std::vector<int>(std::begin(look), std::end(look)),
              (std::vector<int>{1, 2, 0, -4, -4, 0, -2, 0, 0, 0}));
    // PieceSlide sits in the same display settings but is not part of the look. Level 7 differs
    // from the 4 that Restore Defaults sets, so a reset of everything would show here.
    EXPECT_EQ(Window->Game.Settings.Display.PieceSlide, 1);
    EXPECT_EQ(Window->Game.Settings.Level, 7);
}

TEST_F(CommandState, GivingTheComputerTheSideToMoveStartsItsMove) {
    struct TCase {
        unsigned int Id;
        const char* Ponder;
        // Pending is the expected ComputerMoveDue: 1 while the move still waits for a tick. With
        // Ponder Off the search runs inside EvCommand, so the move is already on the board when
        // the call returns.
        int Moves, Pending;
    } cases[] = {
        {CmIdComputerWhite, "Ponder Off", 1, 0}, // at once
        {CmIdComputerWhite, "Ponder On", 0, 1},  // from the next tick
        {CmIdComputerBlack, "Ponder Off", 0, 0}, // Black is not to move
    };
    for (const TCase& c : cases) {
        Start(std::string("ComputerBlack Off ") + c.Ponder);
        // Cleared by hand so that the 1 expected below can only come from the command, also in the
        // row where Black is not to move.
        TControllerSeam(Window->Game).InBook = 0;
        Window->EvCommand(c.Id);
        EXPECT_EQ(Moves(), c.Moves) << c.Id << " " << c.Ponder;
        EXPECT_EQ(Window->Game.ComputerMoveDue(), c.Pending) << c.Id << " " << c.Ponder;
        EXPECT_EQ(TControllerSeam(Window->Game).InBook, 1) << c.Id << " " << c.Ponder;
        EXPECT_TRUE(Checked(c.Id));
    }
}

TEST_F(CommandState, TakingTheSideAwayStopsItsSearchWithoutAMove) {
    Start("SearchMethod 4 ComputerBlack Off");
    // The hook has to be in place first, because the next command searches before it returns. The
    // same command sent from inside that search turns the side off again.
    DuringSearch([this] { Window->EvCommand(CmIdComputerWhite); });
    Window->EvCommand(CmIdComputerWhite);
    EXPECT_FALSE(Window->Game.IsSearching());
    // The broken-off search must not play the best move it had found so far.
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
}

TEST_F(CommandState, TakingTheSideAwayStopsItsPonder) {
    Start("SearchMethod 1 Time(permove) 1 Ponder On ComputerBlack Off");
    // With Ponder On this only makes the move due. The search, the move and the pondering that
    // follows all happen within RunFor.
    Window->EvCommand(CmIdComputerWhite);
    DuringPonder([this] { Window->EvCommand(CmIdComputerWhite); });
    Platform.RunFor(500);
    // One more pump spent pondering would have raised the count to 101.
    EXPECT_EQ(PonderPumps, 100) << "the ponder ended at the command";
    EXPECT_FALSE(Window->Game.IsPondering());
    // The one move is the computer's own, played before it began to ponder; ending the ponder adds
    // none.
    EXPECT_EQ(Moves(), 1);
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
}

TEST_F(CommandState, SwitchSidesHandsTheComputerTheSideToMoveOrTakesItAway) {
    struct TCase {
        const char* Ponder;
        int Moves, Pending;
    } cases[] = {{"Ponder Off", 1, 0}, {"Ponder On", 0, 1}};
    for (const TCase& c : cases) {
        Start(c.Ponder);
        // By default the computer has Black, so the switch hands it White, the side to move, and
        // its move starts at once or becomes due.
        Window->EvCommand(CmIdSwitchSides);
        EXPECT_EQ(Window->Game.Settings.ComputerWhite, 1) << c.Ponder;
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0) << c.Ponder;
        EXPECT_EQ(Moves(), c.Moves) << c.Ponder;
        EXPECT_EQ(Window->Game.ComputerMoveDue(), c.Pending) << c.Ponder;
    }

    // While the computer thinks for White, the switch gives White back to the user and Black to it.
    Start("SearchMethod 4 ComputerWhite On ComputerBlack Off");
    DuringSearch([this] { Window->EvCommand(CmIdSwitchSides); });
    // The options already gave White to the computer, so the search is started directly rather
    // than by a command.
    Window->Game.ComputerMove();
    EXPECT_FALSE(Window->Game.IsSearching());
    // The stopped search plays nothing, and the computer's new side, Black, is not to move, so the
    // board stays at the start.
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1);
}

TEST_F(CommandState, SaveOptionsWritesTheFile) {
    Start();
    Window->Game.Settings.Level = 7;
    Window->Game.Settings.AllMessages = 0;
    Window->EvCommand(CmIdSaveOptions);
    const std::string text = ReadWholeFile(Session.OptionsPath);
    // The line end in the search text pins the whole value: "Level 70" would not match. Switches
    // are written as On or Off, not as numbers.
    EXPECT_NE(text.find("Level 7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("AllMessages Off\n"), std::string::npos) << text;
}

// The options file's null move and history stay off until the user picks the strongest settings, which
// the next search uses and Save Options keeps under the file's own keys.
TEST_F(CommandState, StrongestSettingsTurnNullMoveAndHistoryOnForTheNextSearch) {
    Start("NullMove Off UseHistory Off");
    TGameController& game = Window->Game;
    EXPECT_FALSE(Checked(CmIdStrongestSettings));
    // Turned off by hand to show that the command also restores the search features, not just the
    // two settings from the options file.
    game.SearchFeatures.Razoring = false;
    Window->EvCommand(CmIdStrongestSettings);
    EXPECT_EQ(game.Settings.NullMove, 1);
    EXPECT_EQ(game.Settings.UseHistory, 1);
    EXPECT_TRUE(game.SearchFeatures.Razoring);
    EXPECT_TRUE(Checked(CmIdStrongestSettings));
    // Carries the settings over to the searcher, whose own copies are checked next.
    game.InitialiseSearchParameters();
    EXPECT_EQ(game.CurrentSearcher()->UseNullMove, 1);
    EXPECT_EQ(game.CurrentSearcher()->UseHistory, 1);
    Window->EvCommand(CmIdSaveOptions);
    const std::string text = ReadWholeFile(Session.OptionsPath);
    EXPECT_NE(text.find("NullMove On\n"), std::string::npos) << text;
    EXPECT_NE(text.find("UseHistory On\n"), std::string::npos) << text;
    // The tick needs both settings: null move is still on here, yet losing history alone clears
    // it.
    game.Settings.UseHistory = 0;
    EXPECT_FALSE(Checked(CmIdStrongestSettings));
}

// Every value checked as restored starts away from its default, and the defaults are the program's
// own rather than the options given to Start: Level returns to 4, not to 1.
TEST_F(CommandState, RestoreDefaultsKeepsTheVariantOfTheGameOnTheBoard) {
    Start("Variant 3 ComputerBlack Off");
    Window->Game.Settings.Level = 7;
    Window->Game.Settings.Display.PieceSlide = 0;
    Window->Game.Settings.Display.Pieces = 2;
    Window->Game.AutoFlag = 0;
    Window->EvCommand(CmIdRestoreDefaults);
    EXPECT_EQ(Window->Game.Settings.Level, 4);
    EXPECT_EQ(Window->Game.Settings.Display.PieceSlide, 1);
    EXPECT_EQ(Window->Game.Settings.Display.Pieces, 0);
    EXPECT_EQ(Window->Game.AutoFlag, 1);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1);
    // The board still plays Shatranj, so the setting that names the game's rules stays with it.
    EXPECT_EQ(Window->Game.Settings.Variant, 3);
    EXPECT_TRUE(Checked(CmIdShatranj));
}

} // namespace
