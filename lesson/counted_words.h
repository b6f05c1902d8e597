#pragma once

#include <string>

// "1 step", "2 steps", "0 steps": a count with its noun in the right number.
inline std::string Counted(long count, const char* singular, const char* plural)
{
    return std::to_string(count) + " " + (count == 1 ? singular : plural);
}
