// The canonical copy handed to the toolkit's PNM decoder: its exact form, its
// independence from how the file arrives, and its agreement with the decoder
// on the files the decoder has always read correctly.
#include "picture_files.h"
#include "pnm_canonical.h"
#include "pnm_outcome.h"

#include <gtest/gtest.h>

#include <wx/imagpnm.h>
#include <wx/mstream.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

namespace
{
// Hands the bytes over at most `step` at a time.
PnmByteSource SourceOf(const std::string& bytes, size_t step)
{
    auto at = std::make_shared<size_t>(0);
    return [&bytes, step, at](unsigned char* into, size_t size) {
        const size_t n = std::min({size, step, bytes.size() - *at});
        std::copy_n(bytes.data() + *at, n, into);
        *at += n;
        return n;
    };
}

std::string Canonical(const std::string& bytes, size_t step = 1 << 20)
{
    std::vector<unsigned char> canonical{'x'};
    if (!ReadCanonicalPnm(SourceOf(bytes, step), canonical))
    {
        EXPECT_TRUE(canonical.empty()) << "a refusal leaves no copy behind";
        return "refused";
    }
    return std::string(canonical.begin(), canonical.end());
}

TEST(PnmCanonicalTest, GreyKindsBecomeBinaryGreyAndColourKindsBinaryColour)
{
    const struct
    {
        std::string file, canonical;
    } cases[] = {
        {"P1\n# c\n3 1\n0 1 0\n", Bytes("P5\n3 1 255\n\xff\x00\xff")},
        {"P2 3 1 15\n0 5 15", Bytes("P5\n3 1 255\n\x00\x55\xff")},
        {Bytes("P4\n3 1\n\x40"), Bytes("P5\n3 1 255\n\xff\x00\xff")},
        {Bytes("P5\r\n3\r\n1\r\n255\r\n\x01\x02\x03"), Bytes("P5\n3 1 255\n\x01\x02\x03")},
        {"P3\n1 1 255\n1 2 3\n", Bytes("P6\n1 1 255\n\x01\x02\x03")},
        {Bytes("P6\n1 1 65535\n\xff\xff\x00\x00\x80\x00"), Bytes("P6\n1 1 255\n\xff\x00\x7f")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(Canonical(c.file), c.canonical);
    }
}

// Two-byte samples, bitmap bytes and plain numbers cut at every block boundary.
TEST(PnmCanonicalTest, TheSameCopyWhateverSizeTheBlocksArrive)
{
    const std::string files[] = {
        Bytes("P5\n# a comment\n3 2 65535\n\x12\x34\x56\x78\x9a\xbc\xde\xf0\x00\x01\xff\xfe"),
        Bytes("P4\n9 2\n\xa5\x80\x5a\x00"),
        "P3\n2 2 1000\n1 22 333 4444 55 6\n7 88 999 1000 0 1\n",
        "P1\n3 3\n010 101\n010\n",
        Bytes("P6\n2 1 255\n\x01\x02\x03\x04\x05"), // one byte short
    };
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        const std::string whole = Canonical(file);
        for (size_t step = 1; step <= 7; ++step)
            EXPECT_EQ(Canonical(file, step), whole) << "blocks of " << step;
    }
}

// On files the decoder has always read correctly (8-bit samples within the
// maximum, a plain header), loading through the canonical copy gives exactly
// the levels the decoder gives reading the file itself.
TEST(PnmCanonicalTest, AgreesWithTheToolkitsDecoderOnFilesItReadsCorrectly)
{
    std::mt19937 random(14);
    for (const char kind : {'2', '3', '5', '6'})
    {
        for (const int maximum : {1, 2, 15, 100, 254, 255})
        {
            const int width = 3 + static_cast<int>(random() % 5), height = 3 + static_cast<int>(random() % 5);
            const int samples = width * height * (kind == '3' || kind == '6' ? 3 : 1);
            std::string file = std::string("P") + kind + "\n" + std::to_string(width) + " " + std::to_string(height) +
                               "\n" + std::to_string(maximum) + "\n";
            for (int i = 0; i < samples; ++i)
            {
                const int sample = static_cast<int>(random() % (maximum + 1));
                if (kind <= '3')
                    file += std::to_string(sample) + (i % 7 == 6 ? "\n" : " ");
                else
                    file += static_cast<char>(sample);
            }
            SCOPED_TRACE(file.substr(0, 12));

            wxImage direct;
            wxMemoryInputStream original(file.data(), file.size());
            wxPNMHandler decoder;
            ASSERT_TRUE(decoder.LoadFile(&direct, original, false));
            wxImage loaded;
            wxMemoryInputStream again(file.data(), file.size());
            ASSERT_TRUE(LoadPicture(again, 4, loaded));
            ASSERT_EQ(loaded.GetWidth(), direct.GetWidth());
            ASSERT_EQ(loaded.GetHeight(), direct.GetHeight());
            EXPECT_TRUE(std::equal(direct.GetData(), direct.GetData() + 3 * width * height, loaded.GetData()));
        }
    }
}
} // namespace
