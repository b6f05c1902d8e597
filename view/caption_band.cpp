/*
 * Turns the facts of a demo state into caption lines, wraps them in the bitmap fonts and appends
 * them as a band below an RGB picture. CaptionLines gives each line an allowance of rows, and the
 * band reserves all of it even when the text needs less. CaptionBandHeight and WithCaptionBand
 * must therefore take their fonts from CaptionFont with the same full width, or the rows drawn
 * would not match the canvas made for them.
 */
#include "caption_band.h"

#include "bitmap_fonts.h"
#include "choices.h"
#include "rgb_canvas.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr RgbColour Black = {0, 0, 0};
constexpr RgbColour RuleGrey = {128, 128, 128};
constexpr int Margin = 6;  // around the text, in pixels
constexpr int Leading = 2; // between rows

// The view's Helvetica, larger on larger views, and a size up for a title.
const BitmapFont& CaptionFont(int width, bool heading)
{
    // A heading moves one size up, but size 2 is the top: a view 500 pixels wide uses selector 6
    // for text and 7 for a title, while from 900 on both use 7.
    const int size = (width >= 900 ? 2 : width >= 400 ? 1 : 0) + (heading ? 1 : 0);
    return *FindBitmapFont(size >= 2 ? 7 : size == 1 ? 6 : 5);
}

int RowHeight(const BitmapFont& font) { return font.height + Leading; }

std::string Pixels(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", tenths / 10.0);
    return text;
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Part way through a demo the figures are of the distances found so far.
std::string FiguresText(const ErrorFigures& f, bool complete)
{
    if (f.cells == 0)
        return "Error: no cell has an edge point";
    // The largest undershoot is kept as a positive amount and negated here, so 12 tenths prints as
    // "-1.2".
    return std::string(complete ? "Error" : "Error so far") + " (pixels): largest over " + Pixels(f.maxOver) + ", under " + Pixels(-f.maxUnder) + ", mean " +
           Fixed(f.meanPixels, 3) + ", RMS " + Fixed(f.rmsPixels, 3) + "; worst cell (" + std::to_string(f.worstX) +
           ", " + std::to_string(f.worstY) + ") " + Pixels(f.worstError);
}
} // namespace

std::vector<CaptionLine> CaptionLines(const CaptionFacts& facts)
{
    std::vector<CaptionLine> lines;
    if (!facts.title.empty())
        lines.push_back({facts.title, 1, true});
    if (!facts.sentence.empty())
        lines.push_back({facts.sentence, 3});
    const char* stage = StageName(facts.transformType, facts.stage);
    // The transform type indexes Transforms directly, so it must be a valid one. A null stage name
    // just leaves the stage out.
    lines.push_back({std::string(Transforms[facts.transformType].label) + facts.variant + ": step " + std::to_string(facts.step) +
                         " of " + std::to_string(facts.end) + (stage ? std::string(", ") + stage : std::string()),
                     1});
    lines.push_back({facts.status, 2});
    if (facts.figures)
        lines.push_back({FiguresText(*facts.figures, facts.stage >= CompleteStage(facts.transformType)), 2});
    return lines;
}

std::vector<std::string> WrapCaptionText(const BitmapFont& font, const std::string& text, int width, int rows)
{
    std::vector<std::string> out;
    size_t pos = 0;
    const auto fits = [&font, width](const std::string& s) { return TextWidth(font, s.c_str()) <= width; };
    while (pos < text.size() && static_cast<int>(out.size()) < rows)
    {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
        // The longest run of words from `pos` that fits; a single word too
        // long for a row is cut where it overflows.
        std::string line;
        size_t end = pos;
        while (end < text.size())
        {
            // Starting after `end` steps over the space that closed the previous word, so each
            // round offers the row one word more.
            size_t next = text.find(' ', end + 1);
            if (next == std::string::npos)
                next = text.size();
            const std::string longer = text.substr(pos, next - pos);
            if (!fits(longer))
                break;
            line = longer;
            end = next;
        }
        if (line.empty())
        {
            while (end < text.size() && fits(text.substr(pos, end - pos + 1)))
                ++end;
            // Takes one character even when none fits, since otherwise `pos` would stand still and
            // the loop would go on adding empty pieces.
            end = std::max(end, pos + 1);
            line = text.substr(pos, end - pos);
        }
        pos = end;
        out.push_back(line);
    }
    // Spaces at the end of the text do not count as text left over, so they bring no dots.
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos < text.size() && !out.empty())
    {
        std::string& last = out.back();
        // Characters are dropped until the dots fit too. In a width too small even for the dots,
        // the row ends up as the dots alone.
        while (!last.empty() && !fits(last + "..."))
            last.pop_back();
        last += "...";
    }
    return out;
}

int CaptionBandHeight(int width, const std::vector<CaptionLine>& lines)
{
    int height = 2 * Margin;
    for (const CaptionLine& line : lines)
        height += line.rows * RowHeight(CaptionFont(width, line.heading));
    return height;
}

std::vector<unsigned char> WithCaptionBand(const std::vector<unsigned char>& rgb, int width, int height,
                                           const std::vector<CaptionLine>& lines)
{
    RgbCanvas band(width, CaptionBandHeight(width, lines));
    band.Fill(0, 0, width, 1, RuleGrey);
    int top = Margin;
    for (const CaptionLine& line : lines)
    {
        const BitmapFont& font = CaptionFont(width, line.heading);
        int row = 0;
        for (const std::string& part : WrapCaptionText(font, line.text, width - 2 * Margin, line.rows))
            band.TextAt(font, part, Margin, top + (row++) * RowHeight(font) + font.height - 1, Black);
        // Moves on by the rows allowed, not the rows drawn, to stay in step with
        // CaptionBandHeight.
        top += line.rows * RowHeight(font);
    }
    // The picture must hold at least 3 * width * height bytes. The cast comes before the
    // multiplication by height, so the product is formed in the wider type.
    std::vector<unsigned char> out(rgb.begin(), rgb.begin() + 3 * static_cast<std::ptrdiff_t>(width) * height);
    const std::vector<unsigned char> drawn = band.Take();
    out.insert(out.end(), drawn.begin(), drawn.end());
    return out;
}
