#pragma once

#include <string>
#include <vector>

// Exit statuses of dervanel-grid.
constexpr int ExitSuccess = 0;
constexpr int ExitOutputFailed = 1;
constexpr int ExitBadUsage = 2;

// The whole tool short of its streams: parses `args` (without the program
// name), runs the engine and returns the exit status, with what belongs on
// standard output in `out` and any one-line message in `err`. `out` stays
// empty unless everything succeeded.
int RunGridTool(const std::vector<std::string>& args, std::string& out, std::string& err);

// The same from parsed options (neither --help nor --version nor
// --sequence), for the entries of a sequence.
struct GridOptions;
int RunGridOptions(GridOptions options, std::string& out, std::string& err);
