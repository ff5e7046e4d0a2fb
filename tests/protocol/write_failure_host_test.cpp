// Engine mode tells the host of a write the program could not make for itself, on a line the host shows.
#include "protocol/xboard_session.h"
#include "support/disk_faults.h"
#include "support/write_failure_harness.h"

#include <string>
#include <vector>

namespace {

// What engine mode sends the host, line by line.
class TSentLines : public TXBoardOutput {
  public:
    void Write(const std::string& text) override { Lines.push_back(text); }
    std::vector<std::string> Lines;
};

using WriteFailuresInEngineMode = TWriteFailureTest;

// Engine mode tells the host in the first protocol's form, on a line of its own.
TEST_F(WriteFailuresInEngineMode, EngineModeTellsTheHost) {
    Session.WinBoard = 1;
    StartGame("HashTableSize(K) 64 Openings Off AutoSave On");
    TSentLines sent;
    {
        TXBoardSession xboard(*Game, sent);
        Play({"e2e4"});
        TFileSizeLimit fullDisk(ReadWholeFile(Directory.File("AutoSave0.yar")).size());
        Play({"e7e5", "g1f3"});
    }
    EXPECT_EQ(sent.Lines, std::vector<std::string>{"telluser " + AutoSaveText(0) + "\n"});
    EXPECT_EQ(Game->Listener(), nullptr) << "a session that has ended is told nothing";
}

// A host that speaks the second protocol shows the line as an error.
TEST_F(WriteFailuresInEngineMode, SecondProtocolHostIsToldOfAnError) {
    Session.WinBoard = 1;
    StartGame("HashTableSize(K) 64 Openings Off AutoSave On");
    TSentLines sent;
    TXBoardSession xboard(*Game, sent);
    xboard.Version = 2;
    Play({"e2e4"});
    TFileSizeLimit fullDisk(ReadWholeFile(Directory.File("AutoSave0.yar")).size());
    Play({"e7e5", "g1f3"});
    EXPECT_EQ(sent.Lines, std::vector<std::string>{"tellusererror " + AutoSaveText(0) + "\n"});
}

} // namespace
