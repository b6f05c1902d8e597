#pragma once

// What the tests expect the program to say about a transform, written once
// for the engine's tests and the window's.

#include <string>

// The status-line text of a demo step made at `stage` for the transform
// family (Euclidean or weighted); empty for a stage that explains nothing.
std::string StageText(bool euclidean, int stage);

// The summary that "Complete transform" shows for a transform type.
std::string SummaryText(int transformType);

// A transform type as a test's name: "CityBlock", "Chamfer", ...
std::string TransformName(int transformType);
