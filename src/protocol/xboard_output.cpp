/*
 * Sends text to C stdout through one shared sink, built when StandardOutput is first called.
 */
#include "protocol/xboard_output.h"

#include <cstdio>

namespace {

class TStandardOutput : public TXBoardOutput {
  public:
    void Write(const std::string& text) override {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
    }
};

} // namespace

TXBoardOutput& StandardOutput() {
    static TStandardOutput output;
    return output;
}
