// Times "Load data" for PNM pictures: LoadPicture reads the file into its
// canonical copy and hands that to the toolkit's decoder; the baseline is the
// decoder reading the same file by itself (which it can only for 8-bit files).
// The files are built in memory once per benchmark, outside the timed loop.
#include "picture_files.h"

#include <benchmark/benchmark.h>

#include <wx/imagpnm.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <string>

namespace
{
// Builds the whole file as one string, a text header followed by the samples. Kinds '3' and '6'
// store three samples a pixel, the others one.
std::string PnmFile(char kind, int width, int height, int maximum)
{
    const int samples = width * height * (kind == '3' || kind == '6' ? 3 : 1);
    std::string file = std::string("P") + kind + "\n" + std::to_string(width) + " " + std::to_string(height) + "\n" +
                       std::to_string(maximum) + "\n";
    for (int i = 0; i < samples; ++i)
    {
        // Multiplying in 64 bits matters: the largest index here, 11999999, times 7919 is far
        // beyond an int. The remainder stays within 0 to maximum; with 255, the first samples are
        // 0, 239 and 222.
        const int sample = static_cast<int>(i * 7919LL % (maximum + 1));
        // Kinds up to '3' are written as decimal text, the rest as bytes. Above 255 a sample takes
        // two bytes, high byte first: 7919 becomes 30, then 239.
        if (kind <= '3')
            file += std::to_string(sample) + ' ';
        else if (maximum > 255)
            file += {static_cast<char>(sample >> 8), static_cast<char>(sample & 255)};
        else
            file += static_cast<char>(sample);
    }
    return file;
}

void TimeLoadPicture(benchmark::State& state, char kind, int width, int height, int maximum)
{
    const std::string file = PnmFile(kind, width, height, maximum);
    for (auto _ : state)
    {
        // Reading uses a stream up, so each iteration needs a new one over the same bytes.
        wxMemoryInputStream stream(file.data(), file.size());
        wxImage image;
        if (!LoadPicture(stream, 4, image))
            state.SkipWithError("refused");
        // Uses the result, so that the compiler cannot discard the work being timed.
        benchmark::DoNotOptimize(image.GetData());
    }
    // Throughput counts bytes of the encoded file, not decoded pixels, so digits and spaces count
    // in a plain file.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}

void TimeDecoderAlone(benchmark::State& state, char kind, int width, int height, int maximum)
{
    const std::string file = PnmFile(kind, width, height, maximum);
    // Built outside the loop, so its construction is not timed.
    wxPNMHandler decoder;
    for (auto _ : state)
    {
        wxMemoryInputStream stream(file.data(), file.size());
        wxImage image;
        if (!decoder.LoadFile(&image, stream, false))
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(image.GetData());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
} // namespace

int main(int argc, char** argv)
{
    // Must outlive the benchmark run, as its destructor shuts the toolkit down.
    wxInitializer toolkit;
    wxLog::EnableLogging(false);
    const struct
    {
        const char* name;
        char kind;
        int width, height, maximum;
    } files[] = {
        {"binary_colour_2000x2000", '6', 2000, 2000, 255},
        {"binary_grey_2000x2000", '5', 2000, 2000, 255},
        {"binary_grey16_2000x2000", '5', 2000, 2000, 65535},
        {"plain_colour_1000x1000", '3', 1000, 1000, 255},
    };
    for (const auto& f : files)
    {
        benchmark::RegisterBenchmark((std::string("LoadPicture/") + f.name).c_str(), TimeLoadPicture, f.kind, f.width,
                                     f.height, f.maximum)
            ->Unit(benchmark::kMillisecond);
        // The 16-bit file gets no baseline, so the four files make seven benchmarks.
        if (f.maximum <= 255)
            benchmark::RegisterBenchmark((std::string("DecoderAlone/") + f.name).c_str(), TimeDecoderAlone, f.kind,
                                         f.width, f.height, f.maximum)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
