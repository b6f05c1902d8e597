/*
 * Reads small drawn layouts from a line-based text, writes them back, and measures how far each
 * layout's transform strays from the exact distance. ParseLabLayouts walks the text once in two
 * modes, keyed lines and grid rows, and fills the last layout in the list as it goes.
 * ShowsItsError chains the measuring: MeasureLayout gives the figures, ClaimMeasure puts them in
 * the claim's unit and ClaimHolds compares that with the amount. One table of claim words serves
 * both reading and writing, so a written claim reads back as the same kind.
 */
#include "failure_lab.h"

#include "choices.h"
#include "language.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
struct ClaimWord
{
    LabClaim claim;
    const char* direction;
    const char* unit;
    const char* said; // the claim in words, its amount converted
};

// Direction and unit together pick the claim, so no two rows may share both. A pair without a row,
// such as "under" with "%", is refused by ParseClaim.
constexpr ClaimWord ClaimWords[] = {
    {LabClaim::OverRelative, "over", "%", "over %s %%"},
    {LabClaim::OverPixels, "over", "pixels", "over %s pixels"},
    {LabClaim::UnderPixels, "under", "pixels", "under %s pixels"},
};

// The words of `text` between spaces. Reading without streams keeps the
// browser edition's core, which reads the layouts, small.
std::vector<std::string> SplitWords(const std::string& text)
{
    // A run of spaces and tabs counts as one gap, and blank text gives no words at all.
    std::vector<std::string> words;
    size_t start = text.find_first_not_of(" \t");
    while (start != std::string::npos)
    {
        const size_t end = text.find_first_of(" \t", start);
        words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : text.find_first_not_of(" \t", end);
    }
    return words;
}

// Writes to the layout only once all three words have matched, so a refused claim leaves it as it
// was.
bool ParseClaim(const std::string& rest, LabLayout& layout)
{
    const std::vector<std::string> words = SplitWords(rest);
    if (words.size() != 3)
        return false;
    // A plain number as ClaimText writes it: no sign, no "nan" or "inf", no hexadecimal.
    const std::string& number = words[1];
    // SplitWords gives no empty words, so the first character exists. Asking for a digit there
    // refuses "-3" and ".5"; the search for x is needed because strtod would read "0x1F" as 31.
    if (!std::isdigit(static_cast<unsigned char>(number[0])) || number.find_first_of("xX") != std::string::npos)
        return false;
    char* end = nullptr;
    const double amount = std::strtod(number.c_str(), &end);
    // strtod stops at the first character it can't use, so "41abc" leaves the end on 'a' and
    // fails. A number too large, such as "1e999", comes back infinite and fails too.
    if (*end != '\0' || !std::isfinite(amount))
        return false;
    for (const ClaimWord& word : ClaimWords)
        if (words[0] == word.direction && words[2] == word.unit)
        {
            layout.claim = word.claim;
            layout.amount = amount;
            return true;
        }
    return false;
}

const ClaimWord& WordsOf(LabClaim claim)
{
    for (const ClaimWord& word : ClaimWords)
        if (word.claim == claim)
            return word;
    // Only a value outside the table gets here; the reference still has to point at a row that
    // lives on.
    return ClaimWords[0];
}
} // namespace

// The list is emptied first and filled on the way, so after a failure it holds what was read up to
// the bad line.
bool ParseLabLayouts(const std::string& text, std::vector<LabLayout>& layouts, std::string& error)
{
    layouts.clear();
    std::string line;
    size_t next = 0;
    int number = 0;
    bool inGrid = false;
    // Returns false so that a caller can set the message and leave in one statement. It captures
    // the line number by reference and so names the line being read.
    auto fail = [&](const std::string& problem) {
        error = "line " + std::to_string(number) + ": " + problem;
        return false;
    };
    while (next < text.size())
    {
        // A last line without a newline makes find return npos, which min cuts to the text's size;
        // the next start is then past the end and the loop stops.
        const size_t end = std::min(text.find('\n', next), text.size());
        line = text.substr(next, end - next);
        next = end + 1;
        ++number;
        // Grid rows are handled before comments are skipped: a row such as "####" starts with '#'
        // and would otherwise be dropped as a comment.
        if (inGrid)
        {
            LabLayout& layout = layouts.back();
            if (line == "end")
            {
                inGrid = false;
                if (layout.height < 3 || layout.width < 3)
                    return fail("a grid needs at least 3 x 3 cells");
                continue;
            }
            // The first row sets the width and later ones must match it, which keeps y * width + x
            // a valid index into the grey levels.
            if (layout.height > 0 && static_cast<int>(line.size()) != layout.width)
                return fail("the rows of a grid must be equally long");
            layout.width = static_cast<int>(line.size());
            for (int x = 0; x < layout.width; ++x)
            {
                if (line[x] != '#' && line[x] != '.')
                    return fail("grid cells are '#' (inside) or '.' (outside)");
                layout.grey.push_back(line[x] == '#' ? LabInside : 0);
            }
            ++layout.height;
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first space splits the line, so the sentence after "why" keeps its own spaces.
        // A line without a space is all key, with an empty rest.
        const size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "layout")
        {
            // A layout must have its grid before the next one starts. The last layout has no
            // successor, so the same check is repeated after the loop.
            if (!layouts.empty() && layouts.back().height == 0)
                return fail("layout '" + layouts.back().name + "' has no grid");
            if (SplitWords(rest).size() != 1)
                return fail("expected 'layout NAME', the name one word");
            layouts.emplace_back();
            layouts.back().name = rest;
            continue;
        }
        // The keys below all fill the last layout in the list, so there has to be one.
        if (layouts.empty())
            return fail("expected 'layout NAME' first");
        LabLayout& layout = layouts.back();
        if (key == "transform")
        {
            // A mark for "not found": it stays negative unless a keyword matches the whole rest of
            // the line.
            layout.transformType = -1;
            for (int type = 0; type < TransformCount; ++type)
                if (rest == Transforms[type].keyword)
                    layout.transformType = type;
            if (layout.transformType < 0)
                return fail("expected cityblock, chamfer, euclidean4 or euclidean8");
        }
        else if (key == "claim")
        {
            if (!ParseClaim(rest, layout))
                return fail("expected 'claim over N %', 'claim over N pixels' or 'claim under N pixels'");
        }
        else if (key == "why")
            layout.why = rest;
        else if (key == "grid")
            inGrid = true;
        else
            return fail("unknown key '" + key + "'");
    }
    if (inGrid)
        return fail("a grid without 'end'");
    if (!layouts.empty() && layouts.back().height == 0)
        return fail("layout '" + layouts.back().name + "' has no grid");
    return true;
}

// %g drops trailing zeros and keeps six significant digits: 41.0 gives "over 41 %" and 2.50 pixels
// gives "2.5".
std::string ClaimText(const LabLayout& layout)
{
    const ClaimWord& words = WordsOf(layout.claim);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%g", layout.amount); // as a stream writes it
    return std::string(words.direction) + ' ' + amount + ' ' + words.unit;
}

std::string ClaimSaid(const LabLayout& layout)
{
    char amount[32];
    std::snprintf(amount, sizeof amount, "%g", layout.amount);
    return Filled(WordsOf(layout.claim).said, {LocalNumber(amount)});
}

// The blank line written after each "end" is skipped on reading, as it falls outside a grid.
std::string FormatLabLayouts(const std::vector<LabLayout>& layouts)
{
    std::ostringstream out;
    for (const LabLayout& layout : layouts)
    {
        out << "layout " << layout.name << '\n'
            << "transform " << Transforms[layout.transformType].keyword << '\n'
            << "claim " << ClaimText(layout) << '\n'
            << "why " << layout.why << '\n'
            << "grid\n";
        for (int y = 0; y < layout.height; ++y)
        {
            // Compares with the threshold rather than with LabInside, so a grey level of 80 is
            // written as '#' and reads back as 100, on the same side of the split.
            for (int x = 0; x < layout.width; ++x)
                out << (layout.grey[static_cast<size_t>(y) * layout.width + x] > LabThreshold ? '#' : '.');
            out << '\n';
        }
        out << "end\n\n";
    }
    return out.str();
}

// Both maps start from the same grey levels and threshold, so they agree on which cells are inside
// and differ only in their distances.
ErrorFigures MeasureLayout(const LabLayout& layout)
{
    const ExactDistanceMap exact =
        ExactSignedDistance(layout.width, layout.height,
                            InsideCells(layout.width, layout.height, layout.grey.data(), LabThreshold));
    const std::vector<int> map =
        CompleteTransformOf(layout.width, layout.height, layout.grey, LabThreshold, layout.transformType);
    return MeasureErrors(ErrorMap(map.data(), exact), exact, ErrorRegion::Interior);
}

// The relative figure is a fraction, so 0.41 becomes 41 percent; the others are in tenths of a
// pixel, so 14 becomes 1.4 pixels.
double ClaimMeasure(const ErrorFigures& figures, LabClaim claim)
{
    switch (claim)
    {
    case LabClaim::OverRelative: return 100.0 * figures.maxOverRelative;
    case LabClaim::OverPixels: return figures.maxOver / 10.0;
    case LabClaim::UnderPixels: return figures.maxUnder / 10.0;
    }
    return 0.0;
}

bool ClaimHolds(const LabLayout& layout, double measure)
{
    // The amounts are written with a few decimals; a hair of slack keeps a
    // percentage such as 41.0 from failing on its last bit.
    return measure >= layout.amount - 1e-9;
}

bool ShowsItsError(const LabLayout& layout)
{
    return ClaimHolds(layout, ClaimMeasure(MeasureLayout(layout), layout.claim));
}

std::string LabTitle(const LabLayout& layout)
{
    std::string words = layout.name;
    std::replace(words.begin(), words.end(), '-', ' ');
    // The name's first word often names the transform ("euclidean8 miss",
    // "city block diagonal"): the label says it already.
    const std::string keyword = Transforms[layout.transformType].keyword;
    // Each lead ends in a space, so only a whole word is cut: "euclidean8 miss" becomes "miss".
    // The city block needs a lead of its own because its keyword is a single word. At most one
    // lead is removed.
    for (const std::string& lead : {keyword + ' ', std::string("city block ")})
        if (words.rfind(lead, 0) == 0)
        {
            words.erase(0, lead.size());
            break;
        }
    return Filled("%s: %s", {Translated(Transforms[layout.transformType].label), Translated(words)});
}
