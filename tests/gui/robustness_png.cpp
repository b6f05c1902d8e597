/*
 * Builds a PNG in memory as one string, then writes strings to disk as a separate step. PngFile
 * joins the rows into one buffer, wraps it as a zlib stream and hands each part to PutChunk, which
 * adds the length and checksum. Sizes, rows and palette go in as given, without being compared
 * with each other, so a picture may contradict its own header.
 */
#include "robustness_png.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace
{
void PutBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// The CRC-32 of PNG chunks (and of zip and gzip).
std::uint32_t Crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n)
        {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes)
        crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so both are joined first.
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutBigEndian(out, Crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks: every decoder reads
// it, and the tests need no compression library.
std::string ZlibStored(const std::string& raw)
{
    std::string out("\x78\x01", 2);
    size_t at = 0;
    // Testing at the end gives empty input one final block of length zero.
    do
    {
        // A block's length has 16 bits: 70000 bytes become blocks of 65535 and 4465, and only the
        // second is marked last.
        const size_t length = std::min<size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Low byte first, then the complement: length 5 gives 05 00 fa ff.
        const int bytes[4] = {static_cast<int>(length & 0xff), static_cast<int>(length >> 8),
                              static_cast<int>(~length & 0xff), static_cast<int>((~length >> 8) & 0xff)};
        for (const int b : bytes)
            out.push_back(static_cast<char>(b));
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    // Adler-32 of the raw bytes, without the block headers; "a" (97) makes both sums 98.
    std::uint32_t a = 1, b = 0;
    for (const char byte : raw)
    {
        a = (a + static_cast<std::uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, b << 16 | a);
    return out;
}
} // namespace

std::string PngFile(const PngPicture& picture)
{
    std::string file("\x89PNG\r\n\x1a\n", 8);

    std::string header;
    PutBigEndian(header, picture.width);
    PutBigEndian(header, picture.height);
    header.push_back(static_cast<char>(picture.bitDepth));
    header.push_back(static_cast<char>(picture.colour));
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    PutChunk(file, "IHDR", header);

    if (!picture.palette.empty())
        PutChunk(file, "PLTE", std::string(picture.palette.begin(), picture.palette.end()));

    std::string raw;
    for (const std::string& row : picture.rows)
        raw += '\0' + row; // filter type "none" on every row
    std::string data = ZlibStored(raw);
    // Cutting before PutChunk keeps the chunk's length and CRC valid, so only the zlib stream is
    // broken. The count includes 7 bytes of stream and block header before the first row.
    if (picture.idatBytes >= 0 && static_cast<size_t>(picture.idatBytes) < data.size())
        data.resize(static_cast<size_t>(picture.idatBytes));
    PutChunk(file, "IDAT", data);
    PutChunk(file, "IEND", "");
    return file;
}

bool WriteBytes(const std::string& path, const std::string& bytes)
{
    // If opening fails, the write does nothing and the result is false.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

