#pragma once

#include "euclidean_family.h"
#include "weighted_family.h"

// Values of `transformType`, in the order of the transform choice. Types 0 and 1
// form the weighted family, 2 and 3 the Euclidean family.
enum TransformTypeValue { CityBlockTransform = 0, ChamferTransform = 1, EuclideanCityBlock = 2, EuclideanChamfer = 3 };

// The questions about a `stage` whose answer depends on the family.

constexpr bool IsEuclidean(int transformType) { return transformType >= EuclideanCityBlock; }

constexpr bool UsesDiagonals(int transformType)
{
    return transformType == ChamferTransform || transformType == EuclideanChamfer;
}

constexpr int CompleteStage(int transformType)
{
    if (IsEuclidean(transformType))
        return Euclidean::Complete;
    return Weighted::Complete;
}

// A stage that works one cell per step, at (scanX, scanY).
constexpr bool IsScanStage(int transformType, int stage)
{
    return IsEuclidean(transformType) ? Euclidean::IsScanStage(stage) : Weighted::IsScanStage(stage);
}

// The cells the step at `stage` compares the scan cell with, in the order it
// tries them, as many as the transform reads.
struct ScanNeighbours
{
    const Neighbour* cells;
    int count;

    const Neighbour* begin() const { return cells; }
    const Neighbour* end() const { return cells + count; }
};

constexpr ScanNeighbours ComparedNeighbours(int transformType, int stage)
{
    const ScanMask mask =
        IsEuclidean(transformType) ? Euclidean::MaskOfStage(stage) : Weighted::MaskOfStage(stage);
    return {mask.cells, mask.CountFor(UsesDiagonals(transformType))};
}

// What the transform has done at `stage`, or null for a stage it never has.
constexpr const char* StageName(int transformType, int stage)
{
    return IsEuclidean(transformType) ? Euclidean::StageName(stage) : Weighted::StageName(stage);
}
