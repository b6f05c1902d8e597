/*
 * Puts a demo's explanatory text where the user can see it, and holds the wording for the steps.
 * Both ShowStatus overloads store the text in the demo first and then hand that stored copy to its
 * sink, so the two agree.
 */
#include "status_line.h"

#include "demo_state.h"
#include "family_common.h"
#include "language.h"

#include <utility>

void ShowStatus(DemoState& s, const char* text)
{
    s.statusText = Translated(text);
    // Calling an empty std::function throws std::bad_function_call, so a demo without a sink stops
    // here.
    if (s.statusSink)
        s.statusSink(s.statusText);
}

void ShowStatus(DemoState& s, const std::string& text)
{
    // A caller may pass the demo's own statusText to send it again; the copy is then skipped.
    if (&text != &s.statusText)
        s.statusText = text;
    if (s.statusSink)
        s.statusSink(s.statusText);
}

// Replaces any earlier sink; the new one receives nothing until the next ShowStatus.
void SetStatusSink(StatusSink sink) { theDemo.statusSink = std::move(sink); }

namespace StatusText
{
const char* const Seeding =
    "Threshold the image, set edge pixels to +/- %i (half a pixel) and others to +/- a large value";
const char* const ScanStart = "Start the first raster scan at the top left of the image, ignoring edges";
const char* const WeightedForward =
    "Scan left-to-right, top-to-bottom, comparing values with those added to the grey mask";
const char* const WeightedBackward =
    "Scan right-to-left, bottom-to-top, comparing current values with those added to the grey mask";
const char* const EuclideanForward =
    "Scan left-to-right, top-to-bottom, comparing current values with those added to the grey mask";
const char* const EuclideanForwardReturn = "Scan right-to-left as well, to ensure isotropic propagation";
const char* const EuclideanBackward =
    "Scan right-to-left, bottom-to-top, comparing current values with those added to the grey mask";
const char* const EuclideanBackwardReturn = "Scan left-to-right as well, to ensure isotropic propagation";
const char* const Border = "The border (which must be outside the object) can be calculated last";

// Being a std::string, the result selects the ShowStatus overload that does not translate.
std::string SeedingText() { return Filled(Seeding, {std::to_string(EdgeDistance)}); }
} // namespace StatusText
