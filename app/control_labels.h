#pragma once

// The texts and ranges of the main window's controls, shared with the browser
// page's core so both show the same words. No toolkit here.
namespace ControlLabel
{
constexpr const char* TransformGroup = "Distance Transform";
constexpr const char* DemoGroup = "Demo Controls";
constexpr const char* Size = "Image size:";
constexpr const char* Threshold = "Image threshold:";
constexpr const char* Speed = "Demo speed:";

// Entries of the choices, in the order of the values they select.
constexpr const char* Transforms[] = {"City block transform", "Chamfer transform", "Euclidean city block",
                                      "Euclidean chamfer"};
constexpr const char* Inputs[] = {"Blank (use mouse to draw)", "Circular function", "Rectangular function",
                                  "Single pixel"};
constexpr const char* Modes[] = {"Complete transform", "Single step demo", "Animated demo"};
} // namespace ControlLabel

// The sliders' ranges.
namespace ControlRange
{
constexpr int SizeMin = 10, SizeMax = 400;
constexpr int ThresholdMin = 0, ThresholdMax = 100;
constexpr int SpeedMin = 1, SpeedMax = 1000;
} // namespace ControlRange
