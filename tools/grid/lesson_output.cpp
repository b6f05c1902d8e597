/*
 * Writes the two lesson reports, the comparison of candidates at one scan step and the story of
 * one cell, as text, CSV or JSON. FormatCandidates and FormatStory choose the writer, and small
 * helpers for numbers, cells, vectors and values keep the wording alike. The text versions say far
 * values in words, while CSV and JSON give the stored numbers. In a story the changes are listed
 * first; then the chain is followed backwards, from the cell's final value to the seed it came
 * from.
 */
#include "lesson_report.h"

#include "chamfer_mask.h"
#include "choices.h"
#include "demo_state.h"
#include "grid_output.h"
#include "unit_texts.h"

#include <cstdlib>

namespace
{
std::string N(long value) { return std::to_string(value); }

std::string Cell(int x, int y) { return "(" + N(x) + ", " + N(y) + ")"; }

std::string Vector(int vx, int vy) { return "(" + N(vx) + ", " + N(vy) + ")"; }

// "+ 10" or "- 10": a step added to or taken from a value.
std::string Signed(long added) { return (added < 0 ? "- " : "+ ") + N(std::labs(added)); }

// The heading names the variant, and a mask's values are said once to be in
// its half steps.
std::string Heading(const std::string& what, const LessonSettings& s)
{
    // A mask is asked about first, so the heading names one variant at most.
    const std::string variant = s.mask.IsSet() ? ", mask " + MaskText(s.mask) : s.mended ? ", mended" : "";
    std::string heading = what + ": " + Transforms[s.transformType].label + variant + ", " + s.inputTitle + ", " +
                          N(s.width) + " x " + N(s.height) + ", threshold " + N(s.threshold) + "\n";
    if (s.mask.IsSet())
        heading += MaskUnitSentence(s.mask) + "\n";
    return heading;
}

// A mask's value (in its half steps) as a length too, as the tool's map shows
// it: " (28 tenths of a pixel)"; nothing for any other transform, whose values
// are lengths already, or for a far value.
std::string AsLength(int value, const LessonSettings& s)
{
    if (!s.mask.IsSet() || UnitText::IsFar(value))
        return "";
    return " (" + N(MaskValueInTenths(s.mask, value)) + " tenths of a pixel)";
}

// A candidate's base: the neighbour's value, or, where the mended rule took
// its magnitude from across the edge, that magnitude with the cell's sign.
std::string BaseText(int neighbourValue, bool fromMagnitude, bool addsStep)
{
    // With the magnitude taken from across the edge, a neighbour of -4 prints as "|-4|" for a cell
    // above zero, and a neighbour of 4 as "-|4|" for a cell at or below zero.
    if (!fromMagnitude)
        return N(neighbourValue);
    return std::string(addsStep ? "" : "-") + "|" + N(neighbourValue) + "|";
}

// These words go into both CSV and JSON, so changing one changes both formats. The text report has
// phrases of its own.
const char* VerdictWord(CandidateVerdict verdict)
{
    switch (verdict)
    {
    case CandidateVerdict::Better: return "better";
    case CandidateVerdict::Tie: return "tie";
    case CandidateVerdict::Worse: return "worse";
    }
    return "";
}

// Used for the machine-readable formats; the text report takes its wording from ChangeLabel
// instead.
const char* KindWord(ChangeKind kind)
{
    switch (kind)
    {
    case ChangeKind::Seeding: return "seeding";
    case ChangeKind::Scan: return "scan";
    case ChangeKind::Roots: return "roots";
    case ChangeKind::Border: return "border";
    }
    return "";
}

// A value as the tables print it: "min" and "max" where no distance has
// reached the cell, and "far" (signed) for a squared length that came from a
// far seed's vector moved on rather than from an edge.
std::string ValueText(int value, bool squared, const LessonSettings& s)
{
    // The two exact limits are tested before the far test, so a cell that still holds its starting
    // value reads "min" or "max" and not "-far" or "+far".
    if (value == -LargeValue)
        return "min";
    if (value == LargeValue)
        return "max";
    // Whether a value is far depends on the size of the grid and on whether the value is a squared
    // length, so callers have to pass the right `squared` flag.
    if (IsFarValue(value, squared, s.width, s.height))
        return value < 0 ? "-far" : "+far";
    return N(value);
}

bool IsFar(int value, bool squared, const LessonSettings& s) { return IsFarValue(value, squared, s.width, s.height); }

// The direction is the neighbour minus the cell: a cell at (5, 2) with its neighbour at (4, 2)
// asks for the name of (-1, 0).
std::string NeighbourOf(int x, int y, int fromX, int fromY)
{
    return std::string("the ") + NeighbourName(fromX - x, fromY - y) + " neighbour " + Cell(fromX, fromY);
}

// ---- candidates ----

std::string CandidatesText(const CandidatesReport& r)
{
    const LessonSettings& s = r.settings;
    const ScanCandidates& c = r.found;
    std::string out = Heading("Candidates", s);
    out += "Step " + N(s.step) + " of " + N(s.end) + ", stage " + N(c.stage) + " (" +
           StageName(s.transformType, c.stage) + ")";
    // Without a scan step there is no cell to describe, so the report ends here; the text tells a
    // finished transform from a next step of another kind.
    if (!c.scanStep)
    {
        out += s.step == s.end ? ": the transform is complete; no cell is compared.\n"
                               : ": the next step is not one cell of a scan; no cell is compared.\n";
        return out;
    }
    out += ", scan cell " + Cell(c.x, c.y) + "\n";
    // An edge cell returns before the candidates are looked at, since its seed is not up for
    // comparison.
    if (c.edgeCell)
        return out + "The cell holds " + N(c.cellValue) +
               ", an edge cell: it keeps its seed, and nothing is compared.\n";
    // A weight does not depend on the cell it is added to, but the growth of a squared length
    // depends on the vector: going from (2, 0) to (3, 0) adds 9 - 4 = 5.
    const char* step = c.euclidean ? "increment" : "weight";
    out += "The cell holds " + ValueText(c.cellValue, c.euclidean, s);
    if (c.euclidean)
        out += " with vector " + Vector(c.cellVx, c.cellVy);
    // Both rules prefer the value nearer zero: 7 beats 9 above zero, and -7 beats -9 below it. The
    // comparison is strict, so on equal values the earlier one stays.
    out += c.addsStep ? std::string(", above zero: each candidate is the neighbour's value plus its ") + step +
                            ", and one strictly smaller than the best so far wins.\n"
                      : std::string(", at or below zero: each candidate is the neighbour's value minus its ") + step +
                            ", and one strictly greater (nearer zero) than the best so far wins.\n";
    for (size_t i = 0; i < c.candidates.size(); ++i)
    {
        const Candidate& k = c.candidates[i];
        out += "  " + N(static_cast<long>(i + 1)) + ". " + NeighbourName(k.x - c.x, k.y - c.y) + " " + Cell(k.x, k.y) +
               ": ";
        // A far neighbour's arithmetic is a far seed's, not a distance: it is said in words.
        if (IsFar(k.neighbourValue, c.euclidean, s))
            out += ValueText(k.neighbourValue, c.euclidean, s) + " (no edge has reached it), one step on: " +
                   ValueText(k.value, c.euclidean, s);
        else
            out += BaseText(k.neighbourValue, k.fromMagnitude, c.addsStep) + " " +
                   Signed(c.addsStep ? k.step : -static_cast<long>(k.step)) + " = " + ValueText(k.value, c.euclidean, s);
        if (k.fromMagnitude)
            out += " (the neighbour lies across the edge: its magnitude, with the cell's sign)";
        // The candidate's vector is the neighbour's vector plus the move to this cell, and the sum
        // is written out so that it can be checked by hand.
        if (c.euclidean)
            out += ", vector " + Vector(k.neighbourVx, k.neighbourVy) + " + " + Vector(k.deltaX, k.deltaY) + " = " +
                   Vector(k.vx, k.vy);
        // This is the best value at the moment of the comparison, not the cell's value at the
        // start. With a start of 20 and candidates 9, 7 and 7, the bests before are 20, 9 and 7:
        // two are taken, the third is a tie, and the second wins.
        const std::string best = ValueText(k.bestBefore, c.euclidean, s);
        switch (k.verdict)
        {
        case CandidateVerdict::Better: out += "; better than " + best + ": taken\n"; break;
        case CandidateVerdict::Tie: out += "; equal to " + best + ": the earlier value stays\n"; break;
        case CandidateVerdict::Worse: out += "; not better than " + best + "\n"; break;
        }
    }
    // A negative winner means that no neighbour beat the cell's own value; the test has to come
    // before the index is used.
    if (c.winner < 0)
        return out + "Result: the cell keeps " + ValueText(c.result, c.euclidean, s) + AsLength(c.result, s) + ".\n";
    const Candidate& won = c.candidates[c.winner];
    return out + "Result: " + ValueText(c.result, c.euclidean, s) + AsLength(c.result, s) + ", from " +
           NeighbourOf(c.x, c.y, won.x, won.y) + ".\n";
}

std::string CandidatesCsv(const CandidatesReport& r)
{
    const ScanCandidates& c = r.found;
    std::string out = "order,neighbour,x,y,neighbourValue,step,value,neighbourVx,neighbourVy,deltaX,deltaY,vx,vy,"
                      "bestBefore,verdict,won\n";
    // The header alone is still a valid table, so a step that compares nothing gives no rows
    // rather than a different layout.
    if (!c.scanStep)
        return out;
    // Order 0 is the cell's own value, the best before any neighbour.
    out += "0,own," + N(c.x) + "," + N(c.y) + "," + N(c.cellValue) + ",0," + N(c.cellValue) + "," + N(c.cellVx) +
           "," + N(c.cellVy) + ",0,0," + N(c.cellVx) + "," + N(c.cellVy) + ",," + (c.edgeCell ? "edge" : "start") +
           "," + (c.winner < 0 ? "1" : "0") + "\n";
    for (size_t i = 0; i < c.candidates.size(); ++i)
    {
        const Candidate& k = c.candidates[i];
        // The step is stored without the scan's direction and gets its sign here. A neighbour of 4
        // with step 3 gives 7; when subtracting, -4 with step -3 gives -7. The vector columns are
        // filled for the other transforms too, so the columns stay in place.
        out += N(static_cast<long>(i + 1)) + "," + NeighbourName(k.x - c.x, k.y - c.y) + "," + N(k.x) + "," + N(k.y) +
               "," + N(k.neighbourValue) + "," + N(c.addsStep ? k.step : -static_cast<long>(k.step)) + "," +
               N(k.value) + "," + N(k.neighbourVx) + "," + N(k.neighbourVy) + "," + N(k.deltaX) + "," + N(k.deltaY) +
               "," + N(k.vx) + "," + N(k.vy) + "," + N(k.bestBefore) + "," + VerdictWord(k.verdict) + "," +
               (c.winner == static_cast<int>(i) ? "1" : "0") + "\n";
    }
    return out;
}

// `json` has to be finished JSON, so plain text goes through JsonText first. The line ends in a
// comma, which is why the last member of an object is written by hand and not through this
// function.
void Field(std::string& out, const char* name, const std::string& json, const char* indent = "  ")
{
    out += indent;
    out += '"';
    out += name;
    out += "\": ";
    out += json;
    out += ",\n";
}

std::string JsonText(const std::string& text)
{
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string JsonVector(int vx, int vy) { return "[" + N(vx) + ", " + N(vy) + "]"; }

void SettingsJson(std::string& out, const LessonSettings& s)
{
    Field(out, "transform", JsonText(Transforms[s.transformType].keyword));
    Field(out, "input", JsonText(s.inputTitle));
    Field(out, "width", N(s.width));
    Field(out, "height", N(s.height));
    Field(out, "threshold", N(s.threshold));
    Field(out, "step", N(s.step));
    Field(out, "end", N(s.end));
    // The mask and the mended rule are left out when they do not apply, so a reader has to treat
    // these two members as optional.
    if (s.mask.IsSet())
        Field(out, "mask", JsonText(MaskText(s.mask)));
    if (s.mended)
        Field(out, "mended", "true");
}

std::string CandidatesJson(const CandidatesReport& r)
{
    const ScanCandidates& c = r.found;
    std::string out = "{\n";
    SettingsJson(out, r.settings);
    Field(out, "stage", N(c.stage));
    Field(out, "stageName", JsonText(StageName(r.settings.transformType, c.stage)));
    Field(out, "scanStep", c.scanStep ? "true" : "false");
    // The members about the cell exist only for a scan step; otherwise the object closes below
    // with an empty candidate list and no result.
    if (c.scanStep)
    {
        Field(out, "x", N(c.x));
        Field(out, "y", N(c.y));
        Field(out, "cellValue", N(c.cellValue));
        Field(out, "cellVector", c.euclidean ? JsonVector(c.cellVx, c.cellVy) : "null");
        Field(out, "edgeCell", c.edgeCell ? "true" : "false");
        Field(out, "rule", JsonText(c.addsStep ? "add; strictly smaller wins" : "subtract; strictly greater wins"));
        out += "  \"candidates\": [";
        for (size_t i = 0; i < c.candidates.size(); ++i)
        {
            const Candidate& k = c.candidates[i];
            // The comma goes in front of each element but the first, so no trailing comma is left
            // to remove after the loop.
            out += i ? ",\n    {" : "\n    {";
            out += "\"neighbour\": " + JsonText(NeighbourName(k.x - c.x, k.y - c.y)) + ", \"x\": " + N(k.x) +
                   ", \"y\": " + N(k.y) + ", \"neighbourValue\": " + N(k.neighbourValue) +
                   ", \"step\": " + N(c.addsStep ? k.step : -static_cast<long>(k.step)) + ", \"value\": " + N(k.value);
            if (c.euclidean)
                out += ", \"neighbourVector\": " + JsonVector(k.neighbourVx, k.neighbourVy) +
                       ", \"delta\": " + JsonVector(k.deltaX, k.deltaY) + ", \"vector\": " + JsonVector(k.vx, k.vy);
            if (k.fromMagnitude)
                out += ", \"fromMagnitude\": true";
            out += ", \"bestBefore\": " + N(k.bestBefore) + ", \"verdict\": " + JsonText(VerdictWord(k.verdict)) + "}";
        }
        out += c.candidates.empty() ? "],\n" : "\n  ],\n";
        // A zero-based index into the array above, or null when the cell keeps its value. The CSV
        // numbers its candidates from 1, so winner 0 here is order 1 there.
        Field(out, "winner", c.winner < 0 ? "null" : N(c.winner));
        Field(out, "resultVector", c.euclidean ? JsonVector(c.resultVx, c.resultVy) : "null");
        out += "  \"result\": " + N(c.result) + "\n}\n";
        return out;
    }
    out += "  \"candidates\": []\n}\n";
    return out;
}

// ---- a cell's story ----

std::string StoryText(const StoryReport& r)
{
    const CellStory& story = r.story;
    const LessonSettings& s = r.settings;
    const int type = s.transformType;
    const bool euclidean = story.euclidean;
    // Squared lengths until the roots; what the roots and the border pass leave are lengths.
    const auto value = [&](int v, bool squared) { return ValueText(v, euclidean && squared, s); };
    std::string out = Heading("Story of cell " + Cell(story.x, story.y), s);
    out += "Steps that changed it:\n";
    for (const CellChange& c : story.changes)
    {
        // Seeding and scans leave squared lengths, while the roots and the border pass leave
        // lengths; the flag decides which far limit ValueText applies.
        const bool squaredAfter = c.kind == ChangeKind::Seeding || c.kind == ChangeKind::Scan;
        out += "  step " + N(c.step) + ", " + ChangeLabel(c, type) + ": " + value(c.before, c.stage >= SeededStage) +
               " -> " + value(c.after, squaredAfter);
        // Before the seeding the vectors mean nothing; the roots leave them be.
        if (euclidean && c.kind == ChangeKind::Seeding)
            out += ", vector " + Vector(c.afterVx, c.afterVy);
        else if (euclidean && (c.beforeVx != c.afterVx || c.beforeVy != c.afterVy))
            out += ", vector " + Vector(c.beforeVx, c.beforeVy) + " -> " + Vector(c.afterVx, c.afterVy);
        if (c.kind == ChangeKind::Scan)
        {
            out += ", from " + NeighbourOf(story.x, story.y, c.fromX, c.fromY);
            // The far case comes first, because its numbers are not distances. With a magnitude
            // from across the edge the signs differ, so the step is the sum of the two values: -4
            // and 7 give 3, printed as "|-4| + 3 = 7". Otherwise it is their difference: 4 and 7
            // also give 3.
            if (IsFar(c.winner.neighbourValue, euclidean, s))
                out += ", whose far seed's vector it takes one step on (no edge has reached either yet)";
            else if (c.winner.fromMagnitude)
                out += ": " + BaseText(c.winner.neighbourValue, true, c.before > 0) + " " +
                       Signed(c.winner.value + c.winner.neighbourValue) + " = " + N(c.winner.value) +
                       ", the neighbour's magnitude from across the edge";
            else
                out += ": " + N(c.winner.neighbourValue) + " " + Signed(c.winner.value - c.winner.neighbourValue) +
                       " = " + N(c.winner.value);
        }
        else if (c.kind == ChangeKind::Border)
            out += ", one step outwards from " + Cell(c.fromX, c.fromY);
        out += "\n";
    }
    // Without a chain the story ends with the changes; front() below needs at least one link.
    if (story.chain.empty())
        return out;
    // The front of the chain holds the cell's final value, and the back holds the seed.
    const ChainLink& last = story.chain.front();
    out += "Final value " + value(last.value, last.kind == ChangeKind::Scan || last.kind == ChangeKind::Seeding) +
           AsLength(last.value, s) + ". Where it came from, back to " +
           (story.reachesEdge ? "an edge cell:\n" : "a far seed (no edge reached it):\n");
    for (size_t i = 0; i < story.chain.size(); ++i)
    {
        const ChainLink& link = story.chain[i];
        const bool squared = link.kind == ChangeKind::Scan || link.kind == ChangeKind::Seeding;
        out += "  " + Cell(link.x, link.y) + " " + value(link.value, squared);
        if (euclidean)
            out += " vector " + Vector(link.vx, link.vy);
        // A link is explained by the one after it, so the seed has to leave the loop before
        // chain[i + 1] is read.
        if (i + 1 == story.chain.size())
        {
            out += ": seeded\n";
            break;
        }
        const ChainLink& next = story.chain[i + 1];
        const bool far = IsFar(next.value, euclidean, s);
        switch (link.kind)
        {
        // The source of a root is a value from before the roots, so it is printed as a squared
        // length although the link's own value is a length.
        case ChangeKind::Roots: out += ": the rounded square root of " + value(next.value, true) + "\n"; break;
        case ChangeKind::Border:
            out += " = " + value(next.value, false) + " " + Signed(link.added) + ", border pass from " +
                   Cell(next.x, next.y) + "\n";
            break;
        // Scan links come here. Going back along the chain, the next link is the source: a link of
        // 10 whose next link holds 7 has 3 added and reads "10 = 7 + 3".
        default:
            if (far)
                out += ", a far seed's vector one step on from the ";
            else
                out += " = " + BaseText(next.value, link.fromMagnitude, link.value > 0) + " " + Signed(link.added) +
                       (link.fromMagnitude ? ", its magnitude from across the edge," : "") + " from the ";
            out += NeighbourName(next.x - link.x, next.y - link.y) + std::string(" neighbour ") + Cell(next.x, next.y);
            if (euclidean)
                out += ", vector " + Vector(next.vx, next.vy) + " + " + Vector(link.deltaX, link.deltaY);
            out += "\n";
        }
    }
    // A chain that ends at a far seed has no distance to add up, so the sum is replaced by words.
    if (!story.reachesEdge)
        return out + "Sum: none, no edge has reached the cell\n";
    out += "Sum: " + ChainSum(story);
    // Step counts are given for the transforms that add weights; in the Euclidean case the JSON
    // has null for them as well.
    if (!euclidean)
        out += " (" + ChainStepCounts(story) + ")";
    return out + "\n";
}

std::string StoryCsv(const StoryReport& r)
{
    const CellStory& story = r.story;
    // Changes and links share one header, and the first column tells them apart. In a link row,
    // "before" holds the value of the link it came from and "after" its own value.
    std::string out = "part,step,kind,x,y,fromX,fromY,before,after,added,vx,vy\n";
    for (const CellChange& c : story.changes)
    {
        // A negative fromX marks a change without a source cell; its two columns stay empty, but
        // their commas are still written.
        const bool from = c.fromX >= 0;
        out += "change," + N(c.step) + "," + KindWord(c.kind) + "," + N(story.x) + "," + N(story.y) + "," +
               (from ? N(c.fromX) : "") + "," + (from ? N(c.fromY) : "") + "," + N(c.before) + "," + N(c.after) + "," +
               (c.kind == ChangeKind::Scan ? N(c.winner.value - c.winner.neighbourValue) : "") + "," + N(c.afterVx) +
               "," + N(c.afterVy) + "\n";
    }
    for (size_t i = 0; i < story.chain.size(); ++i)
    {
        const ChainLink& link = story.chain[i];
        // The last link has no source. The single comma written for it stands for the two empty
        // source columns, so the later columns keep their places.
        const bool last = i + 1 == story.chain.size();
        out += std::string("link,,") + KindWord(link.kind) + "," + N(link.x) + "," + N(link.y) + "," +
               (last ? "," : N(story.chain[i + 1].x) + "," + N(story.chain[i + 1].y)) + "," +
               (last ? "" : N(story.chain[i + 1].value)) + "," + N(link.value) + "," + N(link.added) + "," +
               N(link.vx) + "," + N(link.vy) + "\n";
    }
    return out;
}

std::string StoryJson(const StoryReport& r)
{
    const CellStory& story = r.story;
    const int type = r.settings.transformType;
    std::string out = "{\n";
    SettingsJson(out, r.settings);
    Field(out, "x", N(story.x));
    Field(out, "y", N(story.y));
    out += "  \"changes\": [";
    for (size_t i = 0; i < story.changes.size(); ++i)
    {
        const CellChange& c = story.changes[i];
        out += i ? ",\n    {" : "\n    {";
        out += "\"step\": " + N(c.step) + ", \"stage\": " + N(c.stage) + ", \"kind\": " + JsonText(KindWord(c.kind)) +
               ", \"label\": " + JsonText(ChangeLabel(c, type)) + ", \"before\": " + N(c.before) +
               ", \"after\": " + N(c.after);
        if (story.euclidean)
            out += ", \"vectorBefore\": " + JsonVector(c.beforeVx, c.beforeVy) +
                   ", \"vectorAfter\": " + JsonVector(c.afterVx, c.afterVy);
        // Written for each kind of change, with null where there is no source cell, so a reader
        // can test the value and need not look at the kind.
        out += ", \"from\": " + (c.fromX >= 0 ? JsonVector(c.fromX, c.fromY) : std::string("null"));
        if (c.kind == ChangeKind::Scan)
            out += ", \"neighbourValue\": " + N(c.winner.neighbourValue) +
                   ", \"added\": " + N(c.winner.value - c.winner.neighbourValue);
        if (c.kind == ChangeKind::Scan && c.winner.fromMagnitude)
            out += ", \"fromMagnitude\": true";
        out += "}";
    }
    out += story.changes.empty() ? "],\n" : "\n  ],\n";
    out += "  \"chain\": [";
    for (size_t i = 0; i < story.chain.size(); ++i)
    {
        const ChainLink& link = story.chain[i];
        out += i ? ",\n    {" : "\n    {";
        out += "\"x\": " + N(link.x) + ", \"y\": " + N(link.y) + ", \"value\": " + N(link.value) +
               ", \"kind\": " + JsonText(KindWord(link.kind)) + ", \"added\": " + N(link.added);
        if (story.euclidean)
            out += ", \"vector\": " + JsonVector(link.vx, link.vy) +
                   ", \"delta\": " + JsonVector(link.deltaX, link.deltaY);
        if (link.fromMagnitude)
            out += ", \"fromMagnitude\": true";
        out += "}";
    }
    out += story.chain.empty() ? "],\n" : "\n  ],\n";
    // False means that the chain ends at a far seed, so its values are not distances from an edge.
    Field(out, "reachesEdge", story.reachesEdge ? "true" : "false");
    Field(out, "directSteps", story.euclidean ? "null" : N(story.directSteps));
    // Present only for a mask with knight moves, unlike the direct and diagonal counts, which are
    // written in any case and are null for a Euclidean story.
    if (story.knightMask)
        Field(out, "knightMoves", N(story.knightMoves));
    // The last member, written by hand because Field would leave a comma before the closing brace.
    out += "  \"diagonalSteps\": " + (story.euclidean ? std::string("null") : N(story.diagonalSteps)) + "\n}\n";
    return out;
}
} // namespace

// CSV and JSON return from the switch, and text is what remains, so a format without a case of its
// own would be printed as text.
std::string FormatCandidates(const CandidatesReport& report, OutputFormat format)
{
    switch (format)
    {
    case OutputFormat::Csv: return CandidatesCsv(report);
    case OutputFormat::Json: return CandidatesJson(report);
    case OutputFormat::Text: break;
    }
    return CandidatesText(report);
}

std::string FormatStory(const StoryReport& report, OutputFormat format)
{
    // Chooses as FormatCandidates does, so a new format needs a case in both functions.
    switch (format)
    {
    case OutputFormat::Csv: return StoryCsv(report);
    case OutputFormat::Json: return StoryJson(report);
    case OutputFormat::Text: break;
    }
    return StoryText(report);
}
