#pragma once

#include "grey_matrix.h"

#include <string>

// Reads a picture file (BMP, PNG, JPEG, TIFF or PNM, the format from its
// contents) into grey levels exactly as the window's "Load data" does: the
// same reading, refusals and grey conversion (the mean of red, green and
// blue, a border of 0). Pictures larger than the tool's grids are refused.
// On failure `error` says why, in one line.
bool ReadGreyPicture(const std::string& path, GreyMatrix& grey, std::string& error);
