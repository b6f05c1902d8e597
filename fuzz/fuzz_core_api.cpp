// Fuzzes the browser page's C API (web/core/*.h), compiled natively: the
// bytes are a sequence of calls with their arguments, in any order the page
// could make them and many it never would. After every call the state must
// hold what the engine promises: every setting one its control could give, a
// grid of at least 3 x 3 whose grey levels lie in its grey range, a stage
// between the reset and the end, no magnitude past LargeValue, a timeline's
// position on it; a call that says it was refused changes nothing; reads
// outside the grid give 0; no call traps. Like the page, the calls keep the
// one rule of the API's callers: a timeline is closed before the demo changes
// any other way.
#include "byte_reader.h"
#include "fuzz_check.h"

#include "../web/core/dervanel_core.h"
#include "../web/core/error_api.h"
#include "../web/core/lesson_api.h"
#include "../web/core/pnm_picture.h"

#include "choices.h"
#include "family_common.h"

#include <cmath>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Snapshots cover fields 0 to DervanelGridRevision; a field numbered above that would not be
// compared.
constexpr int Fields = DervanelGridRevision + 1;
// Grids and views stay small: the fuzzer wants many calls, not big ones.
constexpr int LargestSide = 48;
constexpr int LargestView = 160;

// What the API lets a caller read back, taken before and after a call to tell whether a refusal
// left everything alone. A change that shows in none of these members goes unnoticed.
struct Snapshot
{
    std::vector<int> fields;
    std::vector<int> cells; // grey level, value and vector of every cell
    std::string status;
    int timeline;

    // A member added to Snapshot must be added here too, or refused calls could change it without
    // a failure.
    bool operator==(const Snapshot& o) const
    {
        return fields == o.fields && cells == o.cells && status == o.status && timeline == o.timeline;
    }
};

// Reads the state through the API in a fixed order, four numbers per cell, so equal states give
// equal vectors. A 48 x 48 grid gives 9216 cell numbers, which is why the sides are kept small.
Snapshot Take()
{
    Snapshot s;
    for (int f = 0; f < Fields; ++f)
        s.fields.push_back(dervanel_get(f));
    const int w = dervanel_get(DervanelGridWidth);
    const int h = dervanel_get(DervanelGridHeight);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            s.cells.push_back(dervanel_cell_grey(x, y));
            s.cells.push_back(dervanel_cell_value(x, y));
            s.cells.push_back(dervanel_cell_vector(x, y, 0));
            s.cells.push_back(dervanel_cell_vector(x, y, 1));
        }
    s.status = dervanel_status();
    s.timeline = dervanel_timeline_position();
    return s;
}

// Runs once after the start and again after every call, so a failure points at the last call made.
// Limits that can change between calls, such as the grey range and the complete stage, are read
// afresh each time.
void CheckInvariants()
{
    FUZZ_CHECK(dervanel_get(DervanelTransform) >= 0 && dervanel_get(DervanelTransform) < TransformCount,
               "the transform is one of the list");
    FUZZ_CHECK(dervanel_get(DervanelInput) >= 0 && dervanel_get(DervanelInput) < InputCount, "the input is one of the list");
    FUZZ_CHECK(dervanel_get(DervanelMode) >= 0 && dervanel_get(DervanelMode) < DemoModeCount, "the mode is one of the list");
    FUZZ_CHECK(dervanel_get(DervanelSpeed) >= dervanel_range(DervanelSpeed, 0) &&
                   dervanel_get(DervanelSpeed) <= dervanel_range(DervanelSpeed, 1),
               "the speed lies in its slider's range");
    const int w = dervanel_get(DervanelGridWidth);
    const int h = dervanel_get(DervanelGridHeight);
    FUZZ_CHECK(w >= 3 && h >= 3, "a grid is at least 3 x 3");
    // The shown stage is accepted by a test of its own, so it need not lie between 0 and the
    // complete stage.
    const int stage = dervanel_get(DervanelStage);
    FUZZ_CHECK((stage >= 0 && stage <= dervanel_get(DervanelCompleteStage)) || stage == dervanel_get(DervanelShownStage),
               "the stage lies from the reset to the end, or marks a finished demo shown");
    const int low = dervanel_get(DervanelGreyMin);
    const int high = dervanel_get(DervanelGreyMax);
    FUZZ_CHECK(low <= high, "the grey range is not empty");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const int grey = dervanel_cell_grey(x, y);
            FUZZ_CHECK(grey >= low && grey <= high, "every grey level lies in the grey range");
            const int value = dervanel_cell_value(x, y);
            FUZZ_CHECK(value >= -LargeValue && value <= LargeValue, "no magnitude passes LargeValue");
        }
    // One cell just past each side: for a 3 x 3 grid these are (-1, 0), (0, -1), (3, 0) and (0,
    // 3).
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {w, 0}, {0, h}};
    for (const auto& [x, y] : outside)
        FUZZ_CHECK(dervanel_cell_value(x, y) == 0 && dervanel_cell_grey(x, y) == 0 && dervanel_cell_vector(x, y, 0) == 0,
                   "a cell outside the grid reads 0");
    // A negative position means that no timeline is open, so there is no end to compare it with.
    const int position = dervanel_timeline_position();
    if (position >= 0)
        FUZZ_CHECK(position <= dervanel_timeline_end(), "the timeline's position lies on it");
    FUZZ_CHECK(std::strlen(dervanel_status()) < 4096, "the status is a short string");
}

// Runs `call`; when it says it was refused (returns 0), nothing may have changed.
template <typename Call> void Refusable(Call call, const char* what)
{
    // The state is global to the API, so it has to be copied before the call; afterwards there is
    // nothing left to compare with.
    const Snapshot before = Take();
    if (call())
        return;
    const Snapshot after = Take();
    if (after == before)
        return;
    // The differences are printed before the abort, because the failure message alone says which
    // rule broke but not which value moved.
    for (int f = 0; f < Fields; ++f)
        if (before.fields[f] != after.fields[f])
            std::fprintf(stderr, "field %d: %d -> %d\n", f, before.fields[f], after.fields[f]);
    if (before.status != after.status)
        std::fprintf(stderr, "status: \"%s\" -> \"%s\"\n", before.status.c_str(), after.status.c_str());
    if (before.timeline != after.timeline)
        std::fprintf(stderr, "timeline: %d -> %d\n", before.timeline, after.timeline);
    if (before.cells != after.cells)
        std::fprintf(stderr, "cells changed\n");
    // The line number is the same for every caller of this template, so `what` has to tell which
    // call failed.
    FuzzFailure(__FILE__, __LINE__, what);
}

const std::string& LabLayouts()
{
    // The file is read on first use and kept for all later inputs. If it cannot be opened the text
    // is empty, and the lab call then builds a layout from the bytes instead.
    static const std::string text = [] {
        std::ifstream file(DERVANEL_LAB_LAYOUTS);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    return text;
}

// A value near the edges of what a call takes, or anywhere.
int Argument(ByteReader& in, int low, int high)
{
    // One byte picks the kind: five of the eight choices are edge or extreme values, the other
    // three read a value in the range. Once the bytes run out Next gives 0, so the result is low -
    // 1.
    switch (in.Next(0, 7))
    {
    case 0: return low - 1;
    case 1: return high + 1;
    case 2: return low;
    case 3: return high;
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    case 4: return in.Next(0, 1) ? -2147483647 - 1 : 2147483647;
    default: return in.Next(low, high);
    }
}

void LoadSomething(ByteReader& in)
{
    // The sizes are read for every loader, so the PNM branch uses up their bytes too, although its
    // size comes from the file's header.
    const int w = Argument(in, 3, LargestSide);
    const int h = Argument(in, 3, LargestSide);
    // Only sizes that pass this get a real buffer, which then holds at most 48 x 48 cells. A side
    // of 2 still passes, so the loaders also see grids that are too small together with valid
    // memory.
    const bool drawable = w > 0 && h > 0 && w <= LargestSide && h <= LargestSide;
    switch (in.Next(0, 2))
    {
    case 0:
    {
        // The width passed on is always below 3, so the call has to be refused before it reads the
        // null levels: 49 becomes 2, while -1 stays -1.
        if (!drawable)
            return Refusable([&] { return dervanel_load_grey(nullptr, w < 3 ? w : 2, h, 0); }, "a refused grid changes nothing");
        std::vector<int> levels(static_cast<size_t>(w) * h);
        // About three levels in four are plain 0 or 100, which gives grids with clear shapes; the
        // rest run from -300 to 300, past any grey range. When the bytes end, the remaining cells
        // all get -300.
        for (int& level : levels)
            level = in.Next(0, 3) == 0 ? in.Next(-300, 300) : in.Next(0, 1) * 100;
        const int threshold = in.Next(0, 3) == 0 ? DervanelPictureThreshold : Argument(in, -5, 105);
        Refusable([&] { return dervanel_load_grey(levels.data(), w, h, threshold); }, "a refused grid changes nothing");
        break;
    }
    case 1:
    {
        // There is no buffer for such a size, so the call is left out.
        if (!drawable)
            return;
        std::vector<unsigned char> rgba(4 * static_cast<size_t>(w) * h);
        for (unsigned char& byte : rgba)
            byte = static_cast<unsigned char>(in.Next(0, 255));
        Refusable([&] { return dervanel_load_pixels(rgba.data(), w, h); }, "a refused picture changes nothing");
        break;
    }
    default:
    {
        // A PNM file from the bytes, often with a header that reads.
        std::string file = in.Next(0, 1) ? "P5\n" + std::to_string(in.Next(1, 40)) + " " + std::to_string(in.Next(1, 40)) + "\n255\n"
                                         : "P";
        // At most 255 bytes follow the header, at one byte per pixel: a 10 x 20 picture can be
        // complete, a 16 x 16 one needs 256 and always falls short. Both whole and cut-off files
        // are tried.
        const int length = in.Next(0, 255);
        for (int i = 0; i < length && !in.AtEnd(); ++i)
            file += static_cast<char>(in.Next(0, 255));
        const Snapshot before = Take();
        const int result = dervanel_load_pnm(reinterpret_cast<const unsigned char*>(file.data()),
                                             static_cast<int>(file.size()), LargestSide * LargestSide);
        // Refusable does not fit here, since it takes any nonzero result as success; for this call
        // only 1 means that the picture was loaded.
        if (result != 1)
            FUZZ_CHECK(Take() == before, "a refused PNM picture changes nothing");
        break;
    }
    }
}

// The calls that change the settings, the grid or the demo other than
// through the timeline: as the page does, each closes the timeline first.
bool ChangesDemo(int call) { return call <= 8 || call == 16 || call == 17 || call == 19; }

// Makes one API call chosen by the next byte, with arguments from the bytes after it. Results are
// checked here only where the call promises something of its own; the caller checks the general
// invariants afterwards.
void Call(ByteReader& in)
{
    const int call = in.Next(0, 19);
    // A new case that changes the demo outside the timeline must have its number added to
    // ChangesDemo, or it would run with a timeline still open.
    if (ChangesDemo(call))
        dervanel_timeline_close();
    switch (call)
    {
    case 0:
    {
        // The upper bound is Fields itself, one past the last field, so an unknown field turns up
        // even among the ordinary values.
        const int field = Argument(in, 0, Fields);
        int value = Argument(in, 0, 1000);
        if (field == DervanelSize && value > LargestSide)
            value = in.Next(0, 1) ? 401 : 9; // past the slider either way: refused
        Refusable([&] { return dervanel_set(field, value); }, "a refused setting changes nothing");
        break;
    }
    case 1: dervanel_reset(); break;
    case 2:
    case 3:
        // Two call numbers share this loop, and one call takes up to 64 steps, so that runs get
        // deep into the scans within the limit on calls.
        for (int i = in.Next(1, 64); i > 0; --i)
            dervanel_step();
        break;
    case 4: dervanel_complete(); break;
    case 5:
    {
        const int complete = dervanel_get(DervanelCompleteStage);
        const int shown = dervanel_get(DervanelShownStage);
        // This must be read before dervanel_finish_paint, which may move the stage from complete
        // to shown.
        const bool wasComplete = dervanel_get(DervanelStage) == complete;
        const bool finished = dervanel_finish_paint();
        const int stage = dervanel_get(DervanelStage);
        // Mode 0 is "Complete transform": a paint there never reports a finished demo. In the
        // other modes it reports one exactly when the stage was complete beforehand, and the stage
        // must then be the shown one.
        if (dervanel_get(DervanelMode) == 0)
            FUZZ_CHECK(!finished && (stage == complete || stage == shown), "a paint in Complete transform mode shows the end");
        else
            FUZZ_CHECK(finished == wasComplete && (!finished || stage == shown),
                       "a paint marks a demo shown exactly when it has just finished");
        break;
    }
    case 6:
    {
        const int w = Argument(in, 1, LargestView);
        const int h = Argument(in, 1, LargestView);
        const bool drawable = w >= 1 && h >= 1 && w <= LargestView && h <= LargestView;
        if (drawable)
            FUZZ_CHECK(dervanel_render(w, h) != nullptr, "a view of a drawable size is drawn");
        else if (w < 1 || h < 1 || w > 8192 || h > 8192)
            FUZZ_CHECK(dervanel_render(w, h) == nullptr, "a view of no pixels, or past the largest, is refused");
        break;
    }
    case 7:
    {
        const int vw = Argument(in, 1, LargestView);
        const int vh = Argument(in, 1, LargestView);
        const int x = Argument(in, -2, LargestView);
        const int y = Argument(in, -2, LargestView);
        dervanel_paint(x, y, vw, vh, in.Next(0, 1));
        break;
    }
    case 8: LoadSomething(in); break;
    case 9:
        // The result is not looked at, so only the general invariants judge whether opening went
        // well.
        dervanel_timeline_open(Argument(in, 0, 3000));
        break;
    case 10:
    {
        const int step = Argument(in, 0, 3000);
        Refusable([&] { return dervanel_timeline_go(step); }, "a refused move along the timeline changes nothing");
        // The move is asked for a second time, since Refusable does not hand back the first
        // result. The position is compared only if a timeline is open, the step lies on it and the
        // call reports success.
        if (dervanel_timeline_position() >= 0 && step >= 0 && step <= dervanel_timeline_end() && dervanel_timeline_go(step))
            FUZZ_CHECK(dervanel_timeline_position() == step, "a move along the timeline reaches its step");
        break;
    }
    case 11:
    {
        const int span = Argument(in, 0, 2);
        Refusable([&] { return dervanel_timeline_run(span); }, "a refused run changes nothing");
        break;
    }
    case 12:
    {
        const int kind = Argument(in, 0, 2);
        const int x = Argument(in, 0, LargestSide);
        const int y = Argument(in, 0, LargestSide);
        Refusable([&] { return dervanel_timeline_break(kind, x, y); }, "a breakpoint that never hits changes nothing");
        break;
    }
    case 13:
        dervanel_timeline_close();
        // -1 is also what CheckInvariants takes as no open timeline.
        FUZZ_CHECK(dervanel_timeline_position() == -1, "a closed timeline has no position");
        break;
    case 14:
    {
        // These calls only read, and their results are ignored: what counts is that none of them
        // traps on odd cells, sizes or indices and that the invariants still hold afterwards.
        const int x = Argument(in, -1, LargestSide);
        const int y = Argument(in, -1, LargestSide);
        dervanel_cell_under(x, y, Argument(in, 1, LargestView), Argument(in, 1, LargestView), in.Next(0, 2));
        dervanel_cell_story(x, y);
        dervanel_candidates();
        dervanel_next_change();
        dervanel_story_text(Argument(in, 0, 40));
        dervanel_stage_name(Argument(in, 0, 8));
        dervanel_neighbour_name(in.Next(-2, 2), in.Next(-2, 2));
        break;
    }
    case 15:
    {
        const int measured = dervanel_error_measure();
        FUZZ_CHECK(measured >= DervanelTooBig && measured <= DervanelMeasured, "a measure says what it did");
        // The figures, distances and renders below are asked for only after a successful measure.
        if (measured == DervanelMeasured)
        {
            // The loop relies on the figures being numbered without gaps from the first to the
            // last. A division of zero by zero in one of them would show here as a value that is
            // not finite.
            for (int f = DervanelFigureCells; f <= DervanelFigureWorstTenths; ++f)
                FUZZ_CHECK(std::isfinite(dervanel_error_figure(f)), "every figure is a number");
            const int w = dervanel_get(DervanelGridWidth);
            const int h = dervanel_get(DervanelGridHeight);
            dervanel_error_render(in.Next(1, LargestView), in.Next(1, LargestView));
            // The copy touches all w * h distances, so the array behind the pointer must cover the
            // whole grid.
            const std::vector<int> tenths(dervanel_distance_tenths(), dervanel_distance_tenths() + static_cast<size_t>(w) * h);
            dervanel_difference_render(tenths.data(), in.Next(1, LargestView), in.Next(1, LargestView));
            // The ranges -1 to w and -1 to h include the cells just outside each side.
            dervanel_exact_cell(in.Next(-1, w), in.Next(-1, h));
            dervanel_error_cell(in.Next(-1, w), in.Next(-1, h));
        }
        break;
    }
    case 16:
        dervanel_follow(Argument(in, 0, TransformCount - 1), Argument(in, 0, 6), Argument(in, -1, LargestSide),
                        Argument(in, -1, LargestSide), Argument(in, 0, 3000));
        break;
    case 17:
    {
        // The failure lab's own layouts, or a layout from the bytes; then a preset.
        std::string text = in.Next(0, 1) ? LabLayouts() : "";
        // The loop adds characters only when no layout text was taken from the file; otherwise its
        // count starts at 0.
        for (int i = text.empty() ? in.Next(0, 120) : 0; i > 0 && !in.AtEnd(); --i)
            text += static_cast<char>(in.Next(0, 1) ? " .#\n:0123456789abcdefghijklmnopqrstuvwxyz"[in.Next(0, 41)]
                                                    : in.Next(1, 255));
        dervanel_lab_read(text.c_str());
        // The same index goes to the text and the load call, and may be negative or past the last
        // preset; a load that returns 0 must leave the demo as it was.
        const int index = Argument(in, 0, 8);
        dervanel_lab_text(index, Argument(in, 0, 2));
        Refusable([&] { return dervanel_lab_load(index); }, "a preset that cannot load changes nothing");
        break;
    }
    case 18:
        // The lists run on past both ends of 0 to 4, each with an entry number of its own from the
        // bytes.
        for (int list = -1; list <= 5; ++list)
            dervanel_label(list, Argument(in, 0, 10));
        dervanel_range(Argument(in, 0, Fields), in.Next(0, 1));
        break;
    default: dervanel_start(); break;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader in(data, size);
    // The API's state outlives one input, so the timeline, the lab's layouts and the demo are put
    // back first; otherwise a failure could depend on earlier inputs and not repeat from its own
    // bytes. The timeline is closed before the demo restarts, as the callers' rule demands.
    dervanel_timeline_close();
    dervanel_lab_read("");
    dervanel_start();
    // Checked before the first call, so that a bad starting state is not blamed on that call.
    CheckInvariants();
    // The limit keeps one input short: even if every call were a stepping one, there would be at
    // most 64 x 64 = 4096 steps. An empty input tests just the start.
    for (int calls = 0; calls < 64 && !in.AtEnd(); ++calls)
    {
        Call(in);
        CheckInvariants();
    }
    return 0;
}
