#pragma once

#include "program_version.h"

#include <string>
#include <vector>

// What the command line asks the program to do. Without arguments it starts
// exactly as it always has; a picture is loaded as "Load data" would.
struct CommandLine
{
    enum class Action { Run, Help, Version, Refuse } action = Action::Run;
    std::string picture; // empty: the default grid
    std::string problem; // for Refuse: one line without the program's name
};

// Parses the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The answer to --help, ending in a newline.
std::string ProgramUsage();
