#pragma once

// The captions, button labels and ranges of the main window's controls, one
// table shared with the demo's controller and the browser page's core so all
// show the same words; the choices' entries are the rows of choices.h.
namespace ControlLabel
{
constexpr const char* TransformGroup = "Distance Transform";
constexpr const char* DemoGroup = "Demo Controls";
constexpr const char* Size = "Image size:";
constexpr const char* Threshold = "Image threshold:";
constexpr const char* Speed = "Demo speed:";
} // namespace ControlLabel

// The demo button's labels, each saying what the next press does.
namespace DemoButtonLabel
{
constexpr const char* Start = "Start demo";
constexpr const char* NextStep = "Next demo step";
constexpr const char* Pause = "Pause demo";
constexpr const char* Continue = "Continue demo";
constexpr const char* Reset = "Reset demo";
} // namespace DemoButtonLabel

// The button's labels as values, in the order of the texts above.
enum class DemoButton
{
    Start,
    NextStep,
    Pause,
    Continue,
    Reset
};

// The sliders' ranges.
namespace ControlRange
{
constexpr int SizeMin = 10, SizeMax = 400;
constexpr int ThresholdMin = 0, ThresholdMax = 100;
constexpr int SpeedMin = 1, SpeedMax = 1000;
} // namespace ControlRange
