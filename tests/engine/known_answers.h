#pragma once

#include <string>
#include <vector>

// The known answers of tests/data/transforms.txt: for each case its input and
// the whole engine state at the points an independent model recorded.

struct KnownSnapshot
{
    int calls = 0; // single-step calls after the reset
    int stage = 0;
    int scanX = 0, scanY = 0;
    std::string status; // empty when no text was written yet
    std::vector<int> distances;
    std::vector<int> offsets; // empty before the vectors exist
};

struct KnownCase
{
    std::string name;
    int transformType = 0;
    int inputPattern = -1; // -1: the grey levels are a picture, set as loaded
    int width = 0, height = 0;
    int threshold = 0;
    std::vector<int> grey;
    std::vector<KnownSnapshot> snapshots; // in order of calls; the finished state last
};

// Reads every case of the file; a malformed file throws std::runtime_error
// naming the line.
std::vector<KnownCase> ReadKnownCases(const std::string& path);

// Where the first difference between two snapshots of a width x height grid
// lies, in words; empty when they are equal.
std::string FirstDifference(const KnownSnapshot& expected, const KnownSnapshot& actual, int width);
