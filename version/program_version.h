#pragma once

#include <string>

// What --version prints, for the program and the companion tool alike,
// ending in a newline.
std::string ProgramVersion();
