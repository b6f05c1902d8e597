#pragma once

// Marks a loop-only function to be compiled three times, for AVX-512, for
// AVX2 and for the baseline, with the choice made once at load time by the CPU
// it runs on: the build stays portable, and the loops get the widest vectors
// the machine has. GCC only (Clang does not clone templates); defining the
// macro empty on the command line turns it off.
#ifndef DERVANEL_VECTOR_CLONES
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define DERVANEL_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#elif defined(__clang__)
// No clones, but the function stays out of line: inlined into its caller, a
// loop that reads a row at x - 1, x and x + 1 loses what lets clang vectorise it.
#define DERVANEL_VECTOR_CLONES __attribute__((noinline))
#else
#define DERVANEL_VECTOR_CLONES
#endif
#endif
