#pragma once

// The sizes every part takes: the tool's options and files, the page's core
// and its pictures, the exact distance. One set, so a grid or a picture that
// one of them takes, every one takes. The window keeps what the desktop
// program always had: any picture the memory holds (AllocateGreyGridThatFits).

// A grid's sides: the scans need at least one interior cell; 4096 keeps the
// exact distance's squared half-pixel lengths in 32 bits ((2 x 4096)^2 x 2 <
// 2^31) and every array well inside the engine's 32-bit byte counts.
constexpr int MinGridSide = 3;
constexpr int MaxGridSide = 4096;

// A grid's cells: 4096 x 4096 at most, 16 bytes a cell in the engine (grey
// levels, distances, two offsets), which the page's 4 GiB of WebAssembly memory
// holds beside the picture's pixels and the view.
constexpr long long MaxGridCells = static_cast<long long>(MaxGridSide) * MaxGridSide;

// The sides of a picture of the view: the tool's --view, the page's canvas.
// Below 16 pixels a view shows nothing of a grid; 4096 holds any screen's view
// and keeps a frame at 64 MiB of RGBA.
constexpr int MinViewSide = 16;
constexpr int MaxViewSide = 4096;

// Whether a width x height grid is one every part takes.
constexpr bool GridSidesAllowed(long long width, long long height)
{
    return width >= MinGridSide && height >= MinGridSide && width <= MaxGridSide && height <= MaxGridSide &&
           width * height <= MaxGridCells;
}
