// The cell raster places cell edges and text where GL's own projection puts
// them (view_geometry.h); these tests ask GL itself, over many grid and view
// sizes, at the positions where a rounding of the last bit decides a pixel.
#include "view_context_fixture.h"
#include "view_geometry.h"

#include <GL/gl.h>

#include <cstdlib>
#include <string>

namespace
{
// The projection the view sets up for `cells` cells across `pixels` pixels,
// the same along both axes.
void ProjectGrid(int cells, int pixels, int rows = 1)
{
    glViewport(0, 0, pixels, rows);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const ViewInterval world = ViewWorld(cells);
    glOrtho(world.low, world.high, world.low, world.high, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

std::string Where(int cells, int pixels)
{
    return std::to_string(cells) + " cells over " + std::to_string(pixels) + " px";
}

using ViewProjectionTest = ViewContextTest;

// Where GL stores the raster position of every cell text and label start,
// exactly, for every grid of 5 to 60 cells over views of 100 to 1600 pixels.
TEST_F(ViewProjectionTest, RasterPositionsAreGLsToTheLastBit)
{
    int wrong = 0;
    for (int cells = 5; cells <= 60; ++cells)
    {
        for (int pixels = 100; pixels <= 1600; pixels += 3)
        {
            ProjectGrid(cells, pixels, pixels);
            for (int x = 0; x < cells; ++x)
            {
                // Text and label starts along both axes: the projection is the
                // same across and up, so one position checks both.
                for (float world : {CellTextOrigin(x, 0, cells).x, CellTextOrigin(0, x, cells).y,
                                    LabelTextOrigin(0, x, cells).y})
                {
                    glRasterPos2f(world, world);
                    GLfloat position[4];
                    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
                    const float ours = WindowCoordinate(world, cells, pixels);
                    if (position[0] != ours && ++wrong <= 5)
                        ADD_FAILURE() << Where(cells, pixels) << ", world " << world << ": GL " << position[0]
                                      << ", ours " << ours;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Which cell GL fills a pixel with when a cell edge lies within 1/256 pixel of
// the pixel's centre, where the rounding decides: the cell that starts at or
// left of the centre. Twenty such edges for each grid of 10 to 400 cells, over
// views up to the view's width.
TEST_F(ViewProjectionTest, PixelsBesideCellEdgesGoToGLsCell)
{
    ResizeView(wxSize(1300, 100));
    ASSERT_FALSE(HasFatalFailure());
    constexpr int edgesPerGrid = 20;
    int tried = 0, wrong = 0;
    for (int cells = 10; cells <= 400; ++cells)
    {
        int triedHere = 0;
        for (int pixels = 100; pixels <= m_width && triedHere < edgesPerGrid; ++pixels)
        {
            for (int k = 1; k < cells && triedHere < edgesPerGrid; ++k)
            {
                const long edge = SnappedEdge(k, cells, pixels);
                const long pixel = (edge + 128) / 256; // the pixel whose centre lies nearest
                if (std::labs(edge - 256 * pixel) > 1)
                    continue;
                ++triedHere;
                ++tried;
                ProjectGrid(cells, pixels);
                glClear(GL_COLOR_BUFFER_BIT);
                for (int cell : {k - 1, k})
                {
                    const float level = cell == k ? 1.0f : 0.5f;
                    glColor3f(level, level, level);
                    glBegin(GL_QUADS);
                    glVertex2i(cell, 0);
                    glVertex2i(cell + 1, 0);
                    glVertex2i(cell + 1, cells);
                    glVertex2i(cell, cells);
                    glEnd();
                }
                unsigned char red = 0;
                glReadPixels(static_cast<int>(pixel), 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &red);
                const int glCell = red > 191 ? k : red > 63 ? k - 1 : -1;
                const int ourCell = edge <= 256 * pixel ? k : k - 1;
                if (glCell != ourCell && ++wrong <= 5)
                    ADD_FAILURE() << Where(cells, pixels) << ", edge " << k << " at " << edge << "/256 px, pixel "
                                  << pixel << ": GL fills it with cell " << glCell << ", ours " << ourCell;
            }
        }
    }
    EXPECT_EQ(tried, 391 * edgesPerGrid);
    EXPECT_EQ(wrong, 0);
}
} // namespace
