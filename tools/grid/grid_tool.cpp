#include "grid_tool.h"

#include "grey_file.h"
#include "grey_matrix.h"
#include "grid_options.h"
#include "grid_output.h"
#include "grid_run.h"
#include "int_text.h"
#include "usage_text.h"

namespace
{
int Refuse(const std::string& problem, std::string& err)
{
    err = "dervanel-grid: " + problem + "\n";
    return ExitBadUsage;
}

std::string Format(const GridReport& report, OutputFormat format)
{
    switch (format)
    {
    case OutputFormat::Csv: return FormatCsv(report);
    case OutputFormat::Json: return FormatJson(report);
    case OutputFormat::Text: break;
    }
    return FormatText(report);
}
} // namespace

int RunGridTool(const std::vector<std::string>& args, std::string& out, std::string& err)
{
    out.clear();
    err.clear();
    GridOptions options;
    std::string error;
    if (!ParseGridOptions(args, options, error))
        return Refuse(error, err);
    if (options.showHelp)
    {
        out = UsageText();
        return ExitSuccess;
    }

    GreyMatrix grey;
    if (options.greyFile)
    {
        const std::string where = "--grey " + QuoteForMessage(*options.greyFile) + ": ";
        std::string text;
        if (!ReadGreyFile(*options.greyFile, text, error))
            return Refuse(where + error, err);
        if (!ParseGreyMatrix(text, grey, error))
            return Refuse(where + error, err);
    }

    const GridReport report = RunGridEngine(options, options.greyFile ? &grey : nullptr);
    out = Format(report, options.format);
    return ExitSuccess;
}
