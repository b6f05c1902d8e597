#pragma once

#include "demo_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The view computed on the CPU, as the per-cell drawing would leave it: every
// pixel takes the colour of the cell under its centre, then the cell texts
// and the grid lines when a font is given. The cost follows the view's pixels,
// not the grid's cells, so a picture of millions of cells paints as fast as a
// small grid, and text costs no GL call per character.
class CellRaster
{
public:
    // Fills the image for a view of viewWidth x viewHeight physical pixels,
    // bottom row first (as GL draws it), one 0xAARRGGBB word a pixel: in
    // memory B, G, R, A, the layout GL copies to the screen without converting.
    // `font` is the text font, or 0 for no text and no grid lines.
    const std::vector<std::uint32_t>& Render(const DemoState& state, int viewWidth, int viewHeight, int font);

    // How the GL driver stores a float colour component in an 8-bit channel:
    // level n begins at levelStart[n] (levelStart[0] is 0). Drivers differ in
    // how they round, so the view asks its own. Until then, and for pictures
    // drawn without any GL (the companion tool), the component times 255 is
    // rounded to nearest in single precision, ties to even, as Mesa does.
    void SetColourLevels(const std::array<float, 256>& levelStart) { m_levelStart = levelStart; }
    unsigned char ColourByte(float component) const;

private:
    static constexpr std::uint32_t White = 0xffffffffu; // text and grid lines

    // In cell_raster_text.cpp:
    void DrawCellTexts(const DemoState& state, int font);
    void DrawText(const std::string& text, int font, float windowX, float windowY, long cellOrder);
    // In cell_raster_lines.cpp:
    void DrawGridLines(const DemoState& state);
    // Position of cell (x, y) in drawing order, or -1 for a pixel in the margin.
    long OrderOfPixel(int column, int row) const;

    int m_width = 0, m_height = 0; // of the view, in pixels
    int m_gridWidth = 0, m_gridHeight = 0;

    std::array<float, 256> m_levelStart = RoundedProductLevels();
    static std::array<float, 256> RoundedProductLevels();

    std::vector<std::uint32_t> m_pixels;
    std::vector<int> m_cellOfColumn; // grid column under each pixel column, or -1 in the margin
    std::vector<int> m_bandOfRow;    // world row under each pixel row (from the bottom), or -1
};
