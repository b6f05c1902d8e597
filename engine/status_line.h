#pragma once

#include <functional>
#include <string>

// The engine explains each stage on the demo's status line. Each demo keeps
// the last text written for it (`DemoState::statusText`); it does not know the
// window: a demo's sink, when it has one, forwards each text as it comes.
using StatusSink = std::function<void(const std::string& text)>;

struct DemoState;

// Writes `text` as the status line of `s`, in the current language: kept in
// its statusText, and passed to its sink. A std::string is written as it is.
void ShowStatus(DemoState& s, const char* text);
void ShowStatus(DemoState& s, const std::string& text);

// The sink of theDemo, the window's demo; null lets texts go to its
// statusText only.
void SetStatusSink(StatusSink sink);

// Texts of the demo modes' steps; each transform's summary is in its row of
// Transforms (choices.h).
namespace StatusText
{
extern const char* const Seeding;       // formatted with EdgeDistance
extern const char* const ScanStart;
extern const char* const WeightedForward;
extern const char* const WeightedBackward;
extern const char* const EuclideanForward;
extern const char* const EuclideanForwardReturn;
extern const char* const EuclideanBackward;
extern const char* const EuclideanBackwardReturn;
extern const char* const Border;

// The seeding text with the edge distance filled in.
std::string SeedingText();
} // namespace StatusText
