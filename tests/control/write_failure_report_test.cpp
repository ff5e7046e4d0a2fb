// A write the program makes for itself while play goes on (the auto-saved game, the learned opening book)
// that fails is told to the user once per game and file, besides the trace: the window shows a message
// box, engine mode sends the host a line it shows (tests/protocol).
#include "control/opening_book.h"
#include "control/write_failure.h"
#include "support/disk_faults.h"
#include "support/write_failure_harness.h"

#include <string>
#include <vector>

namespace {

// Knights out and back twice: the start position comes round a third time, a draw.
const char* const KnightShuffle[] = {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"};

class WriteFailures : public TWriteFailureTest, public TGameEvents {
  protected:
    // Stands for the window: what it is told, as it would show it.
    void Listen() { Game->SetListener(this); }
    void WriteFailed(const TWriteFailure& failure) override { Told.push_back(WriteFailureText(failure)); }
    void MovePlayed(TMove) override {}
    void GameEnded(int) override {}
    void DrawOffered() override {}

    std::vector<std::string> Told;
};

// The disk fills after the first move: each game tells of its file once however many moves fail.
TEST_F(WriteFailures, FailedAutoSaveIsToldOncePerGame) {
    StartGame("HashTableSize(K) 64 Openings Off AutoSave On Verbose On");
    Listen();
    Play({"e2e4"});
    const std::size_t oneMove = ReadWholeFile(Directory.File("AutoSave0.yar")).size();
    {
        TFileSizeLimit fullDisk(oneMove);
        Play({"e7e5", "g1f3", "b8c6"});
        EXPECT_EQ(Told, std::vector<std::string>{AutoSaveText(0)});
        Platform.DialogScripts.push_back([](TDialog&) { return IdOk; });
        Game->CmNewGame();
        Play({"d2d4", "d7d5", "c2c4"});
    }
    EXPECT_EQ(Told, (std::vector<std::string>{AutoSaveText(0), AutoSaveText(1)}));
    const std::string trace = ReadWholeFile(Session.Logs.VerbosePath);
    EXPECT_NE(trace.find("AutoSave not written: " + Directory.File("AutoSave0.yar")), std::string::npos);
}

// Learning runs each time the finished game is looked at; the book that cannot be written is told once.
TEST_F(WriteFailures, FailedBookLearningIsToldOncePerGame) {
    StartGame("HashTableSize(K) 64 AutoSave Off");
    Listen();
    for (const char* move : KnightShuffle) {
        Play({move});
        if (Game->Board().TotalMovesMade() == 1) {
            WriteWholeFile(Session.OpeningsPath, BookKey(Game->Board()) + " W 0 B 0 D 0\n");
            Game->CacheOpenings();
        }
    }
    {
        TFileSizeLimit fullDisk(8);
        Game->GameOver();
        Game->GameOver();
    }
    EXPECT_EQ(Told, std::vector<std::string>{"The opening book could not be written to " +
                                             Session.OpeningsPath + ": File too large."});
}

TEST(WriteFailureLines, HostLineIsOneLineInTheFormOfTheProtocol) {
    struct TCase {
        int Protocol;
        const char* Text;
        const char* Line;
    } cases[] = {
        {1, "Disk full.", "telluser Disk full.\n"},
        {2, "Disk full.", "tellusererror Disk full.\n"},
        {1, "a/new\nline/and\rquit", "telluser a/new line/and quit\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(TellUserErrorLine(c.Protocol, c.Text), c.Line) << c.Text;
    EXPECT_EQ(WriteFailureText({"The opening book", "/games/zererore.opn", "No space left on device"}),
              "The opening book could not be written to /games/zererore.opn: No space left on device.");
}

} // namespace
