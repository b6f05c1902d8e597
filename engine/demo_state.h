#pragma once

#include "choices.h"
#include "status_line.h"

#include <cstdint>
#include <string>
#include <vector>

// The record of everything a demonstration knows: drawing-area size, grid
// size, the three grid arrays, the scan position and stage of the transform
// in progress, the user's settings and the status line. The window's one demo
// is `theDemo`, whose fields every part of the program reads and writes
// directly, on the GUI thread; the engine's operations work on whichever
// record they are given. A record owns its arrays by convention (the
// operation that replaces one frees the old), but copying it copies only the
// pointers: `Demo` (demo.h) is a demo that owns them and copies them whole.

struct DemoState
{
    int canvasWidth;
    int canvasHeight;
    int gridWidth;
    int gridHeight;
    int* greyImage;   // gridWidth x gridHeight grey levels, row-major
    int* distanceMap; // gridWidth x gridHeight signed values
    int* offsetMap;   // 2 x gridWidth x gridHeight vector components (Euclidean only)
    int scanX;
    int scanY;
    int stage; // the transform's progress: Weighted::Stage or Euclidean::Stage
    int threshold;
    int greyMax;
    int greyMin;
    int demoSpeed;
    int demoMode;      // a DemoModeValue
    int inputPattern;  // an InputPatternValue
    int transformType; // a TransformTypeValue
    // Counts changes of greyImage and of the grid's size, so that a reader
    // holding a copy of the grid can tell it is stale without comparing cells.
    int gridRevision;
    // A chamfer mask of the user's own for the chamfer transform, unset for
    // 10/14 (weighted.h). The window never sets one.
    MaskWeights mask;
    // The 8-point transform with its diagonal candidates from across the edge
    // built from the neighbour's magnitude (euclidean.h). The window never
    // sets it.
    bool mendedDiagonals = false;

    // The last text the engine wrote on this demo's status line, and who
    // shows each text as it comes (the window's status bar), if anyone.
    std::string statusText;
    StatusSink statusSink;

    // What ResetTransform keeps from one reset to the next: how many it has
    // run, and the arrays it last gave the maps with their lengths.
    struct KeptArray
    {
        const int* array = nullptr;
        long long count = 0;
    };
    unsigned long resetCount = 0;
    KeptArray keptDistances;
    KeptArray keptOffsets;
};

extern DemoState theDemo;

// Writes the start-up values of the settings and sizes; the arrays stay as they
// are (null at start-up). `stage`, `greyMin` and `greyMax` are left for
// MakeInputImage and ResetTransform.
void ApplyStartupValues(DemoState& s);
void ApplyStartupValues(); // of theDemo

// Allocation of the grid arrays. The byte count must fit in 32 bits; that also
// keeps every index of the arrays within a signed 32-bit int.
constexpr long long MaxGridArrayCount = UINT32_MAX / sizeof(int);

// Returns a new array of `count` ints, or null when the byte count does not fit
// in 32 bits or the memory is not there.
int* TryAllocateGridArray(long long count);

// As above, but a failure ends the process with exit status 1: the engine has
// no partial state worth keeping.
int* AllocateGridArray(long long count);

// Replaces `*array` by a new array of `count` ints: the old one is released
// first, as the state owns one array per field.
void ReplaceGridArray(int*& array, long long count);

// The length of theDemo.greyImage as the engine allocated or installed it; 0
// when it holds none or the engine did not give it.
long long GreyArrayCells();

// The smallest and largest level of a grid of grey levels.
struct GreyRange
{
    int lowest, highest;
};

// Makes a grid of grey levels the input, as a loaded picture does: the grid
// size becomes width x height, the pattern choice blank, and the grey range the
// smallest and largest level, the zero border included. `levels` is a grid
// array (see AllocateGridArray) of width x height levels, row-major, with a zero
// border; the state takes it in place of the old one (it may be the old one,
// written over). The transform is left for ResetTransform.
void InstallGreyGrid(DemoState& s, int width, int height, int* levels);

// The same when the levels' range is known already.
void InstallGreyGrid(DemoState& s, int width, int height, int* levels, GreyRange range);

// The same with a copy of `levels`.
void InstallGreyGrid(DemoState& s, int width, int height, const std::vector<int>& levels);

// These into theDemo.
void InstallGreyGrid(int width, int height, int* levels);
void InstallGreyGrid(int width, int height, int* levels, GreyRange range);
void InstallGreyGrid(int width, int height, const std::vector<int>& levels);

// The grey level "Load data" gives each pixel of a picture: the mean of its
// red, green and blue; the outermost ring is 0. `pixels` holds width x height
// pixels, row-major, `bytesPerPixel` bytes each with red, green and blue
// first (3 or 4); `grey` receives width x height levels. Returns their range,
// found on the way: a second pass over a picture-sized grid costs as much as
// the conversion.
GreyRange GreyLevelsOfPixels(const unsigned char* pixels, int width, int height, int bytesPerPixel, int* grey);

// The threshold "Load data" sets for a new picture: half way up its grey levels.
int PictureThreshold(int greyMin, int greyMax);

// A copy of what a transform leaves in a demo: its maps, scan position and
// stage, for comparing two ways of running it or for going back to it.
struct EngineSnapshot
{
    std::vector<int> distances;
    std::vector<int> offsets; // left empty unless asked for: the weighted family never writes them
    int scanX = 0;
    int scanY = 0;
    int stage = 0;

    bool operator==(const EngineSnapshot& other) const
    {
        return distances == other.distances && offsets == other.offsets && scanX == other.scanX &&
               scanY == other.scanY && stage == other.stage;
    }
};

EngineSnapshot TakeSnapshot(const DemoState& s, bool withOffsets);
EngineSnapshot TakeSnapshot(bool withOffsets); // of theDemo

// Puts a snapshot of `s` back: its maps (the offsets when it holds them), scan
// position and stage. The grid must have the size it had when taken.
void RestoreSnapshot(DemoState& s, const EngineSnapshot& snapshot);
