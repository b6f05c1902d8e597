#pragma once

struct DemoState;

// Where a transform stands in its scans, in terms every transform shares, so
// that transforms shown side by side keep in step: the phase (reset, seeded,
// the sweep down, the sweep up, scans done, complete), the row of the sweep
// counted from where it started, and the place in that row. The weighted
// transforms work a row once; the Euclidean ones twice (there and back), so
// their places in a row run on past the row's width.
struct ScanPlace
{
    int phase = 0;
    int row = 0;
    int column = 0;

    bool operator<(const ScanPlace& o) const
    {
        return phase != o.phase ? phase < o.phase : row != o.row ? row < o.row : column < o.column;
    }
};

// The place of a transform at `stage` with the scan at (scanX, scanY) on a
// grid `width` cells wide and `height` high.
ScanPlace PlaceOf(int transformType, int stage, int scanX, int scanY, int width, int height);

// The place a transform of `transformType` aims for to keep in step with
// `leader`: the same, except that a transform that works a row once stops at
// the end of the row while the leader works its way back.
ScanPlace PlaceInStepWith(int transformType, const ScanPlace& leader, int width);

// Steps a demo (theDemo unless given; reset first when it is past `target`)
// until it stands at or past `target`, or is complete; returns the steps taken
// since that reset, counting from the given `stepsSoFar` when no reset was needed.
long StepInStepWith(DemoState& s, const ScanPlace& target, long stepsSoFar);
long StepInStepWith(const ScanPlace& target, long stepsSoFar);
