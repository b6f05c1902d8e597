#pragma once

#include <functional>
#include <string>

// The engine explains each stage on the main window's status line. It does not
// know the window: the application installs a sink that forwards the text, and
// until then texts go nowhere.
using StatusSink = std::function<void(const std::string& text)>;

void SetStatusSink(StatusSink sink);
void ShowStatus(const std::string& text);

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
