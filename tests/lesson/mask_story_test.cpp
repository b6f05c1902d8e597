#include "cell_story.h"
#include "chamfer_mask.h"
#include "lesson_run.h"
#include "mask_paths.h"
#include "pseudocode.h"
#include "step_records.h"
#include "timeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A cell's story over a chamfer mask of the user's own and over the mended
// 8-point rule: its chain is a path over the mask's steps from an edge cell,
// whose weights add up to the cell's value, and that value is the shortest
// such path (mask_paths.h, a model that shares nothing with the scans).

struct MaskCase
{
    const char* name;
    MaskWeights mask;
};

const MaskCase Masks[] = {
    {"city block 1,2", {1, 2, 0}}, {"chessboard 1,1", {1, 1, 0}}, {"3-4", {3, 4, 0}},
    {"5-7-11", {5, 7, 11}},        {"2,3,5", {2, 3, 5}},
};

// Convex objects (where two raster scans find the shortest paths) and random
// grey levels with a bright border (where they need not).
const GridShape ConvexShapes[] = {{9, 9, CircularInput}, {11, 8, RectangularInput}, {9, 9, SinglePixelInput}};
const GridShape RandomShapes[] = {{12, 10, -1, 3}, {10, 10, -1, 8}};

// The engine set up for `shape` under `transform` (with `mask`, or the
// mended rule), in "Single step demo" at its reset.
void Start(const GridShape& shape, int transform, const MaskWeights& mask, bool mended, std::string& shown)
{
    StartLessonGrid({shape.width, shape.height, transform, shape.pattern, shape.seed}, shown);
    theDemo.mask = mask;
    theDemo.mendedDiagonals = mended;
    ResetTransform();
}

// The value of a sum as ChainSum writes it, "43 = -5 + 14 + 14", read back
// by its own rules: "|v|" is v's magnitude, "far" no number. Returns the
// left side in `total` and the right side's value in `terms`.
bool EvaluateSum(const std::string& sum, long& total, long& terms)
{
    std::istringstream in(sum);
    std::string word;
    if (!(in >> total >> word) || word != "=")
        return false;
    terms = 0;
    int sign = 1;
    while (in >> word)
    {
        if (word == "+" || word == "-")
        {
            sign = word == "+" ? 1 : -1;
            continue;
        }
        const bool magnitude = word.front() == '|';
        const long value = std::stol(magnitude ? word.substr(1, word.size() - 2) : word);
        terms += sign * (magnitude ? std::labs(value) : value);
    }
    return true;
}

// The mask's step for a link of offset (dx, dy) and weight |added|: a scan
// takes the mask's own step; the border pass a direct step, or a corner's.
bool IsMaskStep(const MaskWeights& m, const ChainLink& link, int dx, int dy)
{
    const int weight = std::abs(link.added);
    if (link.kind == ChangeKind::Border)
        return (std::abs(dx) + std::abs(dy) == 1 && weight == 2 * m.direct) ||
               (std::abs(dx) == 1 && std::abs(dy) == 1 && weight == MaskBorderCornerWeight(m));
    const Neighbour n{dx, dy};
    const bool inMask = std::abs(dx) <= 2 && std::abs(dy) <= 2 && (std::abs(dx) + std::abs(dy)) >= 1 &&
                        (std::abs(dx) <= 1 && std::abs(dy) <= 1 ? true : IsKnightMove(n) && m.knight > 0);
    return inMask && weight == MaskStepWeight(m, n);
}

TEST(MaskStoryTest, ChainIsAPathOverTheMasksStepsThatAddsUpToTheValue)
{
    std::vector<GridShape> shapes(std::begin(ConvexShapes), std::end(ConvexShapes));
    shapes.insert(shapes.end(), std::begin(RandomShapes), std::end(RandomShapes));
    for (const MaskCase& mc : Masks)
        for (const GridShape& shape : shapes)
        {
            SCOPED_TRACE(std::string(mc.name) + " on " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height) + " pattern " + std::to_string(shape.pattern));
            const MaskWeights& m = mc.mask;
            std::string shown;
            Start(shape, ChamferTransform, m, false, shown);
            Timeline timeline(shown);
            timeline.GoTo(1);
            const std::vector<int> seeded(theDemo.distanceMap, theDemo.distanceMap + shape.width * shape.height);
            timeline.GoTo(timeline.End());
            const std::vector<int> finished(theDemo.distanceMap, theDemo.distanceMap + shape.width * shape.height);
            int knightsTaken = 0;
            for (int y = 0; y < shape.height; ++y)
                for (int x = 0; x < shape.width; ++x)
                {
                    SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
                    const CellStory story = TellCellStory(timeline, x, y);
                    const int value = finished[x + shape.width * y];
                    ASSERT_FALSE(story.chain.empty());
                    EXPECT_EQ(story.chain.front().value, value);
                    if (std::abs(value) >= LargeValue / 2)
                        continue; // no edge reached it: nothing to add up
                    ASSERT_TRUE(story.reachesEdge);
                    const ChainLink& seed = story.chain.back();
                    EXPECT_EQ(std::abs(seed.value), m.direct);
                    EXPECT_EQ(seeded[seed.x + shape.width * seed.y], seed.value) << "the chain ends at an edge cell";
                    long sum = seed.value, weights = 0;
                    for (size_t i = 0; i + 1 < story.chain.size(); ++i)
                    {
                        const ChainLink& link = story.chain[i];
                        const ChainLink& next = story.chain[i + 1];
                        EXPECT_TRUE(IsMaskStep(m, link, link.x - next.x, link.y - next.y))
                            << "link " << i << " from " << next.x << "," << next.y;
                        EXPECT_EQ(link.value - next.value, link.added);
                        sum += link.added;
                        weights += std::abs(link.added);
                        knightsTaken += IsKnightMove({link.x - next.x, link.y - next.y});
                    }
                    EXPECT_EQ(sum, value);
                    EXPECT_EQ(2L * (story.directSteps * m.direct + story.diagonalSteps * m.diagonal +
                                    story.knightMoves * m.knight),
                              weights);
                    long total = 0, terms = 0;
                    ASSERT_TRUE(EvaluateSum(ChainSum(story), total, terms)) << ChainSum(story);
                    EXPECT_EQ(total, value);
                    EXPECT_EQ(terms, value) << ChainSum(story);
                    EXPECT_EQ(ChainStepCounts(story).find("knight's move") != std::string::npos, m.knight > 0);
                }
            if (m.knight > 0 && m.knight < m.direct + m.diagonal && shape.pattern == CircularInput)
            {
                EXPECT_GT(knightsTaken, 0); // the knight's moves were put to work
            }
            SetStatusSink(nullptr);
        }
}

// On convex objects every finished value is the shortest path over the
// mask's steps, and so the chain the story tells is a shortest one.
TEST(MaskStoryTest, FinishedValuesAreTheShortestPathsOverTheMasksSteps)
{
    for (const MaskCase& mc : Masks)
        for (const GridShape& shape : ConvexShapes)
        {
            SCOPED_TRACE(std::string(mc.name) + " pattern " + std::to_string(shape.pattern));
            std::string shown;
            Start(shape, ChamferTransform, mc.mask, false, shown);
            const std::vector<int> grey(theDemo.greyImage, theDemo.greyImage + shape.width * shape.height);
            const std::vector<int> paths = ShortestPaths(grey, shape.width, shape.height, theDemo.threshold, mc.mask);
            Timeline timeline(shown);
            for (int y = 1; y < shape.height - 1; ++y)
                for (int x = 1; x < shape.width - 1; ++x)
                {
                    const CellStory story = TellCellStory(timeline, x, y);
                    ASSERT_EQ(story.chain.front().value, paths[x + shape.width * y]) << "cell " << x << "," << y;
                }
            SetStatusSink(nullptr);
        }
}

// The mended rule's story agrees with its map: each chain's sum, read back,
// is the squared length its scans reached, that of the cell's vector, and a
// link built from a neighbour's magnitude across the edge says so. (Such a
// link rarely wins: the direct neighbours it would beat are edge cells too.)
TEST(MaskStoryTest, MendedRulesChainsAddUpToItsMap)
{
    std::vector<GridShape> shapes(std::begin(ConvexShapes), std::end(ConvexShapes));
    shapes.insert(shapes.end(), std::begin(RandomShapes), std::end(RandomShapes));
    shapes.push_back({15, 15, CircularInput});
    for (unsigned seed = 10; seed < 20; ++seed)
        shapes.push_back({9 + static_cast<int>(seed % 5), 9, -1, seed});
    for (const GridShape& shape : shapes)
    {
        SCOPED_TRACE("pattern " + std::to_string(shape.pattern) + " seed " + std::to_string(shape.seed));
        std::string shown;
        Start(shape, EuclideanChamfer, {}, true, shown);
        Timeline timeline(shown);
        timeline.GoTo(timeline.End());
        for (int y = 1; y < shape.height - 1; ++y)
            for (int x = 1; x < shape.width - 1; ++x)
            {
                SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
                const CellStory story = TellCellStory(timeline, x, y);
                EXPECT_EQ(story.chain.front().value, theDemo.distanceMap[x + shape.width * y]);
                if (!story.reachesEdge)
                    continue;
                // The squared length the scans left, before the root.
                const ChainLink* scanned = &story.chain.front();
                for (const ChainLink& link : story.chain)
                    if (link.kind == ChangeKind::Scan || link.kind == ChangeKind::Seeding)
                    {
                        scanned = &link;
                        break;
                    }
                const long squared = static_cast<long>(scanned->vx) * scanned->vx + static_cast<long>(scanned->vy) * scanned->vy;
                EXPECT_EQ(std::labs(scanned->value), squared);
                long total = 0, terms = 0;
                ASSERT_TRUE(EvaluateSum(ChainSum(story), total, terms)) << ChainSum(story);
                EXPECT_EQ(total, scanned->value);
                EXPECT_EQ(terms, scanned->value) << ChainSum(story);
                for (size_t i = 0; i + 1 < story.chain.size(); ++i)
                {
                    const ChainLink& link = story.chain[i];
                    const ChainLink& next = story.chain[i + 1];
                    if (link.kind != ChangeKind::Scan)
                        continue;
                    const bool across = (link.value > 0) != (next.value > 0);
                    EXPECT_EQ(link.fromMagnitude, across);
                }
            }
        SetStatusSink(nullptr);
    }
}

// A chain that took a magnitude from across the edge sums from that
// magnitude, and the sum still reads back to its value.
TEST(MaskStoryTest, ChainSumStartsFromAMagnitudeTaken)
{
    CellStory story;
    story.euclidean = true;
    story.reachesEdge = true;
    ChainLink seed;
    seed.value = -Euclidean::EdgeSquare;
    ChainLink scan;
    scan.kind = ChangeKind::Scan;
    scan.fromMagnitude = true;
    scan.added = 100;
    scan.value = Euclidean::EdgeSquare + scan.added;
    ChainLink further = scan;
    further.fromMagnitude = false;
    further.value = scan.value + 200;
    further.added = 200;
    story.chain = {further, scan, seed};
    const std::string sum = ChainSum(story);
    long total = 0, terms = 0;
    ASSERT_TRUE(EvaluateSum(sum, total, terms)) << sum;
    EXPECT_EQ(total, further.value);
    EXPECT_EQ(terms, further.value) << sum;
    EXPECT_NE(sum.find("|-" + std::to_string(Euclidean::EdgeSquare) + "|"), std::string::npos) << sum;
}

// A mask's pseudocode and step sentences name its weights, in its half
// steps; 10/14 and the unmended rules keep their own lines.
TEST(MaskStoryTest, PseudocodeNamesTheMasksWeights)
{
    EXPECT_EQ(PseudocodeLines(ChamferTransform, {}, false), PseudocodeLines(ChamferTransform));
    EXPECT_EQ(PseudocodeLines(EuclideanChamfer, {}, false), PseudocodeLines(EuclideanChamfer));
    for (const MaskCase& mc : Masks)
    {
        SCOPED_TRACE(mc.name);
        const MaskWeights& m = mc.mask;
        const std::vector<std::string> lines = PseudocodeLines(ChamferTransform, m, false);
        ASSERT_EQ(lines.size(), PseudocodeLines(ChamferTransform).size());
        const auto has = [](const std::string& line, const std::string& what) {
            return line.find(what) != std::string::npos;
        };
        EXPECT_TRUE(has(lines[0], "\u00b1" + std::to_string(m.direct) + ","));
        for (const int scan : {2, 4})
        {
            EXPECT_TRUE(has(lines[scan], "\u00b1 " + std::to_string(2 * m.direct) + ","));
            EXPECT_TRUE(has(lines[scan], "\u00b1 " + std::to_string(2 * m.diagonal)));
            EXPECT_EQ(has(lines[scan], "knight"), m.knight > 0);
            if (m.knight > 0)
            {
                EXPECT_TRUE(has(lines[scan], "\u00b1 " + std::to_string(2 * m.knight)));
            }
            if (2 * m.diagonal != 14 && 2 * m.knight != 14)
            {
                EXPECT_FALSE(has(lines[scan], " 14")) << lines[scan]; // not the 10/14 chamfer's weights
            }
        }
        EXPECT_TRUE(has(lines[5], std::to_string(MaskBorderCornerWeight(m))));
    }
    const std::vector<std::string> mended = PseudocodeLines(EuclideanChamfer, {}, true);
    EXPECT_NE(mended, PseudocodeLines(EuclideanChamfer));
    EXPECT_NE(mended[2].find("magnitude"), std::string::npos);
}

// The step sentences of a mask's run say its own seed and steps.
TEST(MaskStoryTest, StepSentencesOfAMaskCountInItsHalfSteps)
{
    std::string shown;
    Start({9, 9, CircularInput}, ChamferTransform, {5, 7, 11}, false, shown);
    Timeline timeline(shown);
    const StepRecords records = RecordSteps(timeline);
    EXPECT_NE(SentenceOfStep(timeline, records, 1).find("\u00b15,"), std::string::npos)
        << SentenceOfStep(timeline, records, 1);
    EXPECT_NE(SentenceOfStep(timeline, records, records.End()).find("\u2212 10"), std::string::npos);
    bool knight = false;
    for (long step = 3; step < records.End(); ++step)
    {
        const std::string sentence = SentenceOfStep(timeline, records, step);
        EXPECT_EQ(sentence.find("\u00b110"), std::string::npos) << sentence;
        knight |= sentence.find("+ 22") != std::string::npos || sentence.find("\u2212 22") != std::string::npos;
    }
    EXPECT_TRUE(knight) << "some step takes a knight's move";
    SetStatusSink(nullptr);
}
} // namespace
