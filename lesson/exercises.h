#pragma once

#include "weighted.h"

#include <string>
#include <vector>

// Questions for a course, each on a grid made afresh from a seed and marked by
// the engine that draws it: the same seed gives the same question, so a class
// can share one.
enum class ExerciseKind
{
    NextValue,  // the value the scan cell takes at the next step
    Neighbour,  // which neighbour's offer it takes (every one that ties is right)
    FinalValue, // a cell's value once the transform is finished
    Sign,       // whether a cell's finished value is positive or negative
    Exact,      // whether the finished value is the exact distance
    NextChange, // which cell a scan changes next
};
constexpr int ExerciseKindCount = 6;

struct Exercise
{
    ExerciseKind kind = ExerciseKind::NextValue;
    int transformType = 0;
    MaskWeights mask;    // a chamfer mask of the user's own (on the chamfer): values in its half steps
    bool mended = false; // the mended 8-point rule (on the 8-point transform)
    unsigned seed = 0;
    int size = 0;               // the grid is size x size, zero border
    std::vector<int> levels;    // grey levels, row-major
    int threshold = 0;
    long shownSteps = 0;        // the demo as the question shows it: this many single steps after the reset
    int x = 0, y = 0;           // the cell asked about
    std::string question;
    std::vector<std::string> choices;  // the answers to pick from; empty for a number or a cell
    std::vector<std::string> accepted; // every right answer, as MarkAnswer compares them
    std::string working;               // the arithmetic that gives the answer
};

// The grey levels of a size x size grid of random discs and boxes at level 100
// on 0 (threshold 50), each with some cells inside and some outside.
std::vector<int> ExerciseGrid(unsigned seed, int size);

// Makes the question of `kind` for `transformType` from `seed` on a size x size
// grid (5 to 20), and leaves theDemo showing it: in "Single step demo",
// shownSteps single steps after its reset.
Exercise MakeExercise(ExerciseKind kind, int transformType, unsigned seed, int size);
// The same over a chamfer mask of the user's own (`mask` set, on the chamfer)
// or the mended 8-point rule (`mended`, on the 8-point transform); the
// default ones are the transform as it is.
Exercise MakeExercise(ExerciseKind kind, int transformType, unsigned seed, int size, const MaskWeights& mask,
                      bool mended);

// Whether `answer`, as a student typed or picked it, is right: a number (a
// true minus sign or a hyphen), a choice, or a cell as "x, y".
bool MarkAnswer(const Exercise& exercise, const std::string& answer);
