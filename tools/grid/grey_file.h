#pragma once

#include <string>

// Reads a whole file into `text`. Fails with a one-line `error` when the file
// cannot be opened or read, or is larger than any grey matrix can be.
bool ReadGreyFile(const std::string& path, std::string& text, std::string& error);
