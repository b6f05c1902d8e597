/*
 * Turns a state into picture bytes. ViewPicture has the raster render with the font ViewFont
 * picks, then passes the pixels to RasterToBytes, which flips the rows and unpacks the words for
 * both the RGB and the RGBA form.
 */
#include "view_picture.h"

#include "render_rules.h"

int ViewFont(const DemoState& state, int viewWidth, int viewHeight)
{
    // CellSize divides by the grid's width and height, so neither may be zero.
    const int cellSize = CellSize(viewWidth, viewHeight, state.gridWidth, state.gridHeight);
    return ChooseFont(cellSize, ShowsOffsets(state.transformType, state.stage));
}

namespace
{
// The raster's rows from the top down, each pixel 0xRRGGBB as `Channels` bytes
// R, G, B (and an opaque alpha when there are four).
template <int Channels>
void RasterToBytes(const std::vector<std::uint32_t>& pixels, int width, int height, unsigned char* bytes)
{
    for (int row = 0; row < height; ++row)
    {
        // Output row 0 reads the raster's last row: with 3 rows it starts 2 * width pixels in.
        const std::uint32_t* in = pixels.data() + static_cast<size_t>(height - 1 - row) * width;
        unsigned char* out = bytes + Channels * static_cast<size_t>(row) * width;
        for (int x = 0; x < width; ++x, out += Channels)
        {
            // The cast keeps the low 8 bits, so 0xFF123456 shifted by 16 gives 0x12 and the alpha
            // drops out.
            out[0] = static_cast<unsigned char>(in[x] >> 16);
            out[1] = static_cast<unsigned char>(in[x] >> 8);
            out[2] = static_cast<unsigned char>(in[x]);
            if constexpr (Channels == 4)
                out[3] = 0xff;
        }
    }
}
} // namespace

// The caller provides room for 3 * width * height bytes; nothing here checks it.
void RasterToPicture(const std::vector<std::uint32_t>& pixels, int width, int height, unsigned char* rgb)
{
    RasterToBytes<3>(pixels, width, height, rgb);
}

// Needs 4 * width * height bytes at rgba.
void RasterToRgba(const std::vector<std::uint32_t>& pixels, int width, int height, unsigned char* rgba)
{
    RasterToBytes<4>(pixels, width, height, rgba);
}

std::vector<unsigned char> ViewPicture(CellRaster& raster, const DemoState& state, int viewWidth, int viewHeight)
{
    const std::vector<std::uint32_t>& pixels =
        raster.Render(state, viewWidth, viewHeight, ViewFont(state, viewWidth, viewHeight));
    std::vector<unsigned char> rgb(3 * static_cast<size_t>(viewWidth) * viewHeight);
    RasterToPicture(pixels, viewWidth, viewHeight, rgb.data());
    return rgb;
}
