#pragma once

#include "family_common.h"

#include <cmath>
#include <memory>
#include <vector>

// The signed Euclidean distance transforms, 4-point and 8-point vector
// propagation: their stages, numbers and scan masks, the single step, and the
// complete run that finishes a transform whole rows at a time. Vectors are in
// tenths of a pixel, and until the root stage values are signed squared
// lengths in hundredths of a square pixel.
namespace Euclidean
{
enum Stage : int
{
    Reset = ResetStage,
    Seeded = SeededStage,
    ForwardRowScan = FirstScanStage, // a row left to right, working down
    ForwardRowReturn,                // the same row right to left
    BackwardRowScan,                 // a row right to left, working up
    BackwardRowReturn,               // the same row left to right
    ScansDone,                       // next: square roots and the border pass
    Complete,
};

// An edge cell's seed, squared.
constexpr int EdgeSquare = EdgeDistance * EdgeDistance;
// A cell with no edge near points at one 2000 pixels off; 20000 squared is
// the large value, so the far vector and its value agree.
constexpr int FarComponent = 20000;
static_assert(static_cast<long long>(FarComponent) * FarComponent == LargeValue);
// The border corners take a diagonal step, for both variants.
constexpr int BorderCornerWeight = DiagonalStep;

// A neighbour at offset (dx, dy) holding the vector (vx, vy) offers the cell
// the vector (vx - 10 dx, vy - 10 dy), whose squared length is the
// neighbour's plus this increment.
constexpr int Increment(int dx, int dy, int vx, int vy)
{
    return PixelStep * PixelStep * (dx * dx + dy * dy) - 2 * PixelStep * (dx * vx + dy * vy);
}

// Along a row pass the chained candidate moves one step further from its edge
// point each cell, so its increment grows by twice the squared step: the
// difference of Increment for vx and vx + 10 Dir.
constexpr int ChainIncrementGrowth = 2 * PixelStep * PixelStep;

constexpr bool IsScanStage(int stage) { return stage >= ForwardRowScan && stage <= BackwardRowReturn; }

// From seeding to the root stage the values are signed squared lengths and
// the cells carry their offset vectors.
constexpr bool HoldsSquaredLengths(int stage) { return stage >= Seeded && stage < Complete; }

// The cells each scan stage compares the scan cell with.
constexpr ScanMask MaskOfStage(int stage)
{
    switch (stage)
    {
    case ForwardRowScan: return ForwardMask;
    case ForwardRowReturn: return RightNeighbourMask;
    case BackwardRowScan: return BackwardMask;
    case BackwardRowReturn: return LeftNeighbourMask;
    default: return NoMask;
    }
}

// What the transform has done at `stage`, or null for a stage it never has.
constexpr const char* StageName(int stage)
{
    switch (stage)
    {
    case ForwardRowScan: return "forward scan of a row, left to right";
    case ForwardRowReturn: return "return over the row, right to left";
    case BackwardRowScan: return "backward scan of a row, right to left";
    case BackwardRowReturn: return "return over the row, left to right";
    case ScansDone: return "scans done; next: square roots and border pass";
    case Complete: return "complete";
    default: return SharedStageName(stage);
    }
}
} // namespace Euclidean

// The signed, rounded length of a signed squared length. The precision of each
// step is deliberate: single-precision input and root, half added in double.
inline int SignedRoot(int d)
{
    const float magnitude = static_cast<float>(d >= 0 ? d : -d);
    const float root = static_cast<float>(std::sqrt(static_cast<double>(magnitude)));
    const int rounded = static_cast<int>(static_cast<double>(root) + 0.5);
    return d >= 0 ? rounded : -rounded;
}

// Advances the signed Euclidean distance transform (4-point or 8-point vector
// propagation, by `transformType`) by one step: seeding, scan start, one cell
// of a row pass, or the roots and border. At stage 8 or above it does nothing.
void StepEuclideanTransform(DemoState& s);
void StepEuclideanTransform(); // of theDemo

// Finishes the Euclidean transform of `s` from its current stage, scan position
// and arrays in "Complete transform" mode, leaving exactly the state, and the
// one summary on the status line, that calling StepEuclideanTransform until
// the complete stage would. The remaining cells of each pass run as whole rows.
// `s.stage` must be between Euclidean::Reset and Euclidean::ScansDone.
void FinishEuclideanTransform(DemoState& s);

// Row kernels for finishing a Euclidean transform in one go. Each leaves a row
// exactly as the single-step operation would, called cell by cell in scan
// order. Columns run from 1 to W - 2; vectors are stored two ints per cell.

// One row of both arrays.
struct VectorRow
{
    int* values;
    int* vectors;
};

// Signed squared lengths to signed rounded lengths, columns 1..W-2.
void RootEuclideanRow(int* values, int width);

// The row passes of one grid width, with their working rows.
class EuclideanRowScan
{
public:
    EuclideanRowScan(int width, bool diagonals);

    // Seeds columns 1..W-2 of an interior row into `out`. `row[0]` must
    // already be seeded and `up` holds the seeded row above; `row` and `down`
    // are unseeded. A Forward pass that comes next with `out` as its own row
    // finds the vectors already in the form it reads.
    void Seed(const int* up, const int* row, const int* down, VectorRow out);

    // Forward pass of cells first..last, left to right: left, upper and, for
    // the 8-point transform, upper-left and upper-right. `own` holds the cells'
    // values and vectors from before the pass (it may be the row itself).
    void Forward(VectorRow row, VectorRow own, VectorRow up, int first, int last);

    // Return pass of cells first down to last, right to left: right only.
    void ForwardReturn(VectorRow row, int first, int last);

    // Backward pass of cells first down to last, right to left: right, lower
    // and, for the 8-point transform, lower-right and lower-left.
    void Backward(VectorRow row, VectorRow down, int first, int last);

    // Return pass of cells first..last, left to right: left only.
    void BackwardReturn(VectorRow row, int first, int last);

    // Per column: the sign mask of the cell; the key below which the chained
    // candidate wins; the key and vector of what the cell keeps otherwise.
    // They are kept in blocks of
    // BlockCells columns from the pass's lowest, each block holding one field
    // after the other, so that the chain finds a column's fields at fixed
    // distances from one pointer: one register, where a WebAssembly engine
    // spills a pointer per field. The preparation writes them the same way.
    // A block spans most rows whole: each further block costs the native
    // build a call of the vector loop and its ends.
    enum Field
    {
        MaskField,
        LimitField,
        KeyField,
        XField,
        YField,
        FieldCount
    };
    static constexpr int BlockCells = 4096;
    static constexpr int BlockSize = FieldCount * BlockCells;

private:
    template <int Dir>
    void Pass(VectorRow row, VectorRow own, VectorRow beside, int first, int count);
    template <int Dir>
    void Chain(VectorRow row, int first, int count);
    template <int Dir>
    void Return(VectorRow row, int first, int count);

    bool m_diagonals;
    int m_width;
    // Where VectorParts::Stride is 1: the vectors of the pass's own row and
    // of the row beside, split into their x and y parts. `m_ownSplitFrom` is
    // the row whose vectors m_ownX and m_ownY hold already, if any.
    std::vector<int> m_ownX, m_ownY, m_besideX, m_besideY;
    const int* m_ownSplitFrom = nullptr;
    // Written by each pass before it is read, so left uninitialised: the
    // blocks are larger than a small grid's rows.
    std::unique_ptr<int[]> m_blocks;
};

inline constexpr TransformFamily EuclideanFamily{true,
                                                 Euclidean::Complete,
                                                 Euclidean::IsScanStage,
                                                 Euclidean::MaskOfStage,
                                                 Euclidean::StageName,
                                                 static_cast<void (*)(DemoState&)>(StepEuclideanTransform),
                                                 FinishEuclideanTransform};
