/*
 * Writes pictures of the engine's state to files, with an optional caption band below.
 * RenderViewFile ties the steps together: it draws the state, lets AddCaption extend the pixels
 * and the height, and passes both to WriteViewPicture, which picks the format from the file name.
 * CaptionOf gathers the caption's facts beforehand from the options and a finished report. Pixels
 * travel as one RGB byte vector whose height must be kept in step with it.
 */
#include "picture_output.h"

#include "choices.h"
#include "demo_state.h"
#include "timeline.h"
#include "picture_files.h"
#include "picture_saving.h"
#include "state_picture.h"
#include "view_picture.h"

#include <wx/log.h>

#include <algorithm>
#include <cctype>

namespace
{
std::string LowerCaseEnding(const std::string& path)
{
    // Searching for the last dot or slash keeps a dot in a folder name from counting: "out.d/view"
    // finds the slash and has no ending, while "view.PNG" gives "png".
    const size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return "";
    std::string ending = path.substr(dot + 1);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}
} // namespace

int PictureFilterOfName(const std::string& path)
{
    static const struct
    {
        const char* ending;
        int filter;
    } Filters[] = {{"bmp", 0}, {"png", 1}, {"jpg", 2}, {"jpeg", 2}, {"tif", 3},
                   {"tiff", 3}, {"pnm", 4}, {"ppm", 4}};
    const std::string ending = LowerCaseEnding(path);
    for (const auto& entry : Filters)
        if (ending == entry.ending)
            return entry.filter;
    return -1;
}

// The table of filters has no gif entry, so PictureFilterOfName gives -1 for such a name and it
// has to be recognised here.
bool IsGifName(const std::string& path) { return LowerCaseEnding(path) == "gif"; }

bool WriteViewPicture(const std::string& path, int width, int height, std::vector<unsigned char>& rgb,
                      std::string& error)
{
    const int filter = PictureFilterOfName(path);
    // An unknown ending is refused before a handler is registered or a file is touched.
    if (filter < 0)
    {
        error = "the name must end in .png, .bmp, .jpg, .jpeg, .tif, .tiff, .pnm or .ppm";
        return false;
    }
    // The handler of the format alone, as "Save view" registers it.
    const wxBitmapType type = RegisterImageHandler(filter);
    // The tool reports failures in its own one line.
    const wxLogNull quiet;
    // The last argument tells wxImage that the pixels are not its own to free. `rgb` must
    // therefore outlive the picture and hold width * height * 3 bytes.
    wxImage picture(width, height, rgb.data(), true);
    std::string reason;
    if (!SaveViewPicture(picture, path, type, reason))
    {
        error = "cannot write the picture: " + reason;
        return false;
    }
    return true;
}

std::optional<CaptionFacts> CaptionOf(const GridOptions& options, const GridReport& report)
{
    if (!options.caption)
        return std::nullopt;
    CaptionFacts facts;
    facts.transformType = report.transformType;
    facts.variant = report.variant;
    facts.end = TimelineEnd(report.transformType, report.width, report.height);
    // The run stops at the complete stage, whatever count was asked for.
    const bool complete = options.allSteps || report.demoMode == CompleteTransform ||
                          report.stage >= CompleteStage(report.transformType);
    // A count past the end is cut to it: with an end of 100, --steps 40 gives 40 and --steps 150
    // gives 100.
    facts.step = complete ? facts.end : std::min<long>(options.steps, facts.end);
    facts.stage = report.stage;
    facts.status = report.status.value_or("");
    facts.title = options.captionTitle;
    facts.sentence = options.captionSentence;
    return facts;
}

void AddCaption(const std::optional<CaptionFacts>& caption, std::vector<unsigned char>& rgb, int width, int& height)
{
    if (!caption)
        return;
    const std::vector<CaptionLine> lines = CaptionLines(*caption);
    // The band is attached using the picture's old height, so `height` may grow only afterwards:
    // 300 rows with a band of 60 become 360.
    rgb = WithCaptionBand(rgb, width, height, lines);
    height += CaptionBandHeight(width, lines);
}

bool RenderViewFile(const GridOptions& options, std::optional<CaptionFacts> caption, std::string& error)
{
    int height = 0;
    // StatePicture sets `height`, and it gets the caption's figures before the caption lines are
    // made from them. The caption is a copy, so the caller's facts stay unchanged.
    std::vector<unsigned char> rgb = StatePicture(options, height, caption ? &caption->figures : nullptr);
    AddCaption(caption, rgb, options.viewWidth, height);
    // options.renderFile must hold a name here, as it is read without a check.
    return WriteViewPicture(*options.renderFile, options.viewWidth, height, rgb, error);
}
