// The browser edition's core (web/core/dervanel_core.h) built natively: the
// median time of a complete transform through its C API, to set beside the
// same calls in WebAssembly (bench/web_bench.mjs runs both).
// Usage: core_api_bench SIZE REPETITIONS -> one line per transform: "TYPE MILLISECONDS"
#include "dervanel_core.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: core_api_bench SIZE REPETITIONS\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    const int repetitions = std::max(1, std::atoi(argv[2]));
    dervanel_start();
    for (int transform = 0; transform < 4; ++transform)
    {
        // Single steps while the grid is made, so only the timed resets run the transform.
        dervanel_set(DervanelMode, 1);
        dervanel_set(DervanelTransform, transform);
        dervanel_set(DervanelSize, size);
        dervanel_set(DervanelMode, 0);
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
