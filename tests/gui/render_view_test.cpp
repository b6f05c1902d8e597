#include "gui_app.h"
#include "render_checks.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <cstdlib>

namespace
{
using RenderViewTest = WindowTest;

// What the X server shows in the view, read through the toolkit.
Pixels ScreenPixels()
{
    const wxSize size = theCanvas->GetClientSize();
    wxClientDC view(theCanvas);
    wxBitmap copy(size.x, size.y, 24);
    {
        wxMemoryDC memory(copy);
        memory.Blit(0, 0, size.x, size.y, &view, 0, 0);
    }
    const wxImage image = copy.ConvertToImage();
    return Pixels(image.GetData(), image.GetData() + 3 * size.x * size.y);
}

TEST_F(RenderViewTest, ScreenShowsWhatTheViewDraws)
{
    theCanvas->Refresh(false);
    theCanvas->Update();
    PumpFor(50);
    const Pixels screen = ScreenPixels();
    const Pixels drawn = ViewPixels();
    ASSERT_EQ(screen.size(), drawn.size());
    int differing = 0;
    for (size_t i = 0; i < drawn.size(); i += 3)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(screen[i + c] - drawn[i + c]) > 2)
            {
                ++differing;
                break;
            }
    EXPECT_EQ(differing, 0) << "of " << drawn.size() / 3 << " pixels";
}

struct ResizeCase
{
    const char* name;
    int dw, dh; // change of the frame's size
};

class RenderResizeTest : public WindowTest, public ::testing::WithParamInterface<ResizeCase>
{
};

TEST_P(RenderResizeTest, GridStillFillsTheResizedView)
{
    const ResizeCase& c = GetParam();
    const wxSize before = theCanvas->GetClientSize();
    theFrame->SetSize(theFrame->GetSize() + wxSize(c.dw, c.dh));
    ASSERT_TRUE(PumpUntil([&] {
        const wxSize now = theCanvas->GetClientSize();
        return now.x != before.x && now.y != before.y && theDemo.canvasWidth == now.x &&
               theDemo.canvasHeight == now.y;
    })) << "view " << theDemo.canvasWidth << "x" << theDemo.canvasHeight;
    PumpFor(50);

    const Pixels pixels = ViewPixels();
    EXPECT_EQ(CellsOffTheRules(pixels), "");
    // The grid reaches every edge: the corner cells sit in the view's corners.
    const int W = theDemo.canvasWidth;
    const int H = theDemo.canvasHeight;
    const int last = theDemo.gridWidth - 1;
    const struct
    {
        int px, py, cx, cy;
    } corners[] = {{3, 3, 0, 0}, {W - 4, 3, last, 0}, {3, H - 4, 0, last}, {W - 4, H - 4, last, last}};
    for (const auto& k : corners)
    {
        const Colour cell = RuleColour(k.cx, k.cy);
        const Rgb shown = PixelAt(pixels, k.px, k.py);
        EXPECT_TRUE(Near(shown, cell.r, cell.g, cell.b))
            << "pixel " << k.px << "," << k.py << " shows " << shown.r << "," << shown.g << "," << shown.b;
    }
}

const ResizeCase resizeCases[] = {
    {"Larger", 120, 90},
    {"Smaller", -150, -120},
    {"Wider", 200, -60},
};

std::string CaseName(const ::testing::TestParamInfo<ResizeCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(FrameSizes, RenderResizeTest, ::testing::ValuesIn(resizeCases), CaseName);
} // namespace
