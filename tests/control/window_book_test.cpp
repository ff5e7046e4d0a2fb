// Learning from a finished game, as the window runs it: which games teach the book, and what becomes of a
// book file that is protected, linked or left half-written.
#include "control/opening_book.h"
#include "support/game_harness.h"

#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Knights out and back twice: the start position comes round a third time, a draw (status 4) in every
// variant.
const char* const KnightShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"};

class WindowBook : public TGameTest {
  protected:
    // Plays the shuffle on the window's game; the book holds the position after its first move.
    void PlayToADrawFromTheBook() {
        for (const char* move : KnightShuffle) {
            ASSERT_EQ(Game->VerifyMove(Move(move)), 0) << move;
            Game->MakeMove(Move(move));
            if (Game->Board().TotalMovesMade() == 1) {
                WriteWholeFile(Session.OpeningsPath, BookKey(Game->Board()) + " W 0 B 0 D 0\n");
                Game->CacheOpenings();
            }
        }
        ASSERT_EQ(Game->BoardStatus(), 4);
    }
    std::string BookLine(int draws) const {
        return Game->BookCache().Entry(0).Key + " W 0 B 0 D " + std::to_string(draws) + "\n";
    }
};

// The book holds standard chess from the standard start, so only such a game adds its result to it.
TEST_F(WindowBook, OnlyAStandardChessGameFromTheStartTeachesTheBook) {
    struct Case {
        const char* Game;
        int Variant;
        const char* StartFen; // null for the variant's own start
        bool Learns;
    };
    const Case cases[] = {
        {"chess from the start", 1, nullptr, true},
        {"Kinglet", 2, nullptr, false},
        {"Shatranj", 3, nullptr, false},
        {"Self-take", 4, nullptr, false},
        {"chess set up without castling", 1, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", false},
    };
    for (const Case& c : cases) {
        StartGame("HashTableSize(K) 64 AutoSave Off Variant " + std::to_string(c.Variant));
        if (c.StartFen) StartFromFen(c.StartFen);
        PlayToADrawFromTheBook();
        const std::string book = ReadWholeFile(Session.OpeningsPath);
        Game->GameOver();
        EXPECT_EQ(Game->BookCache().Entry(0).Draws, c.Learns ? 1 : 0) << c.Game;
        EXPECT_EQ(ReadWholeFile(Session.OpeningsPath), c.Learns ? BookLine(1) : book) << c.Game;
    }
}

// A book the user protected is not replaced by a writable copy; the trace says it was not written.
TEST_F(WindowBook, ProtectedBookIsLeftAsItIs) {
    StartGame("HashTableSize(K) 64 AutoSave Off Verbose On");
    PlayToADrawFromTheBook();
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(Session.OpeningsPath, readOnly);
    const std::string book = ReadWholeFile(Session.OpeningsPath);
    const std::string trace = ReadWholeFile(Session.Logs.VerbosePath);
    Game->GameOver();
    EXPECT_EQ(static_cast<int>(fs::status(Session.OpeningsPath).permissions()), static_cast<int>(readOnly))
        << "the book came back writable";
    if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file, so the book is written";
    EXPECT_EQ(ReadWholeFile(Session.OpeningsPath), book);
    EXPECT_EQ(ReadWholeFile(Session.Logs.VerbosePath),
              trace + "Opening book not written: " + Session.OpeningsPath + "\n");
}

// A linked book is learned into where it lives, and the link stays; a new file left by a learning that was
// killed is removed first, not written through.
TEST_F(WindowBook, LinkedBookIsWrittenWhereItLives) {
    StartGame("HashTableSize(K) 64 AutoSave Off");
    fs::create_directory(Directory.File("books"));
    const std::string real = Directory.File("books/real.opn");
    fs::create_symlink(real, Session.OpeningsPath);
    const std::string victim = Directory.File("victim.txt");
    WriteWholeFile(victim, "not the book");
    fs::create_symlink(victim, real + ".new");
    PlayToADrawFromTheBook();
    Game->GameOver();
    EXPECT_TRUE(fs::is_symlink(Session.OpeningsPath));
    EXPECT_EQ(ReadWholeFile(real), BookLine(1));
    EXPECT_EQ(ReadWholeFile(victim), "not the book");
    EXPECT_FALSE(fs::exists(fs::symlink_status(real + ".new")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Session.OpeningsPath + ".new")));
}

} // namespace
