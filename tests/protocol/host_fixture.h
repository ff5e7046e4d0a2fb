#pragma once
// An engine front end on a game controller, with the host's end of its input pipe held by the test and
// its lines recorded by a sink: "commands in, lines out".
#include "game/polyglot_format.h"
#include "game/polyglot_key.h"
#include "protocol/xboard_output.h"
#include "support/game_harness.h"
#include "support/positions.h"

#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class TRecordingOutput : public TXBoardOutput {
  public:
    void Write(const std::string& text) override { Text += text; }
    // The lines written since the last call, without their line feeds.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = Text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(Text.substr(start, end - start));
        Text.clear();
        return lines;
    }
    std::string Text;
};

class THostTest : public TGameTest {
  protected:
    void SetUp() override {
        TGameTest::SetUp();
        Session.WinBoard = 1;
        ASSERT_EQ(pipe(HostPipe), 0);
    }
    void TearDown() override {
        CloseHost();
        if (HostPipe[0] >= 0) close(std::exchange(HostPipe[0], -1));
        TGameTest::TearDown();
    }
    // Writes the lines as the host would, all at once.
    void Write(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const std::string text = line + "\n";
            ASSERT_EQ(write(HostPipe[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        }
    }
    void CloseHost() {
        if (HostPipe[1] >= 0) close(std::exchange(HostPipe[1], -1));
    }

    int HostPipe[2] = {-1, -1};
    TRecordingOutput Output;
};

// Lines that begin with the prefix.
inline std::vector<std::string> LinesStarting(const std::vector<std::string>& lines,
                                              const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// A Polyglot book of one move, a2a3 at the start, which no search and no own book would choose.
inline void WriteOneMoveBook(const std::string& path) {
    TChessBoard start;
    std::string bytes(PolyglotEntrySize, '\0');
    EncodePolyglotEntry(
        {PolyglotKey(StandardStartPosition()), EncodePolyglotMove(start, MoveOf("a2a3")), 1, 0},
        reinterpret_cast<unsigned char*>(bytes.data()));
    WriteWholeFile(path, bytes);
}
