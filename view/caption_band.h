#pragma once

#include "transform_error.h"

#include <optional>
#include <string>
#include <vector>

// The caption band that --caption adds below a picture of the view (or of
// the error layer): what a slide needs said beside it, in the view's own
// bitmap fonts, black on white so that it prints in black and white.

// One line of a caption and the rows it may take when wrapped; a text too
// long for them ends in "...".
struct CaptionLine
{
    std::string text;
    int rows = 1;
    bool heading = false; // in the larger font of a title
};

// What a caption tells of a state of the demo.
struct CaptionFacts
{
    int transformType = 0;
    std::string variant; // after the transform's name: ", mask 3,4", ", mended" or nothing
    long step = 0; // the step count reached
    long end = 0;  // the step count of the complete stage
    int stage = 0;
    std::string status;                  // the status line's text
    std::optional<ErrorFigures> figures; // with the error layer
    std::string title;                   // a lesson's entry: its title and sentence
    std::string sentence;
};

// The caption's lines: the title and sentence when given, then the
// transform, step n of N and stage, the status text, and the error figures.
// The rows each may take depend only on which parts are given, so every
// frame of one animation gets a band of the same height.
std::vector<CaptionLine> CaptionLines(const CaptionFacts& facts);

// The height in pixels of the band of `lines` under a view `width` wide.
int CaptionBandHeight(int width, const std::vector<CaptionLine>& lines);

// A width x height RGB picture (top row first) with the band of `lines`
// below it: width x (height + CaptionBandHeight(width, lines)).
std::vector<unsigned char> WithCaptionBand(const std::vector<unsigned char>& rgb, int width, int height,
                                           const std::vector<CaptionLine>& lines);

// `text` cut into at most `rows` lines of at most `width` pixels in `font`,
// at spaces where it can; the last line ends in "..." when text is left over.
struct BitmapFont;
std::vector<std::string> WrapCaptionText(const BitmapFont& font, const std::string& text, int width, int rows);
