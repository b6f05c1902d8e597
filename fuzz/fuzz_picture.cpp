// Fuzzes picture loading as "Load data" does it: the bytes go to each of the
// five formats in turn, with the one handler registered the program's way,
// and a picture that decodes becomes the grey grid and a complete transform.
// Whatever the file holds, nothing may crash, hang or read out of bounds.
#include "engine.h"
#include "fuzz_check.h"
#include "picture_files.h"
#include "picture_grid.h"
#include "pnm_canonical.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Larger pictures are decoded but not turned into a grid, to keep each run
// short; the engine's own arrays are fuzzed on small grids elsewhere.
constexpr long long MaxCells = 1000000;

// The JPEG decoder fills in whatever data a file lacks, so a few hundred bytes
// can declare hundreds of megapixels that take seconds to decode. The program
// allows that (it sets no bound on a picture's size); the fuzzer, which must
// try thousands of inputs a second, leaves such files to the decoder's users.
constexpr long long MaxJpegPixels = 16000000;

// The largest width x height of any JPEG frame header (SOF0 to SOF15, not DHT,
// JPG or DAC) anywhere in the bytes: the decoder skips junk to find markers,
// so every place that looks like one counts.
long long LargestJpegFrame(const uint8_t* data, size_t size)
{
    long long largest = 0;
    for (size_t i = 0; i + 8 < size; ++i)
    {
        const int marker = data[i + 1];
        if (data[i] != 0xff || marker < 0xc0 || marker > 0xcf || marker == 0xc4 || marker == 0xc8 || marker == 0xcc)
            continue;
        const long long height = data[i + 5] * 256 + data[i + 6];
        const long long width = data[i + 7] * 256 + data[i + 8];
        largest = std::max(largest, width * height);
    }
    return largest;
}

void CheckGreyGrid(const DemoState& s)
{
    const int W = s.gridWidth;
    const int H = s.gridHeight;
    FUZZ_CHECK(s.greyMin == 0, "the zero border makes the smallest grey level 0");
    FUZZ_CHECK(s.greyMax >= 0 && s.greyMax <= 255, "the largest grey level is a mean of 8-bit channels");
    for (int y = 0; y < H; ++y)
    {
        for (int x = 0; x < W; ++x)
        {
            const int v = s.greyImage[x + static_cast<long long>(W) * y];
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1)
                FUZZ_CHECK(v == 0, "a loaded grid's border is 0");
            else
                FUZZ_CHECK(v >= 0 && v <= s.greyMax, "a grey level lies between 0 and the largest");
        }
    }
}

std::vector<unsigned char> CanonicalOf(const uint8_t* data, size_t size, bool& read)
{
    size_t at = 0;
    const PnmByteSource source = [&](unsigned char* into, size_t wanted) {
        // Small blocks, so two-byte samples and numbers straddle them.
        const size_t n = std::min({wanted, size - at, size_t{7}});
        std::memcpy(into, data + at, n);
        at += n;
        return n;
    };
    std::vector<unsigned char> canonical;
    read = ReadCanonicalPnm(source, canonical);
    return canonical;
}

// A PNM picture's canonical copy is in its own form, reads back as itself, and
// is exactly what the toolkit's decoder makes of the file.
void CheckCanonicalPnm(const uint8_t* data, size_t size)
{
    bool read = false;
    const std::vector<unsigned char> canonical = CanonicalOf(data, size, read);
    wxImage image;
    wxMemoryInputStream stream(data, size);
    const bool loaded = LoadPicture(stream, 4, image);
    FUZZ_CHECK(loaded == read, "a PNM picture loads exactly when it has a canonical copy");
    if (!read)
    {
        FUZZ_CHECK(canonical.empty(), "a refused picture leaves no copy");
        return;
    }
    const bool colour = canonical[1] == '6';
    const std::string head = std::string(colour ? "P6\n" : "P5\n") + std::to_string(image.GetWidth()) + ' ' +
                             std::to_string(image.GetHeight()) + " 255\n";
    const long long pixels = static_cast<long long>(image.GetWidth()) * image.GetHeight();
    FUZZ_CHECK(canonical.size() == head.size() + pixels * (colour ? 3 : 1) &&
                   std::equal(head.begin(), head.end(), canonical.begin()),
               "the copy is the magic, width, height and 255 on their lines, then the whole raster");

    bool again = false;
    FUZZ_CHECK(CanonicalOf(canonical.data(), canonical.size(), again) == canonical && again,
               "the canonical copy reads back as itself");

    const unsigned char* raster = canonical.data() + head.size();
    const unsigned char* rgb = image.GetData();
    for (long long i = 0; i < 3 * pixels; ++i)
        FUZZ_CHECK(rgb[i] == raster[colour ? i : i / 3], "the decoder's levels are the copy's");
}

void LoadAs(int filterIndex, const uint8_t* data, size_t size)
{
    if (filterIndex == 2 && LargestJpegFrame(data, size) > MaxJpegPixels)
        return;
    wxImage image;
    wxMemoryInputStream stream(data, size);
    if (!LoadPicture(stream, filterIndex, image))
        return;
    const int W = image.GetWidth();
    const int H = image.GetHeight();
    FUZZ_CHECK(image.IsOk() && W > 0 && H > 0 && image.GetData(), "a loaded picture has pixels");
    // The program refuses pictures below 3 x 3: the scans need an interior cell.
    if (W < 3 || H < 3 || static_cast<long long>(W) * H > MaxCells)
        return;

    DemoState& s = theDemo;
    ApplyStartupValues();
    FUZZ_CHECK(InstallPicture(image), "a grid of a million cells fits in memory");
    FUZZ_CHECK(s.gridWidth == W && s.gridHeight == H && s.inputPattern == BlankInput,
               "the picture's size is the grid's, on the blank pattern");
    CheckGreyGrid(s);
    FUZZ_CHECK(s.threshold >= s.greyMin && s.threshold <= s.greyMax, "the threshold lies within the grey levels");
    s.demoMode = CompleteTransform;
    s.transformType = (W + H) % 4;
    ResetTransform();
    FUZZ_CHECK(s.stage == CompleteStage(s.transformType), "a complete run ends at the complete stage");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Without an application object wxInitialize sets up a console one, which
    // never opens a display: the image code needs only the base library's
    // start-up.
    static wxInitializer toolkit;
    FUZZ_CHECK(toolkit.IsOk(), "the toolkit starts without a display");
    // As in the program's release build: a decoder's assertion on a bad file
    // (wxPNMHandler asserts on a height that is not a number) must end in a
    // failed load, which the fuzzer then checks like any other.
    wxSetAssertHandler(nullptr);
    // The decoders report bad files through the log, which the program shows
    // the user; here the reports would only flood the fuzzer's output.
    wxLog::EnableLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int filterIndex = 0; filterIndex < 5; ++filterIndex)
        LoadAs(filterIndex, data, size);
    CheckCanonicalPnm(data, size);
    return 0;
}
