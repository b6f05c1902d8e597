#pragma once

#include <vector>

// Makes the step calls of a demo and checks each against what the engine
// promises: the stage only moves forward through its family's values, a scan
// call changes its own cell only and never moves it away from zero or across
// zero, edge cells keep their seed until the last stage, and no magnitude
// passes LargeValue. Construct it right after a reset in a demo mode.
class StepWatch
{
public:
    StepWatch();

    // One step call of the current family, checked.
    void Step();
    int Calls() const { return m_calls; }

    // The state at the complete stage: the scan's final position, a border
    // outside the object and above the floor, and the edge cells' last values.
    void CheckComplete() const;

private:
    bool IsScanStage(int stage) const;
    void CheckStageOrder(int before, int after, int rowBefore) const;
    void CheckSeeding();
    void CheckScanCell(long long i, int before);
    void CheckWholeGrid() const;
    void TakeShadow();

    int m_width;
    int m_height;
    bool m_euclidean;
    int m_edge;     // magnitude of an edge cell from seeding to the last scan
    int m_complete; // the family's complete stage
    int m_calls = 0;
    std::vector<bool> m_inside; // each cell's side, from the reset
    std::vector<long long> m_edgeCells;
    std::vector<int> m_edgeVectors; // the edge cells' seed vectors, two per cell
    // The arrays as the scan calls so far should have left them: a scan call
    // may change its own cell only, so anything else that differs is a stray write.
    std::vector<int> m_shadowValues;
    std::vector<int> m_shadowVectors;
};
