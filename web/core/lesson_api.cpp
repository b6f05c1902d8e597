/*
 * Hands the demo's state to the browser page as int arrays and strings through plain C functions.
 * Opening resets the demo and builds a timeline; the moving functions then go along it, and the
 * questions are answered from theDemo at the position reached or from the timeline as a whole.
 * Answers are built in a few shared buffers, so a pointer is good only until another call fills
 * the same buffer. Stories and step records are made on the first question that needs them, and
 * closing drops them with the timeline.
 */
#include "lesson_api.h"

#include "border_rule.h"
#include "chamfer_mask.h"
#include "cell_story.h"
#include "choices.h"
#include "dervanel_core.h"
#include "engine.h"
#include "language.h"
#include "lesson_records.h"
#include "render_rules.h"
#include "pseudocode.h"
#include "scan_candidates.h"
#include "step_records.h"
#include "timeline.h"
#include "unit_texts.h"
#include "vector_mismatch.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
std::unique_ptr<Timeline> timeline;
// The story last told, kept until the timeline closes: telling it replays the
// whole transform.
std::unique_ptr<CellStory> story;
// Shared by the candidates, the cell story, the next change and the mismatch cells: a call to one
// of them overwrites the ints another returned and may move them in memory.
std::vector<int> record;
std::string text;
// The timeline's steps by pseudocode line, recorded when first asked for.
std::optional<StepRecords> stepRecords;
// Kept apart from record, so asking for a line's cells leaves a story or candidate list already
// handed out as it was.
std::vector<int> lineCells;

bool Open() { return timeline != nullptr; }

const StepRecords& Steps()
{
    // Callers check Open() first, since the recording follows the timeline pointer.
    if (!stepRecords)
        stepRecords = RecordSteps(*timeline);
    return *stepRecords;
}

// The step as a candidate applied it: taken from a cell at or below zero.
int SignedStep(const ScanCandidates& c, const Candidate& k) { return c.addsStep ? k.step : -k.step; }

// Appends a record's ints.
template <typename Record> void Append(const Record& r)
{
    // Reads the struct as a plain array of ints, which holds only while a record has nothing but
    // int members. Their order of declaration is then the layout the page sees, so moving a field
    // moves it for the page too.
    const int* ints = reinterpret_cast<const int*>(&r);
    record.insert(record.end(), ints, ints + sizeof(Record) / sizeof(int));
}

void RecordCandidates(const ScanCandidates& c)
{
    record.clear();
    DervanelCandidatesHead h{};
    h.scanStep = c.scanStep;
    h.euclidean = c.euclidean;
    h.stage = c.stage;
    h.x = c.x;
    h.y = c.y;
    h.cellValue = c.cellValue;
    h.cellVx = c.cellVx;
    h.cellVy = c.cellVy;
    h.edgeCell = c.edgeCell;
    h.addsStep = c.addsStep;
    h.winner = c.winner;
    h.result = c.result;
    h.resultVx = c.resultVx;
    h.resultVy = c.resultVy;
    // The reader needs the count to know where to stop: the head takes 15 ints and each entry 15,
    // so candidate 2 (from 0) starts at 15 + 2 * 15 = 45.
    h.count = static_cast<int>(c.candidates.size());
    Append(h);
    for (const Candidate& k : c.candidates)
    {
        DervanelCandidateEntry e{};
        e.x = k.x;
        e.y = k.y;
        e.diagonal = k.diagonal;
        e.neighbourValue = k.neighbourValue;
        // A step of 14 is written as -14 when the cell takes its step away, so the page can add
        // this number as it stands.
        e.step = SignedStep(c, k);
        e.value = k.value;
        e.neighbourVx = k.neighbourVx;
        e.neighbourVy = k.neighbourVy;
        e.deltaX = k.deltaX;
        e.deltaY = k.deltaY;
        e.vx = k.vx;
        e.vy = k.vy;
        e.bestBefore = k.bestBefore;
        e.verdict = static_cast<int>(k.verdict);
        e.fromMagnitude = k.fromMagnitude;
        Append(e);
    }
}

void RecordStory(const CellStory& s)
{
    record.clear();
    DervanelStoryHead h{};
    h.x = s.x;
    h.y = s.y;
    h.euclidean = s.euclidean;
    h.reachesEdge = s.reachesEdge;
    h.directSteps = s.directSteps;
    h.diagonalSteps = s.diagonalSteps;
    // Both counts are needed to find the links, which follow the changes: with 8 ints of head and
    // 14 per change, 3 changes put the first link at 8 + 3 * 14 = 50.
    h.changeCount = static_cast<int>(s.changes.size());
    h.linkCount = static_cast<int>(s.chain.size());
    Append(h);
    for (const CellChange& c : s.changes)
    {
        DervanelStoryChange e{};
        e.step = static_cast<int>(c.step);
        e.stage = c.stage;
        e.kind = static_cast<int>(c.kind);
        e.before = c.before;
        e.after = c.after;
        e.beforeVx = c.beforeVx;
        e.beforeVy = c.beforeVy;
        e.afterVx = c.afterVx;
        e.afterVy = c.afterVy;
        e.fromX = c.fromX;
        e.fromY = c.fromY;
        e.neighbourValue = c.winner.neighbourValue;
        // The mended rule built it on the neighbour's magnitude with the cell's sign.
        const int base = c.winner.fromMagnitude ? -c.winner.neighbourValue : c.winner.neighbourValue;
        // Gets the step back from the winner's value: 24 from a neighbour at 14 gives 10. From a
        // magnitude, a neighbour at -14 counts as 14, so 24 gives 10 again and not 38.
        e.added = c.winner.value - base;
        e.fromMagnitude = c.winner.fromMagnitude;
        Append(e);
    }
    for (const ChainLink& l : s.chain)
    {
        DervanelStoryLink e{};
        e.x = l.x;
        e.y = l.y;
        e.value = l.value;
        e.vx = l.vx;
        e.vy = l.vy;
        e.kind = static_cast<int>(l.kind);
        e.added = l.added;
        e.deltaX = l.deltaX;
        e.deltaY = l.deltaY;
        Append(e);
    }
}

// The page's demo runs a chamfer mask of the learner's own, whose values are its half steps.
bool OwnMask() { return RunsOwnMask(theDemo.transformType, theDemo.mask); }

// A mask's value in its half steps with the length it makes, as the view
// shows it: "56 half steps, that is 28 (2.8 px)"; "far" for one not reached.
std::string HalfStepsText(int value)
{
    if (UnitText::IsFar(value) || !OwnMask())
        return UnitText::Value(value);
    return Filled("%s half steps, that is %s",
                  {std::to_string(value), UnitText::Tenths(MaskValueInTenths(theDemo.mask, value))});
}

// A step that changes its scan cell by a candidate taken.
bool ChangesCell(const ScanCandidates& c)
{
    // A winner of -1 means the cell keeps its value, and an edge cell is passed over whatever its
    // candidates say.
    return c.scanStep && !c.edgeCell && c.winner >= 0;
}
} // namespace

int dervanel_timeline_open(int steps)
{
    // Closed before the mode is checked, so a refused opening also leaves no old timeline, story
    // or step records behind.
    dervanel_timeline_close();
    if (theDemo.demoMode == CompleteTransform)
        return -1;
    // A reset leaves the status line as it was: at step 0 that is its text.
    const std::string atReset = steps <= 0 ? theDemo.statusText : "";
    ResetTransform();
    timeline = std::make_unique<Timeline>(atReset);
    // A negative count goes to the reset and one past the end to the end: 500 on a timeline of 300
    // steps stops at 300.
    timeline->GoTo(std::clamp<long>(steps, 0, timeline->End()));
    return static_cast<int>(timeline->End());
}

void dervanel_timeline_close(void)
{
    // The story and the step records were read from this timeline and would describe the wrong
    // transform if they outlived it.
    timeline.reset();
    story.reset();
    stepRecords.reset();
}

int dervanel_timeline_step_line(int step)
{
    if (!Open() || step < 1 || step > timeline->End())
        return -1;
    // The stage the step began at, without recording every step.
    const long at = timeline->Position();
    // GoTo moves theDemo itself, so the stage has to be read between this move and the one back.
    // Step 5 is the one made from position 4, hence the step before; step 0 is the reset and has
    // no line.
    timeline->GoTo(step - 1);
    const int stage = theDemo.stage;
    timeline->GoTo(at);
    return PseudocodeLineOfStage(theDemo.transformType, stage);
}

const int* dervanel_timeline_line_cells(int line)
{
    // The first int is held free for the count, so without a timeline the page still gets a list,
    // of 0 cells, and not null.
    lineCells = {0};
    if (Open())
    {
        const StepRecords& r = Steps();
        // Cells are numbered row by row: in a grid 10 wide, cell 23 is x = 23 % 10 = 3, y = 23 /
        // 10 = 2.
        for (int cell : CellsChangedByLine(r, line, timeline->Position()))
            lineCells.insert(lineCells.end(), {cell % r.width, cell / r.width});
    }
    // The whole-number division drops the count's own place: 3 cells make 7 ints, and 7 / 2 = 3.
    lineCells[0] = static_cast<int>(lineCells.size() / 2);
    return lineCells.data();
}

int dervanel_timeline_cell_last_step(int x, int y)
{
    // The grid check also guards the index below, where an x past the row's end would land in the
    // next row.
    if (!Open() || !timeline->CellInGrid(x, y))
        return -1;
    const StepRecords& r = Steps();
    return static_cast<int>(r.lastSet[static_cast<std::size_t>(x) + static_cast<std::size_t>(r.width) * y]);
}

int dervanel_timeline_position(void) { return Open() ? static_cast<int>(timeline->Position()) : -1; }
int dervanel_timeline_end(void) { return Open() ? static_cast<int>(timeline->End()) : -1; }

int dervanel_steps_to_end(void)
{
    const DemoState& s = theDemo;
    if (s.demoMode == CompleteTransform)
        return -1;
    return static_cast<int>(TimelineEnd(s.transformType, s.gridWidth, s.gridHeight));
}

// Open() comes first so that a missing timeline is never followed.
int dervanel_timeline_go(int step) { return Open() && timeline->GoTo(step) ? 1 : 0; }

int dervanel_timeline_run(int span)
{
    // The range is checked before the cast, as the number comes from the page and the cast itself
    // refuses nothing.
    if (!Open() || span < 0 || span > 2)
        return 0;
    return timeline->RunToEndOf(static_cast<Span>(span)) ? 1 : 0;
}

int dervanel_timeline_break(int kind, int x, int y)
{
    if (!Open() || kind < 0 || kind > 2)
        return 0;
    Breakpoint b;
    b.kind = static_cast<Breakpoint::Kind>(kind);
    b.x = x;
    b.y = y;
    return timeline->RunToBreakpoint(b) ? 1 : 0;
}

int dervanel_cell_under(int x, int y, int viewWidth, int viewHeight, int component)
{
    if (viewWidth < 1 || viewHeight < 1)
        return -1;
    // CellUnderPointer gets the view's size through theDemo, so this question writes to the demo,
    // and the size stays there after the call.
    theDemo.canvasWidth = viewWidth;
    theDemo.canvasHeight = viewHeight;
    const CellPosition cell = CellUnderPointer(x, y, theDemo);
    return component ? cell.y : cell.x;
}

int dervanel_cell_edge(int cell, int cells, int pixels)
{
    // A cell equal to cells passes on purpose: it asks for the end of the axis.
    if (cells < 1 || pixels < 1 || cell < 0 || cell > cells)
        return -1;
    return FirstPixelOfCell(cell, cells, pixels);
}

const int* dervanel_candidates(void)
{
    if (theDemo.demoMode == CompleteTransform)
        return nullptr;
    RecordCandidates(FindScanCandidates(theDemo));
    return record.data();
}

const int* dervanel_cell_story(int x, int y)
{
    if (!Open() || !timeline->CellInGrid(x, y))
        return nullptr;
    // The story covers the whole timeline, so moving along it does not make the kept one stale;
    // only another cell does.
    if (!story || story->x != x || story->y != y)
        story = std::make_unique<CellStory>(TellCellStory(*timeline, x, y));
    RecordStory(*story);
    return record.data();
}

const char* dervanel_story_text(int index)
{
    // Stays empty when no branch fits: no story told, an index past the changes, an empty chain,
    // or step counts asked of a Euclidean story or one that reaches no edge. The story may also
    // have been replaced by dervanel_mismatch_text, which tells its own cell's.
    text.clear();
    if (story && index == -1 && !story->chain.empty())
        text = ChainSum(*story);
    else if (story && index == -2 && !story->euclidean && story->reachesEdge)
        text = ChainStepCounts(*story);
    else if (story && index >= 0 && index < static_cast<int>(story->changes.size()))
        text = ChangeLabel(story->changes[index], theDemo.transformType);
    return Shown(text.c_str());
}

const int* dervanel_next_change(void)
{
    if (!Open())
        return nullptr;
    const long from = timeline->Position();
    ScanCandidates found;
    bool hit = false;
    // Looks before it steps, so the step about to be made counts too. From position 7, if step 8
    // meets an edge cell and step 9 changes its cell, the search moves once, to 8, and reports 8 +
    // 1 = 9.
    for (;;)
    {
        FindScanCandidates(theDemo, found);
        hit = ChangesCell(found);
        if (hit || !timeline->StepForward())
            break;
    }
    DervanelNextChange next{};
    next.step = static_cast<int>(timeline->Position() + 1);
    next.x = found.x;
    next.y = found.y;
    next.value = found.result;
    next.stage = found.stage;
    record.clear();
    Append(next);
    // The search moved the demo, so it is put back whether or not a change was found; the position
    // had to be read into the record before this.
    timeline->GoTo(from);
    return hit ? record.data() : nullptr;
}

const char* dervanel_stage_name(int stage) { return Shown(Translated(StageName(theDemo.transformType, stage))); }

const char* dervanel_neighbour_name(int dx, int dy) { return Shown(Translated(NeighbourName(dx, dy))); }

const char* dervanel_quantity_text(int form, int a, int b)
{
    switch (form)
    {
    case 0: text = UnitText::Value(a); break;
    case 1: text = UnitText::Tenths(a); break;
    case 2: text = UnitText::Squared(a); break;
    case 3: text = UnitText::SquaredShort(a); break;
    case 4: text = UnitText::Vector(a, b); break;
    case 5: text = UnitText::Offset(a, b); break;
    case 6: text = HalfStepsText(a); break;
    default: text.clear();
    }
    return Shown(text.c_str());
}

int dervanel_value_unit(int stage)
{
    // Relies on the stages being numbered in order: those below SeededStage still hold signs.
    if (stage < SeededStage)
        return 0;
    if (OwnMask())
        return 3;
    return IsEuclidean(theDemo.transformType) && Euclidean::HoldsSquaredLengths(stage) ? 2 : 1;
}

const char* dervanel_value_unit_sentence(void)
{
    text = OwnMask() ? MaskUnitSentence(theDemo.mask) : "";
    return Shown(text.c_str());
}

const char* dervanel_border_rule_text(int x, int y)
{
    // Checked against theDemo and not the timeline, as the rule can be asked for with none open.
    const bool inside = x >= 0 && y >= 0 && x < theDemo.gridWidth && y < theDemo.gridHeight;
    text = inside ? BorderRuleText(theDemo, x, y) : "";
    return Shown(text.c_str());
}

const char* dervanel_mismatch_text(int x, int y)
{
    text.clear();
    if (Open() && timeline->CellInGrid(x, y) && ValueDiffersFromVector(theDemo, x, y))
    {
        // Uses the same kept story as dervanel_cell_story, so a question about another cell
        // replaces the one told there.
        if (!story || story->x != x || story->y != y)
            story = std::make_unique<CellStory>(TellCellStory(*timeline, x, y));
        text = MismatchText(theDemo, *story, timeline->Position());
    }
    return Shown(text.c_str());
}

const int* dervanel_mismatch_cells(void)
{
    record = {0};
    // Leaves out the border ring; a grid under 3 cells on a side has no interior and gives a count
    // of 0.
    for (int y = 1; y < theDemo.gridHeight - 1; ++y)
        for (int x = 1; x < theDemo.gridWidth - 1; ++x)
            if (ValueDiffersFromVector(theDemo, x, y))
                record.insert(record.end(), {x, y});
    record[0] = static_cast<int>(record.size() / 2);
    return record.data();
}
