/*
 * Reads a host's input byte by byte and turns it into lines, tokens and numbers. Lines and tokens
 * both draw on NextByte, which hides whether the bytes come from a descriptor or a fixed text. The
 * number readers take a token and hand it to one of the parsers. A token the parser refuses goes
 * into a single put-back slot, which the next read of either kind empties first, so a caller can
 * try a number and fall back to a word.
 */
#include "protocol/engine_input.h"

#include <cctype>
#include <cerrno>
#include <unistd.h>

namespace {

bool IsBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Digits only, no sign; values beyond 'limit' are clamped while reading, so nothing overflows.
long ClampedDigits(const std::string& digits, long limit) {
    long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so value never grows past ten times the limit plus nine:
        // "1234" with limit 500 goes 1, 12, 123, then returns 500.
        if (value > limit) return limit;
    }
    return value;
}

} // namespace

std::optional<long> ParseWholeNumber(const std::string& text, long limit) {
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    if (const auto point = digits.find('.'); point != std::string::npos) {
        const std::string fraction = digits.substr(point + 1);
        if (!fraction.empty() && !AllDigits(fraction)) return std::nullopt;
        digits.resize(point);
    }
    // At least one digit must stand before the point: "5." gives 5, but ".5" and a lone "-" are
    // refused.
    if (!AllDigits(digits)) return std::nullopt;
    const long value = ClampedDigits(digits, limit);
    return negative ? -value : value;
}

std::optional<long> ParseMinutesAsSeconds(const std::string& text, long limitMinutes) {
    const auto colon = text.find(':');
    // Without a colon, find gives npos and substr takes the whole text.
    const std::string minutesText = text.substr(0, colon);
    if (!AllDigits(minutesText)) return std::nullopt;
    const long minutes = ClampedDigits(minutesText, limitMinutes);
    if (colon == std::string::npos) return minutes * 60;
    const std::string secondsText = text.substr(colon + 1);
    if (!AllDigits(secondsText) || secondsText.size() > 2) return std::nullopt;
    // Two digits cannot exceed 99, so nothing is clamped here and 60 to 99 still reach the refusal
    // below. "5:30" gives 330, "5:75" nothing.
    const long seconds = ClampedDigits(secondsText, 99);
    if (seconds > 59) return std::nullopt;
    return minutes * 60 + seconds;
}

std::optional<long> ParseSecondsAsMilliseconds(const std::string& text, long limitSeconds) {
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    if (!AllDigits(whole)) return std::nullopt;
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    if (!fraction.empty() && !AllDigits(fraction)) return std::nullopt;
    // Milliseconds are the clocks' unit: finer digits are dropped.
    fraction.resize(3, '0');
    // The fraction is padded to three digits by now: "2.25" becomes 2 and "250", hence 2250.
    return ClampedDigits(whole, limitSeconds) * 1000 + ClampedDigits(fraction, 999);
}

TTokenReader TTokenReader::OfText(std::string text) {
    // A negative descriptor makes NextByte serve Text instead of calling read.
    TTokenReader reader(-1);
    reader.Text = std::move(text);
    return reader;
}

std::optional<std::string> TTokenReader::ReadLine(std::size_t maxLength) {
    std::string line;
    if (PutBack) {
        // The blank after the token was consumed with it, so a space stands in for it.
        line = *PutBack + " ";
        PutBack.reset();
    }
    std::optional<char> byte = NextByte();
    if (!byte && line.empty()) return std::nullopt;
    // Bytes beyond maxLength are still consumed, otherwise the rest of a long line would be taken
    // for the next one.
    for (; byte && *byte != '\n'; byte = NextByte())
        if (line.size() < maxLength) line += *byte;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

std::optional<char> TTokenReader::NextByte() {
    // The end is remembered, so the descriptor is not read again after it or after an error.
    if (Ended) return std::nullopt;
    if (Fd < 0) {
        if (TextAt < Text.size()) return Text[TextAt++];
        Ended = true;
        return std::nullopt;
    }
    char byte = 0;
    for (;;) {
        const ssize_t got = read(Fd, &byte, 1);
        if (got == 1) return byte;
        // A signal that interrupts the read is not the end of the input.
        if (got < 0 && errno == EINTR) continue;
        Ended = true;
        return std::nullopt;
    }
}

std::optional<std::string> TTokenReader::ReadToken(std::size_t maxLength) {
    std::optional<std::string> token = TakeToken();
    // TakeToken has already cut the token to CommandTokenLength, so a larger maxLength has no
    // effect.
    if (token && token->size() > maxLength) token->resize(maxLength);
    return token;
}

std::optional<std::string> TTokenReader::TakeToken() {
    if (PutBack) {
        std::optional<std::string> token = std::move(PutBack);
        PutBack.reset();
        return token;
    }
    std::optional<char> byte = NextByte();
    while (byte && IsBlank(*byte)) byte = NextByte();
    if (!byte) return std::nullopt;
    std::string token;
    for (; byte && !IsBlank(*byte); byte = NextByte())
        if (token.size() < CommandTokenLength) token += *byte;
    return token;
}

std::optional<long> TTokenReader::ReadInteger(long limit) {
    return ReadNumber(ParseWholeNumber, limit);
}

std::optional<long> TTokenReader::ReadMinutesAsSeconds(long limitMinutes) {
    return ReadNumber(ParseMinutesAsSeconds, limitMinutes);
}

std::optional<long> TTokenReader::ReadSecondsAsMilliseconds(long limitSeconds) {
    return ReadNumber(ParseSecondsAsMilliseconds, limitSeconds);
}

std::optional<long> TTokenReader::ReadNumber(TNumberParser parse, long limit) {
    std::optional<std::string> token = TakeToken();
    if (!token) return std::nullopt;
    std::optional<long> value = parse(*token, limit);
    // TakeToken left the slot empty, so no earlier token is overwritten here.
    if (!value) PutBack = std::move(token);
    return value;
}
