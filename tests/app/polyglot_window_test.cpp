// The window's Polyglot book: named in the user's preferences, chosen and cleared from the Options menu,
// written from PGN files by Create Polyglot Book, and probed for the computer's reply.
#include "app/command_ids.h"
#include "game/polyglot_format.h"
#include "game/polyglot_key.h"
#include "support/window_harness.h"

#include <filesystem>

namespace {

constexpr const char* BookKey = "Book/PolyglotFile";

class PolyglotWindow : public TWindowTest {
  protected:
    // A book whose only move after 1. e4 is a7a6, a reply no search would choose.
    std::string WriteBook(const std::string& name) {
        TChessBoard board;
        board.MakeMove(Move("e2e4"), 1);
        unsigned char bytes[PolyglotEntrySize];
        EncodePolyglotEntry({PolyglotKey(board.GetPosition()), EncodePolyglotMove(board, Move("a7a6")), 7, 0},
                            bytes);
        const std::string path = Directory.File(name);
        WriteWholeFile(path, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
        return path;
    }
    TYarvoWindow& Start() {
        return StartWindow(
            "HashTableSize(K) 64 SearchMethod 0 Level 1 Openings On AutoSave Off PieceSlide Off");
    }
    // The computer's reply to 1. e4.
    std::string Reply() {
        Window->Game.VerifyAndMake(Move("e2e4"));
        Platform.RunFor(2000);
        EXPECT_EQ(Window->Game.Board().TotalMovesMade(), 2);
        const TMove reply = Window->Game.Board().GetMove(2);
        return {static_cast<char>('a' + FileOf(reply.From) - 1), static_cast<char>('0' + RankOf(reply.From)),
                static_cast<char>('a' + FileOf(reply.To) - 1), static_cast<char>('0' + RankOf(reply.To))};
    }
    std::optional<std::string> Preference() { return Platform.Preferences().ReadText(BookKey); }
};

// The book of the preferences is used from the start: the reply is its move, found without a search.
TEST_F(PolyglotWindow, BookOfThePreferencesGivesTheComputersReply) {
    Platform.Preferences().WriteText(BookKey, WriteBook("book.bin"));
    Start();
    EXPECT_TRUE(Platform.Messages.empty());
    EXPECT_TRUE(Window->CommandState(CmIdChoosePolyglotBook).Checked);
    EXPECT_EQ(Reply(), "a7a6");
    EXPECT_EQ(Window->Game.ShownLine().nodes, 0);
}

// A book that has gone or is damaged is named at the start; the own book plays, and the preference stays
// for when the book is back.
TEST_F(PolyglotWindow, MissingBookIsNamedAtTheStartAndKept) {
    const std::string path = Directory.File("gone.bin");
    Platform.Preferences().WriteText(BookKey, path);
    Start();
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "The Polyglot book " + path +
                                             " cannot be used: it is not a file that can be read.\nThe "
                                             "computer plays from its own book.");
    EXPECT_EQ(Platform.Messages[0].Caption, "Polyglot Book");
    EXPECT_FALSE(Window->CommandState(CmIdChoosePolyglotBook).Checked);
    EXPECT_FALSE(Window->CommandState(CmIdClearPolyglotBook).Enabled);
    EXPECT_EQ(Preference(), path);
    EXPECT_NE(Reply(), "a7a6");
}

// Choosing a book keeps it in the preferences and ticks the command; a damaged choice is refused and
// changes nothing; clearing goes back to the own book and forgets it.
TEST_F(PolyglotWindow, ChooseAndClearFromTheOptionsMenu) {
    Start();
    const std::string good = WriteBook("good.bin");
    const std::string damaged = Directory.File("damaged.bin");
    WriteWholeFile(damaged, ReadWholeFile(good).substr(0, 12));
    Platform.Files = {good, damaged};
    Window->EvCommand(CmIdChoosePolyglotBook);
    EXPECT_EQ(Preference(), good);
    EXPECT_TRUE(Window->CommandState(CmIdChoosePolyglotBook).Checked);
    EXPECT_TRUE(Window->CommandState(CmIdClearPolyglotBook).Enabled);
    ASSERT_EQ(Platform.FileRequests.size(), 1u);
    EXPECT_EQ(Platform.FileRequests[0].Filters[0], "Polyglot Books|*.bin");

    Window->EvCommand(CmIdChoosePolyglotBook);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_NE(Platform.Messages[0].Text.find("is not a whole number of 16-byte entries"), std::string::npos);
    EXPECT_EQ(Preference(), good);
    EXPECT_EQ(Window->Game.PolyglotBookPath(), good);
    EXPECT_EQ(Platform.FileRequests[1].InitialName, good);

    Window->EvCommand(CmIdClearPolyglotBook);
    EXPECT_EQ(Preference(), std::nullopt);
    EXPECT_EQ(Window->Game.PolyglotBookPath(), "");
    EXPECT_FALSE(Window->CommandState(CmIdChoosePolyglotBook).Checked);
    EXPECT_NE(Reply(), "a7a6");
}

// Create Polyglot Book: its dialog refuses a number out of range by name, then the PGN files and the
// book's name are chosen, the summary shown, and the new book taken for play when the user says so.
TEST_F(PolyglotWindow, CreatePolyglotBookWritesAndOffersTheBook) {
    Start();
    const std::string games = Directory.File("games.pgn");
    WriteWholeFile(games, "[Result \"0-1\"]\n\n1. e4 a6 0-1\n\n[Result \"0-1\"]\n\n1. e4 a6 2. d4 0-1\n");
    const std::string book = Directory.File("new.bin");
    Platform.DialogScripts.push_back([](TDialog& dialog) {
        dialog.Controls[17].Text = "0";
        return IdOk;
    });
    Window->EvCommand(CmIdCreatePolyglotBook);
    ASSERT_EQ(Platform.Messages.size(), 1u);
    EXPECT_EQ(Platform.Messages[0].Text, "Minimum games per move: enter a whole number from 1 to 99999.");
    EXPECT_EQ(Platform.DialogsShown, std::vector<std::string>{"146"});

    Platform.DialogScripts.push_back([](TDialog& dialog) {
        EXPECT_EQ(dialog.Controls[16].Text, "30");
        EXPECT_EQ(dialog.Controls[17].Text, "3");
        dialog.Controls[17].Text = " 2 ";
        return IdOk;
    });
    Platform.FileLists.push_back({games});
    Platform.Files.push_back(book);
    Platform.Answers = {IdOk, IdYes};
    Window->EvCommand(CmIdCreatePolyglotBook);
    ASSERT_EQ(Platform.Messages.size(), 3u);
    EXPECT_EQ(Platform.Messages[1].Text,
              "1 file(s) read\n2 game(s) read\n2 game(s) used\n0 game(s) stopped at an "
              "illegal move\n5 move(s) read\n1 book move(s) written to " +
                  book);
    EXPECT_EQ(Platform.Messages[2].Text, "Play book moves from " + book + " from now on?");
    EXPECT_EQ(Preference(), book);
    EXPECT_EQ(Reply(), "a7a6");
}

// Escape stops the build and says so; closing the window during the build stops it and closes the window
// once the build has unwound. Neither writes a book.
TEST_F(PolyglotWindow, EscapeOrClosingStopsTheBuildAndWritesNothing) {
    Start();
    const std::string games = Directory.File("games.pgn");
    WriteWholeFile(games, "[Result \"0-1\"]\n\n1. e4 a6 0-1\n");
    for (const bool escape : {true, false}) {
        Platform.Messages.clear();
        Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        Platform.FileLists.push_back({games});
        Platform.Files.push_back(Directory.File("stopped.bin"));
        Platform.Posted.push_back([this, escape] {
            if (escape)
                Window->EvKeyDown(VkEscape);
            else
                Window->CloseWindow();
        });
        Window->EvCommand(CmIdCreatePolyglotBook);
        EXPECT_FALSE(std::filesystem::exists(Directory.File("stopped.bin"))) << escape;
        EXPECT_FALSE(Window->Game.LongJobRuns());
        if (escape) {
            ASSERT_EQ(Platform.Messages.size(), 1u);
            EXPECT_EQ(Platform.Messages[0].Text, "The build was stopped: no book was written.");
            EXPECT_FALSE(Window->IsClosed());
        } else {
            EXPECT_TRUE(Platform.Messages.empty());
            EXPECT_TRUE(Window->IsClosed());
            EXPECT_EQ(Platform.Closes, 1);
        }
    }
}

} // namespace
