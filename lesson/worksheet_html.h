#pragma once

#include "worksheet.h"

#include <string>

// The page of a worksheet: self-contained (no script, no file or site it
// loads), black on white, printable, the key on pages of its own. `input`
// says where the grid came from, `settings` heads the key. dervanel-grid
// --worksheet writes it, and the browser page opens the same text to print.
std::string WorksheetHtml(const Worksheet& sheet, const std::string& input, const std::string& settings);
