/*
 * Compares the pixels on the screen with those ViewPixels returns, and checks that the grid still
 * fills the view once the frame has changed size. Both tests let the main loop run before they
 * read any pixels. The resize cases hold changes, not sizes, so they apply to whatever size the
 * frame starts with.
 */
#include "case_names.h"
#include "main_loop.h"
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
        // The inner scope ends the memory DC's hold on the bitmap before the bitmap is converted
        // to an image.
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
    RunLoopFor(50);
    const Pixels screen = ScreenPixels();
    const Pixels drawn = ViewPixels();
    ASSERT_EQ(screen.size(), drawn.size());
    int differing = 0;
    // Three bytes make a pixel. It counts once however many channels differ, and a difference of 2
    // still passes: 100 matches 102 but not 103.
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
    ASSERT_TRUE(RunLoopUntil([&] {
        const wxSize now = theCanvas->GetClientSize();
        return now.x != before.x && now.y != before.y && theDemo.canvasWidth == now.x &&
               theDemo.canvasHeight == now.y;
    })) << "view " << theDemo.canvasWidth << "x" << theDemo.canvasHeight;
    RunLoopFor(50);

    const Pixels pixels = ViewPixels();
    EXPECT_EQ(CellsOffTheRules(pixels), "");
    // The grid reaches every edge: the corner cells sit in the view's corners.
    EXPECT_EQ(CornersOffTheRules(theDemo.canvasWidth, theDemo.canvasHeight, 3,
                                 [&pixels](int x, int y) { return PixelAt(pixels, x, y); }),
              "");
}

// Neither change may be 0, because the test waits until width and height both differ from before.
const ResizeCase resizeCases[] = {
    {"Larger", 120, 90},
    {"Smaller", -150, -120},
    {"Wider", 200, -60},
};

INSTANTIATE_TEST_SUITE_P(FrameSizes, RenderResizeTest, ::testing::ValuesIn(resizeCases), CaseName());
} // namespace
