#pragma once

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
