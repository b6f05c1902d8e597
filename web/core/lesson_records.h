#pragma once

// The records the lessons' C API returns (lesson_api.h), as the page reads
// them: ints only, a head and then its entries. binding.txt names their
// fields in this order, and its checks hold these declarations to it.

struct DervanelCandidatesHead
{
    int scanStep, euclidean, stage, x, y, cellValue, cellVx, cellVy, edgeCell, addsStep, winner, result, resultVx,
        resultVy, count;
};

struct DervanelCandidateEntry
{
    int x, y, diagonal, neighbourValue, step, value, neighbourVx, neighbourVy, deltaX, deltaY, vx, vy, bestBefore,
        verdict, fromMagnitude;
};

struct DervanelStoryHead
{
    int x, y, euclidean, reachesEdge, directSteps, diagonalSteps, changeCount, linkCount;
};

struct DervanelStoryChange
{
    int step, stage, kind, before, after, beforeVx, beforeVy, afterVx, afterVy, fromX, fromY, neighbourValue, added,
        fromMagnitude;
};

struct DervanelStoryLink
{
    int x, y, value, vx, vy, kind, added, deltaX, deltaY;
};

struct DervanelNextChange
{
    int step, x, y, value, stage;
};
