#pragma once

#include <string>

// The text that --help prints.
std::string UsageText();
