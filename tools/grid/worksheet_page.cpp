/*
 * Gathers what a worksheet needs and turns it into HTML: it settles the grid, prepares the engine
 * with it, resets the transform, then lets MakeWorksheet build the sheet. The order matters, as
 * MakeWorksheet is handed the status text caught during the reset.
 */
#include "worksheet_page.h"

#include "grid_run.h"
#include "language.h"
#include "status_line.h"
#include "transform_steps.h"
#include "worksheet.h"
#include "worksheet_html.h"

namespace
{
std::string N(long value) { return std::to_string(value); }
} // namespace

bool MakeWorksheetPage(const GridOptions& options, const GreyMatrix* grey, std::string& html, bool& badUsage,
                       std::string& error)
{
    badUsage = false;
    // The grid the options give, or one made from the seed.
    GridOptions demo = options;
    demo.demoMode = SingleStepDemo;
    GreyMatrix made;
    const bool seeded = !grey && !options.inputGiven;
    const WorksheetLevel level = static_cast<WorksheetLevel>(options.worksheetLevel);
    if (seeded)
    {
        made.width = options.gridWidth;
        made.height = options.gridHeight;
        made.cells = SeededWorksheetGrid(options.seed, made.width, made.height, level);
        // A threshold given by the user wins over the one meant for made grids.
        if (!options.thresholdGiven)
            demo.threshold = WorksheetGridThreshold;
        // From here on a made grid is handled like one that was given; `made` lives until the
        // function returns, so the pointer stays valid.
        grey = &made;
    }
    const int width = grey ? grey->width : options.gridWidth, height = grey ? grey->height : options.gridHeight;
    if (width > MaxWorksheetSide || height > MaxWorksheetSide)
    {
        badUsage = true;
        error = Filled("the grid is %s x %s; a worksheet prints grids of at most %s cells a side",
                       {N(width), N(height), N(MaxWorksheetSide)});
        return false;
    }
    std::string input = PrepareGridEngine(demo, grey);
    if (seeded)
        input = Filled("a grid made from seed %s (%s)",
                       {N(options.seed), Translated(WorksheetLevelWords[options.worksheetLevel])});
    else
        input = Translated(input); // a choice's label; a file's name stays as it is
    std::string shown;
    // The sink writes to the local `shown`, so it has to be taken out again before this function
    // returns.
    SetStatusSink([&shown](const std::string& text) { shown = text; });
    ResetTransform();
    const Worksheet sheet = MakeWorksheet(shown, options.seed, level);
    SetStatusSink(nullptr);
    if (sheet.asked.empty())
    {
        badUsage = true;
        error = Translated("the grid has no cell whose value comes from an edge, so there is nothing to work out "
                           "(give it an object, or another --seed or --level)");
        return false;
    }

    const std::string levelWord = Translated(WorksheetLevelWords[options.worksheetLevel]);
    // `input` is left out for a made grid, as it would repeat the seed and the level.
    const std::string settings =
        seeded ? Filled("Seed %s, level %s. The transform takes %s steps.", {N(options.seed), levelWord, N(sheet.end)})
               : Filled("Seed %s, level %s; %s. The transform takes %s steps.",
                        {N(options.seed), levelWord, input, N(sheet.end)});
    html = WorksheetHtml(sheet, input, settings);
    return true;
}
