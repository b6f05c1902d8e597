#pragma once

#include "demo_state.h"
#include "transform_error.h"
#include "grey_matrix.h"
#include "grid_options.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class FileReplacement;

// One palette of at most 256 colours for all frames of an animation, as a GIF
// needs: counted over every frame first, then chosen once, so a colour looks
// the same in every frame.
class FramePalette
{
public:
    // Counts the colours of one frame of RGB pixels.
    void Count(const std::vector<unsigned char>& rgb);
    // Chooses the palette: every colour seen, most frequent first, when there
    // are at most 256; otherwise 256 chosen by the toolkit's quantiser from
    // the colours seen, each colour going to the nearest of them.
    void Choose();
    // Replaces every pixel by its palette colour.
    void Apply(std::vector<unsigned char>& rgb) const;
    // Red, green and blue of each palette entry, most frequent first.
    const std::vector<std::uint32_t>& Colours() const { return m_palette; }

private:
    std::unordered_map<std::uint32_t, long long> m_counts;
    std::unordered_map<std::uint32_t, std::uint32_t> m_nearest; // only when quantised
    std::vector<std::uint32_t> m_palette;                       // 0xRRGGBB
};

// Writes an animated GIF one frame at a time with the toolkit's GIF encoder,
// so the frames need not all be held in memory, by way of a FileReplacement:
// until Close succeeds, a file already at the path stays as it was.
class GifAnimationWriter
{
public:
    GifAnimationWriter();
    ~GifAnimationWriter();

    // False, with Reason() set, when the file cannot be created.
    bool Open(const std::string& path);
    // A frame of RGB pixels (top row first) whose colours are all in
    // `palette`, shown for `delayMs` milliseconds.
    bool AddFrame(const std::vector<unsigned char>& rgb, int width, int height, const FramePalette& palette,
                  int delayMs);
    // Ends the file and puts it in place; false, with Reason() set when a
    // write failed, when anything could not be written.
    bool Close();
    // Why a write failed, worded to follow "cannot write the animation: ";
    // empty when the encoder failed.
    std::string Reason() const;

private:
    std::unique_ptr<FileReplacement> m_file;
    int m_frames = 0;
};

// Runs the demo of the options from the reset to its end and writes it to
// options.animateFile as an animated GIF: a frame after the reset, after
// every options.every step calls (by default as many as keep it to at most
// MaxAnimationFrames frames) and at the end, the last one held.
bool AnimateDemoFile(const GridOptions& options, const GreyMatrix* grey, std::string& error);

// The same with frames of width x height pixels drawn by `picture` (RGB, top
// row first) instead of the view; when the frames have captions, `figures`
// asks for the error figures of the state (null when they are not wanted).
// With --caption each frame gets its caption band below.
using FramePicture =
    std::function<std::vector<unsigned char>(const DemoState&, std::optional<ErrorFigures>* figures)>;
bool AnimateFrames(const GridOptions& options, const GreyMatrix* grey, int width, int height,
                   const FramePicture& picture, std::string& error);

constexpr int MaxAnimationFrames = 300;
constexpr int LastFrameHoldMs = 2000;

// The step calls a frame that keeps a demo of `steps` calls to at most
// MaxAnimationFrames frames.
long DefaultFrameEvery(long steps);
