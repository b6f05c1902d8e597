#pragma once

#include "grey_matrix.h"
#include "grid_options.h"

#include <string>

// --worksheet FILE: the sheet and its key as one HTML page (the key on pages
// of its own when printed), or, for a name ending in .pdf, that page printed
// by headless Chromium. The grid is the one the options give (--input,
// --grey or --picture), or else one made from --seed at --level.

// Makes the worksheet of the options and writes it; false, with a one-line
// message in `error` and no file left behind, when it cannot be written or
// printed. `badUsage` tells a refusal of the options (a grid too large to
// print) from a failed output.
bool WriteWorksheetFile(const GridOptions& options, const GreyMatrix* grey, bool& badUsage, std::string& error);

// Whether a name asks for a PDF: it ends in .pdf, in any case.
bool IsPdfName(const std::string& path);
