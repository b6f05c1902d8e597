#include "pnm_canonical.h"

#include <algorithm>
#include <new>
#include <string>

namespace
{
constexpr int End = -1;

// Buffers the source so the header can be read a byte at a time and the raster
// in blocks.
class ByteReader
{
public:
    explicit ByteReader(const PnmByteSource& source) : m_source(source) {}

    int Peek()
    {
        if (m_at == m_end && !Refill())
            return End;
        return m_buffer[m_at];
    }

    int Get()
    {
        const int c = Peek();
        if (c != End)
            ++m_at;
        return c;
    }

    // Hands out the next block of raw bytes (at most `wanted`); empty at the end.
    size_t Block(const unsigned char*& bytes, size_t wanted)
    {
        if (m_at == m_end && !Refill())
            return 0;
        const size_t size = std::min(wanted, m_end - m_at);
        bytes = m_buffer + m_at;
        m_at += size;
        return size;
    }

private:
    bool Refill()
    {
        m_at = 0;
        m_end = m_source(m_buffer, sizeof m_buffer);
        return m_end > 0;
    }

    const PnmByteSource& m_source;
    unsigned char m_buffer[65536];
    size_t m_at = 0, m_end = 0;
};

bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// Skips a # comment up to and including the CR or LF that ends its line.
// False when the data ends first.
bool SkipComment(ByteReader& in)
{
    for (int c = in.Get(); c != End; c = in.Get())
        if (c == '\r' || c == '\n')
            return true;
    return false;
}

// Skips whitespace and comments before a number of the header; there must be
// at least one.
bool SkipSeparators(ByteReader& in)
{
    bool skipped = false;
    for (int c = in.Peek(); IsWhitespace(c) || c == '#'; c = in.Peek())
    {
        in.Get();
        if (c == '#' && !SkipComment(in))
            return false;
        skipped = true;
    }
    return skipped;
}

// Reads a decimal number of one digit or more and no larger than `largest`.
bool ReadNumber(ByteReader& in, long long largest, long long& value)
{
    if (!IsDigit(in.Peek()))
        return false;
    value = 0;
    bool fits = true;
    while (IsDigit(in.Peek()))
    {
        value = value * 10 + (in.Get() - '0');
        if (value > largest)
        {
            fits = false;
            value = largest; // keeps the sum small while the digits run on
        }
    }
    return fits;
}

// One whitespace character ends the header, or a CR LF pair (text-mode writers
// mean one line end, and the toolkit's decoder has always read it so), or the
// line end of a comment that follows the last number directly.
bool SkipHeaderEnd(ByteReader& in)
{
    const int c = in.Get();
    if (c == '#')
        return SkipComment(in);
    if (c == '\r' && in.Peek() == '\n')
        in.Get();
    return IsWhitespace(c);
}

struct Header
{
    char kind = 0; // '1' to '6'
    long long width = 0, height = 0, maximum = 1;
    bool IsColour() const { return kind == '3' || kind == '6'; }
    bool IsPlain() const { return kind <= '3'; }
    bool IsBitmap() const { return kind == '1' || kind == '4'; }
};

bool ReadHeader(ByteReader& in, Header& header)
{
    if (in.Get() != 'P')
        return false;
    header.kind = static_cast<char>(in.Get());
    if (header.kind < '1' || header.kind > '6')
        return false;
    long long* numbers[3] = {&header.width, &header.height, &header.maximum};
    const long long largest[3] = {MaxPnmPixels, MaxPnmPixels, 65535};
    for (int n = 0; n < (header.IsBitmap() ? 2 : 3); ++n)
        if (!SkipSeparators(in) || !ReadNumber(in, largest[n], *numbers[n]))
            return false;
    return header.width >= 1 && header.height >= 1 && header.maximum >= 1 &&
           header.width * header.height <= MaxPnmPixels && SkipHeaderEnd(in);
}

unsigned char Scaled(long long sample, long long maximum)
{
    return static_cast<unsigned char>(std::min(sample, maximum) * 255 / maximum);
}

// Binary grey levels and colours, one or two bytes a sample.
bool ReadBinaryRaster(ByteReader& in, const Header& header, long long samples, std::vector<unsigned char>& out)
{
    const int sampleBytes = header.maximum > 255 ? 2 : 1;
    unsigned char scaled[256]; // one-byte samples, looked up a block at a time
    for (int v = 0; v < 256 && sampleBytes == 1; ++v)
        scaled[v] = Scaled(v, header.maximum);
    int high = -1; // the first byte of a two-byte sample that ended a block
    for (long long left = samples * sampleBytes; left > 0;)
    {
        const unsigned char* block = nullptr;
        const size_t size = in.Block(block, static_cast<size_t>(std::min<long long>(left, 1 << 16)));
        if (size == 0)
            return false;
        left -= static_cast<long long>(size);
        if (sampleBytes == 1)
        {
            const size_t start = out.size();
            out.resize(start + size);
            std::transform(block, block + size, out.begin() + static_cast<long>(start),
                           [&scaled](unsigned char v) { return scaled[v]; });
            continue;
        }
        for (size_t i = 0; i < size; ++i)
        {
            if (high < 0)
                high = block[i];
            else
            {
                out.push_back(Scaled(high * 256 + block[i], header.maximum));
                high = -1;
            }
        }
    }
    return true;
}

// Binary bitmap: eight pixels a byte, the first in the highest bit, each row
// starting on a new byte.
bool ReadBinaryBitmap(ByteReader& in, const Header& header, std::vector<unsigned char>& out)
{
    for (long long y = 0; y < header.height; ++y)
    {
        int bits = 0, c = 0;
        for (long long x = 0; x < header.width; ++x)
        {
            if (bits == 0)
            {
                if ((c = in.Get()) == End)
                    return false;
                bits = 8;
            }
            --bits;
            out.push_back(((c >> bits) & 1) ? 0 : 255);
        }
    }
    return true;
}

// Plain samples: decimal numbers separated by whitespace; a plain bitmap's
// pixels are single 0 and 1 characters that need no whitespace between them.
bool ReadPlainRaster(ByteReader& in, const Header& header, long long samples, std::vector<unsigned char>& out)
{
    for (long long i = 0; i < samples; ++i)
    {
        while (IsWhitespace(in.Peek()))
            in.Get();
        if (header.IsBitmap())
        {
            const int c = in.Get();
            if (c != '0' && c != '1')
                return false;
            out.push_back(c == '1' ? 0 : 255);
            continue;
        }
        if (!IsDigit(in.Peek()))
            return false;
        long long sample = 0;
        ReadNumber(in, header.maximum, sample); // a larger sample counts as the maximum
        const int next = in.Peek();
        if (next != End && !IsWhitespace(next))
            return false;
        out.push_back(Scaled(sample, header.maximum));
    }
    return true;
}
// The canonical copy: `head`, then the raster. It grows as the raster arrives,
// so a header that promises more than the file holds costs no more memory than
// the file.
bool ReadCopy(ByteReader& in, const Header& header, long long samples, const std::string& head,
              std::vector<unsigned char>& canonical)
{
    canonical.reserve(head.size() + static_cast<size_t>(std::min<long long>(samples, 1 << 20)));
    canonical.assign(head.begin(), head.end());
    if (header.IsPlain())
        return ReadPlainRaster(in, header, samples, canonical);
    if (header.IsBitmap())
        return ReadBinaryBitmap(in, header, canonical);
    return ReadBinaryRaster(in, header, samples, canonical);
}
} // namespace

bool ReadCanonicalPnm(const PnmByteSource& source, std::vector<unsigned char>& canonical)
{
    canonical.clear();
    ByteReader in(source);
    Header header;
    if (!ReadHeader(in, header))
        return false;

    const long long samples = header.width * header.height * (header.IsColour() ? 3 : 1);
    const std::string head = std::string(header.IsColour() ? "P6\n" : "P5\n") + std::to_string(header.width) + ' ' +
                             std::to_string(header.height) + " 255\n";
    bool complete = false;
#if defined(__cpp_exceptions)
    try
    {
        complete = ReadCopy(in, header, samples, head, canonical);
    }
    catch (const std::bad_alloc&)
    {
        complete = false;
    }
#else
    // Built without exceptions (the browser edition's core): the copy is at
    // most eight times the picture's file (a bitmap's bits become bytes), and
    // the caller holds the file and limits its size.
    complete = ReadCopy(in, header, samples, head, canonical);
#endif
    if (!complete)
        std::vector<unsigned char>().swap(canonical);
    return complete;
}
