/*
 * Records in one walk what each step of a timeline did, then answers questions from it.
 * RecordSteps compares the demo's maps with copies from the visit before, CellsChangedByLine needs
 * only those records, and SentenceOfStep moves the timeline to just before a step and back. State
 * is read from theDemo, so the timeline passed in must be one that drives it.
 */
#include "step_records.h"

#include "choices.h"
#include "demo_state.h"
#include "pseudocode.h"
#include "scan_candidates.h"
#include "timeline.h"

#include <algorithm>

StepRecords RecordSteps(Timeline& timeline)
{
    const DemoState& s = theDemo;
    StepRecords r;
    r.transformType = s.transformType;
    r.mask = s.mask;
    r.width = s.gridWidth;
    r.height = s.gridHeight;
    const std::size_t cells = static_cast<std::size_t>(r.width) * r.height;
    r.lastSet.assign(cells, 0);
    std::vector<int> values, vectors;
    int stageBefore = 0;
    timeline.VisitEveryStep([&](long step) {
        const bool euclidean = s.offsetMap != nullptr && IsEuclidean(s.transformType);
        if (step == 0)
        {
            // An entry for the reset keeps each index equal to its step count.
            r.stage.push_back(0);
            r.line.push_back(-1);
            r.changedCells.emplace_back();
        }
        else
        {
            r.stage.push_back(stageBefore);
            r.line.push_back(PseudocodeLineOfStage(r.transformType, stageBefore));
            std::vector<int> changed;
            for (std::size_t i = 0; i < cells; ++i)
            {
                // Before the seeding the offsets are not part of the state.
                const bool vectorMoved = euclidean && step > 1 &&
                                         (vectors[2 * i] != s.offsetMap[2 * i] ||
                                          vectors[2 * i + 1] != s.offsetMap[2 * i + 1]);
                if (values[i] != s.distanceMap[i] || vectorMoved)
                {
                    changed.push_back(static_cast<int>(i));
                    r.lastSet[i] = step;
                }
            }
            r.changedCells.push_back(std::move(changed));
        }
        values.assign(s.distanceMap, s.distanceMap + cells);
        if (euclidean)
            vectors.assign(s.offsetMap, s.offsetMap + 2 * cells);
        // Visits come after a step, so what is saved here, once the comparison is done, is the
        // next step's starting state.
        stageBefore = s.stage;
    });
    return r;
}

std::vector<int> CellsChangedByLine(const StepRecords& records, int line, long position)
{
    long last = std::min(position, records.End());
    while (last > 0 && records.line[static_cast<std::size_t>(last)] != line)
        --last;
    std::vector<int> cells;
    for (long k = last; k > 0 && records.line[static_cast<std::size_t>(k)] == line; --k)
        for (int cell : records.changedCells[static_cast<std::size_t>(k)])
            cells.push_back(cell);
    // Several steps of a run may change the same cell, and unique drops only adjacent repeats,
    // hence the sort.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

std::string SentenceOfStep(Timeline& timeline, const StepRecords& records, long step)
{
    if (step < 1 || step > records.End())
        return {};
    const long from = timeline.Position();
    timeline.GoTo(step - 1);
    // Taken while the demo stands just before the step; the result is held by value, so it
    // outlasts the move back.
    ScanCandidates before = FindScanCandidates(theDemo);
    before.stage = records.stage[static_cast<std::size_t>(step)];
    timeline.GoTo(from);
    return StepSentence(records.transformType, before, records.mask);
}
