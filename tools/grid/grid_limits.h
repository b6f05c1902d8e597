#pragma once

// Grid sides the tool accepts, for --size and for grey files alike. The scans
// need at least one interior cell; 4096 keeps every array well inside the
// engine's 32-bit byte counts.
constexpr int MinGridSide = 3;
constexpr int MaxGridSide = 4096;
