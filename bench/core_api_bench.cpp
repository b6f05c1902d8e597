// The browser edition's core (web/core/dervanel_core.h) built natively: the
// median time of a complete transform through its C API, to set beside the
// same calls in WebAssembly (bench/web_bench.mjs runs both).
// The grid is a disc of grey 100 on 0, radius 0.35 x its side, threshold 70
// (loaded as grey levels: the size slider stops at 400). Untimed runs come
// first, for at least WARMUP_MS milliseconds and WARMUP_RUNS runs.
// Usage: core_api_bench SIZE REPETITIONS [WARMUP_MS WARMUP_RUNS]
//   -> one line per transform: "TYPE MILLISECONDS"
#include "dervanel_core.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 5)
    {
        std::fprintf(stderr, "usage: core_api_bench SIZE REPETITIONS [WARMUP_MS WARMUP_RUNS]\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    const int repetitions = std::max(1, std::atoi(argv[2]));
    const int warmupMs = argc == 5 ? std::atoi(argv[3]) : 0;
    const int warmupRuns = argc == 5 ? std::atoi(argv[4]) : 0;
    std::vector<int> disc(static_cast<size_t>(size) * size, 0);
    const double centre = (size - 1) / 2.0, radius = 0.35 * size;
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x)
            if ((x - centre) * (x - centre) + (y - centre) * (y - centre) <= radius * radius)
                disc[static_cast<size_t>(y) * size + x] = 100;
    dervanel_start();
    for (int transform = 0; transform < 4; ++transform)
    {
        // Single steps while the grid is made, so only the timed resets run the transform.
        dervanel_set(DervanelMode, 1);
        dervanel_set(DervanelTransform, transform);
        dervanel_load_grey(disc.data(), size, size, 70);
        dervanel_set(DervanelMode, 0);
        const auto warmupEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(warmupMs);
        for (int i = 0; i < warmupRuns || std::chrono::steady_clock::now() < warmupEnd; ++i)
            dervanel_reset();
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            dervanel_reset();
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        std::printf("%d %.3f\n", transform, times[times.size() / 2]);
    }
    return 0;
}
