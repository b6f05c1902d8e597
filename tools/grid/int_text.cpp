/*
 * Reads and writes decimal integers without streams, and puts text from the user in quotes. The
 * two quoting functions differ in what they keep: one replaces control bytes and cuts long text,
 * the other escapes them and keeps the whole name.
 */
#include "int_text.h"

#include <charconv>
#include <climits>

IntParse ParseWholeInt(std::string_view text, int& value)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
    {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Also catches a sign with nothing after it, such as "-".
    if (text.empty())
        return IntParse::NotAnInteger;
    for (char c : text)
        if (c < '0' || c > '9')
            return IntParse::NotAnInteger;

    // Digits are all checked first, so "99999999999x" is not an integer
    // rather than out of range.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    // Wider than int, and tested after each digit, so it cannot overflow: it stops soon after
    // passing 2147483648. "-2147483648" is accepted, while "2147483648" is out of range.
    long long magnitude = 0;
    for (char c : text)
    {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return IntParse::OutOfRange;
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return IntParse::Ok;
}

std::string QuoteForMessage(std::string_view text)
{
    constexpr size_t MaxShown = 200;
    std::string quoted = "'";
    for (size_t i = 0; i < text.size() && i < MaxShown; ++i)
    {
        // Made unsigned first: where char is signed, a UTF-8 byte from 0x80 up would be negative
        // and pass for a control byte.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        quoted += (c < 0x20 || c == 0x7f) ? '?' : text[i];
    }
    if (text.size() > MaxShown)
        quoted += "...";
    quoted += '\'';
    return quoted;
}

std::string QuoteFileName(std::string_view name)
{
    static const char Hex[] = "0123456789abcdef";
    std::string quoted = "'";
    const auto escape = [&quoted](unsigned char c) {
        quoted += "\\x";
        quoted += Hex[c >> 4];
        quoted += Hex[c & 15];
    };
    for (size_t i = 0; i < name.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        const unsigned char next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\\')
            quoted += "\\\\";
        else if (c < 0x20 || c == 0x7f)
            escape(c);
        else if (c == 0xc2 && next >= 0x80 && next <= 0x9f)
        {
            // A C1 control takes two bytes in UTF-8, so both are escaped and the second is
            // skipped: c2 9b becomes \xc2\x9b. Other characters that begin with c2 are copied.
            escape(c);
            escape(next);
            ++i;
        }
        else
            quoted += static_cast<char>(c);
    }
    quoted += '\'';
    return quoted;
}

int FormatInt(char* buffer, int value)
{
    // The longest value, "-2147483648", has 11 characters, so 12 bytes are enough and the error
    // code is not looked at. No terminating zero is written; callers need the returned length.
    const auto result = std::to_chars(buffer, buffer + 12, value);
    return static_cast<int>(result.ptr - buffer);
}

void AppendInt(std::string& out, int value)
{
    char buffer[12];
    out.append(buffer, static_cast<size_t>(FormatInt(buffer, value)));
}
