/*
 * Words the transforms for the course: their pseudocode, the line of it that belongs to a stage,
 * and a sentence for a single step. PseudocodeLines chooses between the standard lists, a list for
 * the user's own mask and the mended variant. PseudocodeLineOfStage returns positions in those
 * lists, so a line added or moved there must be matched in its numbers. StepSentence tests its
 * cases in order: steps outside the scans, edge cells, cells that keep their value, and last the
 * winning neighbour's offer.
 */
#include "pseudocode.h"

#include "chamfer_mask.h"
#include "choices.h"
#include "euclidean.h"
#include "language.h"
#include "weighted.h"

#include <array>
#include <memory>

namespace
{
// The true minus sign, the same character the texts below carry, so numbers and prose look alike.
const std::string Minus = "\u2212";

// Six lines, whose order PseudocodeLineOfStage relies on: the seed at 0, the scans' rules at 2 and
// 4 under their headings at 1 and 3, the border at 5.
std::vector<std::string> WeightedLines(bool chamfer)
{
    std::vector<std::string> lines = {
        "seed: a cell beside the edge \u2190 \u00b15, any other \u2190 \u00b1max",
        "forward: rows top to bottom, cells left to right",
        chamfer ? "  d \u2190 nearest zero of d, left \u00b1 10, up \u00b1 10, up-left \u00b1 14, up-right \u00b1 14"
                : "  d \u2190 nearest zero of d, left \u00b1 10, up \u00b1 10",
        "backward: rows bottom to top, cells right to left",
        chamfer ? "  d \u2190 nearest zero of d, right \u00b1 10, down \u00b1 10, down-right \u00b1 14, down-left \u00b1 14"
                : "  d \u2190 nearest zero of d, right \u00b1 10, down \u00b1 10",
        chamfer ? "border: ring cell \u2190 inner neighbour \u2212 10, corner \u2212 14"
                : "border: ring cell \u2190 inner neighbour \u2212 10, corner \u2212 20",
    };
    for (std::string& line : lines)
        line = Translated(line);
    return lines;
}

std::string N(int value) { return std::to_string(value); }

// A chamfer mask's lines, its steps in its half steps: a direct step adds
// 2 x direct, and an edge cell holds direct.
std::vector<std::string> MaskLines(const MaskWeights& m)
{
    // With direct 5 and diagonal 7 the text shows a seed of 5 and steps of 10 and 14, the numbers
    // of the standard chamfer lines.
    const std::string d = N(2 * m.direct), g = N(2 * m.diagonal), k = N(2 * m.knight);
    // A knight weight of 0 means a mask without knight's moves.
    const bool knights = m.knight > 0;
    // The same six lines in the same order as WeightedLines, so the stage positions hold for both.
    // The knight's step is passed in either case; the shorter text has no place for it.
    return {
        Filled("seed: a cell beside the edge \u2190 \u00b1%s, any other \u2190 \u00b1max", {N(m.direct)}),
        Translated("forward: rows top to bottom, cells left to right"),
        Filled(knights ? "  d \u2190 nearest zero of d, left \u00b1 %s, up \u00b1 %s, up-left \u00b1 %s, up-right "
                         "\u00b1 %s, the four knight's moves above \u00b1 %s"
                       : "  d \u2190 nearest zero of d, left \u00b1 %s, up \u00b1 %s, up-left \u00b1 %s, up-right "
                         "\u00b1 %s",
               {d, d, g, g, k}),
        Translated("backward: rows bottom to top, cells right to left"),
        Filled(knights ? "  d \u2190 nearest zero of d, right \u00b1 %s, down \u00b1 %s, down-right \u00b1 %s, "
                         "down-left \u00b1 %s, the four knight's moves below \u00b1 %s"
                       : "  d \u2190 nearest zero of d, right \u00b1 %s, down \u00b1 %s, down-right \u00b1 %s, "
                         "down-left \u00b1 %s",
               {d, d, g, g, k}),
        Filled("border: ring cell \u2190 inner neighbour \u2212 %s, corner \u2212 %s", {d, N(MaskBorderCornerWeight(m))}),
    };
}

std::vector<std::string> EuclideanLines(bool diagonals)
{
    std::vector<std::string> lines = {
        "seed: a cell beside the edge \u2190 \u00b125 and its vector to the edge, any other \u2190 far",
        "down the grid, each row:",
        diagonals ? "  left to right: v \u2190 shortest of v, left + (10, 0), up + (0, 10), up-left + (10, 10), "
                    "up-right + (\u221210, 10)"
                  : "  left to right: v \u2190 shortest of v, left + (10, 0), up + (0, 10)",
        "  right to left: v \u2190 shorter of v, right + (\u221210, 0)",
        "up the grid, each row:",
        diagonals ? "  right to left: v \u2190 shortest of v, right + (\u221210, 0), down + (0, \u221210), "
                    "down-right + (\u221210, \u221210), down-left + (10, \u221210)"
                  : "  right to left: v \u2190 shortest of v, right + (\u221210, 0), down + (0, \u221210)",
        "  left to right: v \u2190 shorter of v, left + (10, 0)",
        "end: d \u2190 \u00b1\u221ad everywhere; ring cell \u2190 inner neighbour \u2212 10, corner \u2212 14",
    };
    for (std::string& line : lines)
        line = Translated(line);
    return lines;
}

std::string Cell(int x, int y) { return Filled("Cell (%s, %s)", {std::to_string(x), std::to_string(y)}); }

// Writes the step with its spaces, ready to follow a value: -10 gives " − 10", 14 gives " + 14"
// and 0 gives " + 0".
std::string Signed(int step) { return (step < 0 ? " " + Minus + " " : " + ") + std::to_string(step < 0 ? -step : step); }

std::string Vector(int vx, int vy) { return "(" + CourseNumber(vx) + ", " + CourseNumber(vy) + ")"; }
} // namespace

// A value at or beyond LargeValue on either side means a cell not reached yet and is shown as max,
// with a minus sign on the negative side.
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
    // The sign is kept apart because division would lose it: -5 / 10 is 0, yet the text must read
    // −0.5. In the same way 14 gives 1.4.
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? Minus : "") + std::to_string(magnitude / 10) + LocalNumber(".") + std::to_string(magnitude % 10);
}

// Replaces a hyphen only where it reads as a minus: before a digit or "max", or with a space on
// both sides. In "up-left - 14" the first stays and the second changes.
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
    // Made once in each language, as it is first asked for.
    using Lines = std::array<std::vector<std::string>, 4>;
    // One slot per language, indexed by the language's number, so a further language needs a
    // larger array. A filled slot is never replaced, which keeps the returned references valid
    // after the language changes.
    static std::array<std::unique_ptr<Lines>, 3> made;
    std::unique_ptr<Lines>& lines = made[static_cast<std::size_t>(CurrentLanguage())];
    if (!lines)
        lines = std::make_unique<Lines>(
            Lines{WeightedLines(false), WeightedLines(true), EuclideanLines(false), EuclideanLines(true)});
    // The lists stand in the order of the transform numbers: city block 0, chamfer 1, then the
    // Euclidean ones without and with diagonals. A number outside 0 to 3 gets the first list.
    return (*lines)[static_cast<std::size_t>(transformType < 0 || transformType > 3 ? 0 : transformType)];
}

std::vector<std::string> PseudocodeLines(int transformType, const MaskWeights& mask, bool mended)
{
    // The user's own mask is tested first and its lines are returned without the mended addition.
    if (RunsOwnMask(transformType, mask))
        return MaskLines(mask);
    // A copy, so the addition below doesn't reach the shared list.
    std::vector<std::string> lines = PseudocodeLines(transformType);
    if (RunsMendedRule(transformType, mended))
        for (const int line : {2, 5})
            lines[static_cast<std::size_t>(line)] +=
                Translated("; a diagonal neighbour across the edge offers its magnitude with the cell's sign");
    return lines;
}

// Gives the zero-based position in PseudocodeLines, or -1 when no line belongs to the stage.
int PseudocodeLineOfStage(int transformType, int stage)
{
    if (stage == ResetStage)
        return 0;
    // Nothing has been scanned yet at this stage, so the heading of the first pass is shown rather
    // than its rule.
    if (stage == SeededStage)
        return 1;
    // The two families number their stages in enums of their own, so the family has to be known
    // before the stage can be read.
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

// An empty mask stands for the transform with its standard steps.
std::string StepSentence(int transformType, const ScanCandidates& c) { return StepSentence(transformType, c, {}); }

std::string StepSentence(int transformType, const ScanCandidates& c, const MaskWeights& mask)
{
    const bool euclidean = IsEuclidean(transformType);
    const bool ownMask = RunsOwnMask(transformType, mask);
    // The mask's own wording has to come before the general one, which names the standard numbers
    // 5 and 10. Stages whose sentence has no number in it fall through to the texts below.
    if (!c.scanStep && ownMask && c.stage == ResetStage)
        return Filled("Seeding: a cell beside the edge takes \u00b1%s, half a direct step in the mask's half steps; "
                      "every other cell takes \u00b1max, not reached yet.",
                      {N(mask.direct)});
    if (!c.scanStep && ownMask && c.stage == Weighted::ScansDone)
        return Filled("Border: the outer ring takes its inner neighbour's value \u2212 %s.", {N(2 * mask.direct)});
    if (!c.scanStep)
    {
        if (c.stage == ResetStage)
            return Translated(euclidean ? "Seeding: a cell beside the edge takes \u00b125, half a pixel squared, with "
                                          "its vector to the edge; every other cell is far, not reached yet."
                                        : "Seeding: a cell beside the edge takes \u00b15, half a pixel; every other "
                                          "cell takes \u00b1max, not reached yet.");
        if (c.stage == SeededStage)
            return Translated("The scan starts at cell (1, 1).");
        // The casts bring the two families' enums to one type, so that the choice between them can
        // be compared with the stage.
        if (c.stage == (euclidean ? static_cast<int>(Euclidean::ScansDone) : static_cast<int>(Weighted::ScansDone)))
            return Translated(euclidean ? "Square roots and border: every squared length becomes a length in tenths, "
                                          "and the outer ring takes its inner neighbour's value \u2212 10."
                                        : "Border: the outer ring takes its inner neighbour's value \u2212 10.");
        return Translated("The transform is complete.");
    }
    const std::string cell = Cell(c.x, c.y);
    // Comes before the winner is looked at, as an edge cell keeps its seed whatever its neighbours
    // offer.
    if (c.edgeCell)
        return Filled("%s is beside the edge: it keeps its seed, %s.", {cell, CourseNumber(c.cellValue)});
    // A negative winner means that no candidate improved the cell. It must be caught here, because
    // the next step uses it as an index.
    if (c.winner < 0)
        return Filled("%s keeps %s: no neighbour offers a value nearer zero.", {cell, CourseNumber(c.cellValue)});
    const Candidate& k = c.candidates[static_cast<std::size_t>(c.winner)];
    // The step moves away from zero on the cell's own side: added, an offer reads "20 + 10";
    // subtracted, it reads "−20 − 10".
    const int step = c.addsStep ? k.step : -k.step;
    // The neighbour is named by its offset from the cell, so (-1, 0) is the one to the left.
    const std::string neighbour = Translated(NeighbourName(k.x - c.x, k.y - c.y));
    // An offer from across the edge counts by magnitude, with the cell's sign put before the bars:
    // a neighbour of −5 reads "|−5| + 10" for a cell that adds, and one of 5 reads "−|5| − 10" for
    // a cell that subtracts.
    const std::string offer = k.fromMagnitude ? (c.addsStep ? "|" : Minus + "|") + CourseNumber(k.neighbourValue) +
                                                    "|" + Signed(step)
                                              : CourseNumber(k.neighbourValue) + Signed(step);
    // During the scans a Euclidean result is still a squared length, so the sentence says so and
    // gives the vector beside it.
    if (euclidean)
        return Filled(k.fromMagnitude ? "%s: %s (squared length), vector %s, from the %s neighbour, %s, its magnitude "
                                        "from across the edge"
                                      : "%s: %s (squared length), vector %s, from the %s neighbour, %s",
                      {cell, CourseNumber(c.result), Vector(c.resultVx, c.resultVy), neighbour, offer});
    return Filled(k.fromMagnitude ? "%s: %s, from the %s neighbour, %s, its magnitude from across the edge"
                                  : "%s: %s, from the %s neighbour, %s",
                  {cell, CourseNumber(c.result), neighbour, offer});
}
