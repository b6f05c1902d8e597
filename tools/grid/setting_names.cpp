/*
 * Constant tables of keywords and titles, in which a row's position is the setting's value.
 */
#include "setting_names.h"

// Same order as the values of inputPattern, transformType and demoMode.
const SettingName InputNames[InputCount] = {
    {"blank", "Blank (use mouse to draw)"},
    {"circular", "Circular function"},
    {"rectangular", "Rectangular function"},
    {"pixel", "Single pixel"},
};

const SettingName TransformNames[TransformCount] = {
    {"cityblock", "City block transform"},
    {"chamfer", "Chamfer transform"},
    {"euclidean4", "Euclidean city block"},
    {"euclidean8", "Euclidean chamfer"},
};

// A row beyond the declared count does not compile, but a missing one leaves null pointers in the
// last entry.
const SettingName ModeNames[ModeCount] = {
    {"complete", "Complete transform"},
    {"step", "Single step demo"},
    {"animated", "Animated demo"},
};
