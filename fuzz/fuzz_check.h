#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant must stop the fuzzer with the reason in its log, in every
// build type, so these checks do not go through assert().
[[noreturn]] inline void FuzzFailure(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition, what)                                                                                 \
    do                                                                                                              \
    {                                                                                                               \
        if (!(condition))                                                                                           \
            FuzzFailure(__FILE__, __LINE__, what);                                                                  \
    } while (false)
