#pragma once

// The animated demo's timetable. The demo keeps the pace its speed names by
// the clock, not by counting timer ticks: a tick makes every step due since
// the demo started or continued, however late it comes, and the view shows
// the latest of them at most once a screen refresh.

// Microseconds a running demo leaves between two paints: a paint more often
// than the screen refreshes shows nothing new.
constexpr long long DemoPaintInterval = 16000;

// The steps due `elapsed` microseconds after the demo started or continued,
// at `interval` milliseconds a step: the first one a whole interval after the
// start, none before it.
long long StepsDue(long long elapsed, int interval);
