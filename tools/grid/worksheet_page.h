#pragma once

#include "grey_matrix.h"
#include "grid_options.h"

#include <string>

// The worksheet of the options as its HTML page: the grid they give (--input,
// --grey or --picture, as `grey`), or else one made from --seed at --level.
// Runs theDemo. False, with a one-line message in `error`, for a grid too
// large to print or with nothing to work out (both refusals of the options:
// `badUsage`). The tool writes the page; the browser page prints it.
bool MakeWorksheetPage(const GridOptions& options, const GreyMatrix* grey, std::string& html, bool& badUsage,
                       std::string& error);
