// The File menu's commands on the scripted platform, with real files in a temporary directory.
#include "app/file_type.h"
#include "app/save_pgn_dialog.h"
#include "game/fen_export.h"
#include "game/native_file.h"
#include "support/controller_seam.h"
#include "support/window_harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Moves every variant allows from its start: Shatranj pawns step one square only.
const std::initializer_list<const char*> OpeningMoves = {"e2e3", "e7e6", "g1f3"};

// The three save commands share this chooser title, and the two load commands share the next one,
// so the tests tell commands apart by filters and default extension.
constexpr const char* SaveGameTitle = "Save Game";
constexpr const char* LoadGameTitle = "Load Game";

// Fixture for driving the window's file commands. Start builds a window for a variant, Play makes
// moves, and Choose and AnswerPGNDialog queue the answers that a command will ask for. The answers
// have to be queued before the command runs, because it asks for them while it runs. A test may
// call Start several times; the directory stays the same, so a file saved from one window can be
// loaded into the next.
class FileCommands : public TWindowTest {
  protected:
    // The variant is set through the options text, numbered as in VariantNames: 1 Chess, 2
    // Kinglet, 3 Shatranj, 4 SelfTake.
    TYarvoWindow& Start(int variant = 1) {
        return StartWindow("HashTableSize(K) 64\nAutoSave Off\nOpenings Off\nVariant " +
                           std::to_string(variant) + "\n");
    }

    // Each move is verified first, where 0 means it may be played. A failed ASSERT leaves just
    // this helper, not the calling test, so later failures in the same test may follow from it.
    void Play(std::initializer_list<const char*> moves) {
        for (const char* text : moves) {
            ASSERT_EQ(Window->Game.VerifyMove(Move(text)), 0) << text;
            Window->Game.MakeMove(Move(text));
        }
    }

    // The next file chooser answers with the file of that name in the directory.
    std::string Choose(const std::string& name) {
        const std::string path = Directory.File(name);
        // This queues the answer without creating the file, so a load test has to write the file
        // itself.
        Platform.Files.push_back(path);
        return path;
    }

    // The PGN dialog is confirmed as it stands, after 'edit' changed its controls.
    void AnswerPGNDialog(std::function<void(TDialog&)> edit = nullptr) {
        // The script runs later, when the command opens the dialog, so 'edit' is captured by
        // value; a reference to the parameter would dangle by then.
        Platform.DialogScripts.push_back([this, edit](TDialog& dialog) {
            // The controls are copied before 'edit' touches them, so Proposed shows what the
            // program offered and not what the test typed.
            Proposed.push_back(dialog.Controls[16]);
            Proposed.push_back(dialog.Controls[1025]);
            if (edit) edit(dialog);
            return static_cast<int>(IdOk);
        });
    }

    // The dialog answer and the file go into separate queues, and both must be filled before the
    // command, which shows the dialog first and then the chooser.
    void SaveAsPGN(const std::string& name, std::function<void(TDialog&)> edit = nullptr) {
        AnswerPGNDialog(std::move(edit));
        Choose(name);
        Window->CmSaveGameAsPGN();
    }

    // What a test compares to tell games apart.
    struct TGameState {
        std::string Variant;
        std::string Fen;
        int Moves = 0;
        bool operator==(const TGameState&) const = default;
    };
    // The variant is part of the state because the same pieces and move count can belong to games
    // under different rules.
    TGameState State() const {
        return {Window->Game.Board().VariantName(), Window->Game.Board().GetFEN(0, 0),
                Window->Game.Board().TotalMovesMade()};
    }

    // The count is asserted before Messages[0] is read, and the list is cleared at the end so that
    // a test can call this once per case.
    void ExpectOnlyMessage(const std::string& text, const std::string& caption) {
        ASSERT_EQ(Platform.Messages.size(), 1u);
        EXPECT_EQ(Platform.Messages[0].Text, text);
        EXPECT_EQ(Platform.Messages[0].Caption, caption);
        EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::Ok);
        Platform.Messages.clear();
    }

    // Each dialog answered through AnswerPGNDialog adds two entries: the event field, then the
    // append box. They are copies, so they can be read after the dialog is gone.
    std::vector<TControlState> Proposed;
};

// Indexed by variant number; the empty first entry fills the unused 0. NativeExtensions follows
// the same order.
const char* const VariantNames[] = {"", "Chess", "Kinglet", "Shatranj", "SelfTake"};
const char* const NativeExtensions[] = {"", ".yar", ".ykl", ".ysh", ".yst"};

// GetExtension gives 1 to 4 for the native extensions, 100 plus the variant for a PGN file and 0
// for anything else. The case of the extension is ignored, but the variant name must match
// exactly, so "shatranj" counts as Chess, 101. An unknown name does not undo an earlier known one:
// Shatranj followed by Suicide stays 103. A native file need not exist, and its contents do not
// affect the type.
TEST_F(FileCommands, GameTypeComesFromTheExtensionAndTheLastVariantTagOfAPGNFile) {
    struct TCase {
        const char* Name;
        const char* Text; // null: no file
        int Type;
    } cases[] = {
        {"game.yar", nullptr, 1},
        {"GAME.YKL", nullptr, 2},
        {"game.Ysh", nullptr, 3},
        {"game.yst", "not a saved game", 4},
        {"game.txt", "[Variant \"Shatranj\"]", 0},
        {"game", nullptr, 0},
        {"folder.pgn/game", nullptr, 0},
        {"missing.pgn", nullptr, 101},
        {"GAME.PGN", "[Event \"x\"]\n1. e4 e5", 101},
        {"tagged.pgn", "[Variant \"Shatranj\"]\n1. e3", 103},
        {"kinglet.pgn", "[Variant \"Kinglet\"]", 102},
        {"selftake.Pgn", "[Variant \"SelfTake\"]", 104},
        {"lower.pgn", "[Variant \"shatranj\"]", 101},
        {"chess.pgn", "[Variant \"Chess\"]", 101},
        {"two.pgn", "[Variant \"Kinglet\"]\n1. e4\n\n[Variant \"Shatranj\"]\n1. e3", 103},
        {"unknown_last.pgn", "[Variant \"Shatranj\"]\n[Variant \"Suicide\"]", 103},
        {"spaced.pgn", "[Variant   \"Kinglet\"]", 102},
        {"joined.pgn", "[Variant\"Kinglet\"]", 101},
        {"dangling.pgn", "[Variant", 101},
    };
    // With ".pgn" in the folder's name, "folder.pgn/game" shows that the extension is taken from
    // the last part of the path alone.
    std::filesystem::create_directory(Directory.File("folder.pgn"));
    for (const TCase& c : cases) {
        if (c.Text) WriteWholeFile(Directory.File(c.Name), c.Text);
        EXPECT_EQ(GetExtension(Directory.File(c.Name)), c.Type) << c.Name;
    }
}

// A word longer than 99 characters is read as two, so a tag glued to the end of a long word still counts
// when it starts a word of its own.
TEST_F(FileCommands, PGNFileIsReadInWordsOfAtMost99Characters) {
    const std::string path = Directory.File("long.pgn");
    // The 99 letters fill the first word, so "[Variant" starts the second one and the tag is seen.
    WriteWholeFile(path, std::string(99, 'x') + "[Variant \"Shatranj\"]");
    EXPECT_EQ(GetExtension(path), 103);
    // With 98 letters the first word also takes the "[", which leaves "Variant" without its
    // bracket; the tag is missed and the file counts as Chess.
    WriteWholeFile(path, std::string(98, 'x') + "[Variant \"Shatranj\"]");
    EXPECT_EQ(GetExtension(path), 101);
}

TEST_F(FileCommands, FileChoosersOfEachCommand) {
    struct TCase {
        const char* Command;
        int Variant;
        std::function<void(TYarvoWindow&)> Run;
        TFileRequest Expected;
    };
    // The first filter joins the patterns of the five that follow it.
    const std::vector<std::string> loadFilters{"All Yarvo Files|*.pgn;*.yar;*.ykl;*.ysh;*.yst",
                                               "PGN Files|*.pgn",
                                               "Yarvo Chess|*.yar",
                                               "Yarvo Shatranj|*.ysh",
                                               "Yarvo Kinglet|*.ykl",
                                               "Yarvo Selftake|*.yst"};
    const auto saveGame = [](TYarvoWindow& window) { window.CmSaveGame(); };
    const std::vector<TCase> cases{
        {"Save Game", 1, saveGame, {SaveGameTitle, {"Yarvo Chess Files (*.yar)|*.yar"}, "yar", "", true}},
        {"Save Game", 2, saveGame, {SaveGameTitle, {"Yarvo Kinglet Files (*.ykl)|*.ykl"}, "ykl", "", true}},
        {"Save Game", 3, saveGame, {SaveGameTitle, {"Yarvo Shatranj Files (*.ysh)|*.ysh"}, "ysh", "", true}},
        {"Save Game", 4, saveGame, {SaveGameTitle, {"Yarvo SelfTake Files (*.yst)|*.yst"}, "yst", "", true}},
        {"Save Game as PGN",
         1,
         [](TYarvoWindow& window) { window.CmSaveGameAsPGN(); },
         {SaveGameTitle, {"PGN Files (*.pgn)|*.pgn"}, "pgn", "", true}},
        {"Save Position",
         1,
         [](TYarvoWindow& window) { window.CmSavePosition(); },
         {SaveGameTitle, {"FEN Files (*.fen)|*.fen"}, "fen", "", true}},
        {"Load Game",
         1,
         [](TYarvoWindow& window) { window.CmLoadGame(); },
         {LoadGameTitle, loadFilters, "*", "", false}},
        {"Load Position",
         1,
         [](TYarvoWindow& window) { window.CmLoadPosition(); },
         {LoadGameTitle, {"FEN Files|*.fen"}, "*", "", false}},
    };
    for (const TCase& c : cases) {
        Start(c.Variant);
        // Save Game as PGN offers a FEN save instead when no move has been made, so moves are
        // needed to reach its own chooser.
        Play(OpeningMoves);
        // Queued for every case although only the PGN save shows this dialog; the unused answers
        // are dropped at the end of the round.
        AnswerPGNDialog();
        Platform.FileRequests.clear();
        // No path is queued, so the chooser is cancelled; the test looks just at what was
        // requested, and cancelling must not bring up a message.
        c.Run(*Window);
        ASSERT_EQ(Platform.FileRequests.size(), 1u) << c.Command;
        const TFileRequest& shown = Platform.FileRequests[0];
        EXPECT_EQ(shown.Title, c.Expected.Title) << c.Command;
        EXPECT_EQ(shown.Filters, c.Expected.Filters) << c.Command << " " << c.Variant;
        EXPECT_EQ(shown.DefaultExtension, c.Expected.DefaultExtension) << c.Command << " " << c.Variant;
        EXPECT_EQ(shown.Save, c.Expected.Save) << c.Command;
        EXPECT_TRUE(Platform.Messages.empty()) << c.Command;
        Platform.DialogScripts.clear();
    }
}

// Each variant's game comes back from its own file into a window playing another variant; the extension
// alone names the variant.
TEST_F(FileCommands, NativeGameOfEachVariantLoadsIntoItsOwnVariant) {
    for (int variant = 1; variant <= 4; ++variant) {
        Start(variant);
        Play(OpeningMoves);
        // A selected square makes the clearing after a successful save visible.
        Window->Game.SelectSquare(52);
        const TGameState saved = State();
        const std::string path = Choose(std::string("game") + NativeExtensions[variant]);
        Window->CmSaveGame();
        EXPECT_EQ(Window->Game.Selection().From, 0) << "the selection is cleared";
        EXPECT_TRUE(Window->Game.Board().IsGameSaved());
        ASSERT_TRUE(std::filesystem::exists(path)) << path;

        // Chess is loaded into a Shatranj window and the other three into a Chess window, so the
        // variant has to change in every round.
        Start(variant == 1 ? 3 : 1);
        // These values are the opposite of what a load must leave behind; without them the checks
        // below could pass on the defaults.
        Window->Game.Settings.ComputerWhite = 1;
        TControllerSeam(Window->Game).InBook = 0;
        Window->Game.SelectSquare(52);
        // The save used up the first queued answer, so the same path is queued again for the load.
        Choose(std::string("game") + NativeExtensions[variant]);
        Window->CmLoadGame();
        EXPECT_EQ(State(), saved) << VariantNames[variant];
        EXPECT_EQ(Window->Game.Settings.Variant, variant);
        EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
        EXPECT_EQ(TControllerSeam(Window->Game).InBook, 1);
        EXPECT_EQ(Window->Game.Selection().From, 0);
        EXPECT_TRUE(Platform.Messages.empty());
    }
}

TEST_F(FileCommands, PGNGameOfEachVariantLoadsIntoTheVariantOfItsTag) {
    for (int variant = 1; variant <= 4; ++variant) {
        Start(variant);
        Play(OpeningMoves);
        const TGameState saved = State();
        // Every round saves to the same file with append left ticked, so in round n it holds n
        // games, one for each variant so far.
        SaveAsPGN("game.pgn");
        EXPECT_NE(ReadWholeFile(Directory.File("game.pgn"))
                      .find(std::string("[Variant \"") + VariantNames[variant]),
                  std::string::npos);

        Start(variant == 1 ? 2 : 1);
        Choose("game.pgn");
        // Each save appends: the file lists its games, and the last is this variant's.
        if (variant > 1) Platform.GameChoices.push_back(variant - 1);
        // A file with several games asks which one to load. The choice counts from zero: in round
        // 3 the file holds three games and the answer 2 picks the last.
        Window->CmLoadGame();
        // An empty queue shows that the list was really offered and the choice used.
        EXPECT_EQ(Platform.GameChoices.size(), 0u);
        EXPECT_EQ(State(), saved) << VariantNames[variant];
        EXPECT_EQ(Window->Game.Settings.Variant, variant);
        EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
        EXPECT_TRUE(Platform.Messages.empty());
    }
}

TEST_F(FileCommands, VariantTagOfAHandWrittenPGNFileChoosesTheBoard) {
    struct TCase {
        const char* Name;
        const char* Text;
        const char* Variant;
        int Moves;
    } cases[] = {
        {"shatranj.pgn", "[Event \"x\"]\n[Variant \"Shatranj\"]\n\n1. e3 e6 *", "Shatranj", 2},
        {"other_case.pgn", "[Event \"x\"]\n[Variant \"shatranj\"]\n\n1. e3 e6 *", "Chess", 2},
        {"GAME.PGN", "[Event \"x\"]\n\n1. e4 e5 *", "Chess", 2},
    };
    for (const TCase& c : cases) {
        // Starting in SelfTake means that neither expected variant can be right merely by being
        // left over from the window.
        Start(4);
        WriteWholeFile(Directory.File(c.Name), c.Text);
        Choose(c.Name);
        Window->CmLoadGame();
        EXPECT_EQ(Window->Game.Board().VariantName(), c.Variant) << c.Name;
        EXPECT_EQ(Window->Game.Board().TotalMovesMade(), c.Moves) << c.Name;
        EXPECT_TRUE(Platform.Messages.empty()) << c.Name;
    }
}

// Files the program cannot load leave the game as it was; the computer still stops playing and the per-game
// state is reset, as after any chosen file.
TEST_F(FileCommands, RefusedGameFileLeavesTheGameAsItWas) {
    // A null message stands for "Error Reading Game", and a null text for the file that is written
    // before the loop. In king_in_take.pgn the rook on e2 faces the king on e8 along an open file
    // with White to move, so the king could be taken at once.
    struct TCase {
        const char* Name;
        const char* Text;
        const char* Message;
    } cases[] = {
        {"game.txt", "[Event \"x\"]\n\n1. e4 e5", "Invalid File Name"},
        {"no_kings.pgn", "[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n[Variant \"Shatranj\"]\n\n1. e3", nullptr},
        {"king_in_take.pgn", "[FEN \"4k3/8/8/8/8/8/4R3/4K3 w - - 0 1\"]\n\n1. Ra2", nullptr},
        {"no_kings.ysh", nullptr, nullptr},
    };
    {
        TPosition empty{};
        // The empty board is valid as FEN, hence the 1 returned here; it is the load that has to
        // refuse a game without kings.
        ASSERT_EQ(TChessBoard::TranslateFenToBoard("8/8/8/8/8/8/8/8 w - - 0 1", empty), 1);
        TChessBoard board(empty);
        ASSERT_TRUE(SaveGame(board, Directory.File("no_kings.ysh")));
    }
    for (const TCase& c : cases) {
        Start(4);
        Play(OpeningMoves);
        // Set to 0 so that the reset to 1 can be seen even though the load is refused.
        TControllerSeam(Window->Game).InBook = 0;
        const TGameState before = State();
        // The address is compared later, which shows that the board object itself was kept and not
        // replaced by an equal one.
        const TChessBoard* board = &Window->Game.Board();
        if (c.Text) WriteWholeFile(Directory.File(c.Name), c.Text);
        Choose(c.Name);
        Window->CmLoadGame();
        ExpectOnlyMessage(c.Message ? c.Message : "Error Reading Game", "Error");
        EXPECT_EQ(&Window->Game.Board(), board) << c.Name;
        EXPECT_EQ(State(), before) << c.Name;
        EXPECT_EQ(Window->Game.Settings.Variant, 4) << c.Name;
        // Black is played by the computer after Start, so the 0 comes from the load command.
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0) << c.Name;
        EXPECT_EQ(TControllerSeam(Window->Game).InBook, 1) << c.Name;
    }
}

TEST_F(FileCommands, PGNDialogProposesTheEventFromWhoThePlayersAreAndAppends) {
    struct TCase {
        int ComputerWhite;
        int ComputerBlack;
        const char* Event;
    } cases[] = {
        {0, 1, "Other vs Yarvo"},
        {1, 1, "Yarvo vs Yarvo"},
        {1, 0, "Yarvo vs Other"},
        {0, 0, "Other vs Other"},
    };
    for (const TCase& c : cases) {
        Start();
        Play(OpeningMoves);
        Window->Game.Settings.ComputerWhite = c.ComputerWhite;
        Window->Game.Settings.ComputerBlack = c.ComputerBlack;
        Proposed.clear();
        // This script cancels instead of confirming, and replaces Proposed with the two controls
        // of the current round.
        Platform.DialogScripts.push_back([this](TDialog& dialog) {
            Proposed = {dialog.Controls[16], dialog.Controls[1025]};
            return static_cast<int>(IdCancel);
        });
        Window->CmSaveGameAsPGN();
        ASSERT_EQ(Platform.DialogsShown, std::vector<std::string>{"140"});
        // A side that the computer plays is called "Yarvo" and the other "Other", with White named
        // first.
        EXPECT_EQ(Proposed[0].Text, c.Event);
        EXPECT_EQ(Proposed[1].Checked, 1) << "append is proposed";
        EXPECT_TRUE(Platform.FileRequests.empty()) << "cancelling the dialog chooses no file";
        // The platform outlives the window of each round, so the list is emptied to keep the next
        // round's comparison to one dialog.
        Platform.DialogsShown.clear();
    }
}

TEST_F(FileCommands, SaveAsPGNAppendsOrReplacesWithTheEventTyped) {
    Start();
    Play(OpeningMoves);
    const std::string path = Directory.File("games.pgn");
    SaveAsPGN("games.pgn", [](TDialog& dialog) { dialog.Controls[16].Text = "Club match"; });
    // Append is proposed; a new file starts with the game's first tag.
    const std::string first = ReadWholeFile(path);
    // rfind with position 0 can match just at the start of the text, so this checks that the file
    // begins with the tag.
    EXPECT_EQ(first.rfind("[Event \"Club match\"]\n", 0), 0u) << first;
    EXPECT_NE(first.find("\n\n1. e3 e6 2. Nf3 *\n"), std::string::npos) << first;

    // The game keeps the event it was saved under, and the next game follows an empty line.
    SaveAsPGN("games.pgn");
    // The text saved the second time equals the first because the typed event stayed with the
    // game; the extra newline forms the empty line between the two games.
    EXPECT_EQ(ReadWholeFile(path), first + "\n" + first);

    SaveAsPGN("games.pgn", [](TDialog& dialog) {
        dialog.Controls[1025].Checked = 0;
        // The typed event is cut to 98 characters, as the check below expects.
        dialog.Controls[16].Text = std::string(120, 'e');
    });
    const std::string replaced = ReadWholeFile(path);
    EXPECT_EQ(replaced.rfind("[Event \"" + std::string(98, 'e') + "\"]\n", 0), 0u) << replaced;
    // A second game would begin with a tag after an empty line, so the absence of that pattern
    // shows that the appended games are gone.
    EXPECT_EQ(replaced.find("\n\n["), std::string::npos) << "one game only";

    Choose("games.pgn");
    Window->CmLoadGame();
    // The file with the shortened event can still be read, with its three moves: e3, e6 and Nf3.
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 3);
}

// A master game loaded and saved again keeps its header, its result and its comments: the file is not
// destroyed by passing through the program. The dialog proposes the game's own event.
TEST_F(FileCommands, LoadedGameSavedAgainKeepsItsTagsAndResult) {
    // The text is already laid out as the program writes it, so the clipboard and the saved file
    // can be compared with it character by character.
    const std::string game = "[Event \"Cez Trophy 2012\"]\n[Site \"Prague CZE\"]\n[Date \"2012.06.20\"]\n"
                             "[Round \"1\"]\n[White \"Navara,D\"]\n[Black \"Svidler,P\"]\n[Result \"1-0\"]\n"
                             "[Variant \"Chess\"]\n[ECO \"B38\"]\n\n1. e4 {book} 1... e5 2. Nf3 Nc6 1-0\n";
    Start();
    WriteWholeFile(Directory.File("master.pgn"), game);
    Choose("master.pgn");
    Window->CmLoadGame();
    ASSERT_EQ(Window->Game.Board().TotalMovesMade(), 4);
    const TGameTags tags = Window->Game.GameTags();
    EXPECT_EQ(tags.Get("White"), "Navara,D");
    EXPECT_EQ(tags.Get("Result"), "1-0");
    // The seven roster tags take indexes 0 to 6. ECO follows at 7 even though the Variant tag
    // stands before it in the file.
    EXPECT_EQ(tags.All()[7].Name, "ECO") << "the roster first, then the other tags";

    Window->EvCommand(CmIdCopyGame);
    EXPECT_EQ(Platform.ClipboardText(), game);
    // Append is unticked, so this takes the replacing path, and the file must equal the game text
    // alone.
    SaveAsPGN("again.pgn", [](TDialog& dialog) { dialog.Controls[1025].Checked = 0; });
    ASSERT_EQ(Proposed.size(), 2u);
    EXPECT_EQ(Proposed[0].Text, "Cez Trophy 2012");
    EXPECT_EQ(ReadWholeFile(Directory.File("again.pgn")), game);
    EXPECT_TRUE(Platform.Messages.empty());
}

// Side lines are not kept: saving over the file the game came from says so, once; saving elsewhere or
// appending loses nothing and says nothing.
TEST_F(FileCommands, SavingOverTheSourceFileTellsOfDroppedSideLinesOnce) {
    Start();
    // The bracketed 1. d4 d5 is the side line that loading drops; the main line is e4 e5.
    WriteWholeFile(Directory.File("lines.pgn"), "[Event \"x\"]\n\n1. e4 (1. d4 d5) e5 *\n");
    Choose("lines.pgn");
    Window->CmLoadGame();
    const auto replace = [](TDialog& dialog) { dialog.Controls[1025].Checked = 0; };
    // Replacing a different file leaves the side line in the source, and appending to the source
    // keeps the old text, so neither of these two saves may bring up a message.
    SaveAsPGN("other.pgn", replace);
    SaveAsPGN("lines.pgn");
    EXPECT_TRUE(Platform.Messages.empty());
    SaveAsPGN("lines.pgn", replace);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Caption, "Save as PGN");
    EXPECT_NE(Platform.Messages[0].Text.find("side lines"), std::string::npos);
    // d4 occurs only in the side line and in the text appended from there none is added, so its
    // absence confirms that the source was replaced.
    EXPECT_EQ(ReadWholeFile(Directory.File("lines.pgn")).find("d4"), std::string::npos);
    SaveAsPGN("lines.pgn", replace);
    EXPECT_EQ(Platform.Messages.size(), 1u) << "told once";
}

TEST_F(FileCommands, SaveAsPGNBeforeAnyMoveOffersTheFENPosition) {
    for (int answer : {IdNo, IdYes}) {
        Start();
        Platform.Answers.push_back(answer);
        // The path is queued for the answer No as well, so the missing file shows that the command
        // stopped and not that it lacked a name.
        const std::string path = Choose("start.fen");
        Window->CmSaveGameAsPGN();
        ASSERT_EQ(Platform.Messages.size(), 1u);
        EXPECT_EQ(Platform.Messages[0].Text,
                  "No moves have been made in the current game.  Would you like to save "
                  "the position in FEN format?");
        EXPECT_EQ(Platform.Messages[0].Caption, "Save as PGN");
        EXPECT_EQ(Platform.Messages[0].Buttons, TMessageButtons::YesNo);
        // The offer of a FEN save comes in place of the PGN dialog, whichever answer is given.
        EXPECT_TRUE(Platform.DialogsShown.empty());
        if (answer == IdYes) {
            ASSERT_EQ(Platform.FileRequests.size(), 1u);
            EXPECT_EQ(Platform.FileRequests[0].DefaultExtension, "fen");
            EXPECT_EQ(ReadWholeFile(path), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n");
        } else {
            EXPECT_TRUE(Platform.FileRequests.empty());
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        Platform.Messages.clear();
        Platform.FileRequests.clear();
        // After No the queued path is still unused and would otherwise answer a chooser in the
        // next round.
        Platform.Files.clear();
    }
}

// A position starts a new game of the window's variant, whichever variant it came from.
TEST_F(FileCommands, PositionSavedAsFENLoadsIntoTheCurrentVariant) {
    Start(1);
    Play({"e2e4", "c7c5"});
    Window->Game.SelectSquare(52);
    const std::string path = Choose("position.fen");
    Window->CmSavePosition();
    // After 1. e4 c5 the en passant square is c6, no half-moves count towards the draw rule, and
    // move 2 is next.
    EXPECT_EQ(ReadWholeFile(path), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2\n");
    EXPECT_EQ(Window->Game.Selection().From, 0);

    Start(3);
    // The computer player, the book flag and the shown line are set to values that a successful
    // load must reset.
    Window->Game.Settings.ComputerWhite = 1;
    TControllerSeam(Window->Game).InBook = 0;
    TControllerSeam(Window->Game).LastPath.moves[0] = Move("e2e3");
    Choose("position.fen");
    Window->CmLoadPosition();
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_EQ(Window->Game.Board().VariantName(), "Shatranj");
    EXPECT_EQ(Window->Game.Settings.Variant, 3);
    EXPECT_FALSE(Window->Game.InSetup());
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 0);
    // The castling rights KQkq in the file become "-", while the en passant square and the move
    // number are carried over.
    EXPECT_EQ(ExportFEN(Window->Game.Board()), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w - c6 0 2")
        << "the position with its move number, and Shatranj has no castling";
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
    EXPECT_EQ(TControllerSeam(Window->Game).InBook, 1);
    // A From of 0 marks an empty line: the e2e3 put in above has been cleared.
    EXPECT_EQ(Window->Game.ShownLine().moves[0].From, 0);
}

TEST_F(FileCommands, PositionFileIsReadNoFurtherThanItsFirst100Characters) {
    // The text ends after the side to move, 45 characters in, so that spaces can push the castling
    // field to a chosen position.
    const std::string placement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w";
    // At 96 the four letters take positions 96 to 99, the last of the first 100 characters. At 100
    // they start just past the limit and are not read.
    for (size_t castlingAt : {96u, 100u}) {
        Start();
        WriteWholeFile(Directory.File("padded.fen"),
                       placement + std::string(castlingAt - placement.size(), ' ') + "KQkq - 0 1\n");
        Choose("padded.fen");
        Window->CmLoadPosition();
        EXPECT_TRUE(Platform.Messages.empty());
        const std::string fen = Window->Game.Board().GetFEN(0, 0);
        // The offset skips the placement text and one space. GetFEN writes the rights in the order
        // "QKqk", unlike the file, and a position without them shows two dashes.
        EXPECT_EQ(fen.substr(placement.size() + 1, 4), castlingAt < 100 ? "QKqk" : "- - ") << castlingAt;
    }
}

TEST_F(FileCommands, UnreadablePositionLeavesTheGameAsItWas) {
    struct TCase {
        const char* Name;
        const char* Text; // null: no file
        const char* Message;
    } cases[] = {
        {"missing.fen", nullptr, "Error Opening File"},
        {"empty.fen", "", "Error Reading FEN"},
        {"words.fen", "not a position", "Error Reading FEN"},
        {"nine.fen", "rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "Error Reading FEN"},
        // Readable, but no game can be played from it.
        {"no_kings.fen", "8/8/8/8/8/8/8/8 w - - 0 1", "Error Reading FEN"},
        {"two_kings.fen", "4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "Error Reading FEN"},
        {"king_in_take.fen", "4k3/8/8/8/8/8/4R3/4K3 w - - 0 1", "Error Reading FEN"},
    };
    for (const TCase& c : cases) {
        Start(3);
        Play(OpeningMoves);
        // A stray king makes the setup board differ from its usual state, so a refused load that
        // touched it would be noticed.
        TControllerSeam(Window->Game).SetupPosition[11] = BKing;
        // This is a copy to compare with afterwards; a reference would follow any change and the
        // check would prove nothing.
        const TPosition setup = Window->Game.SetupBoard();
        const TChessBoard* board = &Window->Game.Board();
        const TGameState before = State();
        if (c.Text) WriteWholeFile(Directory.File(c.Name), c.Text);
        Choose(c.Name);
        Window->CmLoadPosition();
        ExpectOnlyMessage(c.Message, "Error");
        EXPECT_EQ(&Window->Game.Board(), board) << c.Name;
        EXPECT_EQ(State(), before) << c.Name;
        EXPECT_EQ(Window->Game.SetupBoard(), setup) << c.Name;
        // Unlike a refused Load Game, a refused Load Position leaves the computer playing.
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1) << c.Name;
    }
}

// A save the file system refuses is reported, and the game does not pass for saved.
TEST_F(FileCommands, UnwritableFileIsReportedForEverySave) {
    // Each entry runs one save command; the PGN save needs its dialog answered first, or it would
    // not get as far as writing.
    const std::vector<std::function<void()>> saves{
        [this] { Window->CmSaveGame(); },
        [this] {
            AnswerPGNDialog();
            Window->CmSaveGameAsPGN();
        },
        [this] { Window->CmSavePosition(); },
    };
    for (const auto& save : saves) {
        Start();
        Play(OpeningMoves);
        Window->Game.SelectSquare(52);
        const TGameState before = State();
        // The folder does not exist, so the file cannot be created there.
        const std::string path = Choose("no_such_folder/file");
        save();
        ExpectOnlyMessage("Error Writing File", "Error");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(Window->Game.Board().IsGameSaved());
        EXPECT_EQ(State(), before);
        // A successful save clears the selection; after a failed one it stays.
        EXPECT_EQ(Window->Game.Selection().From, 52);
    }
}

TEST_F(FileCommands, CancellingAChooserChangesNothingButLoadGameResetsTheBook) {
    struct TCase {
        const char* Command;
        std::function<void(TYarvoWindow&)> Run;
        int InBookAfter;
    } cases[] = {
        {"Save Game", [](TYarvoWindow& window) { window.CmSaveGame(); }, 0},
        {"Save Game as PGN", [](TYarvoWindow& window) { window.CmSaveGameAsPGN(); }, 0},
        {"Save Position", [](TYarvoWindow& window) { window.CmSavePosition(); }, 0},
        {"Load Game", [](TYarvoWindow& window) { window.CmLoadGame(); }, 1},
        {"Load Position", [](TYarvoWindow& window) { window.CmLoadPosition(); }, 0},
    };
    for (const TCase& c : cases) {
        Start(2);
        Play(OpeningMoves);
        // The PGN dialog is confirmed so that this command also reaches the file chooser, which is
        // cancelled because no path is queued.
        AnswerPGNDialog();
        TControllerSeam(Window->Game).InBook = 0;
        Window->Game.Settings.ComputerWhite = 1;
        Window->Game.SelectSquare(52);
        // A line with a move in it lets the test see that cancelling does not clear what is shown.
        TControllerSeam(Window->Game).LastPath.moves[0] = Move("e2e3");
        const TChessBoard* board = &Window->Game.Board();
        const TGameState before = State();
        c.Run(*Window);
        // One request for each command confirms that the chooser really opened, so the unchanged
        // state below is the result of cancelling it.
        EXPECT_EQ(Platform.FileRequests.size(), 1u) << c.Command;
        EXPECT_EQ(&Window->Game.Board(), board) << c.Command;
        EXPECT_EQ(State(), before) << c.Command;
        EXPECT_FALSE(Window->Game.Board().IsGameSaved()) << c.Command;
        EXPECT_EQ(Window->Game.Settings.Variant, 2) << c.Command;
        EXPECT_EQ(Window->Game.Settings.ComputerWhite, 1) << c.Command;
        EXPECT_EQ(Window->Game.Settings.ComputerBlack, 1) << c.Command;
        EXPECT_EQ(Window->Game.Selection().From, 52) << c.Command;
        EXPECT_NE(Window->Game.ShownLine().moves[0].From, 0) << c.Command;
        // Load Game sets the book flag even when no file is chosen; the other four commands leave
        // it at the 0 set above.
        EXPECT_EQ(TControllerSeam(Window->Game).InBook, c.InBookAfter) << c.Command;
        EXPECT_TRUE(Platform.Messages.empty()) << c.Command;
        // Counts the directory's entries, so a file left behind by a cancelled save would show up.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Directory.Path),
                                std::filesystem::directory_iterator()),
                  1)
            << "only the options file: " << c.Command;
        Platform.FileRequests.clear();
        Platform.DialogScripts.clear();
    }
}

// A load chosen while the computer searches ends the search without its move, so the loaded game starts
// as the file has it.
TEST_F(FileCommands, LoadDuringTheComputersSearchPlaysNoMoveIntoTheLoadedGame) {
    Start();
    Play(OpeningMoves);
    Choose("game.yar");
    Window->CmSaveGame();
    Start();
    Window->Game.Settings.SearchMethod = 4;
    // White is to move in the new game, so the computer has to play White for the search to be its
    // own.
    Window->Game.Settings.ComputerWhite = 1;
    Choose("game.yar");
    // The posted call runs while ComputerMove is searching, which puts the load in the middle of
    // the search.
    Platform.Posted.push_back([this] { Window->CmLoadGame(); });
    Window->Game.ComputerMove();
    // The file holds three moves; a fourth would be the stopped search's move played into the
    // loaded game.
    EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 3);
    EXPECT_FALSE(Window->Game.IsSearching());
    EXPECT_EQ(Window->Game.Settings.ComputerWhite, 0);
    EXPECT_EQ(Window->Game.Settings.ComputerBlack, 0);
}

} // namespace
