#pragma once

#include <cstddef>

// Whether a new grid fits in memory, asked before anything of the old one is
// given up. The probes live in a file of their own: placed beside the
// allocation they probe, clang once paired a probe's new with its delete,
// dropped both, and every grid "fit".

// Whether blocks of `first` and `second` bytes can be had from the allocator
// together right now: both are allocated, then released.
bool RoomFor(std::size_t first, std::size_t second);

// The grey levels of a new width x height grid (3 x 3 at least), allocated only
// when the distance and offset arrays the transform needs for it would fit
// beside them; null, with nothing allocated, otherwise. The reset replaces the
// old arrays when the size differs.
int* AllocateGreyGridThatFits(int width, int height);

// Where the grey levels of a new width x height input go: the current grey
// array when it holds as many cells (GreyArrayCells), since the arrays then fit
// the new grid as they are (and fresh pages cost a picture-sized load more
// than its conversion to grey); otherwise AllocateGreyGridThatFits's. Null when
// the grid does not fit. Once written, the levels must be installed
// (InstallGreyGrid) before anything reads the grid.
int* GreyGridForNewInput(int width, int height);
