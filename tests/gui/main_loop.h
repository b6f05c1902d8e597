#pragma once

// The one way the tests (and the window benchmark) wait: the toolkit's own
// main loop, as the program runs it. Sources are dispatched by their
// priorities, so a timer that starves the toolkit's redraws starves them here
// too (a hand-made dispatch loop would not), and a check riding on a timer
// keeps its turn even while a fast demo timer never lets the queue run dry.

#include <functional>

// The id of the timers the wait itself runs on, apart from the program's
// ids, so that a probe counting the program's timer events can leave them out.
constexpr int WaitTimerId = 6900;

// Runs the main loop until `done` holds, checking every `pollMs`
// milliseconds, or until `timeoutMs` passes; returns `done()`. A check that
// reads the screen costs milliseconds itself (far more with sanitizers):
// made every few milliseconds beside a busy timer it would take the
// toolkit's turn to draw what it waits for, so such checks poll less often.
bool RunLoopUntil(const std::function<bool()>& done, int timeoutMs = 5000, int pollMs = 3);

// Runs the main loop for a while.
void RunLoopFor(int milliseconds);
