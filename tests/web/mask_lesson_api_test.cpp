// The page core's lessons with a chamfer mask of the learner's own and with
// the mended 8-point rule, natively: a mask's values said in its half steps
// with the lengths the view shows, its stories and candidates over a 5 x 5
// mask's knight's moves, the demo's own pseudocode, and a demo shown side by
// side measured and mended by its handle, apart from the page's demo.
#include "course_api.h"
#include "dervanel_core.h"
#include "error_api.h"
#include "exact_api.h"
#include "lesson_api.h"
#include "lesson_records.h"
#include "mask_api.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const int CityBlockTransform = 0;
const int ChamferTransform = 1;
const int EuclideanEightPoint = 3;
const int SingleStepDemo = 1;
const int CompleteTransform = 0;
const int ToTheEnd = 1 << 30;

struct Weights
{
    int direct, diagonal, knight;
};

std::string Text(const char* text) { return text ? text : "(null)"; }

void StartChamfer(const Weights& w, int mode = SingleStepDemo)
{
    dervanel_timeline_close();
    dervanel_start();
    dervanel_mended_set(0);
    ASSERT_EQ(dervanel_set(DervanelTransform, ChamferTransform), 1);
    ASSERT_EQ(dervanel_set(DervanelMode, mode), 1);
    ASSERT_EQ(dervanel_mask_set(0, w.direct, w.diagonal, w.knight), 1);
}

bool OwnMask(const Weights& w) { return dervanel_mask_get(0, 3) == 1 && w.direct > 0; }

// "43 = -5 + 14 + 14" as its left side and the sum of its right side's terms.
struct Sum
{
    long said = 0, added = 0;
};
Sum ReadSum(std::string text)
{
    // The core writes true minus signs.
    for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;)
        text.replace(at, std::string("\u2212").size(), "-");
    Sum sum;
    std::istringstream in(text);
    std::string equals, term;
    in >> sum.said >> equals;
    long sign = 1;
    while (in >> term)
    {
        if (term == "+" || term == "-")
            sign = term == "+" ? 1 : -1;
        else
            sum.added += sign * std::strtol(term.c_str(), nullptr, 10);
    }
    return sum;
}

const Weights Masks[] = {{5, 7, 11}, {3, 4, 0}, {0, 0, 0}};

// Calls `look(step, head, entries)` with the candidates of each scan step of
// the open timeline, up to `end`, whose cell is not beside the edge.
template <class Look>
void ForEachScanStep(int end, Look look)
{
    for (int step = 0; step < end; ++step)
    {
        ASSERT_EQ(dervanel_timeline_go(step), 1);
        const int* ints = dervanel_candidates();
        ASSERT_NE(ints, nullptr);
        const DervanelCandidatesHead head = *reinterpret_cast<const DervanelCandidatesHead*>(ints);
        if (!head.scanStep || head.edgeCell)
            continue;
        look(step, head, reinterpret_cast<const DervanelCandidateEntry*>(ints + sizeof head / sizeof(int)));
    }
}
} // namespace

// Once seeded, a mask's values are its half steps, said with the length the
// view shows for the cell (the error measure's map); the story's chain adds
// up to the value, and a 5 x 5 mask's chains count knight's moves.
TEST(MaskLessonApiTest, AMasksValuesAreSaidInHalfStepsWithTheViewsLengths)
{
    for (const Weights& w : Masks)
    {
        SCOPED_TRACE(std::to_string(w.direct) + "," + std::to_string(w.diagonal) + "," + std::to_string(w.knight));
        StartChamfer(w);
        const bool own = OwnMask(w);
        ASSERT_GT(dervanel_timeline_open(0), 0);
        EXPECT_EQ(dervanel_value_unit(dervanel_get(DervanelStage)), 0) << "the reset's signs";
        const int end = dervanel_timeline_open(ToTheEnd);
        ASSERT_EQ(dervanel_timeline_position(), end);
        EXPECT_EQ(dervanel_value_unit(dervanel_get(DervanelStage)), own ? 3 : 1);
        const std::string unit = Text(dervanel_value_unit_sentence());
        EXPECT_EQ(unit.empty(), !own) << unit;
        const int width = dervanel_get(DervanelGridWidth), height = dervanel_get(DervanelGridHeight);
        const int* tenths = dervanel_distance_tenths();
        const std::vector<int> lengths(tenths, tenths + width * height);
        int knightChains = 0;
        for (int y = 1; y < height - 1; y += 2)
            for (int x = 1; x < width - 1; x += 3)
            {
                const int value = dervanel_cell_value(x, y);
                const std::string length = Text(dervanel_quantity_text(1, lengths[y * width + x], 0));
                const std::string said = Text(dervanel_quantity_text(6, value, 0));
                if (own)
                    EXPECT_EQ(said, std::to_string(value) + " half steps, that is " + length);
                else
                    EXPECT_EQ(said, Text(dervanel_quantity_text(0, value, 0)));
                const int* story = dervanel_cell_story(x, y);
                ASSERT_NE(story, nullptr);
                const DervanelStoryHead* head = reinterpret_cast<const DervanelStoryHead*>(story);
                if (!head->reachesEdge)
                    continue;
                const Sum sum = ReadSum(Text(dervanel_story_text(-1)));
                EXPECT_EQ(sum.said, value) << "cell " << x << "," << y;
                EXPECT_EQ(sum.added, value) << "cell " << x << "," << y;
                const std::string counts = Text(dervanel_story_text(-2));
                EXPECT_NE(counts.find("direct"), std::string::npos) << counts;
                knightChains += counts.find("knight's") != std::string::npos ? 1 : 0;
            }
        EXPECT_EQ(knightChains > 0, w.knight > 0);
        // A mask kept aside while another transform runs says nothing of half steps.
        ASSERT_EQ(dervanel_set(DervanelTransform, CityBlockTransform), 1);
        dervanel_timeline_open(ToTheEnd);
        EXPECT_EQ(dervanel_value_unit(dervanel_get(DervanelStage)), 1);
        EXPECT_EQ(Text(dervanel_value_unit_sentence()), "");
    }
}

// At every scan step of a 5 x 5 mask the candidates are those of its half
// mask, knight's moves among them, and the value they pick is the one the
// next step leaves.
TEST(MaskLessonApiTest, AFiveByFiveMasksCandidatesIncludeKnightsMovesAndPickTheNextValue)
{
    StartChamfer({5, 7, 11});
    const int end = dervanel_timeline_open(0);
    int knightSteps = 0;
    ForEachScanStep(end, [&](int step, const DervanelCandidatesHead& head, const DervanelCandidateEntry* entries) {
        bool knight = false;
        for (int i = 0; i < head.count; ++i)
            knight = knight || std::abs(entries[i].x - head.x) + std::abs(entries[i].y - head.y) == 3;
        knightSteps += knight ? 1 : 0;
        ASSERT_EQ(dervanel_timeline_go(step + 1), 1);
        EXPECT_EQ(dervanel_cell_value(head.x, head.y), head.result) << "step " << step + 1;
    });
    EXPECT_GT(knightSteps, 0);
}

// The demo's own pseudocode is its transform's line for line; a mask names
// its steps in its half steps, the mended rule says what it mends, and every
// other demo has its transform's lines as they are.
TEST(MaskLessonApiTest, TheDemosPseudocodeIsItsTransformsLineForLine)
{
    struct Case
    {
        int transform;
        Weights mask;
        bool mended;
        std::vector<std::string> named; // what some line says: empty for the transform's own lines
    };
    const Case cases[] = {
        {ChamferTransform, {5, 7, 11}, false, {"\u00b1 10", "\u00b1 14", "\u00b1 22"}},
        {ChamferTransform, {3, 4, 0}, false, {"\u00b1 6", "\u00b1 8"}},
        {ChamferTransform, {0, 0, 0}, false, {}},
        {CityBlockTransform, {3, 4, 0}, false, {}},
        {EuclideanEightPoint, {3, 4, 0}, false, {}},
        {EuclideanEightPoint, {0, 0, 0}, true, {"magnitude"}},
        {2, {0, 0, 0}, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("transform " + std::to_string(c.transform) + ", mended " + std::to_string(c.mended));
        StartChamfer(c.mask);
        ASSERT_EQ(dervanel_set(DervanelTransform, c.transform), 1);
        ASSERT_EQ(dervanel_mended_set(c.mended ? 1 : 0), 1);
        const int count = dervanel_demo_pseudocode_count();
        ASSERT_EQ(count, dervanel_pseudocode_count(c.transform));
        std::string own, plain;
        for (int line = 0; line < count; ++line)
        {
            own += Text(dervanel_demo_pseudocode_text(line)) + "\n";
            plain += Text(dervanel_pseudocode_text(c.transform, line)) + "\n";
        }
        if (c.named.empty())
            EXPECT_EQ(own, plain);
        else
            EXPECT_NE(own, plain);
        for (const std::string& named : c.named)
            EXPECT_NE(own.find(named), std::string::npos) << named << " in\n" << own;
        EXPECT_EQ(dervanel_demo_pseudocode_text(-1), nullptr);
        EXPECT_EQ(dervanel_demo_pseudocode_text(count), nullptr);
    }
}

// A demo beside the page's, mended and measured by its handle, gives the
// figures the page's demo gives with the same rule, and leaves the page's
// measure as it was; handles and values it does not take change nothing.
TEST(MaskLessonApiTest, ADemoSideBySideIsMendedAndMeasuredByItsHandle)
{
    dervanel_timeline_close();
    dervanel_start();
    dervanel_mended_set(0);
    ASSERT_EQ(dervanel_set(DervanelTransform, EuclideanEightPoint), 1);
    ASSERT_EQ(dervanel_set(DervanelMode, CompleteTransform), 1);
    dervanel_finish_paint();
    const int handle = dervanel_demo_copy(0);
    ASSERT_GT(handle, 0);
    const int missing = handle + 100;
    EXPECT_EQ(dervanel_demo_mended_set(missing, 1), 0);
    EXPECT_EQ(dervanel_demo_mended(missing), -1);
    EXPECT_EQ(dervanel_demo_mended_set(handle, 2), 0);
    EXPECT_EQ(dervanel_demo_mended(handle), 0);
    EXPECT_EQ(dervanel_demo_error_measure(missing), DervanelUnfinished);

    ASSERT_EQ(dervanel_demo_mended_set(handle, 1), 1);
    EXPECT_EQ(dervanel_demo_mended(handle), 1);
    EXPECT_EQ(dervanel_mended(), 0) << "the page's demo keeps its rule";
    dervanel_demo_complete(handle);
    ASSERT_EQ(dervanel_error_measure(), DervanelMeasured);
    ASSERT_EQ(dervanel_demo_error_measure(handle), DervanelMeasured);
    std::vector<double> defined, mendedBeside;
    for (int figure = DervanelFigureCells; figure <= DervanelFigureWorstTenths; ++figure)
    {
        defined.push_back(dervanel_error_region_figure(1, figure));
        mendedBeside.push_back(dervanel_demo_error_figure(1, figure));
    }
    ASSERT_EQ(dervanel_mended_set(1), 1);
    dervanel_complete();
    ASSERT_EQ(dervanel_error_measure(), DervanelMeasured);
    for (int figure = DervanelFigureCells; figure <= DervanelFigureWorstTenths; ++figure)
    {
        SCOPED_TRACE("figure " + std::to_string(figure));
        EXPECT_EQ(dervanel_demo_error_figure(1, figure), mendedBeside[figure]);
        EXPECT_EQ(dervanel_error_region_figure(1, figure), mendedBeside[figure]);
    }
    EXPECT_NE(defined, mendedBeside) << "the mended rule changes some figure on the start-up grid";
    dervanel_demo_free(handle);
}

// The mended rule's candidates say which offers it built on a diagonal
// neighbour's magnitude from across the edge (a neighbour of the other sign),
// and the defined rule's say none; every story change adds its step to the
// base it names.
TEST(MaskLessonApiTest, TheMendedRulesOffersFromAcrossTheEdgeAreMarked)
{
    for (const int mended : {0, 1})
    {
        SCOPED_TRACE("mended " + std::to_string(mended));
        dervanel_timeline_close();
        dervanel_start();
        ASSERT_EQ(dervanel_set(DervanelTransform, EuclideanEightPoint), 1);
        ASSERT_EQ(dervanel_set(DervanelMode, SingleStepDemo), 1);
        ASSERT_EQ(dervanel_mended_set(mended), 1);
        const int end = dervanel_timeline_open(0);
        int marked = 0;
        ForEachScanStep(end, [&](int step, const DervanelCandidatesHead& head, const DervanelCandidateEntry* entries) {
            for (int i = 0; i < head.count; ++i)
            {
                const DervanelCandidateEntry& k = entries[i];
                if (!k.fromMagnitude)
                    continue;
                ++marked;
                EXPECT_TRUE(k.diagonal) << "step " << step;
                EXPECT_LT(static_cast<long long>(k.neighbourValue) * head.cellValue, 0) << "across the edge, step " << step;
                EXPECT_EQ(k.value, -k.neighbourValue + k.step) << "step " << step;
            }
        });
        EXPECT_EQ(marked > 0, mended == 1);
        // Every cell's scan changes: the step added to the base the change names.
        int markedChanges = 0;
        for (int y = 1; y < dervanel_get(DervanelGridHeight) - 1; ++y)
            for (int x = 1; x < dervanel_get(DervanelGridWidth) - 1; ++x)
            {
                const int* story = dervanel_cell_story(x, y);
                ASSERT_NE(story, nullptr);
                const DervanelStoryHead head = *reinterpret_cast<const DervanelStoryHead*>(story);
                const auto* changes = reinterpret_cast<const DervanelStoryChange*>(story + sizeof head / sizeof(int));
                for (int i = 0; i < head.changeCount; ++i)
                {
                    const DervanelStoryChange& c = changes[i];
                    if (c.kind != 1)
                        continue;
                    markedChanges += c.fromMagnitude;
                    EXPECT_EQ(c.after, (c.fromMagnitude ? -c.neighbourValue : c.neighbourValue) + c.added);
                }
            }
        // On the start-up grid no offer from across the edge wins where a scan changes a cell.
        if (mended == 0)
        {
            EXPECT_EQ(markedChanges, 0);
        }
    }
}

// The difference map reads a mask's values as lengths: a mask that is 10/14
// doubled gives the lengths of the chamfer as it is, so beside it the map is
// as neutral as the chamfer's against itself.
TEST(MaskLessonApiTest, TheDifferenceMapReadsAMaskAsLengths)
{
    StartChamfer({0, 0, 0}, CompleteTransform);
    dervanel_finish_paint();
    const int cells = dervanel_get(DervanelGridWidth) * dervanel_get(DervanelGridHeight);
    const int* own = dervanel_distance_tenths();
    const std::vector<int> plain(own, own + cells);
    const int size = 120, rows = size + dervanel_error_legend_height();
    const unsigned char* neutral = dervanel_difference_render(plain.data(), size, size);
    ASSERT_NE(neutral, nullptr);
    const std::vector<unsigned char> itself(neutral, neutral + 4 * size * rows);

    const int doubled = dervanel_demo_copy(0);
    ASSERT_GT(doubled, 0);
    ASSERT_EQ(dervanel_mask_set(doubled, 20, 28, 0), 1);
    dervanel_demo_complete(doubled);
    EXPECT_NE(dervanel_demo_cell_value(doubled, 7, 7), dervanel_cell_value(7, 7)) << "its own half steps";
    const int* lengths = dervanel_demo_distance_tenths(doubled);
    EXPECT_EQ(std::vector<int>(lengths, lengths + cells), plain);
    const unsigned char* beside = dervanel_demo_difference_render(doubled, plain.data(), size, size);
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(beside, beside + 4 * size * rows), itself);
    dervanel_demo_free(doubled);
}
