/*
 * Paints a grid state into an RGBA byte buffer, top row first. RenderProjector first works out
 * which pixels belong to each column and row of cells, then fills each cell with the colour
 * ProjectorCellColour picks and writes the cell's text over it in black or white. The colour
 * choice is a chain of tests in fixed order, with the distance ramp as its last resort. The state
 * is only read and nothing is kept between calls.
 */
#include "projector_raster.h"

#include "bitmap_fonts.h"
#include "choices.h"
#include "euclidean.h"
#include "family_common.h"
#include "render_rules.h"
#include "weighted.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Unreached{150, 150, 150};
constexpr Rgb ObjectSign{90, 90, 90};
constexpr Rgb BackgroundSign{215, 215, 215};
constexpr Rgb ScanCell{255, 214, 0};   // the cell the scan works on
constexpr Rgb ComparedCell{255, 240, 150}; // the neighbours it compares
// The ends of the two ramps: near the edge light, far dark.
constexpr Rgb InsideNear{198, 219, 239}, InsideFar{8, 48, 107};
constexpr Rgb OutsideNear{253, 208, 162}, OutsideFar{127, 39, 4};
// The view's own Helvetica fonts (bitmap_fonts.h), each drawn at whole
// multiples of its pixels.
constexpr int LabelFonts[] = {5, 6, 7};

// Expects t within 0 to 1, since a result outside 0 to 255 would not fit the byte. The difference
// q - p is taken as an int, so falling channels work too: from 198 to 8 at t = 0.5 gives 198 - 95
// = 103.
Rgb Mix(Rgb a, Rgb b, double t)
{
    auto c = [t](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>(std::lround(p + (q - p) * t)); };
    return {c(a.r, b.r), c(a.g, b.g), c(a.b, b.b)};
}

// Undoes the sRGB curve, because the weights in Luminance hold for linear light and not for stored
// channel values.
double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// The signed length a cell's value stands for, in tenths of a pixel.
double LengthOf(int d, int transformType, int stage)
{
    // The sign is carried on the square, so the root is taken of the magnitude and the sign put
    // back: -400 becomes -20.
    if (IsEuclidean(transformType) && Euclidean::HoldsSquaredLengths(stage))
        return d < 0 ? -std::sqrt(-static_cast<double>(d)) : std::sqrt(static_cast<double>(d));
    return d;
}

bool IsEdgeValue(int d, int transformType, int stage)
{
    if (!IsEuclidean(transformType))
        return d == Weighted::EdgeValue;
    // While squares are held, from the Reset stage on, the edge is known by its squared seed; at
    // other Euclidean stages the plain edge distance is compared.
    if (Euclidean::HoldsSquaredLengths(stage) && stage >= Euclidean::Reset)
        return d == Euclidean::EdgeSquare;
    return d == EdgeDistance;
}
} // namespace

Rgb ProjectorDistanceColour(double length, float colourScale)
{
    // On an 8 x 8 grid ColourScale gives 40, so a length of 20 lies halfway along its ramp and
    // anything from 40 on takes the far colour.
    const double t = std::min(1.0, std::abs(length) / colourScale);
    return length > 0 ? Mix(InsideNear, InsideFar, t) : Mix(OutsideNear, OutsideFar, t);
}

Rgb ProjectorCellColour(const DemoState& s, int x, int y, float colourScale)
{
    const ScanHighlight highlight = HighlightFor(s, x, y);
    // The highlight wins over whatever the cell holds. Weight 0 is what HighlightFor gives the
    // scan cell itself, so it tells that cell from the compared neighbours.
    if (highlight.highlighted)
        return highlight.weight == 0 ? ScanCell : ComparedCell;
    const int d = s.distanceMap[y * s.gridWidth + x];
    if (d == 1)
        return ObjectSign;
    if (d == -1)
        return BackgroundSign;
    // LargeValue marks a cell that holds no distance yet; without this test it would go through
    // the ramp as if it were a length.
    if (std::abs(d) == LargeValue)
        return Unreached;
    if (IsEdgeValue(d, s.transformType, s.stage))
        return Black;
    return ProjectorDistanceColour(LengthOf(d, s.transformType, s.stage), colourScale);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ProjectorTextColour(Rgb cell) { return ContrastRatio(cell, Black) >= ContrastRatio(cell, White) ? Black : White; }

std::vector<std::uint8_t> RenderProjector(const DemoState& s, int width, int height)
{
    std::vector<std::uint8_t> rgba(4 * static_cast<size_t>(width) * height, 255);
    const int W = s.gridWidth, H = s.gridHeight;
    // A grid without cells leaves the picture plain opaque white.
    if (W <= 0 || H <= 0 || width <= 0 || height <= 0)
        return rgba;
    const float scale = ColourScale(W, H);
    // The cells as the pointer finds them: column px lies in cell px W / width.
    std::vector<int> left(W + 1, width), top(H + 1, height);
    // Walking down from the last pixel makes the final write to each entry the cell's first pixel,
    // while the extra last entry keeps the full width. Three cells over 10 pixels give 0, 4, 7,
    // 10.
    for (int px = width - 1; px >= 0; --px)
        left[static_cast<size_t>(px) * W / width] = px;
    for (int py = height - 1; py >= 0; --py)
        top[static_cast<size_t>(py) * H / height] = py;
    // Does no bounds check: fills stay between cell edges inside the picture, and text is only
    // drawn at a size that fits its cell.
    auto put = [&](int px, int py, Rgb c) {
        std::uint8_t* p = &rgba[4 * (static_cast<size_t>(py) * width + px)];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
        {
            const Rgb cell = ProjectorCellColour(s, x, y, scale);
            const int x0 = left[x], x1 = left[x + 1], y0 = top[y], y1 = top[y + 1];
            for (int py = y0; py < y1; ++py)
                for (int px = x0; px < x1; ++px)
                    put(px, py, cell);
            // The text, centred, in the font and whole multiple of its pixels
            // that make it tallest within the cell, a pixel or two clear of its
            // sides and a fifth of its height.
            const std::string text = CellText(s, x, y);
            const int cellWidth = x1 - x0, cellHeight = y1 - y0;
            const BitmapFont* chosen = nullptr;
            int k = 0, textWidth = 0;
            for (const int selector : LabelFonts)
            {
                const BitmapFont& f = *FindBitmapFont(selector);
                const int w = TextWidth(f, text.c_str());
                // A text without width would make the next division divide by zero.
                if (w == 0)
                    continue;
                // Both divisions round down, so the text never outgrows its share. In a 40 x 40
                // cell, a text 10 wide in a font 8 high gets min(36 / 10, 32 / 8) = 3.
                const int fit = std::min((cellWidth - 4) / w, (cellHeight * 4 / 5) / f.height);
                // Compares heights after scaling; on a tie the font listed earlier stays.
                if (fit >= 1 && (!chosen || fit * f.height > k * chosen->height))
                    chosen = &f, k = fit, textWidth = w;
            }
            // A cell too small for any of the fonts keeps its fill and goes without text.
            if (!chosen)
                continue;
            const BitmapFont& font = *chosen;
            const Rgb ink = ProjectorTextColour(cell);
            int penX = x0 + (cellWidth - k * textWidth) / 2;
            const int baseY = y0 + (cellHeight + k * font.height) / 2; // one below the glyphs' bottom row
            // Unsigned, so that bytes above 127 do not index the glyph table below zero.
            for (unsigned char ch : text)
            {
                const unsigned char* glyph = font.glyphs[ch];
                // A glyph starts with its width, followed by rows padded to whole bytes with the
                // leftmost pixel in the top bit; a width of 10 takes 2 bytes a row.
                const int gw = glyph[0], rowBytes = (gw + 7) / 8;
                // Rows are stored bottom first.
                for (int j = 0; j < font.height; ++j)
                    for (int i = 0; i < gw; ++i)
                        if (glyph[1 + j * rowBytes + i / 8] & (0x80 >> (i % 8)))
                            for (int dy = 0; dy < k; ++dy)
                                for (int dx = 0; dx < k; ++dx)
                                    put(penX + i * k + dx, baseY - (j + 1) * k + dy, ink);
                penX += gw * k;
            }
        }
    return rgba;
}
