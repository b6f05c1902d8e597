// The browser edition's C API (web/core/) built natively: requests with a
// number just outside what they take (tests/data/core_api_edges.txt, which
// the WebAssembly build's tests read too), and settings changed in the middle
// of a demo.
#include "demo_controller.h"
#include "dervanel_core.h"
#include "error_api.h"
#include "exact_api.h"
#include "lesson_api.h"
#include "lesson_records.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const int SingleStepDemo = 1;
const int AnimatedDemo = 2;

int LabelCount(int list)
{
    int n = 0;
    while (dervanel_label(list, n))
        ++n;
    return n;
}

std::string LabLayoutsText()
{
    std::ifstream in(DERVANEL_LAB_LAYOUTS);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Everything a request could change, read through the API.
struct ApiState
{
    std::vector<int> fields;
    std::vector<int> cells; // value, vector x, vector y, grey per cell
    std::string status;
    int position = -1;

    static ApiState Read()
    {
        ApiState s;
        // The grid revision counts every grid made since the program started: not part of a state.
        for (int field = DervanelTransform; field < DervanelGridRevision; ++field)
            s.fields.push_back(dervanel_get(field));
        const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s.cells.insert(s.cells.end(), {dervanel_cell_value(x, y), dervanel_cell_vector(x, y, 0),
                                               dervanel_cell_vector(x, y, 1), dervanel_cell_grey(x, y)});
        s.status = dervanel_status();
        s.position = dervanel_timeline_position();
        return s;
    }
    bool operator==(const ApiState& o) const
    {
        return fields == o.fields && cells == o.cells && status == o.status && position == o.position;
    }
};

void PrintTo(const ApiState& s, std::ostream* os)
{
    *os << "stage " << s.fields[DervanelStage] << " scan " << s.fields[DervanelScanX] << "," << s.fields[DervanelScanY]
        << " position " << s.position << " status \"" << s.status << "\"";
}

// The state every request of the table is made in.
void SetUpEdgeState()
{
    dervanel_timeline_close();
    dervanel_start();
    dervanel_set(DervanelMode, SingleStepDemo);
    ASSERT_GT(dervanel_lab_read(LabLayoutsText().c_str()), 0);
    ASSERT_GT(dervanel_timeline_open(40), 40);
    ASSERT_EQ(dervanel_error_measure(), DervanelUnfinished);
}

// The finished transform, measured: the exact and error maps are there.
void SetUpMeasuredState()
{
    dervanel_timeline_close();
    dervanel_start();
    dervanel_set(DervanelMode, 0);
    ASSERT_EQ(dervanel_error_measure(), DervanelMeasured);
}

// A number of the table: an integer or a bound read from the API, with an
// optional +1 or -1.
int Number(const std::string& word)
{
    const std::map<std::string, int> bounds{
        {"transforms", LabelCount(0)},
        {"inputs", LabelCount(1)},
        {"modes", LabelCount(2)},
        {"buttons", LabelCount(3)},
        {"captions", LabelCount(4)},
        {"sizeMin", dervanel_range(DervanelSize, 0)},
        {"sizeMax", dervanel_range(DervanelSize, 1)},
        {"speedMin", dervanel_range(DervanelSpeed, 0)},
        {"speedMax", dervanel_range(DervanelSpeed, 1)},
        {"width", dervanel_get(DervanelGridWidth)},
        {"height", dervanel_get(DervanelGridHeight)},
        {"end", dervanel_timeline_end()},
        {"layouts", [] {
             int n = 0;
             while (dervanel_lab_text(n, 0))
                 ++n;
             return n;
         }()},
        {"figures", DervanelFigureWorstTenths + 1},
    };
    const size_t sign = word.find_first_of("+-", 1);
    const std::string name = word.substr(0, sign);
    const int offset = sign == std::string::npos ? 0 : std::stoi(word.substr(sign));
    const auto bound = bounds.find(name);
    return (bound != bounds.end() ? bound->second : std::stoi(name)) + offset;
}

struct Request
{
    std::string line;
    std::string op;
    std::vector<int> numbers;
};

std::vector<Request> ReadRequests()
{
    std::ifstream in(DERVANEL_CORE_API_EDGES);
    EXPECT_TRUE(in) << DERVANEL_CORE_API_EDGES;
    std::vector<Request> requests;
    for (std::string line; std::getline(in, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Request r{line, {}, {}};
        words >> r.op;
        for (std::string word; words >> word;)
            r.numbers.push_back(Number(word));
        requests.push_back(r);
    }
    return requests;
}

// Makes the request; true when the API refused it as it says it does.
bool Refused(const Request& r)
{
    const std::vector<int>& n = r.numbers;
    auto needs = [&](size_t count) {
        if (n.size() != count)
            ADD_FAILURE() << r.line << ": expected " << count << " numbers";
        return n.size() == count;
    };
    if (r.op == "set")
        return needs(2) && dervanel_set(n[0], n[1]) == 0;
    if (r.op == "cell")
        return needs(2) && dervanel_cell_value(n[0], n[1]) == 0 && dervanel_cell_vector(n[0], n[1], 0) == 0 &&
               dervanel_cell_vector(n[0], n[1], 1) == 0 && dervanel_cell_grey(n[0], n[1]) == 0 &&
               dervanel_exact_cell(n[0], n[1]) == INT_MIN && dervanel_error_cell(n[0], n[1]) == INT_MIN &&
               dervanel_set_cell_value(n[0], n[1], 7) == 0;
    if (r.op == "vector")
        return needs(3) && dervanel_cell_vector(n[0], n[1], n[2]) == 0;
    if (r.op == "follow")
        return needs(4) && dervanel_follow(n[0], n[1], n[2], n[3], 40) == 40;
    if (r.op == "go")
        return needs(1) && dervanel_timeline_go(n[0]) == 0;
    if (r.op == "run")
        return needs(1) && dervanel_timeline_run(n[0]) == 0;
    if (r.op == "break")
        return needs(3) && dervanel_timeline_break(n[0], n[1], n[2]) == 0;
    if (r.op == "story")
        return needs(2) && dervanel_cell_story(n[0], n[1]) == nullptr;
    if (r.op == "label")
        return needs(2) && dervanel_label(n[0], n[1]) == nullptr;
    if (r.op == "range")
        return needs(2) && dervanel_range(n[0], n[1]) == 0;
    if (r.op == "figure")
        return needs(1) && dervanel_error_figure(n[0]) == 0.0;
    if (r.op == "labtext")
        return needs(2) && dervanel_lab_text(n[0], n[1]) == nullptr;
    if (r.op == "labload")
        return needs(1) && dervanel_lab_load(n[0]) == 0;
    if (r.op == "stagename")
        return needs(1) && dervanel_stage_name(n[0]) == nullptr;
    if (r.op == "render")
        return needs(2) && dervanel_render(n[0], n[1]) == nullptr;
    if (r.op == "errorrender")
        return needs(2) && dervanel_error_render(n[0], n[1]) == nullptr;
    if (r.op == "paint")
        return needs(4) && dervanel_paint(n[0], n[1], n[2], n[3], 1) == 0;
    if (r.op == "cellunder")
        return needs(4) && dervanel_cell_under(n[0], n[1], n[2], n[3], 0) == -1 &&
               dervanel_cell_under(n[0], n[1], n[2], n[3], 1) == -1;
    if (r.op == "celledge")
        return needs(3) && dervanel_cell_edge(n[0], n[1], n[2]) == -1;
    if (r.op == "buffer")
        return needs(1) && dervanel_buffer(n[0]) == nullptr;
    if (r.op == "mended")
        return needs(1) && dervanel_mended_set(n[0]) == 0 && dervanel_mended() == 0;
    ADD_FAILURE() << "unknown request: " << r.line;
    return false;
}

TEST(CoreApiEdgesTest, RequestsJustOutsideTheirRangeAreRefusedAndChangeNothing)
{
    SetUpEdgeState();
    const std::vector<Request> requests = ReadRequests();
    ASSERT_GT(requests.size(), 50u);
    for (const Request& r : requests)
    {
        SCOPED_TRACE(r.line);
        SetUpEdgeState();
        const ApiState before = ApiState::Read();
        EXPECT_TRUE(Refused(r));
        EXPECT_EQ(ApiState::Read(), before);
        if (r.op == "cell")
        {
            SetUpMeasuredState();
            const ApiState measured = ApiState::Read();
            EXPECT_TRUE(Refused(r)) << "measured";
            EXPECT_EQ(ApiState::Read(), measured) << "measured";
        }
    }
    dervanel_timeline_close();
}

// The same bounds from the inside: the last cell and entry each answer.
TEST(CoreApiEdgesTest, TheLastCellAndEntryOfEachRangeAnswer)
{
    SetUpEdgeState();
    const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
    EXPECT_NE(dervanel_cell_story(w - 1, h - 1), nullptr);
    EXPECT_NE(dervanel_label(0, LabelCount(0) - 1), nullptr);
    EXPECT_EQ(dervanel_timeline_go(dervanel_timeline_end()), 1);
    EXPECT_NE(dervanel_cell_value(w - 1, h - 1), 0); // the border pass fills every border cell
    ASSERT_EQ(dervanel_set(DervanelMode, 0), 1);
    ASSERT_EQ(dervanel_error_measure(), DervanelMeasured);
    EXPECT_NE(dervanel_exact_cell(w - 1, h - 1), INT_MIN);
    EXPECT_NE(dervanel_exact_cell(0, 0), INT_MIN);
    EXPECT_EQ(dervanel_set_cell_value(w - 1, h - 1, 7), 1);
    EXPECT_EQ(dervanel_cell_value(w - 1, h - 1), 7);
    EXPECT_EQ(dervanel_set(DervanelSize, dervanel_range(DervanelSize, 1)), 1);
    EXPECT_EQ(dervanel_set(DervanelSpeed, dervanel_range(DervanelSpeed, 0)), 1);
}

// ---- settings changed in the middle of a demo ----

struct MiddleCase
{
    int mode, transform, steps; // the demo changed after `steps` single steps
};

// The demo's state as the page reads it, without the setting changed.
ApiState DemoAt(const MiddleCase& c, int extraSteps = 0)
{
    dervanel_timeline_close();
    dervanel_start();
    dervanel_set(DervanelMode, c.mode);
    dervanel_set(DervanelTransform, c.transform);
    for (int i = 0; i < c.steps + extraSteps; ++i)
        dervanel_step();
    return ApiState::Read();
}

std::vector<MiddleCase> MiddleCases()
{
    std::vector<MiddleCase> cases;
    for (int mode : {SingleStepDemo, AnimatedDemo})
        for (int transform = 0; transform < LabelCount(0); ++transform)
            for (int steps : {1, 40, 200}) // seeded; the first scan; well into the scans
                cases.push_back({mode, transform, steps});
    return cases;
}

// A speed change leaves the demo where it was, and it goes on exactly as it
// would have: the same stage, scan, cells and status, step after step.
TEST(CoreApiMiddleOfDemoTest, SpeedChangeLeavesTheDemoWhereItWas)
{
    for (const MiddleCase& c : MiddleCases())
    {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " transform " + std::to_string(c.transform) + " after " +
                     std::to_string(c.steps) + " steps");
        for (int speed : {dervanel_range(DervanelSpeed, 0), dervanel_range(DervanelSpeed, 1), 37})
        {
            const ApiState later = DemoAt(c, 5);
            ApiState expected = DemoAt(c);
            ASSERT_EQ(dervanel_set(DervanelSpeed, speed), 1);
            expected.fields[DervanelSpeed] = speed;
            EXPECT_EQ(ApiState::Read(), expected) << "speed " << speed;
            for (int i = 0; i < 5; ++i)
                dervanel_step();
            ApiState went = ApiState::Read();
            went.fields[DervanelSpeed] = later.fields[DervanelSpeed];
            EXPECT_EQ(went, later) << "five steps after the speed " << speed;
        }
    }
}

// Every other setting restarts the demo: what a fresh start with the new
// setting leaves at its reset (the scan stays where it was until the seeding
// sets it, as in the window; the page's status line is emptied, as it told of
// a state that is gone), and the same steps from there.
TEST(CoreApiMiddleOfDemoTest, OtherSettingsRestartTheDemoAtItsReset)
{
    const struct
    {
        int field, value;
    } changes[] = {{DervanelTransform, 3}, {DervanelTransform, 0}, {DervanelInput, 0}, {DervanelInput, 2},
                   {DervanelSize, 12},     {DervanelThreshold, 40}, {DervanelMode, AnimatedDemo},
                   {DervanelMode, SingleStepDemo}};
    for (const MiddleCase& c : MiddleCases())
        for (const auto& change : changes)
        {
            dervanel_timeline_close();
            SCOPED_TRACE("mode " + std::to_string(c.mode) + " transform " + std::to_string(c.transform) + " after " +
                         std::to_string(c.steps) + " steps: field " + std::to_string(change.field) + " = " +
                         std::to_string(change.value));
            dervanel_start();
            dervanel_set(DervanelMode, c.mode);
            dervanel_set(DervanelTransform, c.transform);
            dervanel_set(change.field, change.value);
            const ApiState fresh = ApiState::Read();
            ASSERT_EQ(fresh.fields[DervanelStage], 1);
            std::vector<ApiState> freshSteps;
            for (int i = 0; i < 3; ++i)
            {
                dervanel_step();
                freshSteps.push_back(ApiState::Read());
            }

            const ApiState was = DemoAt(c);
            ASSERT_EQ(dervanel_set(change.field, change.value), 1);
            ApiState expected = fresh;
            expected.fields[DervanelScanX] = was.fields[DervanelScanX];
            expected.fields[DervanelScanY] = was.fields[DervanelScanY];
            EXPECT_EQ(ApiState::Read(), expected);
            for (int i = 0; i < 3; ++i)
            {
                dervanel_step();
                EXPECT_EQ(ApiState::Read(), freshSteps[i]) << i + 1 << " steps after the change";
            }
        }
}

// The page's controller moves with the requests as the window's with its
// events: each request below stands for one event, and the controller goes
// where the controller's rule takes it from where it was, the button with it;
// a press and a tick give the effect the rule names.
TEST(CoreApiControllerTest, EveryRequestMovesThePagesControllerByItsEvent)
{
    dervanel_start();
    const auto phase = [] { return static_cast<DemoPhase>(dervanel_get(DervanelPhase)); };
    ASSERT_EQ(phase(), FirstDemoPhase(dervanel_get(DervanelMode)));
    const auto finishShown = [] {
        dervanel_complete();
        return dervanel_finish_paint();
    };
    const auto paintCell = [] { return dervanel_paint(300, 300, 600, 600, 1); };
    const struct
    {
        const char* what;
        DemoEvent event;
        int (*request)();
    } requests[] = {
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"threshold", DemoEvent::Restart, [] { return dervanel_set(DervanelThreshold, 40); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"a painted cell", DemoEvent::Restart, paintCell},
        {"animated mode", DemoEvent::ModeChanged, [] { return dervanel_set(DervanelMode, AnimatedDemo); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"tick", DemoEvent::Tick, [] { return dervanel_control(static_cast<int>(DemoEvent::Tick)); }},
        {"speed", DemoEvent::SpeedChanged, [] { return dervanel_set(DervanelSpeed, 300); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"tick", DemoEvent::Tick, [] { return dervanel_control(static_cast<int>(DemoEvent::Tick)); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"the end shown", DemoEvent::Finished, finishShown},
        {"tick", DemoEvent::Tick, [] { return dervanel_control(static_cast<int>(DemoEvent::Tick)); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"input", DemoEvent::Restart, [] { return dervanel_set(DervanelInput, 2); }},
        {"complete mode", DemoEvent::ModeChanged, [] { return dervanel_set(DervanelMode, 0); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"size", DemoEvent::Restart, [] { return dervanel_set(DervanelSize, 20); }},
        {"step mode", DemoEvent::ModeChanged, [] { return dervanel_set(DervanelMode, SingleStepDemo); }},
        {"press", DemoEvent::Press, [] { return dervanel_control(static_cast<int>(DemoEvent::Press)); }},
        {"the end shown", DemoEvent::Finished, finishShown},
    };
    for (const auto& r : requests)
    {
        SCOPED_TRACE(r.what);
        const DemoPhase was = phase();
        const int answer = r.request();
        // A mode change is ruled on in the mode it chose.
        const DemoTransition expected = NextDemoPhase(was, r.event, dervanel_get(DervanelMode));
        if (r.event == DemoEvent::Press || r.event == DemoEvent::Tick)
            EXPECT_EQ(answer, static_cast<int>(expected.effect));
        else
            EXPECT_EQ(answer, 1);
        EXPECT_EQ(static_cast<int>(phase()), static_cast<int>(expected.phase));
        EXPECT_EQ(dervanel_get(DervanelButton), static_cast<int>(DemoButtonOf(expected.phase)));
    }
    // A refused request moves nothing; the other demos have no controller of their own.
    const DemoPhase before = phase();
    EXPECT_EQ(dervanel_set(DervanelSize, 100000), 0);
    EXPECT_EQ(dervanel_control(99), static_cast<int>(DemoEffect::None));
    EXPECT_EQ(phase(), before);
    const int other = dervanel_demo_new();
    EXPECT_EQ(dervanel_demo_get(other, DervanelPhase), 0);
    dervanel_demo_free(other);
}
} // namespace

namespace
{
// ---- a cell's story through the API ----

// Every scan change the API tells of every cell is the engine's arithmetic:
// the neighbour's value the step before, plus the step it added, which has the
// cell's sign (taken away outside the object).
TEST(CoreApiStoryTest, EveryScanChangeAddsAStepOfTheCellsSign)
{
    // The records' sizes as the core declares them.
    const int changeInts = sizeof(DervanelStoryChange) / sizeof(int), headerInts = sizeof(DervanelStoryHead) / sizeof(int);
    const int scanKind = 1;
    for (int transform = 0; transform < LabelCount(0); ++transform)
    {
        SCOPED_TRACE("transform " + std::to_string(transform));
        dervanel_timeline_close();
        dervanel_start();
        dervanel_set(DervanelMode, SingleStepDemo);
        dervanel_set(DervanelTransform, transform);
        dervanel_set(DervanelSize, 11);
        ASSERT_GT(dervanel_timeline_open(0), 0);
        const int w = dervanel_get(DervanelGridWidth), h = dervanel_get(DervanelGridHeight);
        int inside = 0, outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                const int* story = dervanel_cell_story(x, y);
                ASSERT_NE(story, nullptr);
                const bool euclidean = story[2] != 0;
                const std::vector<int> changes(story + headerInts, story + headerInts + changeInts * story[6]);
                for (size_t at = 0; at < changes.size(); at += changeInts)
                {
                    const int* c = changes.data() + at;
                    if (c[2] != scanKind)
                        continue;
                    SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y) + " step " +
                                 std::to_string(c[0]));
                    const int after = c[4], fromX = c[9], fromY = c[10], neighbourValue = c[11], added = c[12];
                    ASSERT_EQ(dervanel_timeline_go(c[0] - 1), 1);
                    EXPECT_EQ(dervanel_cell_value(fromX, fromY), neighbourValue);
                    const long nx = dervanel_cell_vector(fromX, fromY, 0), ny = dervanel_cell_vector(fromX, fromY, 1);
                    ASSERT_EQ(dervanel_timeline_go(c[0]), 1);
                    EXPECT_EQ(dervanel_cell_value(x, y), after);
                    EXPECT_EQ(neighbourValue + added, after);
                    // The weight, or the growth of the squared length from the neighbour's vector to the cell's.
                    const long vx = dervanel_cell_vector(x, y, 0), vy = dervanel_cell_vector(x, y, 1);
                    const long step = euclidean ? vx * vx + vy * vy - nx * nx - ny * ny : std::abs(added);
                    EXPECT_EQ(added, after > 0 ? step : -step) << "added " << added << " to reach " << after;
                    ++(after > 0 ? inside : outside);
                }
            }
        EXPECT_GT(inside, 10);
        EXPECT_GT(outside, 10);
    }
    dervanel_timeline_close();
}

// ---- cell geometry: the pointer's cell and the frame over a cell ----

struct ViewCase
{
    int gridWidth, gridHeight, viewWidth, viewHeight;
};

// Every pixel of the view lies in the frame the core gives the cell the
// pointer finds there, and the frames cover each axis end to end: a frame
// drawn over a cell is what a press in it picks.
TEST(CoreApiCellGeometryTest, EachPixelLiesInTheFrameOfTheCellThePointerFinds)
{
    const ViewCase cases[] = {
        {15, 15, 600, 600},  // the start-up grid
        {32, 32, 719, 719},  // cells of no whole number of pixels
        {30, 12, 600, 240},  // a long grid, its cells square
        {400, 400, 600, 600}, // more than one cell to a pixel here and there
        {4096, 3, 16, 600},  // many cells to a pixel: most cells have none
        {3, 3, 16, 16},      // the smallest grid in the smallest view
    };
    for (const ViewCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.gridWidth) + " x " + std::to_string(c.gridHeight) + " cells over " +
                     std::to_string(c.viewWidth) + " x " + std::to_string(c.viewHeight) + " pixels");
        const std::vector<int> levels(static_cast<size_t>(c.gridWidth) * c.gridHeight, 0);
        ASSERT_EQ(dervanel_load_grey(levels.data(), c.gridWidth, c.gridHeight, 1), 1);
        const struct
        {
            int cells, pixels, component;
        } axes[] = {{c.gridWidth, c.viewWidth, 0}, {c.gridHeight, c.viewHeight, 1}};
        for (const auto& axis : axes)
        {
            EXPECT_EQ(dervanel_cell_edge(0, axis.cells, axis.pixels), 0);
            EXPECT_EQ(dervanel_cell_edge(axis.cells, axis.cells, axis.pixels), axis.pixels);
            for (int p = 0; p < axis.pixels; ++p)
            {
                const int x = axis.component ? 0 : p, y = axis.component ? p : 0;
                const int cell = dervanel_cell_under(x, y, c.viewWidth, c.viewHeight, axis.component);
                ASSERT_GE(cell, 0) << "pixel " << p;
                ASSERT_LT(cell, axis.cells) << "pixel " << p;
                EXPECT_LE(dervanel_cell_edge(cell, axis.cells, axis.pixels), p) << "pixel " << p;
                EXPECT_GT(dervanel_cell_edge(cell + 1, axis.cells, axis.pixels), p) << "pixel " << p;
            }
        }
    }
    dervanel_start();
}
} // namespace
