#pragma once

// The words the command line uses for a setting, and the program's own title
// for it, indexed by the setting's value in the demo state.
struct SettingName
{
    const char* keyword;
    const char* title;
};

constexpr int InputCount = 4;
constexpr int TransformCount = 4;
constexpr int ModeCount = 3;

extern const SettingName InputNames[InputCount];
extern const SettingName TransformNames[TransformCount];
extern const SettingName ModeNames[ModeCount];
