#pragma once

// The captions and ranges of the main window's controls, shared with the
// browser page's core so both show the same words; the choices' entries are
// the rows of engine/choices.h. No toolkit here.
namespace ControlLabel
{
constexpr const char* TransformGroup = "Distance Transform";
constexpr const char* DemoGroup = "Demo Controls";
constexpr const char* Size = "Image size:";
constexpr const char* Threshold = "Image threshold:";
constexpr const char* Speed = "Demo speed:";
} // namespace ControlLabel

// The sliders' ranges.
namespace ControlRange
{
constexpr int SizeMin = 10, SizeMax = 400;
constexpr int ThresholdMin = 0, ThresholdMax = 100;
constexpr int SpeedMin = 1, SpeedMax = 1000;
} // namespace ControlRange
