/*
 * Checks how a host's input is cut into tokens and how tokens become numbers and times. TFileInput
 * puts a text into a temporary file, and its Reader gives a TTokenReader on the descriptor of that
 * file. Calls on a reader depend on their order: each takes the next token, but a token that a
 * number call refuses stays for the call after it. The table tests call the Parse functions
 * directly, with a bound to which larger values are cut.
 */
#include "protocol/engine_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A reader over a file that holds the whole input; a long input would not fit in a pipe unread.
class TFileInput {
  public:
    explicit TFileInput(const std::string& text) : File(std::tmpfile()) {
        std::fwrite(text.data(), 1, text.size(), File);
        // The reader works on the descriptor, past the stdio buffer: without the flush it could
        // find an empty file, and without the rewind it would start at the end of the text.
        std::fflush(File);
        std::rewind(File);
    }
    ~TFileInput() { std::fclose(File); }
    // The destructor closes File, so a copy would close it a second time. A reader must not be
    // used after its TFileInput is gone, for the same reason.
    TFileInput(const TFileInput&) = delete;
    TFileInput& operator=(const TFileInput&) = delete;
    TTokenReader Reader() const { return TTokenReader(fileno(File)); }

  private:
    std::FILE* File;
};

} // namespace

TEST(TokenReader, SplitsOnAnyWhiteSpaceAndEndsWithTheInput) {
    TFileInput input("  new\n\tforce\r\ne2e4   quit");
    TTokenReader reader = input.Reader();
    for (const char* expected : {"new", "force", "e2e4", "quit"})
        EXPECT_EQ(reader.ReadToken(CommandTokenLength), std::optional<std::string>(expected));
    EXPECT_EQ(reader.ReadToken(CommandTokenLength), std::nullopt);
    EXPECT_EQ(reader.ReadToken(CommandTokenLength), std::nullopt) << "the end stays the end";
}

TEST(TokenReader, LongTokensAreCutAndTheirRestDropped) {
    const std::string run(5000, 'k');
    TFileInput input(run + " next Ke1" + run + " Ke8");
    TTokenReader reader = input.Reader();
    // A command token keeps 101 of the 5000 characters, an edit token 11: Ke1 and eight more. If
    // the rest were not dropped, the next call would return more of the run instead of "next".
    EXPECT_EQ(reader.ReadToken(CommandTokenLength), run.substr(0, 101));
    EXPECT_EQ(reader.ReadToken(CommandTokenLength), "next");
    EXPECT_EQ(reader.ReadToken(EditTokenLength), "Ke1" + run.substr(0, 8));
    EXPECT_EQ(reader.ReadToken(EditTokenLength), "Ke8");
}

TEST(TokenReader, ANumberThatIsNoneIsReadAgainAsAToken) {
    TFileInput input("40 0:30 12 new 7");
    TTokenReader reader = input.Reader();
    EXPECT_EQ(reader.ReadInteger(1000), 40);
    EXPECT_EQ(reader.ReadMinutesAsSeconds(1000), 30);
    EXPECT_EQ(reader.ReadInteger(1000), 12);
    // Two number calls in a row refuse "new" and ReadToken still gets it, so a command with a
    // missing number does not swallow the command behind it.
    EXPECT_EQ(reader.ReadInteger(1000), std::nullopt);
    EXPECT_EQ(reader.ReadMinutesAsSeconds(1000), std::nullopt);
    EXPECT_EQ(reader.ReadToken(CommandTokenLength), "new");
    EXPECT_EQ(reader.ReadInteger(1000), 7);
    EXPECT_EQ(reader.ReadInteger(1000), std::nullopt) << "end of input";
}

TEST(TokenReader, WholeNumbers) {
    struct Case {
        const char* Text;
        std::optional<long> Value;
    };
    // Digits after the point are checked but not counted: 12.75 gives 12, while 12.x is refused.
    // Twenty nines do not fit in a 64-bit long, so the value has to be held at the bound while it
    // is read, with its sign kept.
    const Case cases[] = {
        {"0", 0},
        {"30000", 30000},
        {"-250", -250},
        {"0.5", 0},
        {"12.75", 12},
        {"99999999999999999999", 1000000},
        {"-99999999999999999999", -1000000},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"12.x", std::nullopt},
        {"+5", std::nullopt},
        {"new", std::nullopt},
        {"0:30", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.Text, 1000000), c.Value) << c.Text;
}

TEST(TokenReader, MinutesAndSeconds) {
    struct Case {
        const char* Text;
        std::optional<long> Seconds;
    };
    // The bound of 100000 applies to the minutes, before they are multiplied by 60. Seconds have
    // one or two digits and end at 59, so 0:5 is 5 but 0:60 and 0:123 are refused.
    const Case cases[] = {
        {"5", 300},
        {"0:30", 30},
        {"2:05", 125},
        {"0:5", 5},
        {"0:00", 0},
        {"10:59", 659},
        {"0:60", std::nullopt},
        {"0:", std::nullopt},
        {":30", std::nullopt},
        {"1:2:3", std::nullopt},
        {"-1", std::nullopt},
        {"0:123", std::nullopt},
        {"999999999999", 100000 * 60L},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseMinutesAsSeconds(c.Text, 100000), c.Seconds) << c.Text;
}

TEST(TokenReader, SecondsWithAFraction) {
    struct Case {
        const char* Text;
        std::optional<long> Milliseconds;
    };
    // Only the whole seconds are held at the bound; the fraction is added afterwards, so
    // 999999999999.5 gives 100000000 + 500. A digit is needed before the point but not after it.
    const Case cases[] = {
        {"0", 0},
        {"12", 12000},
        {"0.5", 500},
        {"2.25", 2250},
        {"1.0625", 1062}, // past milliseconds the digits are dropped
        {"3.", 3000},
        {"999999999999.5", 100000 * 1000L + 500},
        {"", std::nullopt},
        {".5", std::nullopt},
        {"-1", std::nullopt},
        {"-0.5", std::nullopt},
        {"+2", std::nullopt},
        {"1e3", std::nullopt},
        {"0.5s", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0:30", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseSecondsAsMilliseconds(c.Text, 100000), c.Milliseconds) << c.Text;
    TFileInput input("0.5 new");
    TTokenReader reader = input.Reader();
    EXPECT_EQ(reader.ReadSecondsAsMilliseconds(1000), 500);
    EXPECT_EQ(reader.ReadSecondsAsMilliseconds(1000), std::nullopt);
    EXPECT_EQ(reader.ReadToken(CommandTokenLength), "new") << "a token that is no number is read again";
}
