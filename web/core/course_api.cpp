/*
 * Offers pseudocode, a recorded run that can be moved through step by step, and exercises, all as
 * plain functions over numbers and C strings. dervanel_course_open resets the shared theDemo,
 * records the run and moves to a step; the position, step and cell queries then read that timeline
 * and its records, and answer -1 or an empty result while no course is open. Making an exercise
 * closes the course. Results are built in file-level variables that later calls overwrite.
 */
#include "course_api.h"

#include "cell_story.h"
#include "choices.h"
#include "demo_state.h"
#include "dervanel_core.h"
#include "engine.h"
#include "exercises.h"
#include "language.h"
#include "pseudocode.h"
#include "step_records.h"
#include "timeline.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Null means no course is open. The records describe this timeline's run, so the two are filled
// and dropped together.
std::unique_ptr<Timeline> timeline;
StepRecords records;
std::unique_ptr<Exercise> exercise;
// Lives outside dervanel_line_cells so that the pointer it returns outlasts the call; the next
// call replaces the contents.
std::vector<int> cells;
std::string text;
std::vector<std::string> demoLines;

bool Open() { return timeline != nullptr; }
} // namespace

int dervanel_pseudocode_count(int transform)
{
    // The count of 0 for an unknown transform also makes dervanel_pseudocode_text refuse every
    // line of it.
    return transform < 0 || transform > 3 ? 0 : static_cast<int>(PseudocodeLines(transform).size());
}

const char* dervanel_pseudocode_text(int transform, int line)
{
    if (line < 0 || line >= dervanel_pseudocode_count(transform))
        return nullptr;
    return Shown(PseudocodeLines(transform)[static_cast<std::size_t>(line)].c_str());
}

int dervanel_demo_pseudocode_count(void)
{
    // Rebuilt on each call, because the lines depend on the demo's current transform, mask and
    // diagonal setting.
    demoLines = PseudocodeLines(theDemo.transformType, theDemo.mask, theDemo.mendedDiagonals);
    return static_cast<int>(demoLines.size());
}

const char* dervanel_demo_pseudocode_text(int line)
{
    // The count call also refreshes demoLines, so it has to run before the lines are indexed
    // below.
    if (line < 0 || line >= dervanel_demo_pseudocode_count())
        return nullptr;
    return Shown(demoLines[static_cast<std::size_t>(line)].c_str());
}

int dervanel_pseudocode_line(int transform, int stage)
{
    return transform < 0 || transform > 3 ? -1 : PseudocodeLineOfStage(transform, stage);
}

int dervanel_course_open(int steps)
{
    // The old timeline goes before the demo it was built on is reset.
    dervanel_course_close();
    theDemo.demoMode = SingleStepDemo;
    ResetTransform();
    timeline = std::make_unique<Timeline>(theDemo.statusText);
    records = RecordSteps(*timeline);
    // Recording comes first, then the move to the wanted step. Steps outside the run are clamped:
    // in a run of 120, 500 lands on 120 and -5 on 0.
    timeline->GoTo(std::clamp<long>(steps, 0, timeline->End()));
    // Returns the length of the run, not the step reached, which can be lower.
    return static_cast<int>(timeline->End());
}

int dervanel_course_go(int steps)
{
    if (!Open())
        return -1;
    timeline->GoTo(std::clamp<long>(steps, 0, timeline->End()));
    return static_cast<int>(timeline->Position());
}

int dervanel_course_position(void) { return Open() ? static_cast<int>(timeline->Position()) : -1; }
int dervanel_course_end(void) { return Open() ? static_cast<int>(timeline->End()) : -1; }

int dervanel_step_line(int step)
{
    // Steps count from 1; position 0 comes before the first step and has no line.
    if (!Open() || step < 1 || step > records.End())
        return -1;
    return records.line[static_cast<std::size_t>(step)];
}

const char* dervanel_step_sentence(int step)
{
    text = Open() ? SentenceOfStep(*timeline, records, step) : std::string();
    return Shown(text.c_str());
}

const int* dervanel_line_cells(int line)
{
    // Entry 0 is held for the number of cells, and x, y pairs follow. With no course open the
    // result is that single 0.
    cells = {0};
    // Cells are numbered row by row: at width 8, cell 21 becomes the pair 5, 2.
    if (Open())
        for (int cell : CellsChangedByLine(records, line, timeline->Position()))
            cells.insert(cells.end(), {cell % records.width, cell / records.width});
    // Three cells make 7 entries, and 7 / 2 rounds down to 3.
    cells[0] = static_cast<int>(cells.size() / 2);
    return cells.data();
}

int dervanel_cell_last_step(int x, int y)
{
    if (!Open() || x < 0 || y < 0 || x >= records.width || y >= records.height)
        return -1;
    // Comes from the records of the whole run, whatever the timeline's present position.
    return static_cast<int>(records.lastSet[static_cast<std::size_t>(x) + static_cast<std::size_t>(records.width) * y]);
}

int dervanel_course_number(int kind, int x, int y)
{
    // Reads theDemo directly, so it answers without an open course too. A 0 can be a real value as
    // well as a refusal.
    const DemoState& s = theDemo;
    if (x < 0 || y < 0 || x >= s.gridWidth || y >= s.gridHeight)
        return 0;
    const std::size_t cell = static_cast<std::size_t>(x) + static_cast<std::size_t>(s.gridWidth) * y;
    if (kind == 0)
        return s.distanceMap[cell];
    // Kinds 1 and 2 are the two components of the offset vector and kind 3 its length; they exist
    // only for a Euclidean transform with an offset map.
    if (!IsEuclidean(s.transformType) || !s.offsetMap || kind < 1 || kind > 3)
        return 0;
    const int vx = s.offsetMap[2 * cell], vy = s.offsetMap[2 * cell + 1];
    if (kind < 3)
        return kind == 1 ? vx : vy;
    // Components 30 and 40 hand over 900 + 1600 = 2500.
    return SignedRoot(vx * vx + vy * vy);
}

const char* dervanel_cell_sum(int x, int y)
{
    // Cleared first, so that a closed course, a cell outside the grid or an empty chain gives an
    // empty string and not the previous text.
    text.clear();
    if (Open() && timeline->CellInGrid(x, y))
    {
        const CellStory story = TellCellStory(*timeline, x, y);
        if (!story.chain.empty())
            text = WithMinusSigns(ChainSum(story));
    }
    return Shown(text.c_str());
}

const char* dervanel_course_format(int value, int form)
{
    text = form == 1 ? CoursePixels(value) : CourseNumber(value);
    return Shown(text.c_str());
}

void dervanel_course_close(void)
{
    // The exercise is left alone, and closing a second time changes nothing.
    timeline.reset();
    records = {};
}

int dervanel_exercise_make(int kind, int transform, unsigned seed, int size)
{
    if (kind < 0 || kind >= ExerciseKindCount || transform < 0 || transform > 3)
        return 0;
    // Reached only once the arguments pass, so a refused request keeps both the open course and
    // the previous exercise.
    dervanel_course_close();
    exercise = std::make_unique<Exercise>(MakeExercise(static_cast<ExerciseKind>(kind), transform, seed, size));
    return 1;
}

const char* dervanel_exercise_text(int field)
{
    if (!exercise)
        return nullptr;
    if (field == 0)
        return Shown(exercise->question.c_str());
    if (field == 1)
    {
        text = WithMinusSigns(exercise->working);
        return Shown(text.c_str());
    }
    // Field 2 is choice 0. A negative field would wrap to a huge index here, but the test for
    // field >= 2 below turns it away first.
    const std::size_t choice = static_cast<std::size_t>(field - 2);
    return field >= 2 && choice < exercise->choices.size() ? Shown(exercise->choices[choice].c_str()) : nullptr;
}

int dervanel_exercise_number(int field)
{
    if (!exercise)
        return 0;
    switch (field)
    {
    case 0: return exercise->x;
    case 1: return exercise->y;
    case 2: return static_cast<int>(exercise->shownSteps);
    case 3: return static_cast<int>(exercise->accepted.size());
    default: return 0;
    }
}

int dervanel_exercise_mark(const char* answer)
{
    if (!exercise || !answer)
        return 0;
    // In Doubled the page shows, and so sends back, each choice twice.
    std::string given = answer;
    // "42 42" has 5 characters, so half is 2, the middle one is the space and both sides match,
    // leaving "42". An even length, including an empty answer, cannot be such a pair and is marked
    // as given.
    const std::size_t half = given.size() / 2;
    if (CurrentLanguage() == Language::Doubled && given.size() % 2 == 1 && given[half] == ' ' &&
        given.compare(0, half, given, half + 1, half) == 0)
        given.resize(half);
    return MarkAnswer(*exercise, given) ? 1 : 0;
}
