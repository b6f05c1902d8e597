#pragma once

#include "grid_options.h"
#include "lesson_sequence.h"

#include <string>

// An entry's state as the tool's options: only those that set the grid, the
// transform, the step and the map shown (where pictures go and how they look
// come from elsewhere), read by the tool's own option parser. False, with a
// one-line message in `error` (without the entry's line), for a word that
// cannot be part of a state or options the parser refuses. Shared by
// --sequence and the browser page's lesson player.
bool EntryOptions(const SequenceEntry& entry, GridOptions& state, std::string& error);
