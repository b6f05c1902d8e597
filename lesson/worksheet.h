#pragma once

#include "weighted.h"

#include <cstdint>
#include <string>
#include <vector>

// A worksheet on a transform: the grid as the transform starts (after its
// seeding), cells left blank for the student to fill with their finished
// values, a few questions, and the key: every asked value with its chain as a
// sum, each question's answer and the finished map, all of it the engine's
// own. The same seed gives the same sheet.

enum class WorksheetLevel { Easy, Medium, Hard };

constexpr int WorksheetLevelCount = 3;
inline constexpr const char* WorksheetLevelWords[WorksheetLevelCount] = {"easy", "medium", "hard"};

// Worksheets are printed: a grid larger than this does not fit a page.
constexpr int MaxWorksheetSide = 32;

// A small generator of its own, so that a seed gives the same numbers on
// every machine and with every standard library.
class WorksheetRandom
{
public:
    explicit WorksheetRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();
    // A whole number from 0 to `count` - 1.
    int Below(int count);

private:
    std::uint64_t m_state;
};

// Grey levels of a width x height grid made from a seed: a few shapes of 9
// on a background of 0 with the zero border, more and less regular shapes
// the harder the level. The threshold to use with them is 4.
constexpr int WorksheetGridThreshold = 4;
std::vector<int> SeededWorksheetGrid(std::uint64_t seed, int width, int height, WorksheetLevel level);

// A cell left blank on the sheet, with what the key says of it.
struct AskedCell
{
    int x = 0, y = 0;
    int value = 0;          // the finished transform's
    std::string chainSum;   // "43 = -5 + 14 + 14 + 10 + 10"
    std::string stepCounts; // weighted family: "2 direct and 2 diagonal steps"; else empty
};

struct WorksheetQuestion
{
    enum Kind { Winner, Order, Error } kind = Winner;
    std::string text;
    std::string answer;
    std::vector<int> cellsX, cellsY; // the cells it asks about
};

struct Worksheet
{
    int width = 0, height = 0;
    int transformType = 0;
    MaskWeights mask; // a chamfer mask of the user's own: every value and sum in its half steps
    bool mended = false; // the mended 8-point rule
    int threshold = 0;
    long end = 0;               // the steps the transform takes
    std::vector<int> seeded;    // the map after the seeding, as lengths (tenths): what the sheet shows
    std::vector<int> finished;  // the finished map
    std::vector<AskedCell> asked;
    std::vector<WorksheetQuestion> questions;
};

// Makes the worksheet of the transform that theDemo holds, from its reset in
// a demo mode (`statusAtStart` being the status line's text there), choosing
// cells and questions with `seed` at `level`. Steps the engine; it is left
// at the end of the transform.
Worksheet MakeWorksheet(const std::string& statusAtStart, std::uint64_t seed, WorksheetLevel level);
