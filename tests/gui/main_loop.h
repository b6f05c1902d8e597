#pragma once

// The toolkit's own main loop, as the program runs it: sources are
// dispatched by their priorities, so a timer that starves the toolkit's
// redraws starves them here too (a hand-made dispatch loop would not).

#include <functional>

// Runs the main loop until `done` holds, checking every few milliseconds,
// or until `timeoutMs` passes; returns `done()`.
bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the main loop for a while.
void RunLoopFor(int milliseconds);
