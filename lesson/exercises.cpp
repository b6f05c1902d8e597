/*
 * Makes repeatable questions about distance transforms and marks the answers. MakeExercise draws a
 * grid from the seed and passes it to the maker for the wanted kind, which installs it in the
 * shared demo state, runs the transform there and reads the question, accepted answers and working
 * off the result. A maker that returns false sends the loop on to another grid. At the end the
 * demo is reset and brought to the step the question is shown at, so making an exercise replaces
 * whatever theDemo held. MarkAnswer needs nothing but the finished Exercise.
 */
#include "exercises.h"

#include "cell_story.h"
#include "chamfer_mask.h"
#include "choices.h"
#include "demo_state.h"
#include "drawn_shape.h"
#include "exact_distance.h"
#include "language.h"
#include "pseudocode.h"
#include "scan_candidates.h"
#include "timeline.h"
#include "transform_steps.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace
{
constexpr int Inside = 100;
constexpr int Threshold = 50;

// A small generator whose sequence is the same on every machine and library.
class Random
{
public:
    explicit Random(unsigned seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t Next()
    {
        // This is the SplitMix64 generator. The state moves on by a fixed odd constant, and the
        // mixing below works on a copy, so the state runs through all 2^64 values before it
        // repeats. The unsigned arithmetic is meant to wrap.
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // From `low` to `high` inclusive.
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1)); }

private:
    std::uint64_t m_state;
};

std::size_t At(int size, int x, int y) { return static_cast<std::size_t>(x) + static_cast<std::size_t>(size) * y; }

std::string CellName(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The demo reset on the exercise's grid, in "Single step demo".
void ShowGrid(const Exercise& e)
{
    // The grid and settings have to be in place before ResetTransform, because the reset splits
    // the cells at the threshold.
    InstallGreyGrid(e.size, e.size, e.levels);
    theDemo.threshold = e.threshold;
    theDemo.transformType = e.transformType;
    theDemo.mask = e.mask;
    theDemo.mendedDiagonals = e.mended;
    theDemo.demoMode = SingleStepDemo;
    ResetTransform();
}

// The value an edge cell holds: half a pixel, or half a mask's direct step.
int EdgeOf(const Exercise& e) { return e.mask.IsSet() ? e.mask.direct : EdgeDistance; }

// How a question names the unit of its values, where it is not the tenths
// every other transform's lengths are in.
std::string UnitOf(const Exercise& e)
{
    if (IsEuclidean(e.transformType))
        return Translated(" (a squared length, in hundredths)");
    return e.mask.IsSet() ? Filled(" (in the %s mask's half steps)", {MaskText(e.mask)}) : "";
}

void StepTo(long steps)
{
    // Steps are taken from wherever the demo stands, so `steps` is a step number only straight
    // after a reset.
    for (long k = 0; k < steps; ++k)
        StepTransform();
}

// A step count from which the next step changes its scan cell by a
// neighbour's offer, and that step's candidates; 0 when no step does (a grid
// whose every interior cell lies beside the edge).
long ChangingStep(Random& random, Timeline& timeline, ScanCandidates& found)
{
    // On success the demo stands at the returned step and `found` describes the step after it,
    // which is what the callers build their questions from.
    const long end = timeline.End();
    for (int tries = 0; tries < 400; ++tries)
    {
        // Stopping at end - 1 leaves at least one step after the chosen one for the question to
        // ask about.
        const long step = random.Between(2, static_cast<int>(end - 1));
        // FindScanCandidates reads theDemo, so the timeline has to move first.
        timeline.GoTo(step);
        FindScanCandidates(theDemo, found);
        if (found.scanStep && !found.edgeCell && found.winner >= 0 && std::abs(found.result) < LargeValue)
            return step;
    }
    // Some grid always has one; walk them all in order as a last resort.
    for (long step = 2; step < end; ++step)
    {
        timeline.GoTo(step);
        FindScanCandidates(theDemo, found);
        if (found.scanStep && !found.edgeCell && found.winner >= 0)
            return step;
    }
    // Both searches start at step 2, so 0 cannot be mistaken for a step that was found.
    return 0;
}

std::string CandidatesWorking(const ScanCandidates& c)
{
    std::string text;
    for (const Candidate& k : c.candidates)
    {
        // The sign picks the format and the size is printed without it: a step of 10 that is taken
        // away, from a neighbour holding -5, reads "-5 - 10 = -15".
        const int step = c.addsStep ? k.step : -k.step;
        text += Filled(step < 0 ? "%s: %s \u2212 %s = %s; " : "%s: %s + %s = %s; ",
                       {Translated(NeighbourName(k.x - c.x, k.y - c.y)), CourseNumber(k.neighbourValue),
                        std::to_string(std::abs(step)), CourseNumber(k.value)});
    }
    // This needs a winner: a negative index would turn into a huge one in the cast. ChangingStep
    // returns only steps that have one.
    const Candidate& w = c.candidates[static_cast<std::size_t>(c.winner)];
    return text + Filled("the cell held %s, and the value nearest zero on its side is %s, from the %s neighbour.",
                         {CourseNumber(c.cellValue), CourseNumber(c.result),
                          Translated(NeighbourName(w.x - c.x, w.y - c.y))});
}

// An interior cell that is not beside the edge, so its value takes some work.
bool PickCell(Random& random, const Exercise& e, int& x, int& y, bool (*wanted)(const Exercise&, int, int))
{
    // Draws from 1 to size - 2 keep off the outer ring, which is background whatever its grey
    // level. The tries are bounded, so false means that none of the 400 draws fitted, not that the
    // grid has no such cell.
    for (int tries = 0; tries < 400; ++tries)
    {
        x = random.Between(1, e.size - 2);
        y = random.Between(1, e.size - 2);
        if (wanted(e, x, y))
            return true;
    }
    return false;
}

bool AwayFromEdge(const Exercise& e, int x, int y)
{
    // The value comes from the demo's current map, not from the exercise, so the transform must
    // already be finished when this is asked.
    const int v = theDemo.distanceMap[At(theDemo.gridWidth, x, y)];
    return std::abs(v) > EdgeOf(e) && std::abs(v) < LargeValue;
}

// Accepts the first draw, so PickCell cannot fail with it; MakeSign relies on this when it ignores
// the result.
bool AnyInterior(const Exercise&, int, int) { return true; }

bool MakeStepQuestion(Exercise& e, Random& random)
{
    ShowGrid(e);
    Timeline timeline;
    ScanCandidates c;
    e.shownSteps = ChangingStep(random, timeline, c);
    // `choices` and `accepted` are still untouched here, as they are wherever a maker gives up.
    // MakeExercise tries again with the same Exercise, and entries left behind would pile up in
    // it.
    if (e.shownSteps == 0)
        return false;
    e.x = c.x;
    e.y = c.y;
    const std::string cell = CellName(c.x, c.y);
    const std::string unit = UnitOf(e);
    if (e.kind == ExerciseKind::NextValue)
    {
        e.question = Filled("The scan is at cell %s, which holds %s. What value does it take at the next step%s?",
                            {cell, CourseNumber(c.cellValue), unit});
        e.accepted = {std::to_string(c.result)};
    }
    else
    {
        e.question = Filled("The scan is at cell %s, which holds %s. Whose offer does it take at the next step?",
                            {cell, CourseNumber(c.cellValue)});
        // The choices follow the order of the candidates, and every neighbour whose offer equals
        // the result is accepted: if two of them both offer 15 and 15 wins, either name is right.
        for (const Candidate& k : c.candidates)
        {
            const std::string name = Translated(NeighbourName(k.x - c.x, k.y - c.y));
            e.choices.push_back(name);
            if (k.value == c.result)
                e.accepted.push_back(name);
        }
        // Offered but not accepted, since ChangingStep picks a step at which some neighbour wins.
        e.choices.push_back(Translated("none: it keeps its value"));
    }
    e.working = CandidatesWorking(c);
    return true;
}

bool MakeFinalValue(Exercise& e, Random& random)
{
    ShowGrid(e);
    Timeline timeline;
    // AwayFromEdge and the answer both read the demo's map, so the transform is taken to its end
    // before a cell is picked.
    timeline.GoTo(timeline.End());
    if (!PickCell(random, e, e.x, e.y, AwayFromEdge))
        return false;
    const int value = theDemo.distanceMap[At(e.size, e.x, e.y)];
    const CellStory story = TellCellStory(timeline, e.x, e.y);
    // The learner sees the seeded grid, although the answer was read from the finished one.
    e.shownSteps = 1;
    // UnitOf is asked only for a mask. It would call a Euclidean value a squared length, but the
    // finished value is the root in tenths, as the working below states.
    e.question = Filled("The grid is seeded. What value does cell %s hold when the transform is finished%s?",
                        {CellName(e.x, e.y), e.mask.IsSet() ? UnitOf(e) : std::string()});
    e.accepted = {std::to_string(value)};
    // The chain includes its starting entry, so 4 entries make 3 steps. The test for empty keeps
    // the unsigned subtraction from wrapping.
    const std::size_t steps = story.chain.empty() ? 0 : story.chain.size() - 1;
    const std::string sum = story.chain.empty() ? std::string() : ChainSum(story);
    if (IsEuclidean(e.transformType))
        e.working = Filled(steps == 1 ? "Its value came through %s step: %s, a squared length; its root in tenths is %s."
                                      : "Its value came through %s steps: %s, a squared length; its root in tenths is %s.",
                           {std::to_string(steps), sum, CourseNumber(value)});
    else
        e.working = Filled(steps == 1 ? "Its value came through %s step: %s." : "Its value came through %s steps: %s.",
                           {std::to_string(steps), sum});
    return true;
}

bool MakeSign(Exercise& e, Random& random)
{
    ShowGrid(e);
    PickCell(random, e, e.x, e.y, AnyInterior);
    const int level = e.levels[At(e.size, e.x, e.y)];
    // The comparison is strict, so a level equal to the threshold is outside. It settles the side
    // by itself because the picked cell is not on the outer ring.
    const bool inside = level > e.threshold;
    e.shownSteps = 0;
    e.question = Filled("Is the finished value of cell %s positive or negative?", {CellName(e.x, e.y)});
    e.choices = {Translated("positive"), Translated("negative")};
    e.accepted = {Translated(inside ? "positive" : "negative")};
    e.working = Filled(inside ? "Its grey level is %s, above the threshold %s: the cell is inside, and distances inside "
                                "are positive."
                              : "Its grey level is %s, not above the threshold %s: the cell is outside, and distances "
                                "outside are negative.",
                       {std::to_string(level), std::to_string(e.threshold)});
    return true;
}

// A finished value as a length in tenths: a mask's half steps divided by its direct step.
int Length(const Exercise& e, int value) { return e.mask.IsSet() ? MaskValueInTenths(e.mask, value) : value; }

bool MakeExact(Exercise& e, Random& random)
{
    ShowGrid(e);
    RunTransformToCompletion();
    const ExactDistanceMap exact =
        ExactSignedDistance(e.size, e.size, InsideCells(e.size, e.size, e.levels.data(), e.threshold));
    // Cells are sorted by whether the transform's value, brought to tenths by Length, equals the
    // exact one.
    std::vector<std::pair<int, int>> right, wrong;
    for (int y = 1; y < e.size - 1; ++y)
        for (int x = 1; x < e.size - 1; ++x)
        {
            const int v = Length(e, theDemo.distanceMap[At(e.size, x, y)]);
            // Cells no further than EdgeDistance from the edge go into neither pool, nor do cells
            // without an exact distance.
            if (std::abs(v) <= EdgeDistance || exact.At(x, y) == NoEdgePoint)
                continue;
            (v == exact.At(x, y) ? right : wrong).push_back({x, y});
        }
    if (right.empty() && wrong.empty())
        return false;
    // With both pools filled, "yes" and "no" are equally likely however uneven the pools are: 60
    // exact cells against 4 others still give even odds. With one pool empty the other is used, so
    // the pool drawn from below has at least one cell.
    const bool askExact = wrong.empty() || (!right.empty() && random.Between(0, 1) == 0);
    const auto& pool = askExact ? right : wrong;
    const auto cell = pool[static_cast<std::size_t>(random.Between(0, static_cast<int>(pool.size()) - 1))];
    e.x = cell.first;
    e.y = cell.second;
    const int value = Length(e, theDemo.distanceMap[At(e.size, e.x, e.y)]);
    const int truth = exact.At(e.x, e.y);
    e.shownSteps = -1; // the finished map
    e.question = Filled("The transform is finished. Is %s, the value of cell %s, its exact distance to the edge (in "
                        "tenths of a pixel)?",
                        {CourseNumber(value), CellName(e.x, e.y)});
    e.choices = {Translated("yes"), Translated("no")};
    e.accepted = {Translated(value == truth ? "yes" : "no")};
    if (value == truth)
        e.working = Filled("The exact distance from its centre to the nearest edge point is %s; the transform gives "
                           "%s: exact.",
                           {CourseNumber(truth), CourseNumber(value)});
    else
        e.working = Filled("The exact distance from its centre to the nearest edge point is %s; the transform gives "
                           "%s, off by %s.",
                           {CourseNumber(truth), CourseNumber(value), CourseNumber(std::abs(value - truth))});
    return true;
}

bool MakeNextChange(Exercise& e, Random& random)
{
    ShowGrid(e);
    Timeline timeline;
    ScanCandidates c;
    const long start = ChangingStep(random, timeline, c);
    if (start == 0)
        return false;
    // Back a few steps, so some cells keep their values on the way.
    e.shownSteps = start;
    // Goes back at most three steps and not below step 2: a start of 20 tries 19, 18 and 17.
    for (long k = start - 1; k >= 2 && k > start - 4; --k)
    {
        timeline.GoTo(k);
        // A separate object, so that `c` goes on describing the changing step while the demo moves
        // back.
        ScanCandidates before;
        FindScanCandidates(theDemo, before);
        // Stops at the first step that would itself change a cell or that lies in another stage.
        // Going past it would make an earlier cell the right answer.
        if (!before.scanStep || before.stage != c.stage || (!before.edgeCell && before.winner >= 0))
            break;
        // If steps 19 and 18 change nothing but 17 does, a start of 20 is shown from 18, and the
        // working mentions 2 cells.
        e.shownSteps = k;
    }
    e.x = c.x;
    e.y = c.y;
    e.question = Translated("The scan goes on from here. Which cell is the next to change? Give it as x, y.");
    // Normalised drops spaces and brackets, so "(3, 4)" matches the stored "3,4".
    e.accepted = {std::to_string(c.x) + "," + std::to_string(c.y)};
    e.working = Filled("Cell %s is the first that a neighbour offers a value nearer zero: %s becomes %s.",
                       {CellName(c.x, c.y), CourseNumber(c.cellValue), CourseNumber(c.result)});
    if (e.shownSteps < start)
        e.working = Filled("The %s cell(s) before it keep their values.", {std::to_string(start - e.shownSteps)}) +
                    " " + e.working;
    return true;
}

std::string Normalised(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // U+2212, the minus sign, as a hyphen.
        if (text.compare(i, 3, "\u2212") == 0)
        {
            out += '-';
            // The sign is three bytes in UTF-8: two are skipped here and the third by the loop's
            // own increment.
            i += 2;
            continue;
        }
        // The character functions are undefined for negative values, which a plain char may hold
        // for bytes above 127.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isspace(c) && c != '(' && c != ')')
            out += static_cast<char>(std::tolower(c));
    }
    return out;
}

bool WholeNumber(const std::string& text)
{
    // An optional sign must be followed by at least one digit, so a lone "-" is not a number. The
    // limit of ten characters includes the sign; MarkAnswer compares longer digit strings as text.
    const std::size_t from = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return text.size() > from && text.size() < 11 &&
           std::all_of(text.begin() + static_cast<long>(from), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}
} // namespace

std::vector<int> ExerciseGrid(unsigned seed, int size)
{
    // The generator lives outside the loop, so a rejected grid is followed by fresh draws, while
    // the same seed and size still lead to the same grid.
    Random random(seed);
    for (;;)
    {
        std::vector<int> levels(static_cast<std::size_t>(size) * size, 0);
        const int shapes = random.Between(1, 2);
        for (int s = 0; s < shapes; ++s)
        {
            // Needs a size of at least 5, where both bounds are 2. At size 4 the range would be 2
            // to 1, and Between would divide by zero.
            const int cx = random.Between(2, size - 3), cy = random.Between(2, size - 3);
            const int rx = random.Between(1, std::max(1, size / 3)), ry = random.Between(1, std::max(1, size / 3));
            const bool disc = random.Between(0, 1) == 0;
            DrawShape(levels, size, size, {cx, cy, rx, ry, disc}, Inside);
        }
        int inside = 0;
        for (int level : levels)
            inside += level > Threshold;
        const int interior = (size - 2) * (size - 2);
        // Keeps at least two cells inside and four interior cells outside. At size 5 the interior
        // has 9 cells, so 2 to 5 inside are accepted.
        if (inside >= 2 && inside <= interior - 4)
            return levels;
    }
}

Exercise MakeExercise(ExerciseKind kind, int transformType, unsigned seed, int size)
{
    return MakeExercise(kind, transformType, seed, size, {}, false);
}

Exercise MakeExercise(ExerciseKind kind, int transformType, unsigned seed, int size, const MaskWeights& mask,
                      bool mended)
{
    Exercise e;
    e.kind = kind;
    e.transformType = std::clamp(transformType, 0, 3);
    // The mask is kept only if this transform runs it and its weights are valid. Otherwise e.mask
    // stays unset, and the helpers that test IsSet treat values as tenths.
    if (RunsOwnMask(e.transformType, mask) && IsValidMask(mask))
        e.mask = mask;
    e.mended = RunsMendedRule(e.transformType, mended);
    e.seed = seed;
    // The lower bound of 5 is what ExerciseGrid needs to place its shapes.
    e.size = std::clamp(size, 5, 20);
    e.threshold = Threshold;
    // The question's own draws come after the grid's, from the same seed. A
    // grid the question cannot be asked on gives way to the next of the seed.
    Random random(seed ^ 0x5bd1e995u);
    for (unsigned attempt = 0;; ++attempt)
    {
        // Attempt 0 uses the seed itself, and later ones move it by a fixed stride that may wrap.
        // `random` is not restarted, so a new attempt also makes new draws for the question.
        e.levels = ExerciseGrid(seed + attempt * 104729u, e.size);
        bool made = false;
        switch (kind)
        {
        case ExerciseKind::NextValue:
        case ExerciseKind::Neighbour: made = MakeStepQuestion(e, random); break;
        case ExerciseKind::FinalValue: made = MakeFinalValue(e, random); break;
        case ExerciseKind::Sign: made = MakeSign(e, random); break;
        case ExerciseKind::Exact: made = MakeExact(e, random); break;
        case ExerciseKind::NextChange: made = MakeNextChange(e, random); break;
        }
        if (made)
            break;
    }
    // The maker leaves the demo wherever its search ended, so it is reset before being stepped to
    // the position shown.
    ShowGrid(e);
    // A negative count stands for the finished map, which MakeExact asks about.
    if (e.shownSteps < 0)
        RunTransformToCompletion();
    else
        StepTo(e.shownSteps);
    return e;
}

bool MarkAnswer(const Exercise& e, const std::string& answer)
{
    const std::string given = Normalised(answer);
    // Also catches answers of nothing but spaces or brackets.
    if (given.empty())
        return false;
    for (const std::string& right : e.accepted)
    {
        const std::string wanted = Normalised(right);
        // Numbers are compared by value, so "+15" and "015" both match "15". The comma keeps a
        // pair such as "3,4" from counting as a number, so it is compared as text, like the names
        // of the choices.
        if (WholeNumber(wanted) && WholeNumber(given) ? std::atol(wanted.c_str()) == std::atol(given.c_str())
                                                       : wanted == given)
            return true;
    }
    return false;
}
