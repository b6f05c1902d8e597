/*
 * Turns a demo run into an animated GIF. AnimateFrames runs the demo three times: to count its
 * steps, to collect the colours for the palette, and to write the frames. The runs must pass
 * through the same states, because the last one relies on the step count and palette of the
 * others.
 */
#include "view_pictures.h"

#include "demo_state.h"
#include "gif_animation.h"
#include "grid_run.h"
#include "picture_output.h"
#include "view_picture.h"

#include <algorithm>

bool RenderViewFile(const GridOptions& options, std::string& error)
{
    CellRaster raster;
    std::vector<unsigned char> rgb = ViewPicture(raster, theDemo, options.viewWidth, options.viewHeight);
    return WriteViewPicture(*options.renderFile, options.viewWidth, options.viewHeight, rgb, error);
}

long DefaultFrameEvery(long steps)
{
    // The first frame shows the reset; the others share the steps.
    constexpr long StepFrames = MaxAnimationFrames - 1;
    // Rounds up: 299 steps give 1, while 300 give 2 and so 151 frames. With no steps the division
    // gives 0, and the minimum of 1 keeps AnimateFrames from dividing by zero.
    return std::max(1L, (steps + StepFrames - 1) / StepFrames);
}

bool AnimateDemoFile(const GridOptions& options, const GreyMatrix* grey, std::string& error)
{
    CellRaster raster;
    const int width = options.viewWidth, height = options.viewHeight;
    return AnimateFrames(
        options, grey, width, height,
        [&raster, width, height](const DemoState& state) { return ViewPicture(raster, state, width, height); },
        error);
}

bool AnimateFrames(const GridOptions& options, const GreyMatrix* grey, int width, int height,
                   const FramePicture& picture, std::string& error)
{
    const long steps = RunDemoFrames(options, grey, 1, nullptr);
    const long every = options.every > 0 ? options.every : DefaultFrameEvery(steps);

    // The palette must know every frame's colours before the first is written.
    FramePalette palette;
    RunDemoFrames(options, grey, every, [&](const DemoState& state) {
        palette.Count(picture(state));
    });
    palette.Choose();

    GifAnimationWriter writer;
    if (!writer.Open(*options.animateFile))
    {
        error = "cannot create the file";
        return false;
    }
    // Ten steps with a frame every 4 make four frames: the reset and steps 4, 8 and 10.
    const long frames = steps / every + (steps % every != 0 ? 1 : 0) + 1;
    long written = 0;
    bool ok = true;
    RunDemoFrames(options, grey, every, [&](const DemoState& state) {
        std::vector<unsigned char> rgb = picture(state);
        palette.Apply(rgb);
        const bool last = ++written == frames;
        // After a failed frame no more are added, though the run goes on to its end.
        ok = ok && writer.AddFrame(rgb, width, height, palette, last ? std::max(options.delayMs, LastFrameHoldMs)
                                                                      : options.delayMs);
    });
    // Close comes first in the test so that it runs even when a frame has failed.
    if (!writer.Close() || !ok)
    {
        error = "cannot write the animation";
        return false;
    }
    return true;
}
