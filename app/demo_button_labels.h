#pragma once

// The demo button's labels live with the other controls' words; this name
// stays for the files that include it.
#include "control_labels.h"
