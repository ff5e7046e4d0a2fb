#pragma once
#include <cstddef>
#include <optional>
#include <string>

// The host's side of engine mode: whitespace-separated tokens read from a file descriptor. Bytes are
// taken one at a time, so nothing waits in a buffer of ours: a poll() on the descriptor tells exactly
// whether the host has sent something not yet read, which the ponder search relies on.
class TTokenReader {
  public:
    explicit TTokenReader(int fd = 0) : Fd(fd) {}
    // A reader of this text alone, as if it were the whole input.
    static TTokenReader OfText(std::string text);

    // The next token, cut to maxLength characters (the rest of an over-long run is read and dropped);
    // empty at the end of the input. A token put back by ReadInteger comes first.
    std::optional<std::string> ReadToken(std::size_t maxLength);

    // The next token as a whole number within [-limit, limit]; a token that is no number is left for
    // the next ReadToken and nothing is returned. Digits after a '.' are dropped ("0.5" is 0).
    std::optional<long> ReadInteger(long limit);

    // Like ReadInteger, but "minutes:seconds" is accepted too; the result is in seconds, and a plain
    // number counts minutes.
    std::optional<long> ReadMinutesAsSeconds(long limitMinutes);

    // Like ReadInteger, for seconds with a fraction ("0.5"); the result is in milliseconds.
    std::optional<long> ReadSecondsAsMilliseconds(long limitSeconds);

    // The rest of the current line without its line feed (a token put back comes first, a space after it),
    // cut to maxLength characters; nothing at the end of the input.
    std::optional<std::string> ReadLine(std::size_t maxLength);
    int Descriptor() const { return Fd; }

  private:
    // The next token as 'parse' reads it within 'limit'; a token it refuses is put back.
    using TNumberParser = std::optional<long> (*)(const std::string&, long);
    std::optional<long> ReadNumber(TNumberParser parse, long limit);
    // One byte, or nothing at the end of the input (or on a read error).
    std::optional<char> NextByte();
    // The next token as ReadToken gives it, or the token put back.
    std::optional<std::string> TakeToken();

    int Fd;
    bool Ended = false;
    // The text of a reader made by OfText, and how much of it has been read.
    std::string Text;
    std::size_t TextAt = 0;
    std::optional<std::string> PutBack;
};

// The longest token the engine keeps: a command, and a piece or square of a position being edited.
inline constexpr std::size_t CommandTokenLength = 101;
inline constexpr std::size_t EditTokenLength = 11;

// A whole number within [-limit, limit] from text such as "40", "-7" or "0.5"; nothing for other text.
std::optional<long> ParseWholeNumber(const std::string& text, long limit);
// Seconds from "minutes" or "minutes:seconds" (seconds 0 to 59), minutes within [0, limitMinutes].
std::optional<long> ParseMinutesAsSeconds(const std::string& text, long limitMinutes);
// Milliseconds from seconds with an optional fraction ("12", "0.5", "2.25"; digits past the third after
// the point are dropped), seconds within [0, limitSeconds]; nothing for other text.
std::optional<long> ParseSecondsAsMilliseconds(const std::string& text, long limitSeconds);
