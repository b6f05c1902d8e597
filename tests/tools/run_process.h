#pragma once

#include <string>
#include <vector>

// What a finished child process left behind.
struct ProcessResult
{
    int exitStatus = -1; // -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs `program` with `args`, its standard output and error captured in full.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args);
