/*
 * Builds exercise sheets: a random grid of shapes from a seed, and from the transform theDemo is
 * set to, a worksheet of boxes to fill in and questions with answers. MakeWorksheet records a
 * timeline, copies the seeded and the finished maps, and collects the cells whose story leads back
 * to an edge cell. It then picks the boxes and writes up to three questions from those same
 * stories. Random choices come from one WorksheetRandom per call, so adding, removing or
 * reordering a draw changes what a given seed produces after it.
 */
#include "worksheet.h"

#include "cell_story.h"
#include "chamfer_mask.h"
#include "choices.h"
#include "counted_words.h"
#include "language.h"
#include "demo_state.h"
#include "drawn_shape.h"
#include "error_layer.h"
#include "exact_distance.h"
#include "timeline.h"
#include "transform_error.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

std::uint64_t WorksheetRandom::Next()
{
    // splitmix64: every seed, 0 included, gives a well-mixed sequence.
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    // The state itself only moves on by the constant above; the mixing is done on the copy and
    // never fed back.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

int WorksheetRandom::Below(int count)
{
    // A count of 1 or less gives 0 without using up a number from the sequence.
    return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<unsigned>(count));
}

std::vector<int> SeededWorksheetGrid(std::uint64_t seed, int width, int height, WorksheetLevel level)
{
    WorksheetRandom random(seed);
    std::vector<int> grey(static_cast<std::size_t>(width) * height, 0);
    const int shapes = 1 + static_cast<int>(level);
    // A quarter of the shorter side, but at least 1: a 20 x 12 grid gives radii from 1 to 3.
    const int largest = std::max(1, std::min(width, height) / 4);
    for (int k = 0; k < shapes; ++k)
    {
        // Discs and rectangles; a hard sheet also gets a hole cut in a shape.
        const int r = 1 + random.Below(largest);
        // Keeps the centre off the two outermost columns on either side: a width of 20 gives 2 to
        // 17. The max keeps the range at one value or more on narrow grids.
        const int cx = 2 + random.Below(std::max(1, width - 4));
        const int cy = 2 + random.Below(std::max(1, height - 4));
        const bool disc = random.Below(2) == 0;
        // An easy sheet reuses r, so its shapes are as wide as they are high, and no number is
        // drawn for ry.
        const int rx = r, ry = level == WorksheetLevel::Easy ? r : 1 + random.Below(largest);
        DrawShape(grey, width, height, {cx, cy, rx, ry, disc}, 9);
        // Only the first shape gets the hole, and only with r of at least 2. The other shapes are
        // drawn after it and may cover it.
        if (level == WorksheetLevel::Hard && k == 0 && r >= 2)
            grey[static_cast<std::size_t>(cy) * width + cx] = 0;
    }
    return grey;
}

namespace
{
// A cell a question may ask about, with its story.
struct AskableCell
{
    int x, y;
    CellStory story;
};

std::string Cell(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string Pixels(int tenths)
{
    const int magnitude = std::abs(tenths);
    // The sign is written separately because integer division would lose it for small values: -5
    // has a whole part of 0 and must read -0.5.
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + LocalNumber(".") + std::to_string(magnitude % 10);
}

// The cells a level asks about and how far from the edge they may lie.
struct LevelRule
{
    int boxes;
    int longestChain; // links from the cell back to its edge cell
};

LevelRule RuleOf(WorksheetLevel level)
{
    switch (level)
    {
    case WorksheetLevel::Easy: return {4, 3};
    case WorksheetLevel::Medium: return {6, 5};
    case WorksheetLevel::Hard: break;
    }
    // In effect no limit on the chain, yet small enough that the caller can add 1 without
    // overflow.
    return {8, 1 << 30};
}

// A length for the sheet: the seeding's squared lengths are shown as the
// lengths they stand for, cells not reached yet keep the large value.
int ShownSeed(int value, bool euclidean)
{
    // The large value marks a cell not reached yet and is no square, so it passes through
    // unrooted. A seed of -225 becomes -15.
    if (!euclidean || value == LargeValue || value == -LargeValue)
        return value;
    const int root = static_cast<int>(std::lround(std::sqrt(std::fabs(static_cast<double>(value)))));
    return value < 0 ? -root : root;
}

// Picks `count` of `from` at random, keeping their order.
template <typename T>
std::vector<T> Pick(WorksheetRandom& random, std::vector<T> from, std::size_t count)
{
    // Slot i swaps with a random entry from i onwards, so the first `count` slots become a draw
    // without repeats. They stand in the order drawn, and callers that need another order sort
    // afterwards.
    for (std::size_t i = 0; i < from.size() && i < count; ++i)
        std::swap(from[i], from[i + static_cast<std::size_t>(random.Below(static_cast<int>(from.size() - i)))]);
    // When there are fewer entries than asked for, all of them are returned.
    from.resize(std::min(count, from.size()));
    return from;
}

const CellChange* FirstScanChange(const CellStory& story)
{
    // The pointer returned refers into the story, so it is valid only while that story lives
    // unchanged; null means that no scan changed the cell.
    for (const CellChange& c : story.changes)
        if (c.kind == ChangeKind::Scan)
            return &c;
    return nullptr;
}

const CellChange* LastScanChange(const CellStory& story)
{
    const CellChange* last = nullptr;
    for (const CellChange& c : story.changes)
        if (c.kind == ChangeKind::Scan)
            last = &c;
    return last;
}
} // namespace

// Works on theDemo, which must stand where a reset in a demo mode leaves it, since the timeline
// records from there. The sheet may have no boxes and no questions when no cell qualifies.
Worksheet MakeWorksheet(const std::string& statusAtStart, std::uint64_t seed, WorksheetLevel level)
{
    // A reference, not a copy: the maps read through it are those of whatever step the timeline
    // has put theDemo at.
    const DemoState& s = theDemo;
    Worksheet sheet;
    sheet.width = s.gridWidth;
    sheet.height = s.gridHeight;
    sheet.transformType = s.transformType;
    if (RunsOwnMask(s.transformType, s.mask))
        sheet.mask = s.mask;
    sheet.mended = RunsMendedRule(s.transformType, s.mendedDiagonals);
    sheet.threshold = s.threshold;
    const bool euclidean = IsEuclidean(s.transformType);
    const std::size_t cells = static_cast<std::size_t>(sheet.width) * sheet.height;

    Timeline timeline(statusAtStart);
    sheet.end = timeline.End();
    timeline.GoTo(1); // the seeding
    // Copied now, because moving to the end overwrites the same distance map.
    sheet.seeded.resize(cells);
    for (std::size_t i = 0; i < cells; ++i)
        sheet.seeded[i] = ShownSeed(s.distanceMap[i], euclidean);
    timeline.GoTo(sheet.end);
    sheet.finished.assign(s.distanceMap, s.distanceMap + cells);

    // Every interior cell that the scans give a value from an edge cell: the
    // cells a question can ask about.
    const LevelRule rule = RuleOf(level);
    std::vector<AskableCell> candidates;
    for (int y = 1; y < sheet.height - 1; ++y)
        for (int x = 1; x < sheet.width - 1; ++x)
        {
            const int seededValue = sheet.seeded[static_cast<std::size_t>(y) * sheet.width + x];
            if (seededValue != LargeValue && seededValue != -LargeValue)
                continue; // an edge cell keeps its seed
            CellStory story = TellCellStory(timeline, x, y);
            // The chain counts cells, the rule counts links, hence the 1: three links allow four
            // cells. Requiring a scan change here is what lets the questions below dereference
            // FirstScanChange and LastScanChange without a null check.
            if (story.reachesEdge && FirstScanChange(story) &&
                static_cast<int>(story.chain.size()) <= rule.longestChain + 1)
                candidates.push_back({x, y, std::move(story)});
        }

    WorksheetRandom random(seed);
    // Half the boxes inside the object and half outside, where there are
    // cells enough on each side.
    std::vector<AskableCell> inside, outside;
    // A positive finished value means inside the object.
    for (const AskableCell& c : candidates)
        (sheet.finished[static_cast<std::size_t>(c.y) * sheet.width + c.x] > 0 ? inside : outside).push_back(c);
    const std::size_t boxes = static_cast<std::size_t>(rule.boxes);
    // Takes half from inside, or more when outside falls short. For 8 boxes with 20 cells inside
    // and 2 outside, this is max(4, 8 - 2) = 6; with only 3 inside it is 3, and the outside draw
    // makes up the other 5 if it can.
    const std::size_t fromInside =
        std::min(inside.size(), std::max(boxes / 2, boxes - std::min(boxes, outside.size())));
    std::vector<AskableCell> chosen = Pick(random, inside, fromInside);
    for (AskableCell& c : Pick(random, outside, boxes - fromInside))
        chosen.push_back(std::move(c));
    // The picks come in random order, inside before outside; the boxes are listed row by row.
    std::sort(chosen.begin(), chosen.end(),
              [](const AskableCell& a, const AskableCell& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    for (const AskableCell& c : chosen)
    {
        AskedCell asked;
        asked.x = c.x;
        asked.y = c.y;
        asked.value = sheet.finished[static_cast<std::size_t>(c.y) * sheet.width + c.x];
        asked.chainSum = ChainSum(c.story);
        if (!euclidean)
            asked.stepCounts = ChainStepCounts(c.story);
        sheet.asked.push_back(asked);
    }
    // The questions below index into `chosen` and take its front, so it must not be empty.
    if (chosen.empty())
        return sheet;

    // The neighbour that wins: of one asked cell, its last scan change.
    {
        const AskableCell& c = chosen[static_cast<std::size_t>(random.Below(static_cast<int>(chosen.size())))];
        const CellChange& won = *LastScanChange(c.story);
        WorksheetQuestion q;
        q.kind = WorksheetQuestion::Winner;
        q.text = Filled("Which neighbour gives cell %s its finished value, and in which scan?", {Cell(c.x, c.y)});
        // Values are signed, so the increment is added when the value rises and subtracted when it
        // falls: outside the object, a neighbour at -10 and a result of -20 read "-10 - 10 = -20".
        const bool less = won.winner.value < won.winner.neighbourValue;
        static const char* const answers[2][2] = {
            {"Its %s neighbour %s, in the %s (step %s): %s + %s = %s.",
             "Its %s neighbour %s, in the %s (step %s): %s + %s = %s in squared lengths."},
            {"Its %s neighbour %s, in the %s (step %s): %s - %s = %s.",
             "Its %s neighbour %s, in the %s (step %s): %s - %s = %s in squared lengths."}};
        q.answer = Filled(answers[less][euclidean],
                          {Translated(NeighbourName(won.fromX - c.x, won.fromY - c.y)), Cell(won.fromX, won.fromY),
                           ChangeLabel(won, sheet.transformType), std::to_string(won.step),
                           std::to_string(won.winner.neighbourValue),
                           std::to_string(std::abs(won.winner.value - won.winner.neighbourValue)),
                           std::to_string(won.winner.value)});
        q.cellsX = {c.x};
        q.cellsY = {c.y};
        sheet.questions.push_back(q);
    }

    // The order of changes: three cells the scans first change at different steps.
    {
        // Drawn from all candidates, so a cell asked about here need not be one of the boxes. The
        // pointers stay valid because `candidates` is not changed any more.
        std::vector<const AskableCell*> pool;
        for (const AskableCell& c : candidates)
            pool.push_back(&c);
        std::vector<const AskableCell*> three = Pick(random, pool, 3);
        std::sort(three.begin(), three.end(), [](const AskableCell* a, const AskableCell* b) {
            return FirstScanChange(a->story)->step < FirstScanChange(b->story)->step;
        });
        // With fewer than three candidates this question is left out.
        if (three.size() == 3)
        {
            WorksheetQuestion q;
            q.kind = WorksheetQuestion::Order;
            // Asked in row order, answered in the order of the steps.
            std::vector<const AskableCell*> asked = three;
            std::sort(asked.begin(), asked.end(), [](const AskableCell* a, const AskableCell* b) {
                return a->y != b->y ? a->y < b->y : a->x < b->x;
            });
            q.text = Filled("In which order do the scans first change cells %s, %s and %s?",
                            {Cell(asked[0]->x, asked[0]->y), Cell(asked[1]->x, asked[1]->y),
                             Cell(asked[2]->x, asked[2]->y)});
            std::vector<std::string> changes;
            for (std::size_t i = 0; i < three.size(); ++i)
            {
                // The same index runs over two orders: `three` by step for the answer, `asked` by
                // row for the cells listed with the question.
                const CellChange& first = *FirstScanChange(three[i]->story);
                changes.push_back(Filled("%s (step %s, %s)", {Cell(three[i]->x, three[i]->y), std::to_string(first.step),
                                                             ChangeLabel(first, sheet.transformType)}));
                q.cellsX.push_back(asked[i]->x);
                q.cellsY.push_back(asked[i]->y);
            }
            q.answer = Filled("%s, %s, then %s.", {changes[0], changes[1], changes[2]});
            sheet.questions.push_back(q);
        }
    }

    // The error at a cell: the exact distance given, the transform's value
    // worked out, the difference asked for.
    {
        const ExactDistanceMap exact = ExactSignedDistance(
            sheet.width, sheet.height, InsideCells(sheet.width, sheet.height, s.greyImage, s.threshold));
        // The error is between lengths: a mask's half steps are turned into tenths first.
        const std::vector<int> lengths = MapInTenths(s);
        const std::vector<int> errors = ErrorMap(lengths.data(), exact);
        std::vector<const AskableCell*> off;
        // Cells with an error are preferred, so that there is a difference to work out. If every
        // box is exact, the first one is asked about and the answer says so.
        for (const AskableCell& c : chosen)
            if (errors[static_cast<std::size_t>(c.y) * sheet.width + c.x] != 0)
                off.push_back(&c);
        if (off.empty())
            off.push_back(&chosen.front());
        const AskableCell& c = *off[static_cast<std::size_t>(random.Below(static_cast<int>(off.size())))];
        const std::size_t i = static_cast<std::size_t>(c.y) * sheet.width + c.x;
        WorksheetQuestion q;
        q.kind = WorksheetQuestion::Error;
        q.text = Filled("The exact distance from the centre of cell %s to the edge is %s pixels. By how much is the "
                        "transform's value there off?",
                        {Cell(c.x, c.y), Pixels(std::abs(exact.tenths[i]))});
        // Printed as the map holds it, while the pixels beside it come from the value in tenths;
        // the two can differ in scale under a mask.
        const int value = sheet.finished[i];
        const char* const said = errors[i] > 0   ? "The transform gives %s (%s pixels), so it is off by %s pixel (too far)."
                                : errors[i] < 0 ? "The transform gives %s (%s pixels), so it is off by %s pixel (too near)."
                                                : "The transform gives %s (%s pixels), so it is off by %s pixel: exact.";
        q.answer = Filled(said, {std::to_string(value), Pixels(std::abs(lengths[i])),
                                (errors[i] > 0 ? "+" : "") + Pixels(errors[i])});
        q.cellsX = {c.x};
        q.cellsY = {c.y};
        sheet.questions.push_back(q);
    }
    return sheet;
}
