#pragma once
#include <string>

// Where engine mode's lines to the host go: standard output, or what a test or another host puts there.
class TXBoardOutput {
  public:
    virtual ~TXBoardOutput() = default;
    // Writes the text and flushes it, so the host sees each line at once.
    virtual void Write(const std::string& text) = 0;
};

// Standard output, the program's own sink.
TXBoardOutput& StandardOutput();
