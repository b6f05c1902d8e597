#pragma once

#include "grey_matrix.h"
#include "demo_state.h"
#include "grid_options.h"

#include <functional>
#include <string>
#include <vector>

// Writes the view of the engine's current state to options.renderFile, at
// the view size of the options, as the window's "Save view" would.
bool RenderViewFile(const GridOptions& options, std::string& error);

// Runs the demo of the options from the reset to its end and writes it to
// options.animateFile as an animated GIF: a frame after the reset, after
// every options.every step calls (by default as many as keep it to at most
// MaxAnimationFrames frames) and at the end, the last one held.
bool AnimateDemoFile(const GridOptions& options, const GreyMatrix* grey, std::string& error);

// The same with frames of width x height pixels drawn by `picture` (RGB, top
// row first) instead of the view.
using FramePicture = std::function<std::vector<unsigned char>(const DemoState&)>;
bool AnimateFrames(const GridOptions& options, const GreyMatrix* grey, int width, int height,
                   const FramePicture& picture, std::string& error);

constexpr int MaxAnimationFrames = 300;
constexpr int LastFrameHoldMs = 2000;

// The step calls a frame that keeps a demo of `steps` calls to at most
// MaxAnimationFrames frames.
long DefaultFrameEvery(long steps);
