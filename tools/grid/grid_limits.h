#pragma once

// Grid sides the tool accepts, for --size and for grey files alike. The scans
// need at least one interior cell; 4096 keeps every array well inside the
// engine's 32-bit byte counts.
constexpr int MinGridSide = 3;
constexpr int MaxGridSide = 4096;

// Sides of the pictures of the view that --render and --animate write.
constexpr int MinViewSide = 16;
constexpr int MaxViewSide = 4096;

// A GIF frame's delay is kept in hundredths of a second, in 16 bits.
constexpr int MaxFrameDelayMs = 655350;
