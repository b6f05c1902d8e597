/*
 * Runs the grid tool as a command line program, sending its error text to stderr and its output to
 * stdout, where a failed write replaces the tool's own exit status.
 */
#include "grid_tool.h"

#include <wx/init.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The toolkit's base, for its image code; no display is opened.
    const wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        std::fputs("dervanel-grid: cannot start the toolkit's image code\n", stderr);
        return ExitOutputFailed;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string out, err;
    int status = RunGridTool(args, out, err);

    std::fputs(err.c_str(), stderr);
    if (!out.empty())
    {
        const bool written = std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
        // Buffered output may fail only when flushed, so the flush comes first in the test and
        // runs even after a short write.
        if (std::fflush(stdout) != 0 || !written)
        {
            std::fputs("dervanel-grid: cannot write the output\n", stderr);
            status = ExitOutputFailed;
        }
    }
    return status;
}
