#pragma once

// Marks a loop-only function to be compiled three times, for AVX-512, for
// AVX2 and for the baseline, with the choice made once at load time by the CPU
// it runs on: the build stays portable, and the loops get the widest vectors
// the machine has. GCC only (Clang does not clone templates); defining the
// macro empty on the command line turns it off.
#ifndef DERVANEL_VECTOR_CLONES
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define DERVANEL_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define DERVANEL_VECTOR_CLONES
#endif
#endif
