/*
 * Builds the version line from a fixed name and DERVANEL_VERSION.
 */
#include "program_version.h"

#include "dervanel_version.h"

std::string ProgramVersion() { return std::string("Dervanel ") + DERVANEL_VERSION + "\n"; }
