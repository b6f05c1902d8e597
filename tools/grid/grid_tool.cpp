/*
 * Carries out one command line: it answers with text in `out`, with a written file, or with a
 * one-line message in `err`, and returns the matching exit status. RunGridTool deals with help,
 * version, the balance report and sequences, and passes the rest to RunGridOptions. That function
 * loads the grey levels, settles the threshold, turns down options that do not go together and
 * then takes the first report path that matches. The order of its blocks is therefore part of the
 * behaviour: a later path relies on the earlier ones having returned, and on the threshold and
 * breakpoint having been settled before the engine runs.
 */
#include "grid_tool.h"

#include "error_picture.h"
#include "exact_output.h"
#include "exact_steps_output.h"
#include "gif_animation.h"
#include "grey_matrix.h"
#include "grid_options.h"
#include "grid_output.h"
#include "grid_run.h"
#include "int_text.h"
#include "lesson_report.h"
#include "mask_output.h"
#include "nearest_output.h"
#include "picture_input.h"
#include "picture_output.h"
#include "program_version.h"
#include "sequence_output.h"
#include "worksheet_output.h"

namespace
{
// Replaces whatever `err` held and leaves `out` alone, so a caller has to refuse before it puts a
// result in `out`.
int Refuse(const std::string& problem, std::string& err)
{
    err = "dervanel-grid: " + problem + "\n";
    return ExitBadUsage;
}

// Has the same signature as Refuse so that the worksheet branch can choose between the two in one
// expression. This status says that the options were accepted but the result could not be written.
int OutputFailed(const std::string& problem, std::string& err)
{
    err = "dervanel-grid: " + problem + "\n";
    return ExitOutputFailed;
}

// A picture's format comes from its name; a name without a known ending is
// refused before anything runs.
bool PictureNameIsKnown(const std::optional<std::string>& path, bool animation, std::string& error)
{
    // An option that was not given passes, so the caller can test both names without asking first
    // whether they are set.
    if (!path || (animation ? IsGifName(*path) : PictureFilterOfName(*path) >= 0))
        return true;
    error = (animation ? "--animate " : "--render ") + QuoteFileName(*path) +
            (animation ? ": the name must end in .gif"
                       : ": the name must end in .png, .bmp, .jpg, .jpeg, .tif, .tiff, .pnm or .ppm");
    return false;
}

// Text for the transform, exact and error maps. The nearest report and the exact distance's steps
// do not come here, because RunGridOptions returns from their branches with formatters of their
// own.
std::string Format(const GridReport& report, const GridOptions& options)
{
    if (options.mapReport == MapReport::Exact)
        return FormatExact(report, options.format);
    if (options.mapReport == MapReport::Error)
        return FormatError(report, options.format);
    const OutputFormat format = options.format;
    switch (format)
    {
    case OutputFormat::Csv: return FormatCsv(report);
    case OutputFormat::Json: return FormatJson(report);
    // Text leaves the switch for the return below, which also gives the function a result on a
    // path the compiler cannot rule out. With no default label, a compiler can warn when a new
    // format is not handled.
    case OutputFormat::Text: break;
    }
    return FormatText(report);
}
} // namespace

int RunGridTool(const std::vector<std::string>& args, std::string& out, std::string& err)
{
    // Both strings are emptied first, so a caller may reuse them and a refusal cannot leave an
    // earlier result in `out`.
    out.clear();
    err.clear();
    GridOptions options;
    std::string error;
    if (!ParseGridOptions(args, options, error))
        return Refuse(error, err);
    // The requests are tested in a fixed order and the first one set wins: with both help and
    // version set, the usage text is printed.
    if (options.showHelp)
    {
        out = UsageText();
        return ExitSuccess;
    }
    if (options.showVersion)
    {
        out = ProgramVersion();
        return ExitSuccess;
    }
    if (options.balanceSize)
    {
        out = FormatBalance(options);
        return ExitSuccess;
    }
    // A sequence's states carry their own transform, mask included.
    if (options.sequenceFile && (options.mask.IsSet() || options.mendedDiagonals))
        return Refuse("--sequence: each state of the sequence sets its own transform; write --mask or --transform " +
                          std::string(MendedKeyword) + " in the states that use them",
                      err);
    // RenderSequence is not given `out`, so a sequence prints no report; its exit status is passed
    // on as it is.
    if (options.sequenceFile)
        return RenderSequence(options, err);
    return RunGridOptions(options, out, err);
}

// The options are taken by value because the threshold is changed below when none was given.
// Working on a copy keeps a threshold found for one grid out of the caller's options, and so out
// of the next entry of a sequence.
int RunGridOptions(GridOptions options, std::string& out, std::string& err)
{
    out.clear();
    err.clear();
    std::string error;
    GreyMatrix grey;
    if (options.greyFile)
    {
        const std::string where = "--grey " + QuoteFileName(*options.greyFile) + ": ";
        std::string text;
        // Input that cannot be read or parsed counts as bad usage (status 2); status 1 is kept for
        // results that could not be written.
        if (!ReadGreyFile(*options.greyFile, text, error))
            return Refuse(where + error, err);
        if (!ParseGreyMatrix(text, grey, error))
            return Refuse(where + error, err);
        // Half way up the file's grey levels, as for a picture, so that a
        // matrix of 0 and 1 (or 0 and 9) has an object.
        if (!options.thresholdGiven)
            options.threshold = PictureThreshold(grey);
    }

    // Both names are tested before a picture is loaded or the engine runs. The test stops at the
    // first unknown name, so with two bad names the message is about --render.
    if (!PictureNameIsKnown(options.renderFile, false, error) ||
        !PictureNameIsKnown(options.animateFile, true, error))
        return Refuse(error, err);

    // Both inputs fill the same `grey`, so they exclude each other. The grey file has been read by
    // now, which means that an unreadable one is reported before the clash of options is.
    if (options.pictureFile)
    {
        if (options.greyFile)
            return Refuse("--grey and --picture cannot be used together", err);
        if (!ReadGreyPicture(*options.pictureFile, grey, error))
            return Refuse("--picture " + QuoteFileName(*options.pictureFile) + ": " + error, err);
        if (!options.thresholdGiven)
            options.threshold = PictureThreshold(grey);
    }

    // The worksheet is settled before the other modes, and it returns from here whatever the
    // outcome.
    if (options.worksheetFile)
    {
        if (options.renderFile || options.animateFile || options.caption || options.explain || options.candidates ||
            options.mapReport != MapReport::Transform || options.breakpoint)
            return Refuse("--worksheet writes a sheet of its own; it cannot be used with --render, --animate, "
                          "--caption, --explain, --candidates, --exact, --error or a breakpoint", err);
        // WriteWorksheetFile sets this flag to tell the two kinds of failure apart: true leads to
        // Refuse and status 2, false to OutputFailed and status 1.
        bool badUsage = false;
        if (!WriteWorksheetFile(options, options.greyFile || options.pictureFile ? &grey : nullptr, badUsage, error))
            return (badUsage ? Refuse : OutputFailed)("--worksheet " + QuoteFileName(*options.worksheetFile) + ": " +
                                                          error,
                                                      err);
        return ExitSuccess;
    }
    if (options.mapReport == MapReport::Exact && options.animateFile)
        return Refuse("--exact has no steps to animate; --render draws the exact map, --error --animate the error "
                      "layer", err);
    if (options.mapReport == MapReport::Nearest && options.animateFile)
        return Refuse("--nearest tells of the finished transform; --render draws its nearest-edge layer", err);
    const bool errorLayer = options.mapReport == MapReport::Error;
    if (options.caption && !options.renderFile && !options.animateFile)
        return Refuse("--caption goes with --render or --animate", err);

    // Null stands for the built-in pattern, as in PrepareGridEngine. The address of an unfilled
    // `grey` would be taken there for a loaded grid and installed in place of the pattern.
    const GreyMatrix* greyLevels = options.greyFile || options.pictureFile ? &grey : nullptr;
    if (options.exactSteps)
    {
        // The exact distance's own steps: none of the transforms' lessons or layers.
        if (options.mapReport != MapReport::Transform || options.explain || options.candidates ||
            options.breakpoint || options.animateFile)
            return Refuse("--transform exact prints or renders its own steps; it cannot be used with --exact, "
                          "--error, --nearest, --explain, --candidates, a breakpoint or --animate",
                          err);
        const ExactStepsReport report = RunExactSteps(options, greyLevels);
        if (options.renderFile && !RenderExactMapFile(options, report.map, std::nullopt, error))
            return OutputFailed("--render " + QuoteForMessage(*options.renderFile) + ": " + error, err);
        if (!options.renderFile)
            out = FormatExactSteps(report, options.format);
        return ExitSuccess;
    }
    // RunGridEngine looks at `steps` and `allSteps` but not at the breakpoint, so the breakpoint
    // has to be resolved before the paths below run.
    if (options.breakpoint)
    {
        const std::string option = BreakpointOption(*options.breakpoint);
        if (options.animateFile)
            return Refuse(option + ": --animate shows the whole demo; a breakpoint cannot stop it", err);
        // In "Complete transform" a breakpoint is still accepted for --explain and --candidates,
        // hence the two exceptions.
        if (options.demoMode == CompleteTransform && !options.explain && !options.candidates)
            return Refuse(option + ": the breakpoint stops the steps of a demo; use --mode step or animated", err);
        if (!ResolveBreakpoint(options, greyLevels, error))
            return Refuse(error, err);
    }
    if (options.explain || options.candidates)
    {
        if (options.explain && options.candidates)
            return Refuse("--explain and --candidates cannot be used together", err);
        if (options.mapReport != MapReport::Transform)
            return Refuse("--explain and --candidates tell of the transform; they cannot be used with --exact, "
                          "--error or --nearest", err);
        if (options.renderFile || options.animateFile)
            return Refuse("--explain and --candidates print text; they cannot be used with --render or --animate",
                          err);
        // The report is built in a local string, so `out` stays empty if RunLessonReport fails
        // after writing part of it.
        std::string lesson;
        if (!RunLessonReport(options, greyLevels, lesson, error))
            return Refuse(error, err);
        out = lesson;
        return ExitSuccess;
    }
    if (options.mapReport == MapReport::Nearest)
    {
        NearestReport nearest;
        if (!RunNearestReport(options, greyLevels, nearest, error))
            return Refuse(error, err);
        // A failed report is a refusal, but a failed picture is an output failure. As for the
        // exact steps, a picture replaces the printed text.
        if (options.renderFile && !RenderNearestFile(options, nearest.map, error))
            return OutputFailed("--render " + QuoteForMessage(*options.renderFile) + ": " + error, err);
        if (!options.renderFile)
            out = FormatNearest(nearest, options.format);
        return ExitSuccess;
    }
    // With --animate and --render together both files are made, the animation first; if it fails,
    // the still picture is not attempted.
    if (options.animateFile && !(errorLayer ? AnimateErrorFile(options, greyLevels, error)
                                            : AnimateDemoFile(options, greyLevels, error)))
        return OutputFailed("--animate " + QuoteFileName(*options.animateFile) + ": " + error, err);
    if (options.animateFile && !options.renderFile)
        return ExitSuccess;

    // The report points into the engine's arrays, so it has to be used before the engine runs
    // again. The run comes before the picture too, because CaptionOf reads the report.
    const GridReport report = RunGridEngine(options, greyLevels);
    // A picture takes the place of the printed report.
    if (options.renderFile)
    {
        const std::optional<CaptionFacts> caption = CaptionOf(options, report);
        if (!RenderViewFile(options, caption, error))
            return OutputFailed("--render " + QuoteFileName(*options.renderFile) + ": " + error, err);
        return ExitSuccess;
    }
    // Tested before Format, so that a refusal leaves `out` empty. This guards the printed error
    // map; a rendered one has returned above.
    if (options.mapReport == MapReport::Error && !CanFormatError(report, error))
        return Refuse(error, err);
    out = Format(report, options);
    return ExitSuccess;
}
