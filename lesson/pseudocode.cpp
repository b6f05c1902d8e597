#include "pseudocode.h"

#include "chamfer_mask.h"
#include "choices.h"
#include "euclidean.h"
#include "weighted.h"

#include <array>

namespace
{
const std::string Minus = "\u2212";

std::vector<std::string> WeightedLines(bool chamfer)
{
    return {
        "seed: a cell beside the edge \u2190 \u00b15, any other \u2190 \u00b1max",
        "forward: rows top to bottom, cells left to right",
        std::string("  d \u2190 nearest zero of d, left \u00b1 10, up \u00b1 10") +
            (chamfer ? ", up-left \u00b1 14, up-right \u00b1 14" : ""),
        "backward: rows bottom to top, cells right to left",
        std::string("  d \u2190 nearest zero of d, right \u00b1 10, down \u00b1 10") +
            (chamfer ? ", down-right \u00b1 14, down-left \u00b1 14" : ""),
        std::string("border: ring cell \u2190 inner neighbour ") + Minus + " 10, corner " + Minus +
            (chamfer ? " 14" : " 20"),
    };
}

std::string N(int value) { return std::to_string(value); }

// A chamfer mask's lines, its steps in its half steps: a direct step adds
// 2 x direct, and an edge cell holds direct.
std::vector<std::string> MaskLines(const MaskWeights& m)
{
    const std::string d = N(2 * m.direct), g = N(2 * m.diagonal), k = N(2 * m.knight);
    const bool knights = m.knight > 0;
    return {
        "seed: a cell beside the edge \u2190 \u00b1" + N(m.direct) + ", any other \u2190 \u00b1max",
        "forward: rows top to bottom, cells left to right",
        "  d \u2190 nearest zero of d, left \u00b1 " + d + ", up \u00b1 " + d + ", up-left \u00b1 " + g +
            ", up-right \u00b1 " + g + (knights ? ", the four knight's moves above \u00b1 " + k : ""),
        "backward: rows bottom to top, cells right to left",
        "  d \u2190 nearest zero of d, right \u00b1 " + d + ", down \u00b1 " + d + ", down-right \u00b1 " + g +
            ", down-left \u00b1 " + g + (knights ? ", the four knight's moves below \u00b1 " + k : ""),
        "border: ring cell \u2190 inner neighbour " + Minus + " " + d + ", corner " + Minus + " " +
            N(MaskBorderCornerWeight(m)),
    };
}

std::vector<std::string> EuclideanLines(bool diagonals)
{
    return {
        "seed: a cell beside the edge \u2190 \u00b125 and its vector to the edge, any other \u2190 far",
        "down the grid, each row:",
        std::string("  left to right: v \u2190 shortest of v, left + (10, 0), up + (0, 10)") +
            (diagonals ? ", up-left + (10, 10), up-right + (" + Minus + "10, 10)" : ""),
        "  right to left: v \u2190 shorter of v, right + (" + Minus + "10, 0)",
        "up the grid, each row:",
        "  right to left: v \u2190 shortest of v, right + (" + Minus + "10, 0), down + (0, " + Minus + "10)" +
            (diagonals ? ", down-right + (" + Minus + "10, " + Minus + "10), down-left + (10, " + Minus + "10)"
                       : std::string()),
        "  left to right: v \u2190 shorter of v, left + (10, 0)",
        "end: d \u2190 \u00b1\u221ad everywhere; ring cell \u2190 inner neighbour " + Minus + " 10, corner " + Minus +
            " 14",
    };
}

std::string Cell(int x, int y) { return "Cell (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Signed(int step) { return (step < 0 ? " " + Minus + " " : " + ") + std::to_string(step < 0 ? -step : step); }

std::string Vector(int vx, int vy) { return "(" + CourseNumber(vx) + ", " + CourseNumber(vy) + ")"; }
} // namespace

std::string CourseNumber(int value)
{
    if (value >= LargeValue)
        return "max";
    if (value <= -LargeValue)
        return Minus + "max";
    return value < 0 ? Minus + std::to_string(-static_cast<long long>(value)) : std::to_string(value);
}

std::string CoursePixels(int tenths)
{
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? Minus : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

std::string WithMinusSigns(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const bool beforeNumber = i + 1 < text.size() && ((text[i + 1] >= '0' && text[i + 1] <= '9') ||
                                                          text.compare(i + 1, 3, "max") == 0);
        const bool betweenSpaces = i > 0 && text[i - 1] == ' ' && i + 1 < text.size() && text[i + 1] == ' ';
        if (text[i] == '-' && (beforeNumber || betweenSpaces))
            out += Minus;
        else
            out += text[i];
    }
    return out;
}

const std::vector<std::string>& PseudocodeLines(int transformType)
{
    static const std::array<std::vector<std::string>, 4> lines = {
        WeightedLines(false), WeightedLines(true), EuclideanLines(false), EuclideanLines(true)};
    return lines[static_cast<std::size_t>(transformType < 0 || transformType > 3 ? 0 : transformType)];
}

std::vector<std::string> PseudocodeLines(int transformType, const MaskWeights& mask, bool mended)
{
    if (RunsOwnMask(transformType, mask))
        return MaskLines(mask);
    std::vector<std::string> lines = PseudocodeLines(transformType);
    if (RunsMendedRule(transformType, mended))
        for (const int line : {2, 5})
            lines[static_cast<std::size_t>(line)] +=
                "; a diagonal neighbour across the edge offers its magnitude with the cell's sign";
    return lines;
}

int PseudocodeLineOfStage(int transformType, int stage)
{
    if (stage == ResetStage)
        return 0;
    if (stage == SeededStage)
        return 1;
    if (IsEuclidean(transformType))
        switch (stage)
        {
        case Euclidean::ForwardRowScan: return 2;
        case Euclidean::ForwardRowReturn: return 3;
        case Euclidean::BackwardRowScan: return 5;
        case Euclidean::BackwardRowReturn: return 6;
        case Euclidean::ScansDone: return 7;
        default: return -1;
        }
    switch (stage)
    {
    case Weighted::ForwardScan: return 2;
    case Weighted::BackwardScan: return 4;
    case Weighted::ScansDone: return 5;
    default: return -1;
    }
}

std::string StepSentence(int transformType, const ScanCandidates& c) { return StepSentence(transformType, c, {}); }

std::string StepSentence(int transformType, const ScanCandidates& c, const MaskWeights& mask)
{
    const bool euclidean = IsEuclidean(transformType);
    const bool ownMask = RunsOwnMask(transformType, mask);
    if (!c.scanStep && ownMask && c.stage == ResetStage)
        return "Seeding: a cell beside the edge takes \u00b1" + N(mask.direct) +
               ", half a direct step in the mask's half steps; every other cell takes \u00b1max, not reached yet.";
    if (!c.scanStep && ownMask && c.stage == Weighted::ScansDone)
        return "Border: the outer ring takes its inner neighbour's value " + Minus + " " + N(2 * mask.direct) + ".";
    if (!c.scanStep)
    {
        if (c.stage == ResetStage)
            return euclidean ? "Seeding: a cell beside the edge takes \u00b125, half a pixel squared, with its vector "
                               "to the edge; every other cell is far, not reached yet."
                             : "Seeding: a cell beside the edge takes \u00b15, half a pixel; every other cell takes "
                               "\u00b1max, not reached yet.";
        if (c.stage == SeededStage)
            return "The scan starts at cell (1, 1).";
        if (c.stage == (euclidean ? static_cast<int>(Euclidean::ScansDone) : static_cast<int>(Weighted::ScansDone)))
            return euclidean ? "Square roots and border: every squared length becomes a length in tenths, and the "
                               "outer ring takes its inner neighbour's value " + Minus + " 10."
                             : "Border: the outer ring takes its inner neighbour's value " + Minus + " 10.";
        return "The transform is complete.";
    }
    const std::string cell = Cell(c.x, c.y);
    if (c.edgeCell)
        return cell + " is beside the edge: it keeps its seed, " + CourseNumber(c.cellValue) + ".";
    if (c.winner < 0)
        return cell + " keeps " + CourseNumber(c.cellValue) + ": no neighbour offers a value nearer zero.";
    const Candidate& k = c.candidates[static_cast<std::size_t>(c.winner)];
    const int step = c.addsStep ? k.step : -k.step;
    std::string sentence = cell + ": " + CourseNumber(c.result);
    if (euclidean)
        sentence += " (squared length), vector " + Vector(c.resultVx, c.resultVy);
    sentence += std::string(", from the ") + NeighbourName(k.x - c.x, k.y - c.y) + " neighbour, ";
    if (k.fromMagnitude)
        return sentence + (c.addsStep ? "|" : Minus + "|") + CourseNumber(k.neighbourValue) + "|" + Signed(step) +
               ", its magnitude from across the edge";
    return sentence + CourseNumber(k.neighbourValue) + Signed(step);
}
